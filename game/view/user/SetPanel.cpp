/*
 * Fills a scrolling list with one SetBar per number in rowList(), and passes a tapped row on to
 * that bar, which does its own writing. The list and the title are made again on each
 * moduleAddStage(), while the back button is kept.
 */
#include "game/view/user/SetPanel.h"

#include <algorithm>

#include "game/control/Scene.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/user/SetBar.h"
#include "game/view/user/UserKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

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
  // The list is filled in this order, not by number; SetBar gives the numbers their meaning.
  static const std::vector<uint32_t> rows = {1, 2, 9, 10, 7, 8};
  return rows;
}

void SetPanel::moduleAddStage() {
  if (!back_)
    back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                .onTap = tap(&SetPanel::doReturn)});
  // A centre height under 80 would make the list's height negative, so it stops at 0; 700 gives
  // 620.
  shown(kit::list<SetBar>(
      *this, {.name = "settings",
              .rect = {kListX, kListY, SetBar::kWidth, std::max(0.0, services().settings().heightCenter() - kListLess)},
              .rowHeight = SetBar::kHeight,
              .onRow = tap(&SetPanel::onRow)},
      rowList(), &SetBar::setData));
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextSetTitle, .centred = true})));
}

void SetPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemMore);
}

void SetPanel::onRow(const kit::RowTap& tapped) {
  // Information rows arrive here too; onChange() ignores them.
  if (auto row = std::dynamic_pointer_cast<SetBar>(tapped.row)) row->onChange();
}

}  // namespace view::user
