#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/value/Bind.h"
#include "engine/value/ClassRegistry.h"
#include "tests/support/FrameTest.h"
#include "ui/kit/ScrollPaneContent.h"

namespace ui {
namespace {

// A list cell that counts how often rows are replayed on it and how often it is cleaned up.
class TestCell : public rt::Sprite {
  RT_CLASS(TestCell, rt::Sprite, "tests.ui.grid.TestCell")

 public:
  static std::shared_ptr<TestCell> create() { return std::shared_ptr<TestCell>(new TestCell()); }
  static void bindMembers(rt::ClassBuilder<TestCell>& b) {
    b.property("serverId", &TestCell::serverId, &TestCell::setServerId);
    b.property("y", &TestCell::rowY, &TestCell::setRowY);
    b.method("removeHandler", &TestCell::removeHandler);
  }
  int serverId() const { return serverId_; }
  void setServerId(int id) {
    serverId_ = id;
    ++replays;
  }
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void removeHandler() {
    ++cleanups;
    serverId_ = -1;
  }

  int replays = 0;
  int cleanups = 0;

 protected:
  TestCell() = default;

 private:
  int serverId_ = -1;
};

class OtherCell : public TestCell {
  RT_CLASS(OtherCell, TestCell, "tests.ui.grid.OtherCell")

 public:
  static std::shared_ptr<OtherCell> create() { return std::shared_ptr<OtherCell>(new OtherCell()); }
};

class FakeSkin : public SkinSprite, public IScrollPaneContent {
 public:
  static std::shared_ptr<FakeSkin> create() { return std::shared_ptr<FakeSkin>(new FakeSkin()); }
  bool isDroging() const override { return false; }
  void dragStop() override { ++dragStops; }
  void useContentRectSetBar() override { ++barUpdates; }
  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override {
    SkinSprite::reLoadConfig(std::move(vars));
    ++configPasses;
  }
  int dragStops = 0;
  int barUpdates = 0;
  int configPasses = 0;
};

struct Seen {
  std::string type;
  int index;
  rt::DisplayObject* cell;
  std::optional<rt::Point> point;
};

class ScrollPaneGridTest : public frame::testing::FrameTest {
 protected:
  ScrollPaneGridTest() {
    lib::AdvancedFactory::resetForTesting();
    CellClass::resetForTesting();
    rt::ClassRegistry::instance().add<TestCell>();
    rt::ClassRegistry::instance().add<OtherCell>();
    pane->setSkin(skin);
    for (auto type : {ScrollPaneContentEvent::MouseDown, ScrollPaneContentEvent::MouseUp,
                      ScrollPaneContentEvent::Click}) {
      pane->addEventListener(type, rt::makeFunction([this](rt::Event& e) {
        auto& event = static_cast<ScrollPaneContentEvent&>(e);
        seen.push_back({event.type(), event.index, event.mouseDisplay.get(), event.point});
      }));
    }
  }
  ~ScrollPaneGridTest() override {
    lib::AdvancedFactory::resetForTesting();
    CellClass::resetForTesting();
  }

