/*
 * Fills one ranking entry from scratch on each call. updateView first runs removeHandler, then
 * draws the badge, the texts and the dashed line, so a row can be refilled without stacking a
 * second set of parts. Pictures and labels are registered through shown, while the line is added
 * by hand and has to be removed by hand.
 */
#include "game/view/imperial/OtherRankingBar.h"

#include "game/view/components/Kit.h"
#include "game/view/imperial/ImperialKeys.h"
#include "game/view/imperial/ImperialRows.h"
#include "ui/display/BitmapText.h"

namespace view::imperial {
namespace {
constexpr double kBadgeX = 15, kBadgeY = 12, kBadgeSize = 60, kTextX = 95, kNameY = 12, kLineY = 48, kTimeX = 300;
constexpr double kDash = 8;
constexpr uint32_t kTopRanks = 3;
}  // namespace

OtherRankingBar::OtherRankingBar() { setMouseChildren(false); }

void OtherRankingBar::updateView(const ExamRankRow& row, uint32_t rank) {
  removeHandler();
  rank_ = rank;
  // Ranks up to and including 3 take the top badge and its text style; rank 4 is the first with
  // the plain pair.
  const bool top = rank <= kTopRanks;
  shown(badge_, kit::picture(*this, {.x = kBadgeX, .y = kBadgeY, .art = top ? keys::kPicBadgeTop : keys::kPicBadgeOther}));
  shown(place_, kit::label(*this, {.name = "place", .x = kBadgeX + kBadgeSize / 2, .y = kBadgeY + 16,
                                   .text = top ? keys::kTextBadgeTop : keys::kTextBadgeOther,
                                   .values = {rt::Value(static_cast<double>(rank))}, .centred = true}));
  shown(name_, kit::label(*this, {.name = "name", .x = kTextX, .y = kNameY, .text = keys::kTextEntryName,
                                  .values = {rt::Value(row.trName), rt::Value(static_cast<double>(row.UserID))}}));
  shown(right_, kit::label(*this, {.name = "right", .x = kTextX, .y = kLineY, .text = keys::kTextRight,
                                   .values = {rt::Value(static_cast<double>(row.RightNum))}}));
  shown(time_, kit::label(*this, {.name = "time", .x = kTimeX, .y = kLineY, .text = keys::kTextTime,
                                  .values = {rt::Value(durationText(row.Timer))}}));
  line_ = rt::Shape::create();
  auto& g = line_->graphics();
  g.lineStyle(1, 0xC8A060);
  // One step covers a dash and an equal gap, 16 in all, so dashes start at 0, 16, 32 and so on.
  for (double x = 0; x < kWidth; x += kDash * 2) {
    g.moveTo(x, kHeight - 1);
    g.lineTo(x + kDash, kHeight - 1);
  }
  addChild(line_);
}

void OtherRankingBar::removeHandler() {
  emptyBag();
  // emptyBag does not cover line_, which never went through shown; without this the old line would
  // stay under the next one.
  if (line_ && line_->parent()) line_->parent()->removeChild(line_);
  line_.reset();
}

}  // namespace view::imperial
