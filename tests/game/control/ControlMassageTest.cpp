// The waiting overlay through its bridges: the hold that lets a quick re-open reuse it, the auto-close,
// and the text kept while it is open.

#include <gtest/gtest.h>

#include "engine/display/MouseEvent.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "game/control/ControlKeys.h"
#include "game/control/ControlMassage.h"
#include "lib/time/TimeLine.h"
#include "tests/support/FrameTest.h"
#include "ui/kit/Massage.h"
#include "ui/kit/MuroSkin.h"

namespace game::control {
namespace {

// Opens and closes the waiting overlay through its two event bridges and checks two separate
// states: isOpen(), the overlay's own idea of being open, and shown(), whether its sprite hangs on
// the root. They can part, since a tap takes the overlay off the root while it still counts as
// open. Time moves by hand through after(), which drives both the short hold after a close and the
// auto-close.
class ControlMassageTest : public frame::testing::FrameTest {
 protected:
  ControlMassageTest() {
    stage = rt::Stage::create(loop(), 640, 960);
    root = rt::Sprite::create();
    stage->addChild(root);
    frame::g::bridge().setSwfRoot(rt::Value(root));
    EXPECT_TRUE(ui::MuroSkin::init(root).ok());
    overlay = createControlMassage();
    m = overlay->massage();
  }
  ~ControlMassageTest() override {
    // The speed is static, so a value left over from the double-speed case would change the timing
    // of later tests.
    lib::TimeLine::globalSpeed = 1;
    overlay->destroy();
    ui::MuroSkin::resetForTesting();
  }
  void open(const char* text, uint32_t time = 0, bool clickHide = false) {
    frame::g::event().runEventBridge(keys::kOpenWaiting, text, time, clickHide);
  }
  void close() { frame::g::event().runEventBridge(keys::kCloseWaiting); }
  bool shown() const { return m->parent() == root; }
  std::string text() const { return m->config.text().toString(); }
  // Moves time, then one frame lets the timed sequence see it.
  void after(double ms) {
    advance(ms);
    loop().runFrame();
  }

  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Sprite> root;
  std::shared_ptr<ControlMassage> overlay;
  std::shared_ptr<ui::Massage> m;
};

TEST_F(ControlMassageTest, ACloseThenAnOpenWithinTheHoldReusesTheOverlay) {
  open(" ");
  EXPECT_TRUE(shown());
  EXPECT_TRUE(m->config.visible().toBoolean());
  close();
  EXPECT_FALSE(shown());
  EXPECT_TRUE(overlay->isHold());
  open("next");  // the second request of a pair, in the same frame
  EXPECT_TRUE(shown());
  EXPECT_EQ(text(), " ") << "put back as it was, not rebuilt";
  EXPECT_TRUE(m->config.visible().toBoolean());
  close();
  after(150);
  EXPECT_FALSE(overlay->isHold());
  EXPECT_FALSE(m->config.visible().toBoolean()) << "made invisible once the hold ended";
  open("fresh");
  EXPECT_EQ(text(), "fresh");
}

TEST_F(ControlMassageTest, ClosesItselfAfterItsTimeAndEveryOpenRearmsIt) {
  struct Case {
    const char* name;
    uint32_t time;
    double speed;
    double closesAt;
  };
  // With time 0 the overlay closes after 30,000 ms, and the global speed divides that: 30,000 / 2
  // = 15,000 ms.
  const Case cases[] = {{"no time", 0, 1, 30000}, {"five seconds", 5000, 1, 5000}, {"battle at double speed", 0, 2, 15000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lib::TimeLine::globalSpeed = c.speed;
    open("wait", c.time, true);
    after(c.closesAt - 100);
    EXPECT_TRUE(overlay->isOpen());
    after(200);
    EXPECT_FALSE(overlay->isOpen());
    EXPECT_FALSE(shown());
    // Lets the hold run out, so the next case opens afresh instead of reusing the overlay just
    // closed.
    after(200);
  }
  lib::TimeLine::globalSpeed = 1;
  open("first");
  after(20000);
  open("second");  // keeps the text, restarts the 30 s
  EXPECT_EQ(text(), "first");
  after(20000);
  EXPECT_TRUE(shown());
  // 40,000 ms after the first open it was still up, as the second open restarted the count; 20,000
  // + 10,100 = 30,100 ms after the second it is gone.
  after(10100);
  EXPECT_FALSE(shown());
}

TEST_F(ControlMassageTest, EmptyTextClosesAndATapDismissalLastsUntilTheNextClose) {
  open("busy", 0, true);
  open("");
  EXPECT_FALSE(overlay->isOpen());
  EXPECT_FALSE(shown());
  after(200);
  open("busy", 5000, true);
  ASSERT_NE(m->skin(), nullptr);
  m->skin()->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  EXPECT_FALSE(shown());
  open(" ");
  EXPECT_FALSE(shown()) << "still open: the open only re-arms its auto-close";
  EXPECT_TRUE(overlay->isOpen());
  after(5000);
  EXPECT_TRUE(overlay->isOpen()) << "the open re-armed the 30 s";
  // 5,000 + 25,100 = 30,100 ms since the last open, which passes the 30 s it set; the 5 s of the
  // earlier open no longer counts.
  after(25100);
  EXPECT_FALSE(overlay->isOpen());
  after(200);
  open(" ");
  EXPECT_TRUE(shown()) << "after a close the next open shows it again";
}

}  // namespace
}  // namespace game::control
