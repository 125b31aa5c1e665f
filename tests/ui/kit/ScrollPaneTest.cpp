#include <gtest/gtest.h>

#include <vector>

#include "engine/display/MouseEvent.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "engine/value/ClassRegistry.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "tests/ui/kit/KitStage.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentSkin.h"

namespace ui {
namespace {

std::shared_ptr<rt::Sprite> block(double x, double y, double width, double height) {
  auto s = rt::Sprite::create();
  s->graphics().beginFill(0x336699, 1);
  s->graphics().drawRect(0, 0, width, height);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  return s;
}

// A list row that takes presses over its whole cell.
class RowCell : public rt::Sprite {
  RT_CLASS(RowCell, rt::Sprite, "tests.ui.kit.RowCell")

 public:
  static std::shared_ptr<RowCell> create() {
    std::shared_ptr<RowCell> c(new RowCell());
    c->graphics().beginFill(0x999999, 1);
    c->graphics().drawRect(0, 0, 610, 110);
    c->graphics().endFill();
    return c;
  }

 protected:
  RowCell() = default;
};

// A list row that draws only its left end (an icon), the rest of its cell blank.
class IconRowCell : public rt::Sprite {
  RT_CLASS(IconRowCell, rt::Sprite, "tests.ui.kit.IconRowCell")

 public:
  static std::shared_ptr<IconRowCell> create() {
    std::shared_ptr<IconRowCell> c(new IconRowCell());
    c->graphics().beginFill(0x999999, 1);
    c->graphics().drawRect(0, 0, 100, 110);
    c->graphics().endFill();
    return c;
  }

 protected:
  IconRowCell() = default;
};

// A pane on a 640 x 960 stage, placed at (15, 100) so that root and content coordinates differ.
class ScrollPaneTest : public testing::KitStage {
 protected:
  ScrollPaneTest() {
    pane = MuroSkin::scrollPaneContent();
    pane->setX(15);
    pane->setY(100);
    root->addChild(pane);
    skin = std::dynamic_pointer_cast<ScrollPaneContentSkin>(pane->skin());
  }

  // A 610 x 575 view over one block of the given height.
  void fillTall(double height, double width = 610) {
    pane->config.contentWidth(610).contentHeight(575).contentStartY(0);
    pane->addContent(block(0, 0, width, height));
  }
  double contentY() const { return pane->content()->y(); }
  double contentX() const { return pane->content()->x(); }

  // Drags in steps of (dx, dy) per frame, one frame after each move.
  void drag(double x, double y, double dx, double dy, int frames) {
    for (int i = 1; i <= frames; ++i) {
      stage->injectMouseMove(x + dx * i, y + dy * i);
      stepFrames(1);
    }
  }

  // Twenty grid rows of 610 x 115 in a 610 x 575 view; the pane takes presses.
  template <typename Cell = RowCell>
  void fillGrid() {
    lib::AdvancedFactory::resetForTesting();
    CellClass::resetForTesting();
    rt::ClassRegistry::instance().add<Cell>();
    pane->config.contentWidth(610).contentHeight(575);
    pane->fastSetContent(CellClass::of<Cell>(), 610, 115, "", true, true, false, true, true);
    std::vector<ScrollPaneContent::Row> rows;
    for (int i = 0; i < 20; ++i) rows.push_back(lib::ClassParameter::create());
    pane->fastAddListContent(rows);
    pane->reLoadConfig();  // the pass that sees the cells and takes presses
  }

