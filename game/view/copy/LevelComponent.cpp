#include "game/view/copy/LevelComponent.h"

#include "engine/value/Object.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/copy/CampaignSource.h"
#include "game/view/copy/CopyKeys.h"
#include "ui/language/LanguageManage.h"

namespace view::copy {

namespace {
constexpr double kIconX = 14, kIconY = 6;
constexpr double kTextX = 130, kLine1Y = 10, kLine2Y = 44, kLine3X = 250, kLine4Y = 78, kLine5X = 220;
constexpr double kStarX = 380, kStarY = 72, kStarSpacing = 40;
}  // namespace

void LevelComponent::bindMembers(rt::ClassBuilder<LevelComponent>& b) {
  b.method("reomoveIcon", &LevelComponent::reomoveIcon);
  b.property("y", &LevelComponent::rowY, &LevelComponent::setRowY);
}

void LevelComponent::setInfo(const rt::Value& row) {
  auto object = row.objectRef();
  if (!object) return;
  containerData = model::CopySmallModel(object);
  touchArea(*this);
  dropParts();
  auto info = services().info();
  if (auto read = services().read()) {
    state_ = model::cards::stageRow(*containerData, kind_, read->copyCondition(), CampaignSource::progress(),
                                    CampaignSource::mainProgress(), static_cast<int32_t>(info.user().level()),
                                    info.user().power());
  }
  isOkFlag = state_.isOkFlag;
  isNewOpen = state_.isNewOpen;
  canFastFight = state_.canFastFight;
  setSkinbyPath(std::string(keys::kPicStageRow), std::string(keys::kPicStageRow), std::string(keys::kPicStageRowOff));
  setEnabled(state_.enabled);

  icon_ = cards::createSmallRoleIcon({.planId = containerData->gate_ico()});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  const std::string name = ui::language().getString(std::to_string(containerData->gate_name()), {});
  setSlot(*this, shown_, txt1_, "txt1", kTextX, kLine1Y, state_.txt1, name);
  setSlot(*this, shown_, txt2_, "txt2", kTextX, kLine2Y, state_.txt2);
  setSlot(*this, shown_, txt3_, "txt3", kLine3X, kLine2Y, state_.txt3);
  if (state_.countShown) {
    setSlot(*this, shown_, txt4_, "txt4", kTextX, kLine4Y, state_.txt4);
    setSlot(*this, shown_, txt5_, "txt5", kLine5X, kLine4Y, state_.txt5);
  }
  for (int i = 0; i < state_.stars && i < 3; ++i)
    stars_[static_cast<size_t>(i)] = kit::picture(*this, {.x = kStarX + kStarSpacing * i, .y = kStarY, .art = keys::kPicStar});
  std::string_view art;
  if (state_.mark == model::cards::RowMark::NewMark) art = state_.enabled ? keys::kPicNewStage : keys::kPicNewStageOff;
  if (state_.mark == model::cards::RowMark::Sweep) art = state_.enabled ? keys::kPicSweep : keys::kPicSweepOff;
  if (!art.empty()) right_ = kit::picture(*this, {.name = "right", .x = kRightX, .y = kRightY, .art = art});
}

void LevelComponent::dropParts() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  for (auto& s : stars_) kit::drop(s);
  kit::drop(right_);
  shown_.clear();
  kit::drop(txt1_);
  kit::drop(txt2_);
  kit::drop(txt3_);
  kit::drop(txt4_);
  kit::drop(txt5_);
}

void LevelComponent::reomoveIcon() {
  dropParts();
  containerData.reset();
  isOkFlag = canFastFight = false;
}

}  // namespace view::copy