  // A 610 x 575 view of rows 115 high, each recording its server id and its y, as the game's lists do.
  void fill(int rows, bool useOld, uint32_t cellWidth = 610, bool autoXY = false) {
    pane->config.contentWidth(610).contentHeight(575);
    pane->fastSetContent(CellClass::of<TestCell>(), cellWidth, 115, "removeHandler", true, true, useOld, true,
                         autoXY);
    std::vector<ScrollPaneContent::Row> list;
    for (int i = 0; i < rows; ++i) {
      auto row = lib::ClassParameter::create();
      row->push("serverId", 100 + i);
      if (!autoXY) row->push("y", i * 115);
      list.push_back(row);
    }
    pane->fastAddListContent(list);
  }
  void scrollTo(double y) { pane->content()->setY(y); }
  double contentYOf() const { return pane->content()->y(); }
  // The server ids of the cells on the content, sorted by row.
  std::vector<int> shownIds() const {
    std::vector<int> ids;
    for (const auto& cell : pane->content()->children()) ids.push_back(static_cast<TestCell&>(*cell).serverId());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  TestCell* cellOf(int serverId) const {
    for (const auto& cell : pane->content()->children())
      if (static_cast<TestCell&>(*cell).serverId() == serverId) return static_cast<TestCell*>(cell.get());
    return nullptr;
  }

  std::shared_ptr<ScrollPaneContent> pane = ScrollPaneContent::create();
  std::shared_ptr<FakeSkin> skin = FakeSkin::create();
  std::vector<Seen> seen;
};

std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

TEST_F(ScrollPaneGridTest, GeometryFollowsViewAndCellSize) {
  struct Case {
    const char* name;
    uint32_t cellWidth;
    int rows;
    int columns;
    int window;
    rt::Rectangle rect;
  };
  const Case cases[] = {
      {"one column", 610, 20, 1, 6, {0, 0, 610, 2300}},
      {"two columns", 300, 25, 2, 12, {0, 0, 600, 1495}},
      {"no rows", 300, 0, 2, 12, {0, 0, 600, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pane->removeAllContent();
    fill(c.rows, false, c.cellWidth);
    EXPECT_EQ(pane->fast_pNumber(), c.columns);
    EXPECT_EQ(pane->fast_yNumber(), c.window);
    ASSERT_TRUE(pane->config.lockContentRect());
    EXPECT_EQ(pane->config.lockContentRect()->width, c.rect.width);
    EXPECT_EQ(pane->config.lockContentRect()->height, c.rect.height);
    EXPECT_LE(int(pane->content()->numChildren()), c.window);
  }
  // Rows fill left to right; the strip right of the last column and points above or left hit nothing.
  EXPECT_EQ(pane->indexAt({350, 130}), 3);
  EXPECT_EQ(pane->indexAt({0, 0}), 0);
  EXPECT_EQ(pane->indexAt({605, 10}), -1);
  EXPECT_EQ(pane->indexAt({-1, 10}), -1);
  EXPECT_EQ(pane->indexAt({10, -1}), -1);
}

TEST_F(ScrollPaneGridTest, HeightOptionRaisesTheViewAndZeroCellSizeIsRefused) {
  pane->config.contentWidth(610).contentHeight(200).height(575);
  pane->fastSetContent(CellClass::of<TestCell>(), 610, 115);
  EXPECT_EQ(pane->fast_yNumber(), 6);

  auto fresh = ScrollPaneContent::create();
  fresh->fastSetContent(CellClass::of<TestCell>(), 610, 0);
  EXPECT_FALSE(fresh->fast_isRun());
  fresh->mouseDown({0, 0});  // no division by a zero cell size
  EXPECT_TRUE(seen.empty());
}

TEST_F(ScrollPaneGridTest, KeepModeWindowKeepsCellsOfRowsThatLeave) {
  fill(20, false);
  EXPECT_EQ(shownIds(), range(100, 105));
  scrollTo(-230);
  EXPECT_EQ(shownIds(), range(102, 107));
  EXPECT_EQ(pane->getAllContent().size(), 8u);  // rows 0 and 1 keep theirs, off the content

  TestCell* row3 = cellOf(103);
  ASSERT_NE(row3, nullptr);
  const int replays = row3->replays;
  scrollTo(-1150);  // rows 10..15
  EXPECT_EQ(shownIds(), range(110, 115));
  scrollTo(-230);
  EXPECT_EQ(cellOf(103), row3);  // the same object, not filled again
  EXPECT_EQ(row3->replays, replays);
  EXPECT_EQ(row3->y(), 3 * 115);
  EXPECT_EQ(row3->cleanups, 0);

  // Only the rows in view keep cells once the others are released.
  pane->fastRemoveOther();
  const auto all = pane->getAllContent();
  EXPECT_EQ(all.size(), 6u);
  EXPECT_EQ(all, pane->fast_DisplayLib());
}

TEST_F(ScrollPaneGridTest, WindowPassRunsOnlyWhenTheFirstRowChanges) {
  fill(20, true);
  scrollTo(-100);
  const auto before = pane->content()->children();
  TestCell* first = cellOf(100);
  const int replays = first->replays;
  scrollTo(-110);
  EXPECT_EQ(pane->fast_saveY(), 0);
  EXPECT_EQ(pane->content()->children(), before);
  EXPECT_EQ(first->replays, replays);
  scrollTo(-116);
  EXPECT_EQ(pane->fast_saveY(), 1);
  EXPECT_EQ(shownIds(), range(101, 106));
}

TEST_F(ScrollPaneGridTest, RecycleModeMovesCellsFromLeavingRowsToEnteringOnes) {
  fill(20, true);
  const auto cellsBefore = pane->content()->children();
  TestCell* top = cellOf(100);
  const int replays = top->replays;
  scrollTo(-115);
  EXPECT_EQ(shownIds(), range(101, 106));
  EXPECT_EQ(cellOf(106), top);  // the leaving row's cell now shows the entering row
  EXPECT_EQ(top->replays, replays + 1);
  EXPECT_EQ(top->y(), 6 * 115);
  EXPECT_EQ(top->cleanups, 0);  // taken straight over, no trip through the pool
  EXPECT_EQ(pane->getAllContent().size(), 6u);

  // A jump farther than a window replays every row on cells that were already made.
  scrollTo(-1725);
  EXPECT_EQ(shownIds(), range(115, 119));  // five rows left at the end of the list
  EXPECT_EQ(pane->getAllContent().size(), 5u);
  for (const auto& cell : pane->content()->children())
    EXPECT_NE(std::find(cellsBefore.begin(), cellsBefore.end(), cell), cellsBefore.end());
  // One cell was left over: released to the pool with its clean-up call.
  EXPECT_EQ(CellClass::of<TestCell>().firmCount(), 1u);

  // Past the end of the list every cell goes back.
  scrollTo(-5000);
  EXPECT_TRUE(pane->content()->children().empty());
  EXPECT_EQ(CellClass::of<TestCell>().firmCount(), 6u);
}

TEST_F(ScrollPaneGridTest, RowsWithTheirOwnClassGetCellsOfThatClass) {
  CellClass::add(CellClass::of<OtherCell>());
  fill(20, true);
  auto special = lib::ClassParameter::create();
  special->classObj = "tests.ui.grid.OtherCell";
  special->push("serverId", 999);
  special->push("y", 20 * 115);
  pane->fast_Lib.push_back(special);
  pane->fastReSet();
  pane->fastMoveIndex(20);
  TestCell* cell = cellOf(999);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->is<OtherCell>());
  EXPECT_EQ(std::count_if(pane->content()->children().begin(), pane->content()->children().end(),
                          [](const auto& c) { return c->template is<OtherCell>(); }),
            1);
}

TEST_F(ScrollPaneGridTest, TapGivesDownUpClickAndDragGivesNoClick) {
  fill(20, true);
  const rt::Point p{20, 130};  // row 1
  pane->mouseDown(p);
  ASSERT_NE(pane->fast_DownEvent, nullptr);
  pane->mouseUP(rt::Point{21, 131});
  pane->mouseClick(rt::Point{21, 131});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].type, ScrollPaneContentEvent::MouseDown);
  EXPECT_EQ(seen[1].type, ScrollPaneContentEvent::MouseUp);
  EXPECT_EQ(seen[2].type, ScrollPaneContentEvent::Click);
  for (const auto& s : seen) {
    EXPECT_EQ(s.index, 1);
    EXPECT_EQ(s.cell, cellOf(101));
  }
  EXPECT_EQ(pane->fast_DownEvent, nullptr);