  std::shared_ptr<ScrollPaneContent> pane;
  std::shared_ptr<ScrollPaneContentSkin> skin;
};

TEST_F(ScrollPaneTest, FactoryMakesAnEmptyPaneThatTakesNoPresses) {
  ASSERT_TRUE(skin);
  EXPECT_EQ(pane->content()->parent(), skin);
  EXPECT_EQ(pane->content()->name(), "content");
  EXPECT_EQ(pane->content()->mask(), skin->viewMask());
  EXPECT_EQ(pane->config.contentWidth().toNumber(), 0);
  EXPECT_FALSE(skin->listensForPresses());
  EXPECT_FALSE(pane->isDroging());

  auto sized = MuroSkin::scrollPaneContent("", 300, 200);
  auto sizedSkin = std::dynamic_pointer_cast<ScrollPaneContentSkin>(sized->skin());
  EXPECT_EQ(sizedSkin->background()->width(), 300);
  EXPECT_EQ(sized->config.contentWidth().toNumber(), 300);
  EXPECT_EQ(sized->config.contentHeight().toNumber(), 200);
}

TEST_F(ScrollPaneTest, RangeAndIndicatorsFollowTheContent) {
  struct Case {
    const char* name;
    double contentHeight;
    double y;  // the content's position before the pass
    rt::Rectangle range;
    bool bar;
    double barLength, barY;
  } cases[] = {
      {"fits", 300, 0, {0, 0, 0, 0}, false, 0, 0},
      {"twice the view", 1150, 0, {0, -575, 0, 575}, true, 287, 0},
      {"twice the view, at the end", 1150, -575, {0, -575, 0, 575}, true, 287, 288},
      {"clamped from beyond the end", 1150, -900, {0, -575, 0, 575}, true, 287, 288},
      {"clamped from above the start", 1150, 40, {0, -575, 0, 575}, true, 287, 0},
      {"tiny indicator", 200000, 0, {0, -(200000 - 575), 0, 200000 - 575}, true, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pane->removeAllContent();
    fillTall(c.contentHeight);
    pane->content()->setY(c.y);
    pane->reLoadConfig();
    EXPECT_EQ(skin->dragRect(), c.range);
    EXPECT_GE(contentY(), c.range.y);
    EXPECT_LE(contentY(), c.range.bottom());
    EXPECT_EQ(skin->verticalBar()->parent() == skin, c.bar);
    EXPECT_EQ(skin->levelBar()->parent() == skin, false);
    if (c.bar) {
      EXPECT_EQ(skin->verticalBar()->height(), c.barLength);
      EXPECT_EQ(skin->verticalBar()->x(), 604);
      EXPECT_EQ(skin->verticalBar()->y(), c.barY);
    }
  }
}

TEST_F(ScrollPaneTest, SmallContentRestsAtItsStartAndDoesNotDrag) {
  for (bool smallMoves : {true, false}) {
    pane->removeAllContent();
    pane->config.smallContentCanMove(smallMoves);
    fillTall(300);
    stage->injectMouseDown(100, 300);
    drag(100, 300, 0, 20, 5);
    EXPECT_EQ(contentY(), 0) << smallMoves;
    stage->injectMouseUp(100, 400);
    stepFrames(5);
    EXPECT_EQ(contentY(), 0) << smallMoves;
  }
}

TEST_F(ScrollPaneTest, RubberBandBeyondTheEndsEasesBackOnRelease) {
  fillTall(1150);
  stage->injectMouseDown(100, 300);
  stepFrames(1);
  drag(100, 300, 0, 20, 5);  // 100 down from the upper bound 0
  EXPECT_EQ(contentY(), 30);
  EXPECT_TRUE(pane->isDroging());
  stage->injectMouseUp(100, 400);
  stepFrames(30);
  EXPECT_EQ(contentY(), 0);

  // Hard ends.
  pane->config.notDragOut(true);
  stage->injectMouseDown(100, 300);
  drag(100, 300, 0, 20, 5);
  EXPECT_EQ(contentY(), 0);
  drag(100, 400, 0, -200, 1);  // 100 above the press: within the range
  EXPECT_EQ(contentY(), -100);
  stage->injectMouseUp(100, 300);
}

TEST_F(ScrollPaneTest, FlickCarriesOnAndEasesByAFifthPerFrame) {
  fillTall(1150);
  stage->injectMouseDown(100, 500);
  stepFrames(1);                     // sampled where the press was
  stage->injectMouseMove(100, 488);  // 12 up before the next sample
  stepFrames(1);
  EXPECT_EQ(contentY(), -12);
  stage->injectMouseUp(100, 488);
  EXPECT_EQ(pane->config.contentY().toNumber(), -84);  // 6 x the sampled movement further
  std::vector<double> steps;
  double last = -12;
  for (int i = 0; i < 20 && contentY() != -84; ++i) {
    steps.push_back(contentY() - last);
    last = contentY();
    stepFrames(1);
  }
  const std::vector<double> expected = {-14, -12, -9, -7, -6, -5, -4, -3, -2, -2, -2, -1, -1, -1, -1};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(last, -82);
  EXPECT_EQ(contentY(), -84);
  // At rest, the indicator stands where the position says.
  EXPECT_EQ(skin->verticalBar()->y(), std::floor(84.0 / 575 * 288));
}

TEST_F(ScrollPaneTest, FlickNeedsMoreThanFivePixelsAndStopsAtTheRangeEnd) {
  fillTall(1150);
  stage->injectMouseDown(100, 500);
  stepFrames(1);
  stage->injectMouseMove(100, 495);  // exactly 5: no flick
  stepFrames(1);
  stage->injectMouseUp(100, 495);
  stepFrames(10);
  EXPECT_EQ(contentY(), -5);

  stepFrames(3);
  stage->injectMouseDown(100, 500);
  stepFrames(1);
  stage->injectMouseMove(100, 400);  // 100 up: 600 further, beyond the end
  stepFrames(1);
  stage->injectMouseUp(100, 400);
  EXPECT_EQ(pane->config.contentY().toNumber(), -575);
  stepFrames(40);
  EXPECT_EQ(contentY(), -575);
}

TEST_F(ScrollPaneTest, PressWhileEasingStopsWhereTheContentStands) {
  fillTall(1150);
  stage->injectMouseDown(100, 500);
  stepFrames(1);
  stage->injectMouseMove(100, 480);
  stepFrames(1);
  stage->injectMouseUp(100, 480);
  stepFrames(2);
  const double standing = contentY();
  ASSERT_NE(standing, pane->config.contentY().toNumber());
  stage->injectMouseDown(100, 480);
  stepFrames(5);
  EXPECT_EQ(contentY(), standing);
  drag(100, 480, 0, -10, 1);
  EXPECT_EQ(contentY(), standing - 10);
  stage->injectMouseUp(100, 470);
}

TEST_F(ScrollPaneTest, HorizontalListMovesAlongXOnly) {
  pane->config.contentWidth(610).contentHeight(200).hasVertical(false).contentStartY(0).contentStartX(0);
  pane->addContent(block(0, 0, 1800, 400));
  EXPECT_EQ(skin->dragRect(), rt::Rectangle(-1190, 0, 1190, 0));
  EXPECT_EQ(skin->verticalBar()->parent(), nullptr);
  EXPECT_EQ(skin->levelBar()->parent(), skin);
  stage->injectMouseDown(300, 200);
  stepFrames(1);
  drag(300, 200, -30, 25, 2);
  EXPECT_EQ(contentX(), -60);
  EXPECT_EQ(contentY(), 0);
  stage->injectMouseUp(240, 250);  // 60 left since the press sample: a flick of 360 more
  EXPECT_EQ(pane->config.contentX().toNumber(), -420);
  stepFrames(40);
  EXPECT_EQ(contentX(), -420);
  EXPECT_EQ(contentY(), 0);
}

TEST_F(ScrollPaneTest, ClickReachesTheRowOnlyWithoutADrag) {
  fillTall(1150);
  auto button = block(0, 300, 610, 100);
  pane->addContent(button);
  int clicks = 0;
  auto counter = rt::makeFunction([&] { ++clicks; });
  button->addEventListener(rt::MouseEvent::CLICK, counter);

  struct Case {
    double travel;
    int clicks;
  } cases[] = {{35, 1}, {45, 0}, {0, 1}};
  for (const auto& c : cases) {
    clicks = 0;
    pane->content()->setY(0);
    stage->injectMouseDown(100, 450);
    drag(100, 450, 0, -c.travel / 5, 5);  // the row follows the pointer
    stage->injectMouseUp(100, 450 - c.travel);
    EXPECT_EQ(clicks, c.clicks) << c.travel;
    EXPECT_FALSE(pane->isDroging()) << c.travel;
    stepFrames(30);
  }
}

TEST_F(ScrollPaneTest, GridRowsGetClicksThroughTheSkin) {
  fillGrid();
  std::vector<std::pair<std::string, int>> seen;
  for (auto type : {ScrollPaneContentEvent::MouseDown, ScrollPaneContentEvent::MouseUp,
                    ScrollPaneContentEvent::Click}) {
    pane->addEventListener(type, rt::makeFunction([&](rt::Event& e) {
      seen.emplace_back(e.type(), static_cast<ScrollPaneContentEvent&>(e).index);
    }));
  }
  // Row 2 spans 230..345 in content, 330..445 on the stage.
  stage->injectMouseDown(100, 400);
  stepFrames(1);
  stage->injectMouseUp(100, 400);
  const std::string down(ScrollPaneContentEvent::MouseDown), up(ScrollPaneContentEvent::MouseUp),
      click(ScrollPaneContentEvent::Click);
  const std::vector<std::pair<std::string, int>> tap = {{down, 2}, {up, 2}, {click, 2}};
  EXPECT_EQ(seen, tap);

  // A drag beyond 40 pixels lets the row go and sends no click.
  seen.clear();
  stage->injectMouseDown(100, 400);
  drag(100, 400, 0, -15, 4);
  stage->injectMouseUp(100, 340);
  stepFrames(30);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(down, 2));
  EXPECT_EQ(seen[1].first, up);
  pane->destroy();
  lib::AdvancedFactory::resetForTesting();
  CellClass::resetForTesting();
}

// A finger on a row where it draws nothing presses the pane's own ground: the tap is the row's all the same.
TEST_F(ScrollPaneTest, ATapOnARowsBlankPartIsTheRows) {
  fillGrid<IconRowCell>();
  std::vector<int> clicked;
  pane->addEventListener(ScrollPaneContentEvent::Click, rt::makeFunction([&](rt::Event& e) {
    clicked.push_back(static_cast<ScrollPaneContentEvent&>(e).index);
  }));
  for (const double x : {50.0, 400.0}) {  // on the icon, then beside it
    clicked.clear();
    stage->injectMouseDown(x, 400);
    stepFrames(1);
    stage->injectMouseUp(x, 400);
    EXPECT_EQ(clicked, std::vector<int>{2}) << x;
    stepFrames(30);
  }
  pane->destroy();
  lib::AdvancedFactory::resetForTesting();
  CellClass::resetForTesting();
}

// A root the stage no longer shows reads the pointer as 0, 0 and hears no release: the pane follows the
// pointer through its own top display instead, so a tap is the row's under it and a drag stays a drag.
TEST_F(ScrollPaneTest, ARootOffTheStageLeavesTapsToTheRowUnderThem) {
  stage->removeChild(root);  // the bridge's and the kit's root
  stage->addChild(pane);
  fillGrid();
  std::vector<int> clicked;
  pane->addEventListener(ScrollPaneContentEvent::Click, rt::makeFunction([&](rt::Event& e) {
    clicked.push_back(static_cast<ScrollPaneContentEvent&>(e).index);
  }));
  stage->injectMouseDown(100, 400);  // row 2
  stepFrames(1);
  stage->injectMouseUp(100, 400);
  EXPECT_EQ(clicked, (std::vector<int>{2}));
  stage->injectMouseDown(100, 400);
  drag(100, 400, 0, 10, 3);
  drag(100, 430, 0, -10, 3);  // back where it began, 60 pixels later
  stage->injectMouseUp(100, 400);
  stepFrames(30);
  EXPECT_EQ(clicked, (std::vector<int>{2}));
  pane->destroy();
  lib::AdvancedFactory::resetForTesting();
  CellClass::resetForTesting();
}

TEST_F(ScrollPaneTest, LongPressEndsThePressAndRaisesNoClick) {
  pane->config.contentWidth(610).contentHeight(575);
  pane->pointVarsSize(610, 115);
  auto a = block(0, 0, 610, 110);
  auto b = block(0, 115, 610, 110);
  pane->pointContent(a, 0, 0);
  pane->pointContent(b, 0, 115);
  pane->reLoadConfig();
  std::vector<rt::DisplayObject*> held;
  std::vector<rt::DisplayObject*> clicked;
  pane->pointVarsDownShow([&](const auto& d) { held.push_back(d.get()); }, 500);
  pane->pointVarsClick([&](const auto& d) { clicked.push_back(d.get()); });

  stage->injectMouseDown(100, 250);  // content y 150: the second display
  advanceWithFrames(400);
  EXPECT_TRUE(held.empty());
  advanceWithFrames(150);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0], b.get());
  advanceWithFrames(500);
  EXPECT_EQ(held.size(), 1u);
  stage->injectMouseUp(100, 250);
  EXPECT_TRUE(clicked.empty());

