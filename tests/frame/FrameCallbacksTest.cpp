#include <gtest/gtest.h>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

using FrameCallbacksTest = testing::FrameTest;

TEST_F(FrameCallbacksTest, PerFrameWalkSeesRemovalsAtOnceAndAdditionsNextFrame) {
  int b = 0, c = 0;
  rt::Function fb = rt::makeFunction([&] { ++b; });
  rt::Function fc = rt::makeFunction([&] { ++c; });
  rt::Function fa = rt::makeFunction([&] {
    g::event().removeEnterFrame(fb);
    g::event().addEnterFrame(fc).release();
  });
  g::event().addEnterFrame(fa).release();
  g::event().addEnterFrame(fb).release();
  g::event().addEnterFrame(fa).release();  // a duplicate changes nothing
  stepFrames(1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  stepFrames(1);
  EXPECT_EQ(c, 1);
}

TEST_F(FrameCallbacksTest, MissingCallbacksAreRefusedWithTheirLines) {
  expectErrorLine("添加的FPS不能为 0 FPS!");
  g::event().addEnterFrame(rt::Function()).release();
  g::event().addSuperEnterFrame(rt::Function()).release();
  g::event().addFPSEnterFrame(0, rt::makeFunction([] {})).release();
  g::event().removeFPSEnterFrame(0, rt::makeFunction([] {}));
  g::event().addFPSEnterFrame(5, rt::Function()).release();
  EXPECT_EQ(logInfos(), (std::vector<std::string>{"添加逐幀事件不是有效的函数!", "添加超高速频率事件不是有效的函数!",
                                                  "添加的FPS不能为 0 FPS!", "添加的FPS不能为 0 FPS!",
                                                  "添加的FPS事件不是有效的函数!"}));
  EXPECT_EQ(g::log().entries()[2]->type, "错误");
}

TEST_F(FrameCallbacksTest, MillisecondCallbacksRunOncePerTick) {
  int ticks = 0;
  rt::Function f = rt::makeFunction([&] { ++ticks; });
  g::event().addSuperEnterFrame(f).release();
  advance(10);
  loop().runFrame();
  EXPECT_EQ(ticks, 10);
  g::event().removeSuperEnterFrame(f);
  advance(10);
  loop().runFrame();
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(g::event().superEnterFrameCount(), 0u);
}

TEST_F(FrameCallbacksTest, RateCallbacksFollowTheClockNotTheFrameRate) {
  std::vector<int> order;
  rt::Function first = rt::makeFunction([&] { order.push_back(1); });
  rt::Function second = rt::makeFunction([&] { order.push_back(2); });
  g::event().setFPSEnterFrameIsSuper(false);
  g::event().addFPSEnterFrame(1, first).release();
  g::event().addFPSEnterFrame(1.0, second).release();  // the same group
  advanceWithFrames(3000);
  // A new group fires on the first tick, then on the first tick a second later (no catching up).
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 1, 2}));
}

TEST_F(FrameCallbacksTest, RemovingTheLastRateCallbackUnregistersTheDriver) {
  rt::Function f = rt::makeFunction([] {});
  g::event().setFPSEnterFrameIsSuper(false);
  const size_t base = g::event().enterFrameCount();
  g::event().addFPSEnterFrame(12, f).release();
  g::event().addFPSEnterFrame(12, f).release();
  EXPECT_EQ(g::event().enterFrameCount(), base + 1);
  g::event().removeFPSEnterFrame(12, f);
  EXPECT_EQ(g::event().enterFrameCount(), base);
  g::event().addFPSEnterFrame(12, f).release();
  g::event().setFPSEnterFrameIsSuper(true);
  EXPECT_EQ(g::event().enterFrameCount(), base);
  EXPECT_EQ(g::event().superEnterFrameCount(), 1u);
  g::event().removeFPSMethod(f);
  EXPECT_EQ(g::event().superEnterFrameCount(), 0u);
}

TEST_F(FrameCallbacksTest, RedrawAfterATickThatRanACallback) {
  int redraws = 0;
  g::event().setRedrawHook([&] { ++redraws; });
  g::event().superEventFrameUpdateUI();
  advance(5);
  loop().runFrame();
  EXPECT_EQ(redraws, 0) << "no callback ran";
  g::event().addSuperEnterFrame(rt::makeFunction([] {})).release();
  advance(5);
  loop().runFrame();
  EXPECT_EQ(redraws, 1);
}

}  // namespace
}  // namespace frame
