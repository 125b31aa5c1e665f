#include "game/view/login/RoleList.h"

#include <algorithm>

#include "game/view/login/LoginKeys.h"
#include "game/view/components/Kit.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/CellClass.h"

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
  pane_ = kit::makePane({.w = RoleRender::kWidth, .h = kPaneHeight});
  pane_->setName("roles");
  pane_->setX(kPaneX);
  pane_->setY(kPaneY);
  pane_->fastSetContent(ui::CellClass::of<RoleRender>(), static_cast<uint32_t>(RoleRender::kWidth),
                        static_cast<uint32_t>(RoleRender::kHeight), "removeHandler", true, true,
                        /*useOld=*/true);  // rows leaving the view hand their cells to rows entering it
  addChild(pane_);
}

void RoleList::setRoleList(const std::vector<RoleRow>& roles, std::function<void(uint32_t)> pick) {
  pane_->removeAllContent();
  pane_->reLoadConfig();
  std::vector<ui::ScrollPaneContent::Row> rows;
  rows.reserve(roles.size());
  for (size_t i = 0; i < roles.size(); ++i) {
    auto row = lib::ClassParameter::create();
    row->push("setInfo", RoleRender::rowData(roles[i], pick));
    row->push("y", static_cast<double>(i) * RoleRender::kHeight);
    rows.push_back(std::move(row));
  }
  pane_->fastAddListContent(rows);
  pane_->reLoadConfig();  // the pass that sees the new cells, so the pane takes presses
}

std::vector<std::shared_ptr<RoleRender>> RoleList::rows() const {
  std::vector<std::shared_ptr<RoleRender>> out;
  for (const auto& cell : pane_->getAllContent())
    if (auto row = std::dynamic_pointer_cast<RoleRender>(cell)) out.push_back(row);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
  return out;
}

}  // namespace view::login
