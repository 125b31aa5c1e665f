#pragma once
// DisplaySeleteBt: one role selector of the creation window: the role's picture centred on its origin with
// a transparent hit rectangle of the picture's size. The four pictures are shared by all selectors and
// loaded again at the next opening after any selector is disposed.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"

namespace view::login {

class DisplaySeleteBt : public rt::Sprite, public ViewObject {
  RT_CLASS(DisplaySeleteBt, rt::Sprite, "view.login.DisplaySeleteBt")

 public:
  static std::shared_ptr<DisplaySeleteBt> create();
  static std::string pictureOf(int role);  // role 0 to 3

  void setButton(int role, const std::string& languageId = "", const std::string& tipLanguageId = "");
  void mouseListener(std::function<void()> click = {}, std::function<void()> down = {}, std::function<void()> up = {});
  void dispose();
  int role() const { return role_; }

 private:
  DisplaySeleteBt() = default;
  static std::array<std::shared_ptr<rt::BitmapData>, 4>& shared();
  int role_ = 0;
  std::shared_ptr<rt::Bitmap> picture_;
  std::function<void()> click_, down_, up_;
};

}  // namespace view::login
