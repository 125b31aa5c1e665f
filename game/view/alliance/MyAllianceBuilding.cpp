/*
 * Builds the page afresh each time the view enters the stage: title, return button and a scrolling
 * list with one row for each building the rules pick from the table. The row values are kept in
 * rows_, and AllianceBuildingBar::setInfo puts them into the rows. A tap comes back through onRow,
 * which turns the row's building id into a module switch.
 */
#include "game/view/alliance/MyAllianceBuilding.h"

#include <algorithm>

#include "game/control/Scene.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/model/system_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceBuildingBar.h"
#include "game/view/alliance/MyAllianceBlessKeys.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32;

}  // namespace

// The constructor is protected, which std::make_shared could not reach, so the object is made with
// new inside the class's own scope.
std::shared_ptr<MyAllianceBuilding> MyAllianceBuilding::create() {
  auto p = std::shared_ptr<MyAllianceBuilding>(new MyAllianceBuilding());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

MyAllianceBuilding::MyAllianceBuilding() = default;

void MyAllianceBuilding::moduleAddStage() {
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = blesskeys::kTextBuildingTitle, .centred = true})));
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = [] { scene::switchModule(blesskeys::kItemHub); }}));
  // The list ends above the bottom bar, which stays usable.
  const double height = std::max(0.0, services().settings().heightCenter() - kListY - kListBelow);
  // rows_ outlives a visit to the stage, so without this a second visit would list each building
  // twice. When read() yields no tables the list is still built, with no rows.
  rows_.clear();
  if (auto tables = services().read())
    for (const auto& row : model::progression::listedBuildings(tables->bangpaijianzhu())) rows_.emplace_back(row.getObject());
  // With a centre height of 960 the list gets 960 - 120 - 20 = 820; below 140 the height is held
  // at 0 instead of going negative.
  shown(list_, kit::list<AllianceBuildingBar>(*this, {.name = "buildings", .rect = {kListX, kListY, AllianceBuildingBar::kWidth, height},
                                                      .rowHeight = AllianceBuildingBar::kHeight,
                                                      .onRow = tap(&MyAllianceBuilding::onRow)},
                                              rows_, &AllianceBuildingBar::setInfo));
}

void MyAllianceBuilding::moduleDelStage() {
  ui::language().containerClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

void MyAllianceBuilding::onRow(const kit::RowTap& tapped) {
  // The cast gives null for a missing row or one of another type, and the tap is then ignored.
  auto row = std::dynamic_pointer_cast<AllianceBuildingBar>(tapped.row);
  if (!row) return;
  if (row->id() == blesskeys::kBuildingLottery) scene::switchModule(blesskeys::kItemLottery);
  else if (row->id() == blesskeys::kBuildingBless) scene::switchModule(blesskeys::kItemBless);
}

}  // namespace view::alliance
