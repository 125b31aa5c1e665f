#pragma once
// ImageLib: the language manager's image binder: bitmap (held weakly) to the pack image id it shows and a
// function called after each application.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"

namespace ui {

class LanguageManage;

struct ImgItem {
  std::string id;
  std::function<void()> run;
};

class ImageLib {
 public:
  explicit ImageLib(LanguageManage& manage) : manage_(manage) {}

  void setBitmap(const std::shared_ptr<rt::Bitmap>& bitmap, const std::string& id, std::function<void()> setOver);
  void setImgUseLib(const std::shared_ptr<rt::Bitmap>& bitmap);
  void reSetAllImg();
  size_t size() const { return images_.size(); }

 private:
  void apply(rt::Bitmap& bitmap, const ImgItem& item);

  LanguageManage& manage_;
  std::map<std::weak_ptr<rt::Bitmap>, ImgItem, std::owner_less<>> images_;
};

}  // namespace ui
