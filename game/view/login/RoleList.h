#pragma once
// RoleList: the roles of an account with two or more, one row each in reply order, 133 apart; a tap on a
// row picks that role.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/view/login/RoleRender.h"

namespace view::login {

class RoleList : public rt::Sprite {
  RT_CLASS(RoleList, rt::Sprite, "view.login.RoleList")

 public:
  static std::shared_ptr<RoleList> create();
  static constexpr double kWidth = 406, kHeight = 645;

  void setRoleList(const std::vector<RoleRow>& roles, std::function<void(uint32_t userId)> pick);
  const std::vector<std::shared_ptr<RoleRender>>& rows() const { return rows_; }

 private:
  RoleList() = default;
  void build();
  std::shared_ptr<rt::Sprite> pane_;
  std::vector<std::shared_ptr<RoleRender>> rows_;
};

}  // namespace view::login
