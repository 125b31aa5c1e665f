#include "frame/factory/FactoryManage.h"

#include <gtest/gtest.h>

#include "engine/value/NativeObject.h"
#include "engine/value/Object.h"
#include "frame/factory/FactoryLib.h"
#include "frame/factory/IFactory.h"
#include "frame/g.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

struct Item : rt::NativeObject, IFactory {
  int recovered = 0;
  int disposed = 0;
  void recover() override { ++recovered; }
  void dispose() override { ++disposed; }
};

std::shared_ptr<Item> item() { return std::make_shared<Item>(); }

TEST(FactoryLib, StackUpToCapacityThenOverflowLastInFirstOut) {
  FactoryLib pool(2);
  auto a = item(), b = item(), c = item();
  pool.recover(a);
  pool.recover(b);
  pool.recover(c);
  EXPECT_EQ(pool.stackCount(), 2u);
  EXPECT_EQ(pool.overflowCount(), 1u);
  EXPECT_EQ(pool.instance(), b);
  EXPECT_EQ(pool.instance(), a);
  EXPECT_EQ(pool.instance(), c);
  EXPECT_EQ(pool.instance(), nullptr);
}

TEST(FactoryLib, OverflowHoldsWeakly) {
  FactoryLib pool(0);
  auto a = item();
  pool.recover(a);
  a.reset();
  EXPECT_EQ(pool.instance(), nullptr);
}

TEST(FactoryLib, GivingBackTwiceNeverHandsOutTwice) {
  FactoryLib pool(1);
  auto a = item(), b = item();
  pool.recover(a);
  pool.recover(a);
  pool.recover(b);  // overflow
  pool.recover(b);
  pool.recover(a);
  EXPECT_EQ(pool.stackCount(), 1u);
  EXPECT_EQ(pool.overflowCount(), 1u);
  // With room on the stack again, one the overflow set holds stays there.
  auto first = pool.instance();
  pool.recover(b);
  EXPECT_EQ(pool.stackCount(), 0u);
  auto second = pool.instance();
  EXPECT_NE(first, second);
  EXPECT_EQ(pool.instance(), nullptr);
}

TEST(FactoryLib, LoweringCapacityMovesLastGivenBackToOverflow) {
  FactoryLib pool(3);
  auto a = item(), b = item(), c = item();
  pool.recover(a);
  pool.recover(b);
  pool.recover(c);
  pool.setLength(1);
  EXPECT_EQ(pool.stackCount(), 1u);
  EXPECT_EQ(pool.overflowCount(), 2u);
  EXPECT_EQ(pool.instance(), a);
}

TEST(FactoryLib, DelTakesOutAndCounts) {
  FactoryLib pool(1);
  auto a = item(), b = item();
  pool.recover(a);
  pool.recover(b);
  const uint32_t before = FactoryLib::error;
  pool.del(a);
  pool.del(b);
  pool.del(item());
  EXPECT_EQ(FactoryLib::error, before + 3);
  EXPECT_EQ(pool.instance(), nullptr);
}

TEST(FactoryLib, InertWhileSwitchedOff) {
  FactoryLib::start = false;
  FactoryLib inert(5);
  FactoryLib::start = true;
  inert.recover(item());
  EXPECT_EQ(inert.instance(), nullptr);

  FactoryLib pool(5);
  auto a = item();
  pool.recover(a);
  FactoryLib::start = false;
  EXPECT_EQ(pool.instance(), nullptr);
  FactoryLib::start = true;
  EXPECT_EQ(pool.instance(), a);
}

TEST(FactoryLib, RecordsMadeObjectsOnlyWhenSavingAll) {
  FactoryLib pool(1);
  auto a = item();
  pool.newObj(a);
  EXPECT_EQ(pool.madeCount(), 0u);
  FactoryManage::config_saveAll = true;
  pool.newObj(a);
  FactoryManage::config_saveAll = false;
  EXPECT_EQ(pool.madeCount(), 1u);
}

using FactoryManageTest = testing::FrameTest;

TEST_F(FactoryManageTest, GivesBackOnlyPooledObjects) {
  auto a = item();
  g::factory().recover(rt::Value(a));
  g::factory().dispose(rt::Value(a));
  EXPECT_EQ(a->recovered, 1);
  EXPECT_EQ(a->disposed, 1);
  auto plain = rt::Object::create();
  plain->set("x", 1);
  g::factory().dispose(plain);
  g::factory().recover(rt::Value(3));
  g::factory().dispose(rt::Value());
  EXPECT_EQ(plain->get("x"), rt::Value(1));
}

}  // namespace
}  // namespace frame
