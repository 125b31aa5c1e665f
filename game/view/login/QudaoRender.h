#pragma once
// QudaoRender: one cell of the other-login strip: the key's big icon; a tap hands the key to the cell's
// operation.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"

namespace view::login {

class QudaoRender : public rt::Sprite, public ViewObject {
  RT_CLASS(QudaoRender, rt::Sprite, "view.login.QudaoRender")

 public:
  static std::shared_ptr<QudaoRender> create();
  static constexpr double kWidth = 136, kHeight = 47;

  struct Info {
    std::string qdname;
    std::function<void(const std::string& key)> logincall;
  };
  void setInfo(Info info);
  void removeHandler();
  const Info& data() const { return data_; }
  const std::shared_ptr<rt::Bitmap>& icon() const { return ico_; }

 private:
  QudaoRender() = default;
  void press();
  Info data_;
  std::shared_ptr<rt::Bitmap> ico_;
};

}  // namespace view::login
