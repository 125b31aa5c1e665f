#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/InlineFunction.h"
#include "engine/base/RingQueue.h"
#include "engine/base/SmallVector.h"

namespace rt {
namespace {

TEST(InlineFunctionTest, SmallAndLargeCallablesCopyMoveAndReleaseWhatTheyHold) {
  auto token = std::make_shared<int>(7);
  std::array<char, 64> big{};
  big[63] = 5;
  {
    InlineFunction<int(int)> small = [token](int v) { return *token + v; };  // inline
    InlineFunction<int(int)> large = [token, big](int v) { return *token + big[63] + v; };  // on the heap
    EXPECT_EQ(token.use_count(), 3);
    InlineFunction<int(int)> smallCopy = small, largeCopy = large;
    EXPECT_EQ(token.use_count(), 5);
    EXPECT_EQ(smallCopy(1), 8);
    EXPECT_EQ(largeCopy(1), 13);

    InlineFunction<int(int)> moved = std::move(large);
    EXPECT_FALSE(large);  // NOLINT(bugprone-use-after-move): a moved-from function is empty
    EXPECT_EQ(moved(0), 12);
    moved = small;  // the heap callable goes, a copy takes its place
    EXPECT_EQ(token.use_count(), 5);
    EXPECT_EQ(moved(0), 7);
    smallCopy = nullptr;
    EXPECT_EQ(token.use_count(), 4);
  }
  EXPECT_EQ(token.use_count(), 1);
}

TEST(InlineFunctionTest, EmptyFunctionsStayEmptyAndRefuseACall) {
  const std::function<void()> none;
  void (*nothing)() = nullptr;
  InlineFunction<void()> fromStd = none, fromPointer = nothing, unset;
  EXPECT_FALSE(fromStd);
  EXPECT_FALSE(fromPointer);
  EXPECT_THROW(unset(), std::bad_function_call);
  int calls = 0;
  const std::function<void()> some = [&calls] { ++calls; };
  InlineFunction<void()> wrapped = some;
  wrapped();
  EXPECT_EQ(calls, 1);
}

TEST(InlineFunctionTest, AVoidFunctionTakesACallableThatReturnsAValue) {
  int calls = 0;
  InlineFunction<void()> f = [&calls] { return ++calls; };
  f();
  EXPECT_EQ(calls, 1);
}

TEST(RingQueueTest, KeepsOrderWhenItGrowsWhileWrappedAndLetsGoOfWhatItPops) {
  RingQueue<std::shared_ptr<int>> queue;
  int next = 0, expected = 0;
  // Six in, four out, over and over: the ring wraps before it grows.
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 6; ++i) queue.push_back(std::make_shared<int>(next++));
    for (int i = 0; i < 4; ++i) {
      ASSERT_EQ(*queue.front(), expected++);
      queue.pop_front();
    }
  }
  ASSERT_EQ(queue.size(), 10u);
  for (size_t i = 0; i < queue.size(); ++i) EXPECT_EQ(*queue[i], expected + int(i));
  auto held = queue.front();
  queue.pop_front();
  EXPECT_EQ(held.use_count(), 1);  // the popped slot no longer holds it
  queue.clear();
  EXPECT_TRUE(queue.empty());
  queue.push_back(std::make_shared<int>(99));
  EXPECT_EQ(*queue.front(), 99);
}

TEST(SmallVectorTest, GrowsPastItsOwnRoomKeepingItsValues) {
  SmallVector<std::string, 2> v{"a long string that is not short", "b"};
  v.push_back(v[0]);  // an element of its own, while the storage moves to the heap
  v.emplace_back("d");
  ASSERT_EQ(v.size(), 4U);
  EXPECT_EQ(v[2], "a long string that is not short");
  EXPECT_EQ(v.back(), "d");

  const SmallVector<std::string, 2> copy = v;
  SmallVector<std::string, 2> moved = std::move(v);
  EXPECT_TRUE(v.empty());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(copy, moved);
  v.push_back("again");  // a moved-from vector is usable
  EXPECT_EQ(v.size(), 1U);

  SmallVector<std::string, 2> local{"x"};
  moved = std::move(local);  // a vector within its own room moves element by element
  EXPECT_EQ(moved, (SmallVector<std::string, 2>{"x"}));
  moved.clear();
  EXPECT_TRUE(moved.empty());
  moved.append({"p", "q", "r"});
  EXPECT_EQ(moved, (SmallVector<std::string, 2>{"p", "q", "r"}));
}

}  // namespace
}  // namespace rt
