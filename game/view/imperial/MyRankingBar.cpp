/*
 * Draws one result row in two forms, chosen by the rank: 0 stands for today's result, and a higher
 * number for the player's place in the ranking, which can carry a claim button. Each updateView
 * clears the row and builds band, labels and button anew, so a button fetched earlier through
 * claimButton is out of date afterwards. The owner attaches the tap and sets whether the button is
 * enabled.
 */
#include "game/view/imperial/MyRankingBar.h"

#include "game/view/components/Kit.h"
#include "game/view/imperial/ImperialKeys.h"
#include "game/view/imperial/ImperialRows.h"
#include "ui/display/BitmapText.h"

namespace view::imperial {
namespace {
constexpr double kTextX = 20, kTitleY = 10, kLineY = 40, kTimeX = 240, kClaimX = 530, kClaimY = 50;
constexpr uint32_t kBandColour = 0x000000;
constexpr double kBandAlpha = 0.35, kDash = 8;
}  // namespace

void MyRankingBar::updateView(uint32_t rank, uint32_t rightAnswers, uint32_t seconds, bool ownEntry, bool separator) {
  removeHandler();
  rank_ = rank;
  band_ = rt::Shape::create();
  auto& g = band_->graphics();
  g.beginFill(kBandColour, kBandAlpha);
  // The band ends 4 short of the row height, which leaves a gap before the next row.
  g.drawRect(0, 0, kWidth, rowHeight() - 4);
  g.endFill();
  if (separator && rank > 0) {
    g.lineStyle(1, 0xC8A060);
    // Dashes 8 long with gaps of 8: from 0 to 8, from 16 to 24 and so on along the top edge.
    for (double x = 0; x < kWidth; x += kDash * 2) {
      g.moveTo(x, 0);
      g.lineTo(x + kDash, 0);
    }
  }
  // Index 0 puts the band behind the labels and the button.
  addChildAt(band_, 0);
  const rt::Value right(static_cast<double>(rightAnswers)), time(durationText(seconds));
  if (rank == 0) {
    shown(title_, kit::label(*this, {.name = "title", .x = kTextX, .y = kTitleY, .text = keys::kTextTodayTitle}));
    shown(right_, kit::label(*this, {.name = "right", .x = kTextX, .y = kLineY, .text = keys::kTextTodayRight, .values = {right}}));
    shown(time_, kit::label(*this, {.name = "time", .x = kTimeX, .y = kLineY, .text = keys::kTextTodayTime, .values = {time}}));
    return;
  }
  shown(title_, kit::label(*this, {.name = "title", .x = kTextX, .y = kTitleY, .text = keys::kTextOwnRank,
                                   .values = {rt::Value(static_cast<double>(rank))}}));
  shown(right_, kit::label(*this, {.name = "right", .x = kTextX, .y = kLineY, .text = keys::kTextRight, .values = {right}}));
  shown(time_, kit::label(*this, {.name = "time", .x = kTimeX, .y = kLineY, .text = keys::kTextTime, .values = {time}}));
  // A ranked row that is not the player's own ends here and has no button.
  if (!ownEntry) return;
  shown(claim_, kit::button(*this, {.name = kClaimPart, .x = kClaimX, .y = kClaimY, .text = keys::kTextClaim,
                                    .skin = kit::Skin::YELLOW_2}));
}

void MyRankingBar::setClaimable(bool open) {
  // Does nothing on a row without a button, such as today's.
  if (claim_) claim_->setEnabled(open);
}

void MyRankingBar::dropClaim() { kit::drop(claim_); }

void MyRankingBar::removeHandler() {
  // The band is added by hand, not through shown, so it is detached separately below.
  emptyBag();
  if (band_ && band_->parent()) band_->parent()->removeChild(band_);
  band_.reset();
}

}  // namespace view::imperial
