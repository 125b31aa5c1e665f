#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/base/WeakSet.h"

namespace rt {
namespace {

TEST(WeakSetTest, HoldsEachLiveObjectOnceWithoutKeepingItAlive) {
  WeakSet set;
  auto a = std::make_shared<int>(1);
  auto b = std::make_shared<int>(2);
  EXPECT_TRUE(set.insert(a));
  EXPECT_FALSE(set.insert(a));
  EXPECT_TRUE(set.insert(b));
  EXPECT_FALSE(set.insert(nullptr));
  EXPECT_TRUE(set.contains(a));
  EXPECT_EQ(set.liveCount(), 2u);
  EXPECT_EQ(a.use_count(), 1);

  b.reset();
  EXPECT_EQ(set.liveCount(), 1u);
  EXPECT_TRUE(set.erase(a));
  EXPECT_FALSE(set.erase(a));
  EXPECT_FALSE(set.contains(a));
  EXPECT_EQ(set.take(), nullptr);  // b's entry is gone with it
}

// A freed address that a new object takes is that object's, not the old entry's. Both point at one slot of
// the test's own (sharing their owners' counts), so no allocator has to hand the address back.
TEST(WeakSetTest, AnObjectAtTheAddressOfOneGoneIsEnteredAfresh) {
  static int slot = 0;
  WeakSet set;
  auto firstOwner = std::make_shared<int>(1);
  set.insert(std::shared_ptr<int>(firstOwner, &slot));
  firstOwner.reset();
  const auto again = std::shared_ptr<int>(std::make_shared<int>(2), &slot);
  EXPECT_FALSE(set.contains(again));
  EXPECT_TRUE(set.insert(again));
  EXPECT_FALSE(set.insert(again));
  EXPECT_EQ(set.take(), again);
}

// Thousands entered and lost, with others kept: every kept one is taken once, and what was lost drops out.
TEST(WeakSetTest, TakesEveryLiveObjectOnceAfterManyHaveGone) {
  WeakSet set;
  std::vector<std::shared_ptr<int>> kept;
  for (int i = 0; i < 5000; ++i) {
    auto o = std::make_shared<int>(i);
    set.insert(o);
    if (i % 3 == 0) kept.push_back(o);
  }
  EXPECT_EQ(set.liveCount(), kept.size());
  std::set<const void*> taken;
  while (auto o = set.take()) EXPECT_TRUE(taken.insert(o.get()).second);
  EXPECT_EQ(taken.size(), kept.size());
  for (const auto& o : kept) EXPECT_TRUE(taken.count(o.get()));
}

}  // namespace
}  // namespace rt
