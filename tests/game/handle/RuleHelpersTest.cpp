// The alert, tutorial-trigger and pulse helpers.

#include "engine/display/Shape.h"
#include "engine/tween/TweenManager.h"
#include "game/handle/AlertManager.h"
#include "game/handle/TweenManager.h"
#include "game/handle/UserGuideManager.h"
#include "game/model/system_root.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle {
namespace {

// Checks three static helpers through what they leave behind: the alert returned, the event
// bridges run and the shape's position and scale. The socket's giveAlerts flag decides whether an
// alert is on offer, and recording bridges note the tutorial calls. The pulse needs a tween
// service on the test loop and moves as frames are advanced.
class RuleHelpersTest : public testing::HandleTest {};

TEST_F(RuleHelpersTest, GetAlertTakesTheFirstAnswerThatIsAnAlert) {
  socket->giveAlerts = false;
  EXPECT_EQ(AlertManager::getAlert(), nullptr);
  socket->giveAlerts = true;
  auto alert = AlertManager::getAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert.get(), static_cast<app::IGameAlert*>(socket->alerts.back().get()));
}

TEST_F(RuleHelpersTest, FirstClearsStartTheirTutorialFlows) {
  std::vector<std::string> calls;
  for (const char* key : {"场景.设置引导流程", "场景.显示新手引导"}) {
    const std::string k = key;
    frame::g::event().addEventBridge(rt::Value(socket), key, rt::makeFunction([&calls, k](rt::Args a) {
      std::string call = k;
      for (const auto& v : a) call += " " + v.toString();
      calls.push_back(call);
      return rt::Value();
    })).release();
  }
  // Stage 2301 needs hasTB to start 19_0, and 105 starts nothing even with it.
  struct Case {
    uint32_t stage;
    bool hasTB;
    const char* flow;  // null: nothing runs
  } cases[] = {{103, false, "2_0"},  {101, false, "16_0"}, {106, false, "17_0"}, {104, false, "6_0"},
               {102, false, "4_0"},  {312, false, "8_0"},  {702, false, "10_0"}, {501, false, "11_0"},
               {603, false, "12_0"}, {406, false, "18_0"}, {207, false, "20_0"}, {2301, true, "19_0"},
               {2301, false, nullptr}, {105, true, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    calls.clear();
    all().sys().setHasTB(c.hasTB);
    UserGuideManager::callCopyEndUserGuide(c.stage);
    if (!c.flow) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    // The comparison covers the order of the two calls as well: the flow is set first, then the
    // guide is shown.
    EXPECT_EQ(calls, (std::vector<std::string>{std::string("场景.设置引导流程 ") + c.flow + " view_LevelListSprite",
                                               "场景.显示新手引导"}));
  }
}

TEST_F(RuleHelpersTest, PulseGrowsAboutTheCentreThenComesBack) {
  // This is the engine's service, which drives the tweens and has to exist before the pulse
  // starts. The unqualified TweenManager below is the helper in handle.
  rt::TweenManager service(loop());
  auto box = rt::Shape::create();
  box->graphics().beginFill(0xFF0000);
  box->graphics().drawRect(0, 0, 100, 40);
  box->setX(10);
  box->setY(10);
  TweenManager::runTween(box);
  advanceWithFrames(500);
  // Growing by half about the centre moves the corner back by a quarter of each side: 10 - 25 =
  // -15 and 10 - 10 = 0.
  EXPECT_NEAR(box->x(), -15, 1e-6);
  EXPECT_NEAR(box->y(), 0, 1e-6);
  EXPECT_NEAR(box->scaleX(), 1.5, 1e-6);
  EXPECT_NEAR(box->scaleY(), 1.5, 1e-6);
  advanceWithFrames(500);
  EXPECT_NEAR(box->x(), 10, 1e-6);
  EXPECT_NEAR(box->y(), 10, 1e-6);
  EXPECT_NEAR(box->scaleX(), 1, 1e-6);
  stepFrames(1);
  EXPECT_EQ(service.activeCount(), 0u);  // nothing runs at the end
}

}  // namespace
}  // namespace handle
