/*
 * Builds the framed role list and turns a row tap into the id of the tapped role. setRoleList
 * keeps its own copy of the rows, and both the fill and onRow read that copy, so a tap is resolved
 * against what was last shown.
 */
#include "game/view/login/RoleList.h"

#include <algorithm>

#include "game/view/login/LoginKeys.h"
#include "game/view/components/Kit.h"

namespace view::login {

std::shared_ptr<RoleList> RoleList::create() {
  auto p = std::shared_ptr<RoleList>(new RoleList());
  p->build();
  return p;
}

void RoleList::build() {
  kit::registerFrameArt();
  kit::frame(*this, {.w = kWidth, .h = kHeight});
  kit::label(*this, {.x = kWidth / 2, .y = 14, .text = keys::kRoleListTitle, .centred = true});
  pane_ = kit::list<RoleRender>(
      *this, {.name = "roles", .rect = {kPaneX, kPaneY, RoleRender::kWidth, kPaneHeight}, .rowHeight = RoleRender::kHeight,
              .onRow = tap(&RoleList::onRow)});
}

void RoleList::setRoleList(const std::vector<RoleRow>& roles, std::function<void(uint32_t)> pick) {
  roles_ = roles;
  pick_ = std::move(pick);
  kit::fill(pane_, roles_, &RoleRender::setRow, {.fromTop = true});
}

// A tap that matches no row does nothing.
void RoleList::onRow(const kit::RowTap& tapped) {
  if (const auto* role = kit::clicked(roles_, tapped); role && pick_) pick_(role->id);
}

}  // namespace view::login
