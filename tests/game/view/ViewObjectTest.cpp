// The bag of a view object that is no screen: its press handlers in every form a caller wants, widgets
// redrawn while it stands, a list cell whose release empties its bag, and a list that tells its screen
// which row and part a tap reached.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/ViewObject.h"
#include "game/view/components/Kit.h"
#include "tests/game/view/StageFixture.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::testing {
namespace {

// A panel that is no screen, with members of each shape a handler takes.
class Sheet : public rt::Sprite, public ViewObject {
  RT_CLASS(Sheet, rt::Sprite, "test.Sheet")

 public:
  static std::shared_ptr<Sheet> create() { return std::shared_ptr<Sheet>(new Sheet()); }
  std::vector<std::string> heard;

  std::function<void()> plain() { return tap(&Sheet::onPlain); }
  std::function<void()> withValue(int v) { return tap(&Sheet::onValue, v); }
  std::function<void(int)> takingArgument() { return tap(&Sheet::onValue); }
  std::function<void(int)> ignoringArgument() { return tap(&Sheet::onPlain); }
  rt::Function listener() { return tap(&Sheet::onEvent); }
  rt::Function plainListener() { return tap(&Sheet::onPlain); }
  rt::Function typedListener() { return tap(&Sheet::onTexts); }
  std::function<void()> lambda() {
    return tap([h = &heard] { h->push_back("lambda"); });
  }

 protected:
  Sheet() = default;

