/*
 * Draws one stage row from the state that stageRow works out, and lays invisible tap areas over it
 * so that a touch can be told apart by the part it hits. setInfo drops the previous fill, computes
 * the state, draws icon, texts, stars and mark, and raises the areas last. The list calls setRow
 * to fill a row and reomoveIcon to release it.
 */
#include "game/view/copy/LevelComponent.h"

#include <cmath>

#include "engine/value/Object.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/TapArea.h"
#include "game/view/copy/CampaignSource.h"
#include "game/view/copy/CopyKeys.h"

namespace view::copy {

namespace {
constexpr double kIconX = 14, kIconY = 6;
constexpr double kTextX = 130, kLine1Y = 10, kLine2Y = 44, kLine3X = 250, kLine4Y = 78, kLine5X = 220;
constexpr double kStarX = 380, kStarY = 72, kStarSpacing = 40;
constexpr double kRowHeight = 115;
// The bands, from the row's left: a press shows the intro from 20 to 120 (both edges), a tap stays on the
// icon strictly between 30 and 130 and sweeps strictly between 509 and 596.
constexpr double kPressFrom = 20, kPressTo = 120, kTapFrom = 30, kTapTo = 130, kSweepFrom = 509, kSweepTo = 596;

// The smallest double above x. It turns a strict lower bound, or an inclusive upper one, into the
// half-open form the areas use.
double justAfter(double x) { return std::nextafter(x, x + 1); }
}  // namespace

// Translates a tapped part's name for the press and tap rules. Any other part counts as the plain
// row.
model::cards::StageBand LevelComponent::band(std::string_view part) {
  using model::cards::StageBand;
  if (part == kIconLeadPart) return StageBand::IconLead;
  if (part == kit::kIconPart) return StageBand::Icon;
  if (part == kIconTailPart) return StageBand::IconTail;
  if (part == kSweepPart) return StageBand::Sweep;
  return StageBand::Row;
}

void LevelComponent::raiseBands() {
  // An area holds x from its left edge up to, not including, its right one.
  struct Band {
    std::string_view part;
    double from, to;
  };
  // The press and tap ranges overlap, so they are cut into three. x = 30 is in the lead and can
  // only press, 31 to 120 is in the icon and can do both, 125 is in the tail and can only tap. The
  // order matches the slots of bands_.
  const Band bands[] = {{kIconLeadPart, kPressFrom, justAfter(kTapFrom)},
                        {kit::kIconPart, justAfter(kTapFrom), justAfter(kPressTo)},
                        {kIconTailPart, justAfter(kPressTo), kTapTo},
                        {kSweepPart, justAfter(kSweepFrom), kSweepTo}};
  for (size_t i = 0; i < bands_.size(); ++i) {
    const Band& b = bands[i];
    // Made on the first fill and reused; adding them again puts them above parts drawn since.
    if (!bands_[i]) bands_[i] = kit::tapArea({.name = b.part, .x = b.from, .w = b.to - b.from, .h = kRowHeight});
    addChild(bands_[i]);  // over what the filling showed
  }
}

void LevelComponent::bindMembers(rt::ClassBuilder<LevelComponent>& b) {
  // LevelListSprite hands this name to its list as a string, so the spelling must stay the same in
  // both places.
  b.method("reomoveIcon", &LevelComponent::reomoveIcon);
  b.property("y", &LevelComponent::rowY, &LevelComponent::setRowY);
}

// Takes a first fill or a refill; a value that holds no object leaves the row as it was.
void LevelComponent::setInfo(const rt::Value& row) {
  auto object = row.objectRef();
  if (!object) return;
  // object keeps the data alive during the replacement, since a refill after a sweep passes in the
  // row's own object.
  containerData = model::CopySmallModel(object);
  touchArea(*this);
  dropParts();
  auto info = services().info();
  if (auto read = services().read()) {
    // The rules decide everything here; the code below only draws state_ and copies its flags.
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
  const std::string name = lang(std::to_string(containerData->gate_name()));
  shown(txt1_, slotLabel(*this, shown_, "txt1", kTextX, kLine1Y, state_.txt1, name));
  shown(txt2_, slotLabel(*this, shown_, "txt2", kTextX, kLine2Y, state_.txt2));
  shown(txt3_, slotLabel(*this, shown_, "txt3", kLine3X, kLine2Y, state_.txt3));
  if (state_.countShown) {
    shown(txt4_, slotLabel(*this, shown_, "txt4", kTextX, kLine4Y, state_.txt4));
    shown(txt5_, slotLabel(*this, shown_, "txt5", kLine5X, kLine4Y, state_.txt5));
  }
  // Capped at the three slots of stars_, drawn at x = 380, 420 and 460.
  for (int i = 0; i < state_.stars && i < 3; ++i)
    shown(stars_[static_cast<size_t>(i)], kit::picture(*this, {.x = kStarX + kStarSpacing * i, .y = kStarY, .art = keys::kPicStar}));
  std::string_view art;
  // mark holds one value, so both pictures can share one place. With neither mark, art stays empty
  // and nothing is drawn.
  if (state_.mark == model::cards::RowMark::NewMark) art = state_.enabled ? keys::kPicNewStage : keys::kPicNewStageOff;
  if (state_.mark == model::cards::RowMark::Sweep) art = state_.enabled ? keys::kPicSweep : keys::kPicSweepOff;
  if (!art.empty()) shown(right_, kit::picture(*this, {.name = "right", .x = kRightX, .y = kRightY, .art = art}));
  raiseBands();
}

// The icon is released through its factory and not through the bag. shown_ is cleared as well, so
// text() does not report the last fill.
void LevelComponent::dropParts() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  shown_.clear();
  emptyBag();  // the texts, stars and mark of the last fill
}

// Empties the row for the list. With containerData reset, the stage list ignores presses and taps
// on it.
void LevelComponent::reomoveIcon() {
  dropParts();
  containerData.reset();
  isOkFlag = canFastFight = false;
}

}  // namespace view::copy
