#include "game/view/user/SetPanel.h"

#include <algorithm>

#include "game/control/Scene.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/user/SetBar.h"
#include "game/view/user/UserKeys.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentEvent.h"

namespace view::user {
namespace {

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32, kListLess = 80;

}  // namespace

std::shared_ptr<SetPanel> SetPanel::create() {
  auto p = std::shared_ptr<SetPanel>(new SetPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

SetPanel::SetPanel() = default;

const std::vector<uint32_t>& SetPanel::rowList() {
  static const std::vector<uint32_t> rows = {1, 2, 9, 10, 7, 8};
  return rows;
}

void SetPanel::moduleAddStage() {
  std::weak_ptr<SetPanel> weak = sharedAs(this);
  if (!back_)
    back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                .onTap = [weak] {
                                  auto s = weak.lock();
                                  if (!s) return;
                                  scene::closeWindow(s);
                                  scene::switchModule(keys::kItemMore);
                                }});
  if (!list_) {
    list_ = kit::pane(*this, {.name = "settings", .x = kListX, .y = kListY, .w = SetBar::kWidth,
                              .h = std::max(0.0, services().settings().heightCenter() - kListLess)});
    list_->fastSetContent(ui::CellClass::of<SetBar>(), static_cast<uint32_t>(SetBar::kWidth),
                          static_cast<uint32_t>(SetBar::kHeight), "removeHandler", true, true, /*useOld=*/true);
  }
  listen(list_, ui::ScrollPaneContentEvent::Click, &SetPanel::onRow);
  list_->removeAllContent();
  list_->reLoadConfig();
  std::vector<ui::ScrollPaneContent::Row> cells;
  const auto& rows = rowList();
  for (size_t i = 0; i < rows.size(); ++i) {
    auto cell = lib::ClassParameter::create();
    cell->push("setData", static_cast<double>(rows[i]));
    cell->push("y", static_cast<double>(i) * SetBar::kHeight);
    cells.push_back(std::move(cell));
  }
  list_->fastAddListContent(cells);
  list_->reLoadConfig();
  kit::drop(title_);
  title_ = kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextSetTitle, .centred = true});
}

void SetPanel::moduleDelStage() {
  kit::drop(list_);
  kit::drop(back_);
  kit::drop(title_);
}

std::vector<std::shared_ptr<SetBar>> SetPanel::rows() const {
  std::vector<std::shared_ptr<SetBar>> out;
  if (!list_) return out;
  for (const auto& cell : list_->getAllContent())
    if (auto row = std::dynamic_pointer_cast<SetBar>(cell); row && row->parent()) out.push_back(row);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
  return out;
}

void SetPanel::onRow(const rt::Value& value) {
  auto event = value.nativeRef<ui::ScrollPaneContentEvent>();
  if (!event) return;
  if (auto row = std::dynamic_pointer_cast<SetBar>(event->mouseDisplay)) row->onChange();
}

}  // namespace view::user