  // A drag: the skin ends the pending press once the travel passes 40 pixels, and sends no click.
  seen.clear();
  pane->mouseDown(p);
  scrollTo(-60);
  pane->mouseUP(rt::Point{20, 190});
  pane->mouseUP(rt::Point{20, 190});  // no pending press any more: nothing
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].type, ScrollPaneContentEvent::MouseUp);
  EXPECT_EQ(seen[1].point->y, 190);

  // A press outside the rows raises nothing and leaves the pending press alone.
  seen.clear();
  pane->mouseDown(p);
  const auto pending = pane->fast_DownEvent;
  pane->mouseDown({20, 20 * 115 + 5});
  pane->mouseDown({700, 10});
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(pane->fast_DownEvent, pending);
}

TEST_F(ScrollPaneGridTest, PressedRowScrolledOutRaisesUpAtThePressPoint) {
  for (bool useOld : {false, true}) {
    SCOPED_TRACE(useOld ? "recycle" : "keep");
    pane->removeAllContent();
    seen.clear();
    fill(20, useOld);
    pane->mouseDown({10, 20});  // row 0
    TestCell* pressed = cellOf(100);
    scrollTo(-120);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].type, ScrollPaneContentEvent::MouseUp);
    EXPECT_EQ(seen[1].index, 0);
    EXPECT_EQ(seen[1].cell, pressed);
    ASSERT_TRUE(seen[1].point);
    EXPECT_EQ(seen[1].point->y, 20);
    EXPECT_EQ(pane->fast_DownEvent, nullptr);
  }
}

