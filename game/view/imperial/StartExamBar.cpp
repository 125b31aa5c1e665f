/*
 * Draws the exam row anew on each update: the prize computed from the pack items and client
 * variables, then the status line, the cost and the mark of today. updateView empties the bag
 * first, so parts that depend on the arguments, such as the cost and the mark, vanish when a later
 * call no longer asks for them. The row only displays the state; the caller decides whether a
 * start is possible and passes it in.
 */
#include "game/view/imperial/StartExamBar.h"

#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/imperial/ImperialKeys.h"
#include "ui/display/BitmapText.h"

namespace view::imperial {
namespace {
constexpr double kIconX = 15, kIconY = 15, kTextX = 130, kTitleY = 12, kBandY = 48, kBandX = 125;
constexpr double kHonourX = 135, kSilverIconX = 290, kSilverX = 326, kPrizeY = 56;
constexpr double kStatusY = 94, kCostX = 380, kIngotX = 344, kTodayX = 500, kTodayY = 12;
rt::Value number(double n) { return rt::Value(n); }
}  // namespace

void StartExamBar::onCreated() {
  ComponentBar::onCreated();
  setName("startExam");
  setSkinbyPath(std::string(keys::kPicRow), std::string(keys::kPicRow));
}

void StartExamBar::updateView(bool canStart, const std::vector<model::rules::PackItem>& packItems, uint32_t cost, bool todayMark) {
  removeHandler();
  auto& s = services();
  // The rules read their variables through this callback, which returns an optional, so a variable
  // may be absent. The lambda holds s by reference and is only handed to this call.
  const auto vars = model::rules::examVars([&s](std::string_view n) -> std::optional<int64_t> { return s.clientVarInteger(n); });
  const auto prize = model::rules::examPrize(packItems, vars);
  shown(icon_, kit::picture(*this, {.x = kIconX, .y = kIconY, .art = keys::kPicExam}));
  shown(title_, kit::label(*this, {.name = "title", .x = kTextX, .y = kTitleY, .text = keys::kTextStartTitle,
                                   .values = {number(s.info().exam().curExamNum())}}));
  shown(band_, kit::picture(*this, {.x = kBandX, .y = kBandY, .art = keys::kPicPrizeBand}));
  shown(honour_, kit::label(*this, {.name = "honour", .x = kHonourX, .y = kPrizeY, .text = keys::kTextPrizeHonour,
                                    .values = {number(static_cast<double>(prize.honour))}}));
  shown(silverIcon_, kit::picture(*this, {.x = kSilverIconX, .y = kPrizeY - 4, .art = keys::kPicSilver}));
  shown(silver_, kit::label(*this, {.name = "silver", .x = kSilverX, .y = kPrizeY, .text = keys::kTextPrizeSilver,
                                    .values = {number(static_cast<double>(prize.silver))}}));
  // An empty costId means that no cost is drawn. It stays empty both when no start is possible and
  // when the start is free.
  std::string_view status = keys::kTextNone, costId;
  if (canStart && cost == 0) {
    status = keys::kTextFree;
  } else if (canStart) {
    // Having exactly the cost is enough: with a cost of 50, an rmb of 50 gives the paid texts and
    // 49 the short ones. The cost is shown in both cases.
    const bool covered = s.info().user().rmb() >= cost;
    status = covered ? keys::kTextPaid : keys::kTextPaidShort;
    costId = covered ? keys::kTextCost : keys::kTextCostShort;
  }
  shown(status_, kit::label(*this, {.name = "status", .x = kTextX, .y = kStatusY, .text = status}));
  if (!costId.empty()) {
    shown(ingotIcon_, kit::picture(*this, {.x = kIngotX, .y = kStatusY - 4, .art = keys::kPicIngot}));
    shown(cost_, kit::label(*this, {.name = "cost", .x = kCostX, .y = kStatusY, .text = costId, .values = {number(cost)}}));
  }
  // The mark is not cleared in an else branch because removeHandler at the top has already dropped
  // the one from the last update.
  if (todayMark) shown(today_, kit::label(*this, {.name = "today", .x = kTodayX, .y = kTodayY, .text = keys::kTextToday}));
}

void StartExamBar::removeHandler() {
  emptyBag();
}

}  // namespace view::imperial
