// The daily panel as a player meets it: the rows its level opens, each row open or done by today's counters,
// the seven-day strip's columns and go button, and a PNG with pixel probes. The rules behind them are tested
// by tables.

#include "game/view/quest/EverydayPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObjectContainer.h"
#include "game/control/Scene.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/rules/progression/DailyPanel.h"
#include "game/view/quest/GoPrizeBar.h"
#include "game/view/quest/WeekBar.h"
#include "tests/game/view/quest/QuestFixture.h"
#include "tests/support/Widgets.h"
#include "ui/language/LanguageManage.h"

namespace view::quest::testing {
namespace {

using model::progression::DailyFacts;
using model::progression::DailyRow;
using view::testing::named;

// The week strip, found by the name the screen gives it; null while the panel shows none.
std::shared_ptr<WeekBar> stripOf(const EverydayPanel& p) { return named<WeekBar>(p, "strip"); }

// The rows the panel lists, top first.
std::vector<std::shared_ptr<GoPrizeBar>> rowsOf(const EverydayPanel& p) {
  // A panel without a "daily" list gives an empty vector, and children that are not GoPrizeBar
  // rows are skipped, so indexes count rows alone.
  std::vector<std::shared_ptr<GoPrizeBar>> out;
  if (auto list = named<rt::DisplayObjectContainer>(p, "daily"))
    for (int i = 0; i < list->numChildren(); ++i)
      if (auto row = std::dynamic_pointer_cast<GoPrizeBar>(list->getChildAt(i))) out.push_back(row);
  return out;
}

// The strip's tiles, one per column reached.
std::vector<std::shared_ptr<rt::Bitmap>> tilesOf(const WeekBar& strip) {
  // Goes through the columns from left to right and skips those without a tile. An index into the
  // result equals the column only while the tiles run unbroken from column 0, which the snapshot
  // test relies on when it takes tiles[2] as the current day.
  std::vector<std::shared_ptr<rt::Bitmap>> out;
  for (int c = 0; c < 7; ++c)
    if (auto tile = named<rt::Bitmap>(strip, "tile" + std::to_string(c))) out.push_back(tile);
  return out;
}

constexpr uint32_t kOpenFlag = 0xFF20C040, kDoneFlag = 0xFF808080, kTileColour = 0xFFC08020, kCurrentColour = 0xFFE0E020;

// Checks the rules as plain functions, with no panel built. Kind 9 opens at level 18, before kinds
// 2, 3 and 4, yet it stays last: level 20 puts 2 in front of it, level 25 adds 3 and level 28 adds
// 4. The arena lookups by rowsOf(...).back() depend on this order.
TEST(DailyPanelRulesTest, RowsByLevelAndTheirGates) {
  const model::progression::DailyUnlocks unlocks;
  struct Level {
    int64_t level;
    std::vector<int> rows;
  } levels[] = {{17, {1, 5, 6, 7, 8}}, {18, {1, 5, 6, 7, 8, 9}}, {20, {1, 5, 6, 7, 8, 2, 9}},
                {25, {1, 5, 6, 7, 8, 2, 3, 9}}, {28, {1, 5, 6, 7, 8, 2, 3, 4, 9}}};
  for (const auto& l : levels) EXPECT_EQ(model::progression::dailyRows(l.level, unlocks), l.rows) << l.level;

  // Starts from default facts with three power purchases allowed and applies the case's change
  // last, so a case names only what differs and can even remove the allowance.
  auto with = [](auto change) {
    DailyFacts f;
    f.powerAllowed = 3;
    change(f);
    return f;
  };
  // The value of an open row is what is left where the row counts down: 3 allowed less 1 bought is
  // 2, and 17 sect tasks done leaves 3 of 20. The exam row is different: with 2 free tries and 1
  // used it still gives 2. Open rows that count nothing give 0.
  struct Case {
    const char* what;
    int kind;
    DailyFacts facts;
    bool open;
    int64_t value;
  } cases[] = {
      {"power: one of three bought", 1, with([](DailyFacts& f) { f.powerBought = 1; }), true, 2},
      {"power: all bought", 1, with([](DailyFacts& f) { f.powerBought = 3; }), false, 0},
      {"power: no VIP row", 1, with([](DailyFacts& f) { f.powerAllowed.reset(); }), false, 0},
      {"sect: at the allowance", 2, with([](DailyFacts& f) { f.sectDone = 20; }), false, 0},
      {"sect: below", 2, with([](DailyFacts& f) { f.sectDone = 17; }), true, 3},
      {"exam: shows the daily free tries", 3, with([](DailyFacts& f) { f.examFree = 2; f.examUsed = 1; }), true, 2},
      {"formation: two used", 4, with([](DailyFacts& f) { f.formationResets = 2; }), false, 0},
      {"gifts: five given", 5, with([](DailyFacts& f) { f.giftsGiven = 5; }), false, 0},
      {"swaps: exactly the cap", 6, with([](DailyFacts& f) { f.swaps = 5; }), false, 0},
      {"peach garden: one gate open", 7, with([](DailyFacts& f) { f.peachOpen = true; }), true, 0},
      {"money tree: none open", 8, with([](DailyFacts&) {}), false, 0},
      {"arena: energy 1", 9, with([](DailyFacts& f) { f.energy = 1; }), false, 0},
      {"arena: energy 2", 9, with([](DailyFacts& f) { f.energy = 2; }), true, 0},
  };
  for (const auto& c : cases) {
    const DailyRow r = model::progression::dailyRow(c.kind, c.facts);
    EXPECT_TRUE(r.known) << c.what;
    EXPECT_EQ(r.open, c.open) << c.what;
    // A closed row's value is not compared, so the 0 in those cases is only a filler.
    if (c.open) {
      EXPECT_EQ(r.value, c.value) << c.what;
    }
  }
  // Kind 10 lies past the last daily kind and must come back as unknown. For the gates, both no
  // value and 0 mean open, while 2 means closed.
  EXPECT_FALSE(model::progression::dailyRow(10, DailyFacts{}).known);
  EXPECT_TRUE(model::progression::dailyGateOpen(std::nullopt));
  EXPECT_TRUE(model::progression::dailyGateOpen(0));
  EXPECT_FALSE(model::progression::dailyGateOpen(2));
}

class EverydayPanelTest : public QuestFixture {
 protected:
  EverydayPanelTest() {
    stage->setColor(0x000000);
    art["art/flag_1.png"] = {60, 50, kOpenFlag};
    art["art/flag_2.png"] = {60, 50, kDoneFlag};
    art["art/mrrw_bg_1.png"] = {80, 90, kTileColour};
    art["art/mrrw_bg_2.png"] = {80, 97, kCurrentColour};
    // The templates keep their %s so that a test can read back the number a row puts in, as in
    // "open 3".
    useTexts({{"GGQ00016", "Daily"}, {"GGQ00020", "Daily"}, {"GZA99999", "Go"}, {"GGQ00022", "%s"},
              {"GGQ00021", "%s"}, {"GGQ00024", "%s"}, {"GGQ00023", "%s"}, {"GGQ00025", "Get"},
              {"16900001", "later"}, {"410001", "gift"}});
    useTexts({{"GZA90001", "open %s"}, {"GZA90002", "open %s"}, {"GZA90005", "open %s"}, {"GZA90006", "open %s"},
              {"GZA90007", "open"}, {"GZA90008", "open"}, {"GZA90009", "open"}, {"GZA90011", "done"},
              {"GZA90012", "done"}, {"GZA90015", "done"}, {"GZA90016", "done"}, {"GZA90017", "done"},
              {"GZA90018", "done"}, {"GZA90019", "done"}});
    // The table row's vip_lv and the player's VIP level must match: together they give the power
    // row its allowance of three.
    rows.upsert("vipLevel", "vip_lv", rt::Value(1), {{"power_num", 3}});
    view::services().info().user().setVip(1);
  }
  // Adds one table row per day and ties day d to task 100 + d, so a test sets the award of day 2
  // through task 102. Days listed in special get special_show 1, the others 0.
  void week(std::vector<int> days, int group = 1, std::vector<int> special = {}) {
    for (int d : days)
      rows.add("meirizhanshi", {{"day", d}, {"group", group}, {"task_Id", 100 + d}, {"show_des", 410001},
                                {"special_show", std::find(special.begin(), special.end(), d) != special.end() ? 1 : 0}});
  }
  std::shared_ptr<EverydayPanel> open() {
    auto d = std::dynamic_pointer_cast<EverydayPanel>(push("view_everydayPanel"));
    settle();
    return d;
  }
  std::vector<int> kinds(const EverydayPanel& p) {
    std::vector<int> out;
    for (const auto& r : rowsOf(p)) out.push_back(r->kind());
    return out;
  }
};

TEST_F(EverydayPanelTest, TheStripsColumnsAtTheFirstDayBeforeItAndPastTheWeek) {
  // current is the index of the last column whose day is reached, or -1 for none. The bar values
  // fit login days less the group's first day, never below 0: login 3 gives 3 - 1 = 2 even where
  // day 3 has no row, and login 2 against first day 5 gives 0.
  struct Case {
    std::vector<int> days;
    int32_t login;
    int current;
    size_t tiles;
    double barValue;
    bool todayShown;
  } cases[] = {
      {{1, 2, 3, 4, 5, 6, 7}, 3, 2, 3, 2, true},
      {{1, 2, 3, 4, 5, 6, 7}, 1, 0, 1, 0, true},
      {{1, 2, 4, 5, 6, 7, 8}, 3, 1, 2, 2, false},       // no row for day 3: the highlight stays on day 2
      {{5, 6, 7, 8, 9, 10, 11}, 2, -1, 0, 0, false},    // before the group: no tile, every day ahead
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 8, 7, 8, true},  // a long group: tiles stop at the seventh column
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.login);
    // The table outlives a case, so it is emptied first; otherwise the days of the case before
    // would mix with the new ones.
    rows.clear("meirizhanshi");
    week(c.days);
    view::services().info().user().setWholeLoginDays(c.login);
    auto p = open();
    ASSERT_TRUE(stripOf(*p));
    const auto& s = stripOf(*p)->strip();
    EXPECT_EQ(s.current, c.current);
    EXPECT_EQ(tilesOf(*stripOf(*p)).size(), c.tiles);
    EXPECT_EQ(s.barValue, c.barValue);
    EXPECT_EQ(s.todayShown, c.todayShown);
    // All seven weekday pictures exist whatever the number of tiles, and those past the current
    // column carry a filter. With current at -1 all seven are filtered; with 8 none is.
    for (int col = 0; col < 7; ++col) {
      auto day = named<rt::Bitmap>(*stripOf(*p), "weekday" + std::to_string(col));
      ASSERT_TRUE(day) << col;
      EXPECT_EQ(day->filters().empty(), col <= c.current) << col;
    }
    ::scene::closeWindow(p);
    settle();
  }
}