TEST_F(ScrollPaneGridTest, EventCellIsNoneForARecycledRowOutOfView) {
  fill(20, true);
  scrollTo(-1150);
  pane->mouseClick({10, 5});  // row 0, whose cell went to another row
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].index, 0);
  EXPECT_EQ(seen[0].cell, nullptr);
}

TEST_F(ScrollPaneGridTest, RemoveAllContentCleansUpEachBoundCellOnce) {
  for (bool useOld : {false, true}) {
    SCOPED_TRACE(useOld ? "recycle" : "keep");
    lib::AdvancedFactory::resetForTesting();
    fill(20, useOld);
    scrollTo(-230);  // keep mode: 8 bound, 6 shown
    const size_t bound = pane->getAllContent().size();
    const int passes = skin->configPasses;
    const int stops = skin->dragStops;
    const auto cells = pane->removeAllContent();
    EXPECT_EQ(cells.size(), bound);
    for (const auto& cell : cells) {
      EXPECT_EQ(static_cast<TestCell&>(*cell).cleanups, 1);
      EXPECT_EQ(cell->parent(), nullptr);
    }
    EXPECT_TRUE(pane->fast_Lib.empty());
    EXPECT_TRUE(pane->content()->children().empty());
    EXPECT_FALSE(CellClass::of<TestCell>().hasPool());
    EXPECT_EQ(pane->content()->y(), 0);
    EXPECT_EQ(skin->configPasses, passes + 1);
    EXPECT_EQ(skin->dragStops, stops + 1);
    EXPECT_EQ(pane->fast_DownEvent, nullptr);
  }
}

