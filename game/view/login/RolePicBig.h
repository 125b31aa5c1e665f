#pragma once
// RolePicBig: the chosen role's portrait and its caption picture (100 left of and 50 below the portrait's
// origin, drawn above it). The eight pictures of the four roles are loaded when it is built and released
// from the data pack when it is disposed.

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"

namespace view::login {

class RolePicBig : public rt::Sprite {
  RT_CLASS(RolePicBig, rt::Sprite, "view.login.RolePicBig")

 public:
  static std::shared_ptr<RolePicBig> create();
  static std::string portraitOf(int role);
  static std::string captionOf(int role);

  void setPic(int role, const std::string& languageId = "");
  void dispose();
  int role() const { return role_; }

 private:
  RolePicBig() = default;
  int role_ = 0;
  std::shared_ptr<rt::Bitmap> bitmap1_, bitmap2_;
};

}  // namespace view::login
