#include "engine/app/NetworkWait.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/LoopTest.h"

namespace rt {
namespace {

using NetworkWaitTest = rt::testing::LoopTest;

// A manual clock's wait for the network: the pollers move replies between frames, no loop time passes, and
// the wait ends when nothing is awaited any more or its wall-clock budget has run out.
TEST_F(NetworkWaitTest, PollsBetweenFramesUntilTheReplyOrTheWallBudget) {
  int polls = 0;
  bool replied = false;
  auto poller = onNetworkPoll([&] { replied = ++polls >= 3; });
  loop().runFrame();
  EXPECT_EQ(polls, 0) << "a network poller runs only between frames";

  waitForNetwork(1000);
  EXPECT_EQ(polls, 0) << "nothing awaited: no wait, no poll";

  auto wait = addNetworkWait([&] { return !replied; });
  EXPECT_TRUE(awaitingNetwork());
  const double before = loop().now();
  waitForNetwork(10000);
  EXPECT_EQ(polls, 3);
  EXPECT_FALSE(awaitingNetwork());
  EXPECT_EQ(loop().now(), before);

  // A server that never answers costs the budget in wall time, then the run goes on.
  auto silent = addNetworkWait([] { return true; });
  const auto start = std::chrono::steady_clock::now();
  waitForNetwork(30);
  const double waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(waited, 30);
  EXPECT_LT(waited, 1000);
  silent.reset();
  wait.reset();
  EXPECT_FALSE(awaitingNetwork());
}

// A poller may end another (or itself) while the pollers are walked: the ended one does not run.
TEST_F(NetworkWaitTest, APollerEndedDuringTheWalkDoesNotRun) {
  int second = 0;
  Subscription b;
  auto a = onNetworkPoll([&] { b.reset(); });
  b = onNetworkPoll([&] { ++second; });
  pollNetwork();
  EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace rt