TEST_F(EverydayPanelTest, RowsFollowTheLevelAndTheGoButtonOnlyWhileOpen) {
  week({1, 2, 3, 4, 5, 6, 7});
  view::services().info().user().setWholeLoginDays(2);
  task(102, 3);  // today's award claimed: no go button on the strip
  view::services().info().user().setLevel(18);
  // One energy is below the two the arena row needs, so the row is listed at level 18 but stays
  // closed.
  view::services().info().user().setEnergy(1);
  auto p = open();
  EXPECT_EQ(kinds(*p), (std::vector<int>{1, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(named(*stripOf(*p), "go"));
  auto arena = rowsOf(*p).back();
  EXPECT_FALSE(arena->row().open);
  EXPECT_FALSE(named(*arena, "go"));
  ::scene::closeWindow(p);
  settle();
  view::services().info().user().setLevel(20);
  view::services().info().user().setEnergy(2);
  // Login day 3 makes task 103 today's award. It is in state 1, not claimed, so the strip shows
  // its go button again.
  task(103, 1);
  view::services().info().user().setWholeLoginDays(3);
  p = open();
  EXPECT_EQ(kinds(*p), (std::vector<int>{1, 5, 6, 7, 8, 2, 9}));
  EXPECT_TRUE(named(*stripOf(*p), "go"));
  arena = rowsOf(*p).back();
  ASSERT_TRUE(named(*arena, "go"));
}

TEST_F(EverydayPanelTest, WithoutAStripTheRowsStartAtTheTopAndTheDataFaultIsLogged) {
  week({1, 2, 3});  // fewer than seven rows
  // The expected line is announced before open(), because building the panel is what logs it.
  expectErrorLine("策划数据错误");
  view::services().info().user().setLevel(20);
  auto p = open();
  EXPECT_FALSE(stripOf(*p));
  // Stops the test here if a row is missing, since the lines below index into the list. At level
  // 20 the kinds are 1, 5, 6, 7, 8, 2, 9, which puts the sect row, kind 2, at index 5.
  ASSERT_EQ(rowsOf(*p).size(), 7u);
  EXPECT_EQ(rowsOf(*p)[0]->y(), EverydayPanel::kFirstGap);
  // The sect row's go button opens the sect view.
  view::services().info().indexTemp().setCur_task_view(1);
  tapOn(*named(*rowsOf(*p)[5], "go"));
  // The value was set to 1 before the tap, so reading 0 shows that the tap changed it.
  EXPECT_EQ(view::services().info().indexTemp().cur_task_view(), 0);
}

TEST_F(EverydayPanelTest, SnapshotOfThePanel) {
  week({1, 2, 3, 4, 5, 6, 7});
  view::services().info().user().setWholeLoginDays(3);
  view::services().info().user().setEnergy(0);
  view::services().info().user().setLevel(18);
  // Five swaps are exactly the cap, which closes kind 6, the third row at level 18.
  view::services().info().friendGift().setSwapCount(5);
  auto p = open();
  const auto tiles = tilesOf(*stripOf(*p));
  ASSERT_EQ(tiles.size(), 3u);
  // Bounds are taken in stage coordinates so that they can serve as pixel positions in the
  // picture.
  const rt::Rectangle reached = tiles[0]->getBounds(stage.get());
  const rt::Rectangle current = tiles[2]->getBounds(stage.get());
  const auto rows = rowsOf(*p);
  const rt::Rectangle open = rows[0]->getBounds(stage.get());  // power: none of three bought
  const rt::Rectangle done = rows[2]->getBounds(stage.get());  // swaps at the cap
  auto& r = snap("quest_everyday.png");
  // Drops the alpha byte, so only red, green and blue are compared; the expected colours are
  // masked the same way.
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  EXPECT_EQ(rgb(reached.x + 40, reached.y + 80), kTileColour & 0xFFFFFF);
  EXPECT_EQ(rgb(current.x + 40, current.y + 80), kCurrentColour & 0xFFFFFF);
  EXPECT_EQ(rgb(open.x + 30, open.y + 25), kOpenFlag & 0xFFFFFF);
  EXPECT_EQ(rgb(done.x + 30, done.y + 25), kDoneFlag & 0xFFFFFF);
  // What each row says: an open row its open text with what is left, a done row its done text.
  EXPECT_EQ(view::testing::textOf(*rows[0], "text"), "open 3");
  EXPECT_EQ(view::testing::textOf(*rows[2], "text"), "done");
}

}  // namespace
}  // namespace view::quest::testing
