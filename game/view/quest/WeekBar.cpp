/*
 * Draws a week of login days from one group of showcase rows, in columns 84 units wide. show()
 * first has weekStrip() work out the current column, the highlighted days and the bar's progress,
 * and the later steps read these from strip_. The detail box grows with the number of highlighted
 * days, whose texts lie below today's. show() adds to what is already there, so hide() has to run
 * before it is called again.
 */
#include "game/view/quest/WeekBar.h"

#include <string>

#include "engine/display/filters/ColorMatrixFilter.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/quest/QuestKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::quest {
namespace {

// Indexed by column, not by the number in the file name: column 0 takes xinqi7, column 1 xinqi1
// and column 6 xinqi6. show() indexes it up to kWeekColumns without a check, so that constant must
// not exceed the seven entries.
constexpr std::string_view kWeekdays[7] = {"art/xinqi7.png", "art/xinqi1.png", "art/xinqi2.png", "art/xinqi3.png",
                                           "art/xinqi4.png", "art/xinqi5.png", "art/xinqi6.png"};
// Four rows of five factors, for red, green, blue and alpha. The three colour rows are equal,
// which is what makes the result grey: a pixel of 200, 100, 50 becomes 0.3 * 200 + 0.6 * 100 = 120
// in each. The last row keeps alpha.
constexpr double kGrey[20] = {0.3, 0.6, 0, 0, 0, 0.3, 0.6, 0, 0, 0, 0.3, 0.6, 0, 0, 0, 0, 0, 0, 1, 0};
constexpr double kBarWidth = 560, kCurrentLift = 7, kLabelsY = 150, kGoX = 480, kGoY = 100;
constexpr double kSpecialHeight = 130, kTextWidth = 350;

// A showcase text: a field of its own width whose lines wrap, so a long text of any language stays whole.
void detailText(rt::DisplayObjectContainer& parent, std::string_view name, double x, double y, const std::string& text) {
  auto field = kit::field(parent, {.name = name, .x = x, .y = y, .w = kTextWidth, .h = 20, .wrap = true});
  field->setAutoSize("left");
  ui::language().setField(field, std::string(keys::kTextStripDetail), {rt::Value(text)});
}

}  // namespace

void WeekBar::hide() {
  // The language manager gets the container while its children are still in it, so this comes
  // before the bag and the child list are emptied. shared_from_this() needs a live shared owner,
  // which rules out a call from a destructor.
  ui::language().containerClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
  emptyBag();  // what show() made
  removeChildren();
  weekdays_.clear();
  tiles_.clear();
  bar_.reset();
  box_.reset();
  strip_ = {};
}