 private:
  void onPlain() { heard.push_back("plain"); }
  void onValue(int v) { heard.push_back("value " + std::to_string(v)); }
  void onTexts(const std::string& key, int count) { heard.push_back(key + " " + std::to_string(count)); }
  void onEvent(const rt::Value& event) {
    auto* e = event.asNative<rt::Event>();
    heard.push_back(e ? "event " + e->type() : "no event");
  }
};

TEST(ViewObjectTapTest, EachFormCallsItsMemberAndNothingOnceTheObjectHasGone) {
  auto sheet = Sheet::create();
  struct Case {
    const char* form;
    std::function<void()> press;
    const char* heard;
  } cases[] = {
      {"no arguments", sheet->plain(), "plain"},
      {"a bound value", sheet->withValue(7), "value 7"},
      {"the caller's argument", [f = sheet->takingArgument()] { f(3); }, "value 3"},
      {"an argument the member does not take", [f = sheet->ignoringArgument()] { f(3); }, "plain"},
      {"a listener given the event", [f = sheet->listener()] { f.call(rt::Value(rt::Event::create("ping"))); },
       "event ping"},
      {"a listener of no argument", [f = sheet->plainListener()] { f.call(rt::Value(rt::Event::create("ping"))); },
       "plain"},
      {"a listener of typed parameters, given a bridge's arguments",
       [f = sheet->typedListener()] { f.call(rt::Value("ticket"), rt::Value("12")); }, "ticket 12"},
      {"a listener of typed parameters, given too few", [f = sheet->typedListener()] { f.call(rt::Value("t")); },
       "t 0"},
      {"a lambda", sheet->lambda(), "lambda"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    sheet->heard.clear();
    c.press();
    EXPECT_EQ(sheet->heard, std::vector<std::string>{c.heard});
  }
  std::vector<std::function<void()>> presses;
  for (const auto& c : cases) presses.push_back(c.press);
  sheet.reset();
  for (auto& press : presses) press();  // gone: no call, no crash (the sanitizer would tell)
}

// A panel that redraws a counter and a group of lines while it stands.
class Counter : public rt::Sprite, public ViewObject {
  RT_CLASS(Counter, rt::Sprite, "test.Counter")

 public:
  static std::shared_ptr<Counter> create() { return std::shared_ptr<Counter>(new Counter()); }
  std::shared_ptr<ui::BitmapText> count;
  Showing lines;

  void showCount(int n) { shown(count, kit::label(*this, {.name = "count", .text = "GGR00001", .values = {rt::Value(n)}})); }
  void showNothing() { shown(count, nullptr); }
  void showLines(int n) {
    lines.empty();
    for (int i = 0; i < n; ++i) shown(lines, kit::label(*this, {.name = "line", .y = 20.0 * i, .text = "GGR00001"}));
  }
  void empty() { emptyBag(); }
  int childrenNamed(const std::string& name) const {
    int n = 0;
    for (int i = 0; i < numChildren(); ++i) n += getChildAt(i)->name() == name;
    return n;
  }

 protected:
  Counter() = default;
};

class ViewObjectShownTest : public StageFixture {};

TEST_F(ViewObjectShownTest, ARedrawReplacesTheWidgetAndTheBagStaysFlat) {
  auto c = Counter::create();
  for (int second = 0; second <= 60; ++second) c->showCount(second);  // a minute of a once-a-second counter
  EXPECT_EQ(c->bagSize(), 1u);
  EXPECT_EQ(c->numChildren(), 1) << "each redraw dropped the showing before it";
  ASSERT_TRUE(c->count);
  EXPECT_EQ(c->count->parent().get(), c.get());

  c->empty();
  EXPECT_FALSE(c->count);
  EXPECT_EQ(c->childrenNamed("count"), 0);
  EXPECT_EQ(c->bagSize(), 0u);

  // Shown again after the bag emptied: it stands in the bag anew and goes with it.
  c->showCount(1);
  c->showCount(2);
  EXPECT_EQ(c->bagSize(), 1u);
  c->empty();
  EXPECT_FALSE(c->count);
  EXPECT_EQ(c->numChildren(), 0);
}

TEST_F(ViewObjectShownTest, TheBagLeavesAloneWhatTheMemberNoLongerShows) {
  struct Case {
    const char* what;
    std::function<void(Counter&)> meanwhile;
    int countsLeft;  // widgets named "count" on the panel after the bag empties
  } cases[] = {
      {"shown nothing since", [](Counter& c) { c.showNothing(); }, 0},
      {"dropped by hand", [](Counter& c) { kit::drop(c.count); }, 0},
      // The first one stays where it was: only a showing drops what it replaces.
      {"another widget set by hand", [](Counter& c) { c.count = kit::label(c, {.name = "count", .text = "GGR00001"}); }, 2},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = Counter::create();
    c->showCount(1);
    k.meanwhile(*c);
    auto holds = c->count;
    c->empty();
    EXPECT_EQ(c->count, holds);
    EXPECT_EQ(c->childrenNamed("count"), k.countsLeft);
  }
}

TEST_F(ViewObjectShownTest, AGroupEmptiesOnARedrawAndWithItsOwner) {
  auto c = Counter::create();
  c->showLines(3);
  c->showLines(2);
  EXPECT_EQ(c->childrenNamed("line"), 2) << "the redraw dropped the first three";
  EXPECT_EQ(c->bagSize(), 1u);
  c->lines.empty();
  EXPECT_EQ(c->childrenNamed("line"), 0);
  EXPECT_EQ(c->bagSize(), 1u);

  c->showLines(4);
  c->empty();
  EXPECT_EQ(c->childrenNamed("line"), 0);
  EXPECT_EQ(c->lines.size(), 0u);
  EXPECT_EQ(c->bagSize(), 0u);
  // Filled after the bag emptied, the group stands in the bag again.
  c->showLines(1);
  EXPECT_EQ(c->bagSize(), 1u);
  c->empty();
  EXPECT_EQ(c->childrenNamed("line"), 0);
}

TEST_F(ViewObjectShownTest, APanelDestroyedWhileShowingTouchesNothingOfItsOwn) {
  auto holder = rt::Sprite::create();
  auto c = Counter::create();
  holder->addChild(c);
  c->showCount(1);
  c->showLines(2);
  holder->removeChild(c);
  c.reset();  // the bag ends after the members it names: the sanitizer tells of any touch
  EXPECT_EQ(holder->numChildren(), 0);
}

// A row that shows a label per fill and listens to a shared control while it shows a row.
class LabelRow : public rt::Sprite, public ViewObject {
  RT_CLASS(LabelRow, rt::Sprite, "test.LabelRow")

 public:
  static std::shared_ptr<LabelRow> create() { return std::shared_ptr<LabelRow>(new LabelRow()); }
  static inline std::shared_ptr<rt::Sprite> control;  // the fixture's
  static inline int pings = 0;

  void fill(int index) {
    shown(label_, kit::label(*this, {.name = "label", .text = "GGR00001", .values = {rt::Value(index)}}));
    listen(control, "ping", [] { ++pings; });
  }
  const std::shared_ptr<ui::BitmapText>& label() const { return label_; }

 protected:
  LabelRow() = default;

 private:
  std::shared_ptr<ui::BitmapText> label_;
};

// The same with a release method of its own, which the list still calls.
class UndoingRow : public LabelRow {
  RT_CLASS(UndoingRow, LabelRow, "test.UndoingRow")

 public:
  static std::shared_ptr<UndoingRow> create() { return std::shared_ptr<UndoingRow>(new UndoingRow()); }
  static void bindMembers(rt::ClassBuilder<UndoingRow>& b) { b.method("removeHandler", &UndoingRow::removeHandler); }
  static inline int undone = 0;
  void removeHandler() { ++undone; }

 protected:
  UndoingRow() = default;
};

class ViewObjectListTest : public StageFixture {
 protected:
  ViewObjectListTest() {
    rt::ClassRegistry::instance().add<UndoingRow>();
    LabelRow::control = rt::Sprite::create();
    stage->addChild(holder);
    LabelRow::pings = 0;
    UndoingRow::undone = 0;
  }
  template <typename Cell>
  std::shared_ptr<ui::ScrollPaneContent> makeList(const std::vector<int>& rows, kit::List l = {}) {
    l.rect = {0, 0, 300, 300};
    l.rowHeight = 100;
    return kit::list<Cell>(*holder, l, rows, &Cell::fill);
  }
  static std::vector<std::shared_ptr<LabelRow>> cellsOf(const ui::ScrollPaneContent& list) {
    std::vector<std::shared_ptr<LabelRow>> out;
    for (const auto& c : list.getAllContent()) out.push_back(std::dynamic_pointer_cast<LabelRow>(c));
    return out;
  }
  ~ViewObjectListTest() override { LabelRow::control.reset(); }
  static void ping() { LabelRow::control->dispatchEvent(rt::Event::create("ping")); }

  std::shared_ptr<rt::Sprite> holder = rt::Sprite::create();
};

TEST_F(ViewObjectListTest, ACellTakenBackEmptiesItsBagAndStillRunsItsOwnRelease) {
  for (bool ownRelease : {false, true}) {
    SCOPED_TRACE(ownRelease ? "with removeHandler" : "without one");
    LabelRow::pings = 0;
    const std::vector<int> rows{1, 2};
    auto list = ownRelease ? makeList<UndoingRow>(rows) : makeList<LabelRow>(rows);
    auto cells = cellsOf(*list);
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& cell : cells) ASSERT_TRUE(cell && cell->label() && cell->label()->parent());
    ping();
    EXPECT_EQ(LabelRow::pings, 2);

    list->removeAllContent();
    for (const auto& cell : cells) {
      EXPECT_FALSE(cell->label()) << "the label of the fill is dropped and its member emptied";
      EXPECT_EQ(cell->bagSize(), 0u);
    }
    ping();
    EXPECT_EQ(LabelRow::pings, 2) << "the listener ended with the release";
    EXPECT_EQ(UndoingRow::undone, ownRelease ? 2 : 0);
    kit::drop(list);
  }
}

TEST_F(ViewObjectListTest, ARefilledCellShowsOneLabelAndListensOnce) {
  auto labelsOn = [](const LabelRow& cell) {
    int labels = 0;
    for (int i = 0; i < cell.numChildren(); ++i) labels += cell.getChildAt(i)->name() == "label";
    return labels;
  };
  // Filled anew, and filled again in place when a row above is taken out (no release between).
  auto list = makeList<LabelRow>({1});
  kit::fill(list, std::vector<int>{5}, &LabelRow::fill);
  kit::fill(list, std::vector<int>{6, 7}, &LabelRow::fill);
  kit::edit(list, {0}, std::vector<std::pair<size_t, int>>{}, &LabelRow::fill);
  auto cells = kit::shownCells<LabelRow>(list);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(labelsOn(*cells[0]), 1);
  EXPECT_EQ(cells[0], list->cellAt(0));
  ping();
  EXPECT_EQ(LabelRow::pings, 1);
  kit::drop(list);
}

TEST_F(ViewObjectListTest, ATapReachesTheScreenWithItsRowAndPart) {
  std::vector<kit::RowTap> taps, presses;
  auto list = makeList<LabelRow>({1, 2, 3}, {.onRow = [&taps](const kit::RowTap& t) { taps.push_back(t); },
                                             .onRowDown = [&presses](const kit::RowTap& t) { presses.push_back(t); }});
  auto cells = cellsOf(*list);
  ASSERT_EQ(cells.size(), 3u);
  struct Case {
    const char* where;
    double x, y;
    int index;
    const char* part;
  } cases[] = {
      {"on the second row's label", 2, 102, 1, "label"},
      {"on the third row beside its label", 290, 250, 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    taps.clear();
    presses.clear();
    list->mouseDown({c.x, c.y});
    list->mouseUP(rt::Point{c.x, c.y});
    list->mouseClick(rt::Point{c.x, c.y});
    ASSERT_EQ(taps.size(), 1u);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(taps[0].index, c.index);
    EXPECT_EQ(taps[0].row, cells[static_cast<size_t>(c.index)]);
    EXPECT_EQ(taps[0].part, c.part);
    EXPECT_EQ(presses[0].index, c.index);
    const std::vector<int> values{10, 20, 30};
    const int* row = kit::clicked(values, taps[0]);
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, values[static_cast<size_t>(c.index)]);
  }
  kit::drop(list);
}


TEST_F(ViewObjectListTest, ASecondTapOnARowThatCameUnderTheFingerDoesNotAct) {
  std::vector<int> tapped;
  std::vector<int> rows{1, 2, 3};
  std::shared_ptr<ui::ScrollPaneContent> list;
  auto onRow = [&](const kit::RowTap& t) {
    if (const int* row = kit::clicked(rows, t)) tapped.push_back(*row);
  };
  list = makeList<LabelRow>(rows, {.onRow = onRow});
  auto tapTop = [&](ui::ScrollPaneContent& on, double x = 50) {
    on.mouseDown({x, 50});
    on.mouseUP(rt::Point{x, 50});
    on.mouseClick(rt::Point{x, 50});
  };
  // A claim takes the first row out, the second moves up under the finger.
  tapTop(*list);
  rows.erase(rows.begin());
  kit::remove(list, {0});
  advanceWithFrames(100);
  tapTop(*list);
  EXPECT_EQ(tapped, (std::vector<int>{1}));
  tapTop(*list);  // nor a third within the double tap's time
  EXPECT_EQ(tapped, (std::vector<int>{1}));
  // The same row tapped twice (select, then its button) acts twice; so does a tap far from the first.
  advanceWithFrames(kSecondTapMs + 100);
  tapTop(*list);
  tapTop(*list);
  tapTop(*list, 50 + kSecondTapReach + 10);
  EXPECT_EQ(tapped, (std::vector<int>{1, 2, 2, 2}));
  // A list opened over the first, at the finger.
  advanceWithFrames(kSecondTapMs + 100);
  tapTop(*list);
  std::vector<int> album;
  auto over = makeList<LabelRow>({7}, {.onRow = [&album](const kit::RowTap&) { album.push_back(7); }});
  advanceWithFrames(300);
  tapTop(*over);
  EXPECT_TRUE(album.empty());
  advanceWithFrames(kSecondTapMs);
  tapTop(*over);
  EXPECT_EQ(album, (std::vector<int>{7}));
  kit::drop(over);
  kit::drop(list);
}

}  // namespace
}  // namespace view::testing
