#pragma once
// RoleRender: one row of the role list: the row background, the role's head, its name and its user id; a tap
// picks the role.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/view/login/LoginFlow.h"

namespace ui {
class BitmapText;
}

namespace view::login {

class RoleRender : public rt::Sprite {
  RT_CLASS(RoleRender, rt::Sprite, "view.login.RoleRender")

 public:
  static std::shared_ptr<RoleRender> create();
  static constexpr double kWidth = 308, kHeight = 133;

  void setInfo(const RoleRow& row, std::function<void(uint32_t userId)> logincall);
  void removeHandler();
  void tap();

  const RoleRow& data() const { return data_; }

 private:
  RoleRender() = default;
  RoleRow data_;
  std::function<void(uint32_t)> logincall_;
  std::shared_ptr<rt::Bitmap> background_, head_;
  std::shared_ptr<ui::BitmapText> name_, id_;
};

}  // namespace view::login
