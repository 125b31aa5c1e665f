#include "game/view/changeEquip/ChangeEquipPanel.h"

#include <algorithm>

#include "game/control/Scene.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/changeEquip/ChangeEquipKeys.h"
#include "game/view/changeEquip/ChangeEquipRoleCard.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::changeEquip {

namespace {
constexpr double kBackX = 40, kBackY = 170, kJumpX = 590, kJumpY = 170, kTitleX = 320, kTitleY = 190;
// How far the bottom bar's round buttons rise above the end of the centre.
constexpr double kBarRise = 55;
// Where the middle panel stands under the top picture, and how much of the stage height it leaves.
constexpr double kPanelYUnderTop = 245, kPanelLessUnderTop = 365;
}  // namespace

void ChangeEquipPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  // The panel behind the list ends with it, above the bottom bar's buttons.
  auto sys = services().settings();
  redrawMidbg(std::min(sys.stageHeight() - kPanelLessUnderTop, sys.heightCenter() - kPanelYUnderTop - kBarRise));
}

void ChangeEquipPanel::moduleAddStage() {
  shown(back_, kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                   .onTap = tap(&ChangeEquipPanel::leaveTo, keys::kItemHome)}));
  shown(jump_, kit::button(*this, {.name = "jump", .x = kJumpX, .y = kJumpY, .text = keys::kTextJump, .skin = kit::Skin::BTN_ROUND,
                                   .onTap = tap(&ChangeEquipPanel::leaveTo, keys::kItemLottery)}));
  shown(title_, kit::label(*this, {.name = "title", .x = kTitleX, .y = kTitleY, .text = keys::kTextListTitle, .centred = true}));
  titleOnBanner(title_);
  // The list ends where the bottom bar's buttons begin, so the bar's tabs stay usable (the stage height
  // less 365 ran under them).
  const double height = std::max(kRowHeight, std::min(services().settings().stageHeight() - kListLess,
                                                       services().settings().heightCenter() - kListY - kBarRise));
  shown(list_, kit::list<ChangeEquipRoleCard>(*this, {.name = "list", .rect = {kListX, kListY, kListWidth, height},
                                                      .rowHeight = kRowHeight, .onRow = tap(&ChangeEquipPanel::onRow)}));
  setContent();
  onBridge(keys::kRoleCardChanged, &ChangeEquipPanel::setContent);
  onBridge(keys::kEquipCardChanged, &ChangeEquipPanel::setContent);
}

void ChangeEquipPanel::leaveTo(std::string_view item) {
  scene::closeWindow(sharedAs(this));
  scene::switchModule(item);
}

// The pass after the fill sees the new cells, so the pane takes presses.
void ChangeEquipPanel::setContent() {
  if (!list_) return;
  rows_ = addpoint::trainingCards();
  kit::fill(list_, rows_, &ChangeEquipRoleCard::setServerId);
}

void ChangeEquipPanel::onRow(const kit::RowTap& tapped) {
  const uint32_t* row = kit::clicked(rows_, tapped);
  if (!row) return;
  const uint32_t id = *row;
  auto temp = services().settings().asTemp();
  if (tapped.part == kit::kIconPart) {
    temp.setDisplayBigHeroServerId(id);
    scene::openWindow(keys::kItemSelfCard);
    return;
  }
  temp.setChangeEquipRoleCardId(id);
  scene::openWindow(keys::kItemEquipSelectPanel);
}

}  // namespace view::changeEquip
