#include "game/view/login/RoleList.h"

#include "engine/display/Graphics.h"
#include "engine/display/Shape.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/LoginParts.h"

namespace view::login {

std::shared_ptr<RoleList> RoleList::create() {
  auto p = std::shared_ptr<RoleList>(new RoleList());
  p->build();
  return p;
}

void RoleList::build() {
  registerFrameArt();
  constexpr double kPaneX = 58, kPaneY = 53, kPaneHeight = 550;
  addFrame(*this, kWidth, kHeight);
  addTextCentred(*this, std::string(keys::kRoleListTitle), {}, kWidth / 2, 14);
  pane_ = rt::Sprite::create();
  pane_->setName("roles");
  pane_->setX(kPaneX);
  pane_->setY(kPaneY);
  // rows beyond the pane's 550 units are cut off by its mask
  auto mask = rt::Shape::create();
  mask->graphics().beginFill(0, 1);
  mask->graphics().drawRect(kPaneX, kPaneY, RoleRender::kWidth, kPaneHeight);
  mask->graphics().endFill();
  addChild(mask);
  pane_->setMask(mask);
  addChild(pane_);
}

void RoleList::setRoleList(const std::vector<RoleRow>& roles, std::function<void(uint32_t)> pick) {
  for (auto& r : rows_) {
    r->removeHandler();
    pane_->removeChild(r);
  }
  rows_.clear();
  for (size_t i = 0; i < roles.size(); ++i) {
    auto row = RoleRender::create();
    row->setInfo(roles[i], pick);
    row->setY(static_cast<double>(i) * RoleRender::kHeight);
    pane_->addChild(row);
    rows_.push_back(row);
  }
}

}  // namespace view::login
