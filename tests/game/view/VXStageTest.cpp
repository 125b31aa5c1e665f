#include <gtest/gtest.h>

#include "game/control/Scene.h"
#include "game/control/SceneSlide.h"
#include "game/model/system_root.h"
#include "game/view/ViewTypes.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/mainstage/MenuTop.h"
#include "engine/display/MouseEvent.h"
#include "tests/game/view/StageFixture.h"

namespace view::testing {
namespace {

class VXStageTest : public StageFixture {};

TEST_F(VXStageTest, BuildsItsLayersAndPublishesTheGeometry) {
  auto& layers = main->children();
  ASSERT_EQ(layers.size(), 5u);  // no background picture in the fixture
  EXPECT_EQ(layers[0], main->centreLayer());
  ASSERT_TRUE(topBar && endBar);
  EXPECT_EQ(layers[1], topBar);
  EXPECT_EQ(layers[2], endBar);
  EXPECT_EQ(layers[3], main->windowLayer());
  EXPECT_EQ(layers[4], guideLayer());
  EXPECT_EQ(endBar->y(), 960 - 95);
  EXPECT_EQ(main->centreLayer()->y(), 210);
  auto settings = model::SystemModel::getThis(sys);
  EXPECT_EQ(settings.heightTop(), 210u);
  EXPECT_EQ(settings.heightEnd(), 95u);
  EXPECT_EQ(settings.heightCenter(), 960u - 305u);
}

TEST_F(VXStageTest, ModuleSwitchSlidesSwapsAndCleansUpFiveFramesLater) {
  switchTo("modA");
  settle();
  auto a = screen("modA");
  EXPECT_EQ(main->module(), a);
  EXPECT_EQ(a->inits, 1);
  EXPECT_EQ(a->activations, 1);

  // Never shown before, it is set up when the swap shows it, after everyone who hears the switch has heard
  // it; nothing of it stands under the one sliding out.
  auto b = screen("modB");
  int initsWhenHeard = -1;
  auto hearer = frame::g::event().addEventBridge(rt::Value(), "场景.切换模块",
                                                 rt::makeFunction([&](rt::Args) { initsWhenHeard = b->inits; }));
  switchTo("modB");
  EXPECT_EQ(initsWhenHeard, 0);
  hearer.reset();
  stepFrames(1);
  EXPECT_EQ(main->module(), a);
  EXPECT_EQ(b->inits, 0);
  EXPECT_EQ(b->parent(), nullptr);
  // Sliding out: the old module stays until the slide-out ends, after 0.2 s.
  stepFrames(1);
  EXPECT_EQ(main->module(), a);
  EXPECT_LT(main->centreLayer()->x(), 0);
  int frames = 2;
  while (main->module() != b && frames < 20) {
    stepFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 5);  // 0.2 s at 24 frames a second
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(a->departures, 0);
  stepFrames(4);
  EXPECT_EQ(a->departures, 0);
  stepFrames(1);
  EXPECT_EQ(a->departures, 1);
  settle();
  EXPECT_EQ(main->centreLayer()->x(), 0);
  EXPECT_EQ(main->centreLayer()->alpha(), 1);
  // Set up once, at the swap, standing in its place on the stage.
  EXPECT_TRUE(b->visible());
  EXPECT_EQ(b->inits, 1);
  EXPECT_EQ(b->activations, 1);
  EXPECT_TRUE(b->stagedAtActivation);
  EXPECT_EQ(b->stageYAtActivation, 210);

  // A later opening is activated at the tap in its place as well, the module shown staying on top.
  switchTo("modA");
  EXPECT_EQ(a->activations, 2);
  EXPECT_TRUE(a->stagedAtActivation);
  EXPECT_EQ(main->module(), b);
  settle();
  EXPECT_EQ(main->module(), a);
  EXPECT_EQ(main->centreLayer()->numChildren(), 1);
  EXPECT_TRUE(a->visible());
}

// A switch that waits for the server: the old module slides out meanwhile, and the answered module comes in
// as soon as the old one is out, whether the answer came during the slide or after it, over the bars.
TEST_F(VXStageTest, AModuleSlidAwayIsReplacedOnceOutByTheSwitchThatFollows) {
  struct Case {
    const char* name;
    int answerFrames;  // frames between the slide away and the switch
    int swappedAt;     // frames after the slide away when the new module stands in the centre
  } cases[] = {{"answered during the slide", 2, 5}, {"answered after it", 9, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    switchTo("modA");
    settle();
    auto a = screen("modA");
    auto b = screen("modB");
    const int departures = a->departures, activations = b->activations;
    scene::slideModuleAway();
    stepFrames(c.answerFrames);
    EXPECT_EQ(main->module(), a);
    EXPECT_LT(main->centreLayer()->x(), 0);
    switchTo("modB");
    int frames = c.answerFrames;
    while (main->module() != b && frames < 20) {
      stepFrames(1);
      ++frames;
    }
    EXPECT_EQ(frames, c.swappedAt);
    EXPECT_EQ(b->activations, activations + 1);
    // The bars shown for the new module stand under the centre, as after any switch.
    ASSERT_TRUE(endBar && endBar->parent() == main);
    EXPECT_GT(main->getChildIndex(main->centreLayer()), main->getChildIndex(endBar));
    // The slide in, 0.2 s.
    stepFrames(5);
    EXPECT_EQ(main->centreLayer()->x(), 0);
    EXPECT_EQ(main->centreLayer()->alpha(), 1);
    settle();
    EXPECT_EQ(a->departures, departures + 1);
  }
}

TEST_F(VXStageTest, AModuleSlidAwayComesBackWhenNoSwitchFollows) {
  switchTo("modA");
  settle();
  auto a = screen("modA");
  scene::slideModuleBack();  // nothing slid away: nothing moves
  stepFrames(1);
  EXPECT_EQ(main->centreLayer()->x(), 0);

  scene::slideModuleAway();
  stepFrames(7);  // out
  EXPECT_EQ(main->centreLayer()->alpha(), 0);
  scene::slideModuleBack();
  stepFrames(5);
  EXPECT_EQ(main->module(), a);
  EXPECT_EQ(main->centreLayer()->x(), 0);
  EXPECT_EQ(main->centreLayer()->alpha(), 1);
  EXPECT_EQ(a->activations, 1);
  EXPECT_EQ(a->departures, 0);

  // The next switch slides as every switch does.
  switchTo("modB");
  stepFrames(5);
  EXPECT_EQ(main->module(), screen("modB"));
  settle();
  EXPECT_EQ(main->centreLayer()->x(), 0);
}

// A window over a module that slid away (an alert of the connection) leaves the centre to the switch to come.
TEST_F(VXStageTest, AWindowOpenedAndClosedWhileAwayLeavesTheCentreOut) {
  switchTo("modA");
  settle();
  scene::slideModuleAway();
  stepFrames(2);
  auto window = std::dynamic_pointer_cast<rt::DisplayObject>(scene::openWindow("winC"));
  ASSERT_TRUE(window);
  close(window);
  stepFrames(6);
  EXPECT_EQ(main->centreLayer()->alpha(), 0);
  switchTo("modB");
  settle();
  EXPECT_EQ(main->module(), screen("modB"));
  EXPECT_EQ(main->centreLayer()->x(), 0);
  EXPECT_EQ(main->centreLayer()->alpha(), 1);
}

TEST_F(VXStageTest, TheModuleShownIsActivatedAgainOnlyAfterATouch) {
  switchTo("modA");
  settle();
  auto a = screen("modA");
  switchTo("modA");
  EXPECT_EQ(a->activations, 1);  // untouched: ignored
  stepFrames(1);
  EXPECT_EQ(main->centreLayer()->x(), 0);  // no slide
  auto press = rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN, true);
  a->dispatchEvent(press);
  switchTo("modA");
  EXPECT_EQ(a->activations, 2);
  EXPECT_EQ(main->module(), a);
}

TEST_F(VXStageTest, SwitchingBackWithinFiveFramesKeepsTheModule) {
  switchTo("modA");
  settle();
  auto a = screen("modA");
  auto b = screen("modB");
  switchTo("modB");
  advanceWithFrames(220);  // swapped: A waits for its clean-up
  ASSERT_EQ(main->module(), b);
  auto press = rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN, true);
  a->dispatchEvent(press);
  switchTo("modA");
  advanceWithFrames(220);
  settle();
  EXPECT_EQ(main->module(), a);
  EXPECT_EQ(a->departures, 0);
  EXPECT_EQ(b->departures, 1);
}

TEST_F(VXStageTest, AFailedSwitchClosesTheWindowsAndKeepsTheModule) {
  expectErrorLine("框架 Error");  // the error report of the switch
  switchTo("modA");
  settle();
  push("toast");
  switchTo("missing");
  EXPECT_EQ(main->windowLayer()->numChildren(), 0);
  EXPECT_EQ(main->module(), screen("modA"));
}

TEST_F(VXStageTest, WhoseFlagsDecideTheBars) {
  switchTo("modA");
  settle();
  ASSERT_TRUE(topShown());
  auto full = push("full");  // first window decides: bars hidden
  settle();
  EXPECT_FALSE(topShown());
  EXPECT_FALSE(endShown());
  auto toast = push("toast");  // one open: the open window's flags again
  settle();
  EXPECT_FALSE(topShown());
  auto c = push("winC");  // two open: nothing changes
  settle();
  EXPECT_FALSE(topShown());
  close(c);  // the top remaining window (the toast) decides
  settle();
  EXPECT_TRUE(topShown());
  close(toast);
  settle();
  EXPECT_FALSE(topShown());  // the full-screen window again
  auto alert = push("alert");
  settle();
  close(full);
  settle();
  EXPECT_TRUE(topShown());  // the alert is the only window and decides
  close(alert);  // closing an alert leaves the bars as they are
  EXPECT_TRUE(topShown());
}

TEST_F(VXStageTest, ClosingAnAlertLeavesTheBarsEvenWhenItWasTheFirstWindow) {
  switchTo("full");
  settle();
  ASSERT_FALSE(topShown());
  auto alert = push("alert");
  settle();
  EXPECT_TRUE(topShown());
  close(alert);
  settle();
  EXPECT_TRUE(topShown());
  EXPECT_EQ(screen("alert")->departures, 1);
}

// An alert that put the centre and the top bar away gives them back when it closes, so no empty screen stays.
TEST_F(VXStageTest, ClosingAnAlertThatPutTheScreenAwayGivesItBack) {
  switchTo("modA");
  settle();
  auto alert = push("fullAlert");
  settle();
  ASSERT_FALSE(topShown());
  ASSERT_NE(main->centreLayer()->parent(), main);
  close(alert);
  settle();
  EXPECT_TRUE(topShown());
  EXPECT_EQ(main->centreLayer()->parent(), main);
  EXPECT_EQ(main->centreLayer()->alpha(), 1);
}

// Windows opening and closing over a module apply the flags each time; the layers that already stand in
// their order stay on the stage, so the screens in them never hear that they left it (an icon's tip stops
// listening then).
TEST_F(VXStageTest, WindowsComingAndGoingLeaveTheScreensBelowThemOnTheStage) {
  switchTo("modA");
  settle();
  auto toast = push("toast");
  settle();
  int left = 0;
  auto count = rt::makeFunction([&](rt::Args) { ++left; });
  screen("modA")->addEventListener(rt::Event::REMOVED_FROM_STAGE, count);
  toast->addEventListener(rt::Event::REMOVED_FROM_STAGE, count);
  for (int round = 0; round < 2; ++round) {
    close(push("winC"));
    settle();
  }
  EXPECT_EQ(left, 0);
  // As every application of the flags leaves them: the bars, the centre over them, the windows, the tutorial.
  const auto& layers = main->children();
  ASSERT_GE(layers.size(), 5u);
  const std::vector<std::shared_ptr<rt::DisplayObject>> top(layers.end() - 5, layers.end());
  EXPECT_EQ(top, (std::vector<std::shared_ptr<rt::DisplayObject>>{topBar, endBar, main->centreLayer(),
                                                                   main->windowLayer(), guideLayer()}));
}

TEST_F(VXStageTest, AWindowAlreadyOnTheStackComesToTheTop) {
  auto a = push("toast");
  auto c = push("winC");
  auto again = push("toast");
  EXPECT_EQ(again, a);
  EXPECT_EQ(main->windowLayer()->numChildren(), 2);
  EXPECT_EQ(main->windowLayer()->children().back(), a);
  EXPECT_EQ(screen("toast")->activations, 1);  // untouched since its activation
  (void)c;
}

TEST_F(VXStageTest, APushDuringASlideEndsTheSlideFirst) {
  switchTo("modA");
  settle();
  switchTo("modB");
  stepFrames(1);
  push("toast");
  EXPECT_EQ(main->module(), screen("modB"));
  EXPECT_EQ(main->centreLayer()->x(), 0);
}

TEST_F(VXStageTest, SeveralSwapsWithinFiveFramesAreCleanedUpOnce) {
  switchTo("modA");
  settle();
  auto a = screen("modA");
  auto b = screen("modB");
  switchTo("modB");
  advanceWithFrames(220);
  switchTo("full");
  advanceWithFrames(220);
  settle();
  EXPECT_EQ(a->departures, 1);
  EXPECT_EQ(b->departures, 1);
  EXPECT_FALSE(main->cleanUpPending());
}

TEST_F(VXStageTest, AFailedPushLogsAndReturnsNull) {
  expectErrorLine("[事件桥:弹出窗口]获取失败");
  frame::g::log().isLog = true;
  EXPECT_EQ(push("missing"), nullptr);
  EXPECT_TRUE(logged("[事件桥:弹出窗口]获取失败"));
}

TEST_F(VXStageTest, CloseAllTakesEveryWindowOffAndTheModuleDecides) {
  switchTo("modA");
  settle();
  push("full");
  push("toast");
  settle();
  frame::g::event().runEventBridge("场景.关闭全部弹窗");
  settle();
  EXPECT_EQ(main->windowLayer()->numChildren(), 0);
  EXPECT_EQ(screen("full")->departures, 1);
  EXPECT_EQ(screen("toast")->departures, 1);
  EXPECT_TRUE(topShown());
  EXPECT_TRUE(endShown());
}

// What a screen let go of as it left goes back to the system between frames: after a module's clean-up and
// after a window closes, not while screens only open.
TEST_F(VXStageTest, AScreenLeavingAsksForTheFreeMemoryToGoBack) {
  int returned = 0;
  frame::g::loop().returnFreeMemory = [&] { ++returned; };
  switchTo("modA");
  settle();
  push("full");
  settle();
  EXPECT_EQ(returned, 0);
  frame::g::event().runEventBridge("场景.关闭全部弹窗");
  settle();
  EXPECT_EQ(returned, 1) << "the window closed";
  switchTo("modB");
  settle();
  settle();  // the clean-up comes within a second of the last return, and waits for it
  EXPECT_EQ(returned, 2) << "the old module cleaned up";
}

TEST_F(VXStageTest, TopMaskPutsTheCentreLayerAtTheTop) {
  switchTo("modA", true);
  EXPECT_EQ(main->centreLayer()->y(), 0);
  switchTo("modB");
  EXPECT_EQ(main->centreLayer()->y(), 210);
}


}  // namespace
}  // namespace view::testing

namespace view::testing {
namespace {

TEST_F(VXStageTest, TheAssetListNamesTheStageByItsClass) {
  registerViewTypes();
  item("view_mainStart", "view.mainstage.VXStage", true);
  auto made = frame::g::loader().asset().asset().getAssetClassObj("view_mainStart").nativeRef<VXStage>();
  ASSERT_TRUE(made);
  EXPECT_EQ(made, frame::g::loader().asset().asset().getAssetClassObj("view_mainStart").nativeRef<VXStage>());
}

}  // namespace
}  // namespace view::testing
