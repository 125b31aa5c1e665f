/*
 * Exercises three services of the event manager: listeners tracked by object and function, watches
 * on dotted data paths, and links that copy a watched value into a target. Changing the data
 * triggers nothing by itself. A test first sets a value and then calls runEventData, which
 * compares the watched values and fires those that changed. A link rides on the same run, so it
 * too is only as fresh as the last call.
 */
#include <gtest/gtest.h>

#include "engine/display/Event.h"
#include "engine/display/Sprite.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/time/TimeObj.h"
#include "frame/tool/ToolManage.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

using ListenersTest = testing::FrameTest;

TEST_F(ListenersTest, TrackedListenersAreAddedOncePerPhaseAndRemovedByKind) {
  auto a = rt::Sprite::create();
  auto b = rt::Sprite::create();
  int calls = 0;
  rt::Function h = rt::makeFunction([&] { ++calls; });
  rt::Function other = rt::makeFunction([] {});
  // The returned handle is let go with release(), and the listener stays registered after the
  // statement. The second, identical call adds nothing; the call with true registers the same
  // function separately for the capture phase.
  g::event().addListener(a, "ping", h).release();
  g::event().addListener(a, "ping", h).release();
  g::event().addListener(a, "ping", h, true).release();
  g::event().addListener(b, "ping", h).release();
  g::event().addListener(b, "ping", other).release();
  a->dispatchEvent(rt::Event::create("ping"));
  EXPECT_EQ(calls, 1) << "added once; the capture one does not run at target";
  EXPECT_TRUE(g::event().hasListener(a, "ping", h, true));

  // One call takes both phases off a, in the manager's records and on the sprite itself. The
  // listeners on b are untouched, which the next removal relies on.
  g::event().removeListenerForObj(a);
  EXPECT_FALSE(g::event().hasListener(a, "ping", h));
  EXPECT_FALSE(g::event().hasListener(a, "ping", h, true));
  EXPECT_FALSE(a->hasEventListener("ping"));

  g::event().removeListenerForListener(h);
  EXPECT_FALSE(g::event().hasListener(b, "ping", h));
  EXPECT_TRUE(g::event().hasListener(b, "ping", other));
}

TEST_F(ListenersTest, RefusalsAreLogged) {
  // A plain object cannot dispatch events, so it is refused like the empty event kind after it.
  // Each refusal leaves one log line, and the list below also fixes their order.
  g::event().addListener(rt::Object::create(), "x", rt::makeFunction([] {})).release();
  g::event().addListener(rt::Sprite::create(), "", rt::makeFunction([] {})).release();
  g::event().removeListener(rt::Value::null(), "x", rt::makeFunction([] {}));
  EXPECT_EQ(logInfos(), (std::vector<std::string>{"addListener失败,对象不可用", "addListener失败,监听类型是空!",
                                                  "removeListener 移除事件,移除对象不存在!"}));
}

TEST_F(ListenersTest, ClearAllListenerKeepsTheFrameworksOwnDrivers) {
  int fired = 0, mine = 0;
  auto timer = g::time().addIntervalTimer("keeps");
  timer->setIntervalTime(rt::makeFunction([&] { ++fired; }), 0, 0);
  // Added and cleared before a frame runs, so its count must stay 0, while the named timer, with
  // interval 0, still fires in the three frames that follow.
  g::event().addEnterFrame(rt::makeFunction([&] { ++mine; })).release();
  auto s = rt::Sprite::create();
  g::event().addListener(s, "ping", rt::makeFunction([] {})).release();
  g::event().clearAllListener();
  stepFrames(3);
  EXPECT_GE(fired, 2) << "named timers keep running";
  EXPECT_EQ(mine, 0);
  EXPECT_FALSE(s->hasEventListener("ping"));
}

