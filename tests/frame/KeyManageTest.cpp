/*
 * Injects key presses into a real stage and checks which callbacks and log lines come out. The
 * fixture hangs a root sprite on the stage and hands it to the bridge. Shortcuts answer only after
 * start(), while the tracing of key codes follows the debug flag and needs no start().
 */
#include "frame/shortcutkey/KeyManage.h"

#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

class KeyManageTest : public testing::FrameTest {
 protected:
  KeyManageTest() : stage_(rt::Stage::create(loop(), 640, 1136)), root_(rt::Sprite::create()) {
    stage_->addChild(root_);
    g::bridge().setSwfRoot(root_);
  }
  std::shared_ptr<rt::Stage> stage_;
  std::shared_ptr<rt::Sprite> root_;
};

TEST_F(KeyManageTest, ShortcutsRunByKindAndCodeOnlyWhileStarted) {
  auto keys = KeyManage::create(g::instance());
  int enter = 0;
  // Without an event kind the shortcut is bound to keyUp, so the key-down injected after start()
  // must leave the count at 0.
  keys->addShortcutKey(13, rt::makeFunction([&] { ++enter; }));
  stage_->injectKeyDown(13, 13);
  stage_->injectKeyUp(13, 13);
  EXPECT_EQ(enter, 0);
  keys->start();
  stage_->injectKeyDown(13, 13);
  EXPECT_EQ(enter, 0) << "registered for keyUp only";
  stage_->injectKeyUp(13, 13);
  EXPECT_EQ(enter, 1);
  EXPECT_EQ(KeyManage::keyName("keyUp", 13), "keyUp_13");
}

TEST_F(KeyManageTest, KeyCodesAreTracedOnlyWhileDebuggingAndNeverForPasswords) {
  auto keys = KeyManage::create(g::instance());
  rt::CapturedLog log;
  stage_->injectKeyUp(65, 65);
  EXPECT_FALSE(log.contains("key code: 65"));
  g::setDebug(true);
  stage_->injectKeyUp(65, 65);
  EXPECT_TRUE(log.contains("event type: keyUp key code: 65"));
  // Emptied so that the last check sees only what the password keystroke writes.
  log.clear();
  auto password = rt::TextField::create();
  password->setType("input");
  password->setDisplayAsPassword(true);
  root_->addChild(password);
  stage_->setFocus(password);
  stage_->injectKeyUp(66, 66);
  EXPECT_FALSE(log.contains("key code: 66"));
}

// isEqual is not symmetric: the item it is called on decides, through isUseKey, whether key codes
// or character codes are compared. Both character codes are still at their default, so b finds a
// equal, while a compares key codes 1 and 2 and does not.
TEST(ShortcutKeyItem, EqualityAskedOfTheItemThatChoosesTheCode) {
  ShortcutKeyItem a, b;
  a.keyCode = 1;
  b.keyCode = 2;
  EXPECT_TRUE(a.isEqual(b)) << "by character code";
  a.isUseKey = true;
  EXPECT_FALSE(a.isEqual(b));
  EXPECT_TRUE(b.isEqual(a));
  b.shiftKey = true;
  EXPECT_FALSE(b.isEqual(a));
  EXPECT_TRUE(ShortcutKeyItem::getObject(nullptr).isNull());
  EXPECT_EQ(ShortcutKeyItem::getObject(&a).asObject()->get("useKey").toBoolean(), true);
}

}  // namespace
}  // namespace frame
