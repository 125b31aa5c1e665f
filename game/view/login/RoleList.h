#pragma once
// RoleList: the roles of an account with two or more, one row each in reply order, 133 apart, in a virtual
// pane: only the rows in view (and one more) are made, from the pool of rows; a tap on a row picks that role.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/view/components/RowTap.h"
#include "game/view/login/RoleRender.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::login {

class RoleList : public rt::Sprite, public ViewObject {
  RT_CLASS(RoleList, rt::Sprite, "view.login.RoleList")

 public:
  static std::shared_ptr<RoleList> create();
  static constexpr double kWidth = 406, kHeight = 645, kPaneX = 58, kPaneY = 53, kPaneHeight = 550;

  void setRoleList(const std::vector<RoleRow>& roles, std::function<void(uint32_t userId)> pick);

 private:
  RoleList() = default;
  void build();
  void onRow(const kit::RowTap& tapped);
  std::shared_ptr<ui::ScrollPaneContent> pane_;
  std::vector<RoleRow> roles_;  // what the rows show
  std::function<void(uint32_t userId)> pick_;
};

}  // namespace view::login
