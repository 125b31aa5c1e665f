/*
 * Fills the pop-up from the item table each time it goes on the stage, for the material id left in
 * the scratch record. moduleInit makes the lasting parts and fixes top_, from which the later
 * parts are placed. moduleAddStage then picks one of three layouts: no row found, a row without a
 * stage, or a row with one. goGet turns the row's loot values into a stage selection and switches
 * module, while doClose clears the id and closes the window. moduleDelStage drops the icon and the
 * values of that showing.
 */
#include "game/view/material/MaterialTip.h"

#include <cmath>

#include "game/app/AllData.h"
#include "game/app/IGameAlert.h"
#include "game/control/Scene.h"
#include "game/model/info_copy.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/material/MaterialKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::material {

namespace {
constexpr double kLeft = 40, kFrameHeight = 472, kTitleY = 20, kIconX = 60, kIconY = 80, kTextX = 250, kNameY = 90;
constexpr double kDescriptionY = 140, kSourceTitleY = 300, kSourceY = 340, kButtonsY = 510, kGoX = 200, kCloseX = 440;
constexpr double kVeilAlpha = 0.85;
}  // namespace

MaterialTip::MaterialTip() { isAlert = true; }

void MaterialTip::moduleInit() {
  const double height = services().settings().stageHeight();
  // Centres the tip and drops the fraction so that the parts sit on whole pixels: a stage 1137
  // high gives (1137 - 560) / 2 = 288.5, so top_ is 288.
  top_ = std::trunc((height - kHeight) / 2);
  veil_ = rt::Shape::create();
  veil_->setName("veil");
  veil_->graphics().beginFill(0, kVeilAlpha);
  veil_->graphics().drawRect(0, 0, 640, height);
  veil_->graphics().endFill();
  addChild(veil_);
  kit::registerFrameArt();
  frame_ = kit::sheet(*this, {.x = kLeft, .y = top_, .w = kWidth, .h = kFrameHeight});
  go_ = kit::button(*this, {.name = "goGet", .x = kLeft + kGoX, .y = top_ + kButtonsY, .text = keys::kTextGoGet,
                            .skin = kit::Skin::YELLOW_2, .onTap = tap(&MaterialTip::goGet)});
  close_ = kit::button(*this, {.name = "close", .x = kLeft + kCloseX, .y = top_ + kButtonsY, .text = keys::kTextClose,
                               .skin = kit::Skin::YELLOW_2, .onTap = tap(&MaterialTip::doClose)});
}

void MaterialTip::moduleAddStage() {
  itemId_ = services().settings().asTemp().MaterialTipID();
  shown(title_, kit::label(*this, {.name = "title", .x = 320, .y = top_ + kTitleY, .text = keys::kTextTipTitle, .centred = true}));
  auto read = services().read();
  // An id of 0 skips the lookup; a missing read model or an unknown id ends in the same empty row.
  const auto row = itemId_ != 0 && read ? read->itemData().getItem("Itemid", rt::Value(static_cast<double>(itemId_)))
                                         : std::nullopt;
  // Cleared before the early returns, so the answer for an earlier material cannot carry over.
  open_ = false;
  if (!row) {
    // Nothing to show: only the way out.
    if (go_ && go_->parent()) removeChild(go_);
    close_->setEnabled(true);
    close_->setX(320);
    return;
  }
  // An icon still held is switched to the new id instead of a second one being made.
  if (!icon_) icon_ = cards::creatBigEquipIcon({.serverType = 3, .planId = static_cast<int32_t>(itemId_)});
  else cards::changeBigEquipIcon(icon_, {.serverType = 3, .planId = static_cast<int32_t>(itemId_)});
  if (icon_) {
    icon_->setX(kLeft + kIconX);
    icon_->setY(top_ + kIconY);
    addChild(icon_);
  }
  shown(name_, kit::label(*this, {.name = "name", .x = kLeft + kTextX, .y = top_ + kNameY, .text = keys::kTextTipName,
                             .values = {rt::Value(lang(std::to_string(row->Name())))}}));
  loot1_ = row->loot1();
  loot2_ = row->loot2();
  loot3_ = row->loot3();
  shown(description_, kit::label(*this, {.name = "description", .x = kLeft + kTextX, .y = top_ + kDescriptionY,
                                    .text = keys::kTextTipBody, .values = {rt::Value(lang(std::to_string(row->describe())))}}));
  shown(sourceTitle_, kit::label(*this, {.name = "sourceTitle", .x = kLeft + 30, .y = top_ + kSourceTitleY, .text = keys::kTextSourceTitle}));
  shown(source_, kit::label(*this, {.name = "source", .x = kLeft + 30, .y = top_ + kSourceY, .text = keys::kTextTipBody,
                               .values = {rt::Value(lang(std::to_string(row->describe1())))}}));
  // A first loot value of 0 means there is no stage to go to, so the close button stands alone at
  // 320, the middle of the 640-wide veil.
  if (loot1_ == 0) {
    if (go_ && go_->parent()) removeChild(go_);
    close_->setEnabled(true);
    close_->setX(320);
    return;
  }
  // An earlier showing may have taken the go button off and centred the close button, so both are
  // put back.
  addChild(go_);
  go_->setX(kLeft + kGoX);
  close_->setX(kLeft + kCloseX);
  close_->setEnabled(true);
  // The gate is asked by the third loot value alone, and its answer sets both the caption and the
  // enabled state.
  open_ = app::AllData::getInstance().copy_getGateOpen(loot3_);
  go_->setButtonByType(kit::Skin::YELLOW_2, std::string(open_ ? keys::kTextGoGet : keys::kTextNotOpen));
  go_->setEnabled(open_);
}

void MaterialTip::moduleDelStage() {
  loot1_ = loot2_ = loot3_ = 0;
  itemId_ = 0;
  if (icon_) icon_ = cards::disposeBigEquipIcon(icon_);
}

void MaterialTip::goGet() {
  if (!go_ || !go_->enabled()) return;
  if (!open_) {
    auto alert = scene::openWindowAs<app::IGameAlert>(keys::kGameAlert);
    if (!alert) return;
    alert->setTitle(lang(keys::kTextClosedTitle));
    alert->setContent(lang(keys::kTextClosedBody));
    alert->addButton(std::string(keys::kTextOk));
    alert->setClickClose(true);
    return;
  }
  auto read = services().read();
  // The row is looked up again by itemId_; if it is gone, the selection stays untouched and the
  // tip stays open.
  const auto row = read ? read->itemData().getItem("Itemid", rt::Value(static_cast<double>(itemId_))) : std::nullopt;
  if (!row) return;
  auto info = services().info();
  auto copy = info.copy();
  copy.setSeleteType(static_cast<uint32_t>(row->loot1()));
  copy.setBig(static_cast<uint32_t>(row->loot2()));
  copy.setSmall(static_cast<uint32_t>(row->loot3()));
  // The selection and this flag are written before the switch, so they are in place when the level
  // list starts.
  info.sessionVars().setCopyIsFastMoveFlag(1);
  scene::switchModule(keys::kLevelList);
}

void MaterialTip::doClose() {
  services().settings().asTemp().setMaterialTipID(0);
  scene::closeWindow(shared_from_this());
}

}  // namespace view::material
