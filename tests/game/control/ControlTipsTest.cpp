// Toasts reuse the tip on show, recover from a window that cannot open, and the gain panel is made once.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/display/Sprite.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "game/control/ControlKeys.h"
#include "game/control/ControlTips.h"
#include "tests/support/FrameTest.h"

namespace game::control {
namespace {

// Drives ControlTips with fake tips, a fake gain panel and two event listeners that record what is
// opened and closed. The hooks count each object made, so the tests can tell a reused tip from a
// new one. A toast passes its text to create on the tip, while the listeners note the window names
// and values sent with the events. Flags on the fixture switch the hooks' behaviour in the middle
// of a test.
class FakeTip : public rt::Sprite, public ITips {
  RT_CLASS(FakeTip, rt::Sprite, "test.FakeTip")

 public:
  void create(const std::vector<rt::Value>& args) override {
    if (!args.empty()) texts.push_back(args[0].toString());
  }
  // Counts the call even without a parent, so exits shows that the tip was told to leave, not that
  // it was on display.
  void exit() override {
    ++exits;
    if (auto p = parent()) p->removeChild(sharedAs(this));
  }
  std::vector<std::string> texts;
  int exits = 0;
};

// Lacks the ITips interface and fails the isTip hook, so it stands for a tip that toasts cannot
// reuse.
class OtherTip : public rt::Sprite {
  RT_CLASS(OtherTip, rt::Sprite, "test.OtherTip")
};

class FakePanel : public IGainPanel {
 public:
  void playResult(const rt::Value&, const GainsPanel& panel) override { tops.push_back(panel.top); }
  // Turns true with the first result and stays so, because tops is never emptied.
  bool isPlaying() const override { return !tops.empty(); }
  std::vector<double> tops;
};

class ControlTipsTest : public frame::testing::FrameTest {
 protected:
  ControlTipsTest() {
    ControlTips::Hooks hooks;
    hooks.container = [this] { return window; };
    // Reads makeOther at each call, so a test can change the next tip's class after the hooks were
    // handed over.
    hooks.makeTip = [this]() -> std::shared_ptr<rt::DisplayObject> {
      ++made;
      if (makeOther) return std::make_shared<OtherTip>();
      return std::make_shared<FakeTip>();
    };
    hooks.isTip = [](const rt::DisplayObject& d) { return d.is<FakeTip>(); };
    hooks.makeGainPanel = [this] {
      ++panels;
      return panel;
    };
    tips = ControlTips::create(hooks);
    frame::g::event().addEventBridge(rt::Value(owner), keys::kPopWindow, rt::makeFunction([this](rt::Args args) {
      // Recorded before the throw, so a failed opening still leaves its name in popped.
      popped.push_back(args[0].toString());
      if (failPop) throw std::runtime_error("too fast");
    })).release();
    frame::g::event().addEventBridge(rt::Value(owner), keys::kCloseWindow,
                                     rt::makeFunction([this](rt::Args args) { closed.push_back(args[0]); })).release();
  }
  // Gives null both when there is no tip and when the tip is an OtherTip.
  FakeTip* tip() const { return dynamic_cast<FakeTip*>(tips->tip().get()); }

  std::shared_ptr<rt::Sprite> window = rt::Sprite::create();
  std::shared_ptr<FakePanel> panel = std::make_shared<FakePanel>();
  std::shared_ptr<rt::Object> owner = rt::Object::create();
  std::shared_ptr<ControlTips> tips;
  int made = 0;
  int panels = 0;
  bool failPop = false;
  bool makeOther = false;
  std::vector<std::string> popped;
  std::vector<rt::Value> closed;
};

TEST_F(ControlTipsTest, ToastsReuseTheTipAndOpenTheirWindow) {
  tips->run(0, {rt::Value("GWE00010"), rt::Value(3)});
  tips->run(0, {rt::Value("GWE00011")});
  EXPECT_EQ(made, 1);
  ASSERT_NE(tip(), nullptr);
  EXPECT_EQ(tip()->texts, (std::vector<std::string>{"GWE00010", "GWE00011"}));
  EXPECT_EQ(popped, (std::vector<std::string>{"tipsSprite", "tipsSprite"}));
  EXPECT_EQ(tips->tip()->parent(), window);
  tips->exit();
  EXPECT_EQ(tip()->exits, 1);
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].nativeRef<rt::Sprite>(), window);
}

TEST_F(ControlTipsTest, AnotherKindKeepsTheTipAndAForeignTipIsReplaced) {
  // Kind 1 with no tip at all: it neither makes one nor opens the window.
  tips->run(1, {rt::Value("X")});
  EXPECT_EQ(made, 0) << "nothing to show with";
  EXPECT_TRUE(popped.empty());
  makeOther = true;
  tips->run(0, {rt::Value("A")});
  makeOther = false;
  tips->run(1, {rt::Value("B")});
  EXPECT_EQ(made, 1) << "another kind keeps whatever tip there is";
  tips->run(0, {rt::Value("C")});
  EXPECT_EQ(made, 2) << "a tip that is not of the toast class is replaced";
  ASSERT_NE(tip(), nullptr);
  // Only "C" is there because the replacement starts with an empty list; "B" went to the OtherTip,
  // which records nothing.
  EXPECT_EQ(tip()->texts, (std::vector<std::string>{"C"}));
  tips->clear();
  EXPECT_EQ(window->numChildren(), 0);
  EXPECT_EQ(tips->tip(), nullptr);
}

TEST_F(ControlTipsTest, AWindowThatCannotOpenIsLoggedAndTheTipStillShows) {
  failPop = true;
  tips->run(0, {rt::Value("GWE00010")});
  EXPECT_TRUE(logged("本次tips打开出错,可能是你点的太快的原因"));
  EXPECT_EQ(tips->tip()->parent(), window);
  EXPECT_EQ(tip()->texts.size(), 1u);
}

TEST_F(ControlTipsTest, TheGainPanelIsMadeOnceAndGetsTheArguments) {
  EXPECT_FALSE(tips->getPrizePlaying());
  tips->playPrizeResult(rt::Value(), {.top = 120});
  EXPECT_TRUE(tips->getPrizePlaying());
  EXPECT_EQ(panel->tops, (std::vector<double>{120}));
  EXPECT_EQ(panels, 1);
}

}  // namespace
}  // namespace game::control
