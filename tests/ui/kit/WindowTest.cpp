/*
 * Checks a skinned window from the outside, first its part geometry as plain numbers, then a live
 * window on a test stage that is resized, dragged, maximised, centred and destroyed. A typical
 * test takes a window from make(), changes options on config, calls reLoadConfig() so that the
 * skin takes them up, and compares rectangles. Pointer input is injected in stage pixels and
 * usually followed by a frame step, because a frame resize is applied on the next frame. Expected
 * sizes are built from a 3 pixel border, a 1 pixel gap and kTitleHeight, on a stage rectangle of
 * 640 by 960 until a test changes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "tests/ui/kit/KitStage.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/Window.h"
#include "ui/kit/WindowSkin.h"

namespace ui {
namespace {

// The arguments are outer width, outer height, border and gap. The content area therefore starts
// at 3 + 1 = 4 and is 300 - 2 * 4 = 292 wide. The three buttons are 22 wide but sit 21 apart (271,
// 250, 229), so neighbours overlap by one pixel.
TEST(WindowGeometry, PartsOfTheNormalFrame) {
  auto p = WindowSkin::partsFor(300, 200, 3, 1);
  const double T = WindowSkin::kTitleHeight;
  struct {
    const char* name;
    rt::Rectangle r;
  } cases[] = {
      {"mcKuangTop", {3, 0, 294, 3}},          {"mcKuangEnd", {3, 197, 294, 3}},
      {"mcKuangRight", {297, 3, 3, 194}},      {"mcKuangRightEnd", {297, 197, 3, 3}},
      {"mcTopMenu", {3, 3, 294, T}},           {"btClose", {271, 8, 22, 22}},
      {"btBig", {250, 8, 22, 22}},             {"btSmall", {229, 8, 22, 22}},
      {"mcContentRight", {296, 3 + T + 1, 1, 200 - 6 - T - 2}},
      {"mcContentBg", {4, 3 + T + 1, 292, 200 - 6 - T - 2}},
  };
  for (const auto& c : cases) {
    const auto& r = p.at(c.name);
    EXPECT_EQ(r.x, c.r.x) << c.name;
    EXPECT_EQ(r.y, c.r.y) << c.name;
    EXPECT_EQ(r.width, c.r.width) << c.name;
    EXPECT_EQ(r.height, c.r.height) << c.name;
  }
}

class WindowTest : public testing::KitStage {
 protected:
};

// Follows one window through a chain of option changes, so each step starts from the bounds and
// state the previous one left behind.
TEST_F(WindowTest, SizeBoundsBigStateAndClose) {
  auto w = MuroSkin::window();
  root->addChild(w);
  auto s = std::dynamic_pointer_cast<WindowSkin>(w->skin());
  w->reSize(50, 10);  // raised to the minimum
  EXPECT_EQ(s->currentWidth(), 100);
  // The lowest height is two borders, two gaps and the title bar, which leaves a content height of
  // zero.
  EXPECT_EQ(s->currentHeight(), 2 * 3 + 2 * 1 + WindowSkin::kTitleHeight);
  EXPECT_EQ(w->config.stateType().toString(), "");
  w->config.maxWidth(400);
  w->reSize(500, 300);
  EXPECT_EQ(s->currentWidth(), 400);
  // The content width is written back to the options: 400 less a border and a gap on both sides,
  // 400 - 2 * 4 = 392.
  EXPECT_EQ(w->config.contentWidth().toNumber(), 400 - 8);
  w->config.stateType("Big");
  w->reLoadConfig();
  EXPECT_EQ(s->currentWidth(), 400);  // the max bound still holds and drops the state
  // Passing nullopt removes the option. With the bound gone the same Big request now fills the 640
  // wide stage rectangle and the state is kept.
  w->config.maxWidth(std::nullopt).stateType("Big");
  w->reLoadConfig();
  EXPECT_EQ(s->currentWidth(), 640);
  // A maximised window has no border, so the frame parts collapse to zero height.
  EXPECT_EQ(s->part("mcKuangTop")->height(), 0);

  w->config.canClose(false);
  w->reLoadConfig();
  // The click is dispatched on the part itself, without going through pointer coordinates, so only
  // the canClose option decides whether the window goes.
  s->part("btClose")->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  EXPECT_FALSE(w->isDestroyed());
  w->config.canClose(true);
  w->reLoadConfig();
  s->part("btClose")->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  EXPECT_TRUE(w->isDestroyed());
}

// A window on the root with its skin, 300 x 200 at (100, 100) in the normal state.
struct Made {
  std::shared_ptr<Window> w;
  std::shared_ptr<WindowSkin> s;
};

class WindowInputTest : public WindowTest {
 protected:
  // Sets the state to an empty string by default, which lets the skin remember 300 x 200 at (100,
  // 100) as the normal geometry. With normalState false the state option stays unset, and a window
  // that later leaves Big falls back to its minimum size, although reSize was called here as well.
  Made make(bool normalState = true) {
    auto w = MuroSkin::window();
    root->addChild(w);
    auto s = std::dynamic_pointer_cast<WindowSkin>(w->skin());
    if (normalState) w->config.stateType("");
    // Position goes into the options before reSize, which places the window as well as sizing it;
    // the tests rely on finding it at (100, 100) straight afterwards.
    w->config.x(100).y(100);
    w->reSize(300, 200);
    return {w, s};
  }
  // The position is read from mcWindow because the skin sprite itself stays at 0 when the window
  // moves. The size comes from the skin's own record and not from the display size.
  static rt::Rectangle rectOf(const std::shared_ptr<WindowSkin>& s) {
    return {s->mcWindow()->x(), s->mcWindow()->y(), s->currentWidth(), s->currentHeight()};
  }
  // Steps no frame, unlike moveTo and release, so a test can look at the state between the press
  // and the first frame after it.
  void press(double x, double y) { stage->injectMouseDown(x, y); }
  void moveTo(double x, double y) {
    stage->injectMouseMove(x, y);
    stepFrames(1);
  }
  void release(double x, double y) {
    stage->injectMouseUp(x, y);
    stepFrames(1);
  }
};

// Part sizes go through display scaling, so they are compared within a hair.
void expectRect(const rt::Rectangle& got, const rt::Rectangle& want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
  EXPECT_NEAR(got.width, want.width, 1e-9);
  EXPECT_NEAR(got.height, want.height, 1e-9);
}

// Gives the part's own x and y, which are relative to the window: the content area reads (4, 4 +
// T) even while the window stands at (100, 100).
rt::Rectangle partRect(const std::shared_ptr<WindowSkin>& s, const char* name) {
  const auto& p = s->part(name);
  return {p->x(), p->y(), p->width(), p->height()};
}

// Each case alters a fresh 300 x 200 window and is checked for outer rectangle, content rectangle,
// resulting state and the content size written back to the options. The last two cases fix the
// precedence of the bounds: the maximum beats the configured minimum (300 against 200 gives 200),
// and the skin's own minimum of 100 beats a maximum of 50.
TEST_F(WindowInputTest, GeometryAndStates) {
  const double T = WindowSkin::kTitleHeight;
  struct Case {
    const char* name;
    std::function<void(Window&)> set;
    rt::Rectangle window;  // position and outer size
    rt::Rectangle content;  // mcContentBg in the window
    const char* state;
  } cases[] = {
      {"normal 300x200", [](Window&) {}, {100, 100, 300, 200}, {4, 4 + T, 292, 192 - T}, ""},
      {"reSizeContent 200x100", [](Window& w) { w.reSizeContent(200, 100); }, {100, 100, 208, 108 + T},
       {4, 4 + T, 200, 100}, ""},
      {"collapsed",
       [](Window& w) {
         w.config.stateType("Small");
         w.reLoadConfig();
       },
       {100, 100, 108, 8 + T}, {4, 4 + T, 100, 0}, "Small"},
      {"maximised",
       [](Window& w) {
         w.config.stateType("Big");
         w.reLoadConfig();
       },
       {0, 0, 640, 960}, {0, T, 640, 960 - T}, "Big"},
      {"maximised above maxWidth leaves Big",
       [](Window& w) {
         // The window still takes the place and height of the stage rectangle, (0, 0) and 960, but
         // the width stops at 400. Because the state falls back to normal the border returns, so
         // the content is 400 - 8 = 392 wide.
         w.config.maxWidth(400).stateType("Big");
         w.reLoadConfig();
       },
       {0, 0, 400, 960}, {4, 4 + T, 392, 952 - T}, ""},
      {"minimum above maximum", [](Window& w) { w.config.minWidth(300).maxWidth(200); w.reSize(250, 200); },
       {100, 100, 200, 200}, {4, 4 + T, 192, 192 - T}, ""},
      {"maximum below the skin minimum", [](Window& w) { w.config.maxWidth(50); w.reSize(250, 200); },
       {100, 100, 100, 200}, {4, 4 + T, 92, 192 - T}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [w, s] = make();
    c.set(*w);
    expectRect(rectOf(s), c.window);
    expectRect(partRect(s, "mcContentBg"), c.content);
    EXPECT_EQ(w->config.stateType().toString(), c.state);
    EXPECT_NEAR(w->config.contentWidth().toNumber(), c.content.width, 1e-9);
    EXPECT_NEAR(w->config.contentHeight().toNumber(), c.content.height, 1e-9);
    // The content sits at the content area's corner; the close button 3 + j inside the right edge.
    EXPECT_EQ(w->content()->x(), c.content.x);
    EXPECT_EQ(w->content()->y(), c.content.y);
    // The string_view makes this a comparison of characters; comparing the two const char pointers
    // would compare addresses. Big has no border, so the button is inset by j alone.
    const double b = std::string_view(c.state) == "Big" ? 0 : 3;
    const double j = std::trunc((T - WindowSkin::kButtonSize) / 2);
    const auto close = partRect(s, "btClose");
    EXPECT_NEAR(c.window.width - (close.x + close.width), b + j, 1e-9);
    // Without this the windows of earlier cases would pile up on the root under the next one.
    w->destroy();
  }
}

TEST_F(WindowInputTest, MaximisedStaysMaximisedAcrossReloadsAndFollowsTheStage) {
  auto [w, s] = make();
  w->config.stateType("Big");
  w->reLoadConfig();
  // Adding content reloads the options. The reload must not apply the normal position and size
  // while the state is Big.
  w->addContent(rt::Sprite::create());  // x, y, width and height are still 100, 100, 300, 200
  expectRect(rectOf(s), {0, 0, 640, 960});
  // The maximised window follows the new stage rectangle at once, with no reload from the test.
  MuroSkin::setStageRect({0, 0, 640, 1136});
  expectRect(rectOf(s), {0, 0, 640, 1136});
  w->config.stateType("");
  w->reLoadConfig();
  expectRect(rectOf(s), {100, 100, 300, 200});  // the normal geometry kept from before
}

TEST_F(WindowInputTest, AutoCenterRectangleCentresAndLocksTheWindow) {
  auto [w, s] = make();
  // Centring gives (640 - 300) / 2 = 170 and (960 - 200) / 2 = 380, and the result is written back
  // into the x and y options.
  w->config.autoCenter(rt::Rectangle(0, 0, 640, 960));
  w->reLoadConfig();
  expectRect(rectOf(s), {170, 380, 300, 200});
  EXPECT_EQ(w->config.x().toNumber(), 170);
  EXPECT_EQ(w->config.y().toNumber(), 380);
  // Neither the title bar nor the frame moves it.
  press(270, 390);
  moveTo(300, 420);
  release(300, 420);
  // Offset 298 lies in the right border, which covers 297 to 300, so this press would normally
  // start a resize.
  press(170 + 298, 480);
  moveTo(170 + 340, 480);
  release(170 + 340, 480);
  expectRect(rectOf(s), {170, 380, 300, 200});
  // Any other value centres in the stage rectangle, again after a stage change.
  w->config.autoCenter(true);
  // The stage change alone centres again: (1136 - 200) / 2 = 468.
  MuroSkin::setStageRect({0, 0, 640, 1136});
  expectRect(rectOf(s), {170, 468, 300, 200});
}

TEST_F(WindowInputTest, InitCenterCentresOnce) {
  auto [w, s] = make();
  // The target is (400 - 300) / 2 = 50 and (400 - 200) / 2 = 100. The option is removed once it
  // has been used; otherwise the reload further down would centre the window again and undo the
  // move.
  w->config.initCenter(rt::Rectangle(0, 0, 400, 400));
  w->reLoadConfig();
  expectRect(rectOf(s), {50, 100, 300, 200});
  EXPECT_FALSE(w->config.has("initCenter"));
  w->skin()->move(5, 7);  // the skin's move places the window and writes x and y
  EXPECT_EQ(w->config.x().toNumber(), 5);
  EXPECT_EQ(w->config.y().toNumber(), 7);
  w->reLoadConfig();
  expectRect(rectOf(s), {5, 7, 300, 200});
  EXPECT_EQ(s->x(), 0);
}

// Dragging a left or top edge changes position and size together so that the opposite edge stays
// put. For the left edge moved by -40, x goes from 100 to 60 and the width from 300 to 340, which
// keeps the right edge at 400. At the minimum width of 100 the left edge therefore stops at 400 -
// 100 = 300, however far the pointer goes on.
TEST_F(WindowInputTest, FrameResizeFollowsThePointerEachFrame) {
  struct Case {
    const char* name;
    double px, py;  // the press, in stage pixels
    double dx, dy;  // then the pointer moves by this much
    rt::Rectangle want;
    bool lock = false;  // lockDragInRect set to the stage rectangle
  } cases[] = {
      {"right edge outward", 398, 200, 40, 0, {100, 100, 340, 200}},
      {"left edge outward", 101, 200, -40, 0, {60, 100, 340, 200}},
      {"bottom edge inward", 250, 298, 0, -50, {100, 100, 300, 150}},
      {"top-left corner", 101, 101, -20, -30, {80, 70, 320, 230}},
      {"left edge past the minimum width", 101, 200, 500, 0, {300, 100, 100, 200}},
      {"left edge held at the lock rectangle, right edge kept", 101, 200, -200, 0, {0, 100, 400, 200}, true},
      {"top edge held at the lock rectangle", 200, 101, 0, -300, {100, 0, 300, 300}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [w, s] = make();
    if (c.lock) {
      // With the lock, a left edge pulled by -200 would reach -100; it stops at 0 and the width
      // ends at 400.
      w->config.lockDragInRect(MuroSkin::stageRect());
      w->reLoadConfig();
    }
    press(c.px, c.py);
    EXPECT_TRUE(s->resizing());
    stage->injectMouseMove(c.px + c.dx, c.py + c.dy);
    expectRect(rectOf(s), {100, 100, 300, 200});  // applied on the next frame, not at the move
    stepFrames(1);
    expectRect(rectOf(s), c.want);
    release(c.px + c.dx, c.py + c.dy);
    EXPECT_FALSE(s->resizing());
    // After the release a further pointer move must leave the size alone.
    moveTo(c.px + c.dx + 30, c.py + c.dy + 30);
    expectRect(rectOf(s), c.want);
    w->destroy();
  }
}

TEST_F(WindowInputTest, LockDragInRectKeepsTheWindowInsideTheStage) {
  auto [w, s] = make();
  w->config.lockDragInRect(rt::Rectangle(0, 0, 10, 10));  // its own rectangle plays no part in dragging
  w->reLoadConfig();
  // The grab point is (100, 10) inside the window, on the title bar.
  press(200, 110);
  moveTo(-500, -500);
  expectRect(rectOf(s), {0, 0, 300, 200});
  moveTo(2000, 2000);
  // The far limit is the stage size less the window size: 640 - 300 = 340 and 960 - 200 = 760.
  expectRect(rectOf(s), {340, 760, 300, 200});
  release(2000, 2000);
  moveTo(100, 100);
  expectRect(rectOf(s), {340, 760, 300, 200});

  auto free = make().s;  // without the option the window follows the pointer anywhere
  free->mcWindow()->setY(500);
  press(200, 510);
  moveTo(-100, 510);
  // The window keeps its grab offset of 100, so a pointer at -100 puts its left edge at -200.
  EXPECT_EQ(free->mcWindow()->x(), -200);
  release(-100, 510);
}

// Unset, true and false are three different settings of canDrag: unset allows the title bar only,
// true together with canDragBg adds the content, and false blocks even the title bar.
TEST_F(WindowInputTest, WhereAPressStartsTheDrag) {
  struct Case {
    const char* name;
    std::optional<bool> canDrag, canDragBg;
    double px, py;  // the press; the pointer then moves by (20, 30)
    rt::Rectangle want;
  } cases[] = {
      {"title bar by default", {}, {}, 200, 110, {120, 130, 300, 200}},
      {"content ignored by default", {}, {}, 200, 250, {100, 100, 300, 200}},
      {"content ignored without canDrag true", {}, true, 200, 250, {100, 100, 300, 200}},
      {"anywhere with canDrag and canDragBg", true, true, 200, 250, {120, 130, 300, 200}},
      {"nowhere with canDrag false", false, true, 200, 110, {100, 100, 300, 200}},
      {"the frame resizes and does not drag as well", true, true, 398, 250, {100, 100, 320, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [w, s] = make();
    // An empty optional clears the option instead of storing false, which is what the default
    // cases need.
    w->config.canDrag(c.canDrag ? std::optional<rt::Value>(*c.canDrag) : std::nullopt);
    w->config.canDragBg(c.canDragBg ? std::optional<rt::Value>(*c.canDragBg) : std::nullopt);
    w->reLoadConfig();
    press(c.px, c.py);
    // The expected x tells whether a drag is due: drag cases end at 120, while a resize from the
    // right edge or an ignored press leaves 100. It is checked right after the press, before any
    // movement.
    EXPECT_EQ(stage->draggedSprite() == s->mcWindow(), c.want.x != 100);
    moveTo(c.px + 20, c.py + 30);
    release(c.px + 20, c.py + 30);
    EXPECT_EQ(stage->draggedSprite(), nullptr);
    expectRect(rectOf(s), c.want);
    w->destroy();
  }
}

// The first move after the press leaves Big and puts the window back at its normal geometry; later
// moves are added to that. In the locked case the limits have to come from the 300 x 200 size.
// With the Big size they would be 640 - 640 = 0 and 960 - 960 = 0, and the window could not move
// at all.
TEST_F(WindowInputTest, DraggingOutOfBigReturnsToTheNormalGeometry) {
  struct Case {
    const char* name;
    bool normalState;
    bool lock;
  } cases[] = {{"with normal geometry", true, false},
               {"never normal", false, false},
               {"locked to the stage: the drag takes the normal size's bounds", true, true}};
  for (const auto& [name, normalState, lock] : cases) {
    SCOPED_TRACE(name);
    auto [w, s] = make(normalState);
    if (lock) w->config.lockDragInRect(MuroSkin::stageRect());
    w->config.stateType("Big");
    w->reLoadConfig();
    expectRect(rectOf(s), {0, 0, 640, 960});
    press(300, 15);
    moveTo(310, 25);
    EXPECT_EQ(w->config.stateType().toString(), "");
    const rt::Rectangle back = rectOf(s);
    if (normalState) {
      expectRect(back, {100, 100, 300, 200});
    } else {
      EXPECT_EQ(back.width, 100);
      EXPECT_EQ(back.height, 8 + WindowSkin::kTitleHeight);
    }
    moveTo(320, 45);  // the drag goes on from there
    EXPECT_EQ(s->mcWindow()->x(), back.x + 10);
    EXPECT_EQ(s->mcWindow()->y(), back.y + 20);
    release(320, 45);
    w->destroy();
  }
}

// Dragging and resizing by pointer do not touch the x, y, width and height options, so the next
// reload, caused here by addContent, discards both. The skin's move() differs in that it does
// write x and y.
TEST_F(WindowInputTest, ReloadAfterUserDragAndResizeReturnsToTheOptions) {
  auto [w, s] = make();
  press(200, 110);
  moveTo(250, 160);
  release(250, 160);
  press(150 + 298, 250);
  moveTo(150 + 338, 250);
  release(150 + 338, 250);
  expectRect(rectOf(s), {150, 150, 340, 200});
  w->addContent(rt::Sprite::create());
  expectRect(rectOf(s), {100, 100, 300, 200});
}

TEST_F(WindowInputTest, TitleFieldIsFourWiderThanItsText) {
  auto [w, s] = make();
  // With no title set the text width is 0 and the padding of 4 is left.
  EXPECT_EQ(s->txTitle()->width(), 4);
  w->config.titleName("背包");
  w->reLoadConfig();
  EXPECT_EQ(s->txTitle()->width(), s->txTitle()->textWidth() + 4);
  EXPECT_GT(s->txTitle()->textWidth(), 0);
}

TEST_F(WindowInputTest, ButtonsAndDoubleClickChangeTheState) {
  auto [w, s] = make();
  auto skin = s;  // clang 14 cannot capture a structured binding
  auto click = [&](const char* name) {
    skin->part(name)->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  };
  click("btSmall");
  EXPECT_EQ(w->config.stateType().toString(), "Small");
  // Goes straight from Small to Big, with no normal state between.
  click("btBig");
  EXPECT_EQ(s->currentWidth(), 640);
  w->config.stateType("");
  w->config.canChangeBig(true).canDoubleClickBigOpen(true);
  w->reLoadConfig();
  for (int i = 0; i < 2; ++i) {
    press(200, 110);
    // Releases through the stage directly, since release() would step a frame between the two
    // clicks.
    stage->injectMouseUp(200, 110);
  }
  EXPECT_EQ(w->config.stateType().toString(), "Big");
  w->config.stateType("");
  // canDoubleClickBigOpen is still true here; canChangeBig false must override it for the double
  // click as well as dim the button.
  w->config.canChangeBig(false);
  w->reLoadConfig();
  EXPECT_EQ(s->part("btBig")->alpha(), 0.3);
  for (int i = 0; i < 2; ++i) {
    press(200, 110);
    stage->injectMouseUp(200, 110);
  }
  EXPECT_EQ(w->config.stateType().toString(), "");
  // Outside its component the skin's buttons do nothing.
  w->removeChild(s);
  click("btClose");
  EXPECT_FALSE(w->isDestroyed());
}

TEST_F(WindowInputTest, AutoSizeFitsTheContentAndDimsTheStateButtons) {
  auto [w, s] = make();
  auto box = rt::Sprite::create();
  box->graphics().beginFill(0xFF0000);
  // The drawing starts at (10, 5) and not at the sprite's origin, so the content has to be shifted
  // back for its visible corner to meet the content area. The outer size is 150 + 8 by 80 + 8 plus
  // the title bar.
  box->graphics().drawRect(10, 5, 150, 80);
  box->graphics().endFill();
  w->config.autoReSizeUseContent(true);
  w->addContent(box);
  EXPECT_EQ(s->currentWidth(), 158);
  EXPECT_EQ(s->currentHeight(), 88 + WindowSkin::kTitleHeight);
  const auto corner = box->localToGlobal({10, 5});
  const auto area = s->part("mcContentBg")->localToGlobal({0, 0});
  EXPECT_EQ(corner.x, area.x);
  EXPECT_EQ(corner.y, area.y);
  EXPECT_EQ(s->part("btBig")->alpha(), 0.3);
  EXPECT_FALSE(s->part("btSmall")->mouseEnabled());
  // The window is now 158 wide, so offset 156 falls in its right border.
  press(100 + 156, 150);  // the frame no longer resizes
  EXPECT_FALSE(s->resizing());
  release(100 + 156, 150);
}

TEST_F(WindowInputTest, PressRaisesTheWindowWithAutoUpIndex) {
  auto a = make().w;
  auto b = make();
  // Moved clear of a, so that the press at (200, 150) can reach a although b is later in the root.
  b.s->move(340, 500);  // beside a, and above it in the root
  EXPECT_EQ(root->getChildIndex(b.w), root->numChildren() - 1);
  a->config.autoUpIndex(true);
  a->reLoadConfig();
  press(200, 150);
  release(200, 150);
  EXPECT_EQ(root->getChildIndex(a), root->numChildren() - 1);
}

TEST_F(WindowInputTest, BackgroundCoversTheStageRectangle) {
  auto [w, s] = make();
  EXPECT_FALSE(s->mcBg()->visible());
  w->config.showBg(true);
  w->reLoadConfig();
  EXPECT_TRUE(s->mcBg()->visible());
  // A visible background is resized by the stage change without a reload.
  MuroSkin::setStageRect({0, 0, 640, 1136});
  EXPECT_EQ(s->mcBg()->width(), 640);
  EXPECT_EQ(s->mcBg()->height(), 1136);
}

TEST_F(WindowInputTest, DestroyRemovesEveryListenerAndTheFrameStep) {
  const size_t frames = frame::g::event().enterFrameCount();
  auto [w, s] = make();
  w->config.autoUpIndex(true).canChangeBig(true).canDoubleClickBigOpen(true);
  w->reLoadConfig();
  // Destroying in the middle of a resize is the hard case, because the frame step and the stage
  // listeners are then still in place.
  press(398, 200);  // a resize in progress
  EXPECT_EQ(frame::g::event().enterFrameCount(), frames + 1);
  w->destroy();
  EXPECT_EQ(frame::g::event().enterFrameCount(), frames);
  // The skin pointer held by the test keeps the parts alive, so their listeners can still be
  // examined after destroy().
  EXPECT_FALSE(root->hasEventListener(rt::MouseEvent::MOUSE_UP));
  EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::MOUSE_UP));
  EXPECT_FALSE(s->part("mcTopMenu")->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
  EXPECT_FALSE(s->part("btClose")->hasEventListener(rt::MouseEvent::CLICK));
  EXPECT_FALSE(s->mcWindow()->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
  EXPECT_EQ(w->content()->parent(), nullptr);
  // Ends the pointer press after the window has gone; nothing of the destroyed resize may react to
  // it.
  stage->injectMouseUp(398, 200);
}

}  // namespace
}  // namespace ui