void WeekBar::show(const std::vector<model::MeiRiZhanShiModel>& group, const model::MeiRiZhanShiModel& today) {
  auto info = services().info();
  const int64_t days = info.user().wholeLoginDays();
  strip_ = model::progression::weekStrip(group, today, days);
  // Tiles up to the current column (none before the group's first day), never past the seventh.
  for (int c = 0; c <= strip_.current && c < model::progression::kWeekColumns; ++c) {
    // The current tile sits 7 higher than the rest, at y 53 instead of 60. Column 3 starts at x 14
    // + 84 * 3 = 266.
    const bool current = c == strip_.current;
    auto tile = shown(kit::picture(*this, {.name = "tile" + std::to_string(c), .x = kColumnsX + kColumn * c,
                                           .y = kTilesY - (current ? kCurrentLift : 0),
                                           .art = current ? keys::kPicTileCurrent : keys::kPicTileReached}));
    if (tile) tiles_.push_back(tile);
  }
  // The detail box, stretched for the highlighted days.
  const double boxHeight = strip_.highlighted.empty() ? kBoxHeight : kBoxHeight + kSpecialHeight * strip_.highlighted.size();
  components::registerNineRect(keys::kPicStripBox, 20, 20, 20, 20);
  // Each highlighted day adds 130 to the height: two of them give 170 + 260 = 430. Their blocks
  // start 120 apart, so the extra height has to stay in step with kSpecialStep.
  box_ = components::nineRect(keys::kPicStripBox, kBoxWidth, boxHeight);
  if (box_) {
    box_->setName("box");
    box_->setY(kBoxY);
    addChild(box_);
  }
  // Placed as if 200 wide, then centred again by the real width, which is known once the picture
  // exists.
  if (auto plate = shown(kit::picture(*this, {.name = "plate", .x = (kBoxWidth - 200) / 2, .y = kBoxY + 8,
                                              .art = keys::kPicStripPlate})))
    plate->setX((kBoxWidth - plate->width()) / 2);
  shown(kit::label(*this, {.name = "title", .x = kBoxWidth / 2, .y = kBoxY + 14, .text = keys::kTextStripTitle,
                           .values = {rt::Value(static_cast<double>(days))}, .centred = true}));
  const std::string detail = strip_.todayShown ? lang(today.show_des()) : lang(std::string(keys::kTextNotToday));
  detailText(*this, "detail", 20, kBoxY + 60, detail);
  // The go button follows today's task while its award is not claimed.
  auto task = info.allTaskList().getItem("id", rt::Value(today.task_Id()));
  // No button appears when the task list has no row for today's task, or when that row's model is
  // 3.
  if (task && task->model() != 3)
    shown(go_, kit::button(*this, {.name = "go", .x = kGoX, .y = kBoxY + kGoY, .text = keys::kTextStripGo,
                                   .skin = kit::Skin::RED_GET_PRIZE, .onTap = [] { scene::openWindow(keys::kItemQuestPrize); }}));
  // Day labels under the first seven columns.
  for (size_t i = 0; i < group.size() && i < 7; ++i)
    shown(kit::label(*this, {.name = "day" + std::to_string(i), .x = kColumnsX + kColumn * i + kColumn / 2,
                             .y = kLabelsY - 40, .text = keys::kTextStripDay,
                             .values = {rt::Value(static_cast<double>(group[i].day()))}, .centred = true}));
  bar_ = components::GreenBar::create();
  bar_->setName("bar");
  bar_->setBarWidth(kBarWidth);
  bar_->setMax(strip_.barMax);
  bar_->setVars(strip_.barValue);
  bar_->setX(kColumnsX);
  bar_->setY(kBarY);
  addChild(bar_);
  // The weekday pictures; the days ahead greyed.
  for (int c = 0; c < model::progression::kWeekColumns; ++c) {
    auto pic = shown(kit::picture(*this, {.name = "weekday" + std::to_string(c), .x = kColumnsX + kColumn * c,
                                          .y = kPicturesY, .art = kWeekdays[c]}));
    if (!pic) continue;
    // The look depends on the column's place relative to the current one, so strip_ must be set
    // before this loop.
    if (model::progression::columnLook(c, strip_.current) == model::progression::ColumnLook::Ahead)
      pic->setFilters({rt::ColorMatrixFilter::create(kGrey)});
    weekdays_.push_back(pic);
  }
  // The highlighted days under the detail.
  for (size_t k = 0; k < strip_.highlighted.size(); ++k) {
    // The first block starts at 170 + 150 = 320 and the second at 440, both measured from the top
    // of the strip and not of the box.
    const double top = kBoxY + kSpecialTop + kSpecialStep * k;
    shown(kit::picture(*this, {.name = "specialPlate" + std::to_string(k), .x = 20, .y = top, .art = keys::kPicStripPlate}));
    shown(kit::label(*this, {.name = "specialTitle" + std::to_string(k), .x = 30, .y = top + 6,
                             .text = keys::kTextStripSpecial,
                             .values = {rt::Value(static_cast<double>(strip_.highlighted[k]))}}));
    // The text is found by day number, since strip_ holds days and not row positions. A day
    // without a row keeps its plate and title and has no text.
    for (const auto& row : group)
      if (row.day() == strip_.highlighted[k])
        detailText(*this, "specialText" + std::to_string(k), 30, top + 46, lang(row.show_des()));
  }
}

}  // namespace view::quest