TEST_F(ListenersTest, WatchOnAPathFiresOnceAfterAChange) {
  auto data = rt::Object::create();
  g::tool().obj.action.setGroupVar(data, "user.level", 1);
  g::tool().obj.action.setGroupVar(data, "user.nick", "a");
  int level = 0, user = 0, nick = 0;
  g::event().addEventData(data, "user.level", rt::makeFunction([&] { ++level; })).release();
  g::event().addEventData(data, "user", rt::makeFunction([&] { ++user; })).release();
  g::event().addEventData(data, "user.nick", rt::makeFunction([&] { ++nick; })).release();
  g::tool().obj.action.setGroupVar(data, "user.level", 2);
  // The first run sees 1 become 2 and fires; the second finds the value it saw last time and stays
  // quiet.
  g::event().runEventData(data, "user.level");
  g::event().runEventData(data, "user.level");
  EXPECT_EQ(level, 1);
  EXPECT_EQ(user, 0) << "a run for user.level does not consider the watch on user";
  g::tool().obj.action.setGroupVar(data, "user.nick", "b");
  // Running a path also takes in the watches below it, so user.nick fires here as well. The run
  // without a path further down takes in the watches on the whole object.
  g::event().runEventData(data, "user");
  EXPECT_EQ(nick, 1);
  EXPECT_EQ(user, 1) << "a run for user considers the watch on user itself";
  g::tool().obj.action.setGroupVar(data, "user.level", 3);
  g::event().runEventData(data);
  EXPECT_EQ(user, 2);
  EXPECT_EQ(level, 2);
}

// The two refusals differ: a primitive is logged and ignored, but a path that leads to a display
// object throws.
TEST_F(ListenersTest, WatchesRefuseValuesAndDisplayObjects) {
  g::event().addEventData(5, "x", rt::makeFunction([] {})).release();
  EXPECT_TRUE(logged("linkData对象非对象,为原始类型不能形成引用!"));
  auto holder = rt::Object::create({{"view", rt::Value(rt::Sprite::create())}});
  EXPECT_THROW(g::event().addEventData(holder, "view", rt::makeFunction([] {})), std::invalid_argument);
}

TEST_F(ListenersTest, AutoLinkFollowsTheDataAndGoesWithItsTarget) {
  auto data = rt::Object::create();
  g::tool().obj.action.setGroupVar(data, "user.level", 4);
  auto target = rt::Object::create();
  // Adding the link copies the current value at once, so the target holds 4 before any run.
  g::event().addAotoLinkVar(target, data, "shown", "user.level");
  EXPECT_EQ(target->get("shown").toInt32(), 4);
  g::tool().obj.action.setGroupVar(data, "user.level", 5);
  g::event().runEventData(data, "user.level");
  EXPECT_EQ(target->get("shown").toInt32(), 5);
  g::event().removeAotoLinkVar(target, data, "shown", "user.level");
  g::event().addAotoLinkVar(target, data, "shown", "user.level");
  g::tool().obj.action.setGroupVar(data, "user.level", 6);
  g::event().runEventData(data, "user.level");
  EXPECT_EQ(target->get("shown").toInt32(), 6);
  // The link does not keep its target alive. With the test's reference gone, the next run finds
  // the target missing, logs it and deletes the link.
  target.reset();
  g::tool().obj.action.setGroupVar(data, "user.level", 7);
  g::event().runEventData(data, "user.level");
  EXPECT_TRUE(logged("检测到自动赋值对象或连接数据已经消失,自动删除这个自动赋值!"));
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

TEST_F(ListenersTest, AWatcherThatKeepsChangingItsValueStopsNesting) {
  auto data = rt::Object::create({{"n", 0}});
  int calls = 0;
  // Each call writes its own count (1, 2, 3 and so on) and runs the watch again from inside, so
  // every nested run sees a new value. Only the nesting limit ends this, after 32 calls.
  g::event().addEventData(data, "n", rt::makeFunction([&] {
    ++calls;
    data->set("n", calls);
    g::event().runEventData(data, "n");
  })).release();
  data->set("n", -1);
  g::event().runEventData(data, "n");
  EXPECT_EQ(calls, 32);
  EXPECT_TRUE(logged("EventData 嵌套执行过深,已停止: n"));
}

}  // namespace
}  // namespace frame
