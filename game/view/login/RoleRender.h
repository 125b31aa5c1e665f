#pragma once
// RoleRender: one row of the role list: the row background, the role's small card icon, its name and its
// user id; a tap picks the role. Rows are cells of the list's virtual list: each is filled by setRow with its
// row, placed by the list, and cleaned by removeHandler when it leaves.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Value.h"
#include "game/view/login/LoginFlow.h"

namespace ui {
class BitmapText;
}

namespace view::login {

class RoleRender : public rt::Sprite {
  RT_CLASS(RoleRender, rt::Sprite, "view.login.RoleRender")

 public:
  static std::shared_ptr<RoleRender> create();
  static void bindMembers(rt::ClassBuilder<RoleRender>& b);
  static constexpr double kWidth = 308, kHeight = 133;

  // A row of the list: the role and what a tap on it calls with the user id.
  struct Row {
    RoleRow role;
    std::function<void(uint32_t userId)> pick;
  };

  void setRow(const Row& row);
  void removeHandler();
  void tap();

  const RoleRow& data() const { return data_; }
  const std::shared_ptr<rt::DisplayObject>& head() const { return head_; }

 private:
  RoleRender() = default;
  void dropHead();

  RoleRow data_;
  std::function<void(uint32_t userId)> pick_;
  std::shared_ptr<rt::Bitmap> background_;
  std::shared_ptr<rt::DisplayObject> head_;
  std::shared_ptr<ui::BitmapText> name_, id_;
};

}  // namespace view::login
