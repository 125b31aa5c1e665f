/*
 * Shows the list of material types and leads from it to the tip window or back to the module named
 * by kItemMore. The widgets are made once in moduleInit; the rows are filled in moduleAddStage and
 * cleared in moduleDelStage, so the list is read afresh on each showing. A tapped row hands its
 * type id to the tip through the temporary settings.
 */
#include "game/view/material/MaterialPanel.h"

#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/material/MaterialComponent.h"
#include "game/view/material/MaterialKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::material {

namespace {
constexpr double kBackX = 40, kBackY = 170, kTitleY = 160;
constexpr int32_t kMaterialType = 3;
}  // namespace

MaterialPanel::MaterialPanel() {}

// Picks from the item table, not from what the player owns: a row with Itemtype 3 and display 1 is
// listed even at a count of 0, one with display 0 is not. Table order is kept.
std::vector<uint32_t> MaterialPanel::listedTypes(const model::ReadModel& read) {
  std::vector<uint32_t> out;
  for (const auto& row : read.itemData().getAll())
    if (row.Itemtype() == kMaterialType && row.display() == 1) out.push_back(static_cast<uint32_t>(row.Itemid()));
  return out;
}

void MaterialPanel::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  // The panel and its list end above the bottom bar (the stage's height ran the list some 200 px under it).
  endMiddleAboveBar();
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&MaterialPanel::doReturn)});
  title_ = kit::label(*this, {.name = "title", .x = 320, .y = kTitleY, .text = keys::kTextBagTitle, .centred = true});
  titleOnBanner(title_);
  list_ = kit::list<MaterialComponent>(
      *this, {.rect = {kListX, kListY, kListWidth, heightAboveBar(kListY)}, .rowHeight = kRowHeight, .release = "reomoveIcon",
              .onRow = tap(&MaterialPanel::onRow)});
}

void MaterialPanel::moduleAddStage() {
  build();
}

void MaterialPanel::moduleDelStage() {
  kit::clear(list_);
}

void MaterialPanel::build() {
  // The list exists only after moduleInit; without a read model the old rows are cleared rather
  // than left showing.
  if (!list_) return;
  auto read = services().read();
  if (!read) {
    kit::clear(list_);
    return;
  }
  kit::fill(list_, listedTypes(*read), &MaterialComponent::setInfo, {.fromTop = true});
}

void MaterialPanel::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<MaterialComponent>(tapped.row);
  if (!row) return;
  // The id is stored before the window opens, because a window can run its stage set-up during the
  // opening call and would otherwise find the previous id.
  services().settings().asTemp().setMaterialTipID(row->returnGetPlace());
  scene::openWindow(keys::kItemTip);
  frame::g::mlog(std::string(keys::kLogRowTapped));
}

void MaterialPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemMore);
}

}  // namespace view::material