  stage->injectMouseDown(100, 150);  // a short tap on the first
  stepFrames(1);
  stage->injectMouseUp(100, 150);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], a.get());
}

TEST_F(ScrollPaneTest, EmptiedPaneIgnoresPressesUntilFilledAgain) {
  fillTall(1150);
  auto removed = pane->removeAllContent();
  EXPECT_EQ(removed.size(), 1u);
  EXPECT_FALSE(skin->listensForPresses());
  EXPECT_EQ(contentY(), 0);
  stage->injectMouseDown(100, 300);
  stepFrames(1);
  EXPECT_EQ(skin->dragMoveLength(), 0);
  stage->injectMouseUp(100, 300);
  pane->addContent(block(0, 0, 610, 1150));
  EXPECT_TRUE(skin->listensForPresses());
}

TEST_F(ScrollPaneTest, DestroyEmptiesStopsAndLeaves) {
  fillTall(1150);
  const size_t frameWork = frame::g::event().enterFrameCount();
  stage->injectMouseDown(100, 300);
  drag(100, 300, 0, -20, 2);
  pane->destroy();
  EXPECT_EQ(pane->parent(), nullptr);
  EXPECT_EQ(pane->skin(), nullptr);
  EXPECT_TRUE(skin->isDestroyed());
  EXPECT_EQ(pane->content()->numChildren(), 0);
  EXPECT_EQ(frame::g::event().enterFrameCount(), frameWork);
  stage->injectMouseUp(100, 260);
  stepFrames(3);
  pane->destroy();
}

}  // namespace
}  // namespace ui
