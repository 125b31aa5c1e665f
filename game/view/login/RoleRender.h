#pragma once
// RoleRender: one row of the role list: the row background, the role's small card icon, its name and its
// user id; a tap picks the role (the list's). Rows are cells of the list's virtual list: each is filled by setRow
// with its role, placed by the list; its bag holds what a fill shows, and removeHandler gives the icon back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Value.h"
#include "game/view/ViewObject.h"
#include "game/view/login/LoginFlow.h"

namespace ui {
class BitmapText;
}

namespace view::login {

class RoleRender : public rt::Sprite, public ViewObject {
  RT_CLASS(RoleRender, rt::Sprite, "view.login.RoleRender")

 public:
  static std::shared_ptr<RoleRender> create();
  static void bindMembers(rt::ClassBuilder<RoleRender>& b);
  static constexpr double kWidth = 308, kHeight = 133;

  void setRow(const RoleRow& role);
  void removeHandler();

  const RoleRow& data() const { return data_; }
  const std::shared_ptr<rt::DisplayObject>& head() const { return head_; }

 private:
  RoleRender() = default;
  void dropHead();

  RoleRow data_;
  std::shared_ptr<rt::Bitmap> background_;
  std::shared_ptr<rt::DisplayObject> head_;
  std::shared_ptr<ui::BitmapText> name_, id_;
};

}  // namespace view::login