TEST_F(ScrollPaneGridTest, MoveIndexClampsToTheScrollRange) {
  fill(25, false);
  const struct {
    uint32_t index;
    double y;
  } cases[] = {{0, 0}, {3, -345}, {20, -2300}, {24, -2300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    pane->fastMoveIndex(c.index);
    EXPECT_EQ(pane->content()->y(), c.y);
  }
  EXPECT_EQ(shownIds(), range(120, 124));
}

TEST_F(ScrollPaneGridTest, AutoXYMovesEveryCellToItsNewIndex) {
  fill(10, false, 300, true);  // 2 columns
  TestCell* third = cellOf(102);
  EXPECT_EQ(third->x(), 0);
  EXPECT_EQ(third->y(), 115);
  // New lines go in front, as the guild chat does.
  auto line = lib::ClassParameter::create();
  line->push("serverId", 50);
  pane->fast_Lib.insert(pane->fast_Lib.begin(), line);
  pane->fastReSet();
  EXPECT_EQ(cellOf(102), third);
  EXPECT_EQ(third->x(), 300);
  EXPECT_EQ(third->y(), 115);
  EXPECT_EQ(cellOf(50)->x(), 0);
  EXPECT_EQ(cellOf(50)->y(), 0);
}

TEST_F(ScrollPaneGridTest, InfoChangeReplaysChangedRecordsOnShownCells) {
  fill(20, false);
  scrollTo(-230);
  pane->fast_Lib[3]->changeVars("serverId", 703);
  pane->fastInfoChange();
  EXPECT_NE(cellOf(703), nullptr);
  EXPECT_EQ(pane->getAllContent().size(), 6u);  // the off-screen cells were released
}

TEST_F(ScrollPaneGridTest, PointGridFindsDisplaysByCellOrigin) {
  pane->config.contentWidth(100).contentHeight(100);
  pane->pointVarsSize(50, 50);
  std::vector<rt::DisplayObject*> clicked, held;
  pane->pointVarsClick([&](const ScrollPaneContent::Display& d) { clicked.push_back(d.get()); });
  auto a = rt::Sprite::create();
  auto b = rt::Sprite::create();
  auto off = rt::Sprite::create();
  pane->pointContent(a, 0, 0);
  pane->pointContent(b, 50, 50);
  pane->pointContent(off, 7, 0);  // not a cell origin: never hit
  pane->mouseClick({70, 60});
  pane->mouseClick({10, 10});
  pane->mouseClick({60, 5});
  EXPECT_EQ(clicked, (std::vector<rt::DisplayObject*>{b.get(), a.get()}));
  pane->mouseDownOver({70, 60});  // no long-press callback yet
  pane->pointVarsDownShow([&](const ScrollPaneContent::Display& d) { held.push_back(d.get()); }, 500);
  pane->mouseDownOver({70, 60});
  EXPECT_EQ(held, std::vector<rt::DisplayObject*>{b.get()});
  EXPECT_EQ(pane->pointOffTime(), 500u);

  // Culling: b stands at y 50, 50 high; at content y -101 it lies above the view.
  b->setY(50);
  pane->content()->setY(-101);
  pane->fastLengthChange();
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(a->parent(), nullptr);
  pane->content()->setY(-60);
  pane->fastLengthChange();
  EXPECT_EQ(b->parent(), pane->content());

  const auto all = pane->removeAllContent();
  EXPECT_EQ(all.size(), 3u);
  EXPECT_TRUE(pane->content()->children().empty());
  EXPECT_TRUE(pane->getAllContent().empty());
}

TEST_F(ScrollPaneGridTest, DestroyReleasesCellsAndStopsWindowPasses) {
  auto parent = rt::Sprite::create();
  parent->addChild(pane);
  fill(20, true);
  const auto cells = pane->content()->children();
  pane->destroy();
  pane->destroy();
  EXPECT_EQ(pane->parent(), nullptr);
  for (const auto& cell : cells) EXPECT_EQ(static_cast<TestCell&>(*cell).cleanups, 1);
  scrollTo(-500);
  EXPECT_TRUE(pane->content()->children().empty());
}

TEST_F(ScrollPaneGridTest, RefillWithoutRemoveAllContentLeavesNoStaleCells) {
  fill(20, false);
  const auto first = pane->content()->children();
  fill(3, false);
  EXPECT_EQ(shownIds(), range(100, 102));
  for (const auto& cell : first) EXPECT_EQ(static_cast<TestCell&>(*cell).cleanups, 1);
}

TEST(ScrollPaneContentEvent, CloneCopiesFieldsAndTextNamesThem) {
  auto event = ScrollPaneContentEvent::create(ScrollPaneContentEvent::Click);
  event->index = 3;
  event->parameter = lib::ClassParameter::create();
  event->point = rt::Point{1, 2};
  auto copy = std::static_pointer_cast<ScrollPaneContentEvent>(event->clone());
  EXPECT_EQ(copy->type(), ScrollPaneContentEvent::Click);
  EXPECT_EQ(copy->index, 3);
  EXPECT_EQ(copy->parameter, event->parameter);
  EXPECT_EQ(copy->point->y, 2);
  EXPECT_EQ(event->toString(),
            "[ScrollPaneContentEvent index=3 type=\"ScrollPaneContentEvent.Click\" bubbles=false cancelable=false]");
}

// Rows taken out of a long list's records: the pass places the rows after them in their places (a kept cell
// keeps its row), the content shrinks, the list stays where it was scrolled, and the refill releases the
// cells whose rows went.
TEST_F(ScrollPaneGridTest, RowsTakenOutLeaveTheirCellsAndTheRestMoveUpUnderTheirNewIndex) {
  pane->removeAllContent();
  fill(20, false, 610, true);
  scrollTo(-115);  // rows 1 to 6 in view
  pane->fastReSet();
  ASSERT_EQ(shownIds(), range(101, 106));
  TestCell* fifth = cellOf(105);
  std::shared_ptr<rt::DisplayObject> goneCell;  // held here: the pool may let it go
  for (const auto& cell : pane->content()->children())
    if (static_cast<TestCell&>(*cell).serverId() == 102) goneCell = cell;
  auto* gone = static_cast<TestCell*>(goneCell.get());
  ASSERT_TRUE(fifth && gone);
  const int goneCleanups = gone->cleanups;
  pane->removeRows({3, 2, 3, 99});  // rows 102 and 103, in any order; a repeat and a row past the end do nothing
  EXPECT_EQ(pane->config.lockContentRect()->height, 18 * 115);
  EXPECT_EQ(contentYOf(), -115);
  EXPECT_EQ(shownIds(), (std::vector<int>{101, 104, 105, 106, 107, 108}));
  EXPECT_EQ(cellOf(105), fifth);  // the same cell, moved up
  EXPECT_EQ(fifth->y(), 3 * 115);
  EXPECT_EQ(cellOf(101)->y(), 115);
  EXPECT_GT(gone->cleanups, goneCleanups);
  EXPECT_EQ(goneCell->parent(), nullptr);
  // The list hands its cells out by row: the moved cell is row 3's now, and the shown cells come in row order.
  EXPECT_EQ(pane->cellAt(3).get(), fifth);
  EXPECT_EQ(pane->indexOf(pane->cellAt(3)), 3);
  EXPECT_EQ(pane->indexOf(goneCell), -1);
  EXPECT_EQ(pane->cellAt(40), nullptr);
  std::vector<int> inOrder;
  for (const auto& cell : pane->shownCells()) inOrder.push_back(static_cast<TestCell&>(*cell).serverId());
  EXPECT_EQ(inOrder, (std::vector<int>{101, 104, 105, 106, 107, 108}));
}

TEST_F(ScrollPaneGridTest, OneRowMovedGoesToItsPlaceAndTheRowsBetweenShiftByOne) {
  struct Case {
    size_t from, to;
    std::vector<int> order;  // the rows' ids in the list's order after the move (the moved one as 200)
  };
  for (const Case& c : std::vector<Case>{{1, 4, {100, 102, 103, 104, 200, 105}},
                                         {4, 1, {100, 200, 101, 102, 103, 105}},
                                         {2, 2, {100, 101, 200, 103, 104, 105}},
                                         {0, 19, {101, 102, 103, 104, 105, 106}}}) {
    SCOPED_TRACE(c.from);
    pane->removeAllContent();
    fill(20, false, 610, true);
    auto moved = lib::ClassParameter::create();
    moved->push("serverId", 200);
    pane->editRows({c.from}, {{c.to, moved}});
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) order.push_back(static_cast<TestCell&>(*pane->cellAt(i)).serverId());
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(pane->config.lockContentRect()->height, 20 * 115);
  }
  scrollTo(-14 * 115);  // the last rows in view: the one moved to the end is there
  pane->fastReSet();
  EXPECT_EQ(static_cast<TestCell&>(*pane->cellAt(19)).serverId(), 200);
  EXPECT_EQ(static_cast<TestCell&>(*pane->cellAt(18)).serverId(), 119);
}

}  // namespace
}  // namespace ui
