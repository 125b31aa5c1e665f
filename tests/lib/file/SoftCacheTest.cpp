#include "lib/file/SoftCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Object.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GFileBase.h"
#include "tests/support/FrameTest.h"

namespace lib {
namespace {

class SoftCacheTest : public frame::testing::FrameTest {
 protected:
  SoftCacheTest() { SoftCache::resetForTesting(); }
  ~SoftCacheTest() override { SoftCache::resetForTesting(); }
};

TEST_F(SoftCacheTest, CollectFreesWhatItKeptEvenWhenCyclic) {
  std::weak_ptr<rt::Object> watch;
  {
    auto row = rt::Object::create();
    row->set("self", row);
    watch = row;
    SoftCache::keep(row, 64);
  }
  EXPECT_FALSE(watch.expired());
  SoftCache::collect();
  EXPECT_TRUE(watch.expired());
}

// Pictures nobody shows stay within the default budget: the oldest are freed, the newest still answer.
TEST_F(SoftCacheTest, DefaultBudgetLetsGoOfTheOldestPictures) {
  const size_t side = 512;  // 1 MB of pixels each
  const size_t count = SoftCache::budget() / (side * side * 4) + 8;
  std::vector<std::shared_ptr<GBitmapData>> nodes;
  for (size_t i = 0; i < count; ++i) {
    nodes.push_back(GBitmapData::create());
    nodes.back()->setBitmapData(rt::BitmapData::create(side, side, true, 0));
  }
  EXPECT_LE(SoftCache::heldBytes(), SoftCache::budget());
  EXPECT_FALSE(nodes.front()->isComplete());
  EXPECT_TRUE(nodes.back()->isComplete());
}

// A holder that lets go of its object stops it counting in the budget, and the object is freed once nobody
// else holds it. A disposed picture left counted at its old size would push out pictures still wanted.
TEST_F(SoftCacheTest, ObjectsLetGoNoLongerCount) {
  struct Case {
    std::string name;
    std::function<void(GBitmapData&)> letGo;
    bool freed;
  };
  const std::vector<Case> cases = {
      {"pixels disposed", [](GBitmapData& n) { n.disposeObj(); }, true},
      {"object replaced", [](GBitmapData& n) { n.setObj(rt::Value(rt::ByteArray::create(std::vector<uint8_t>(16)))); }, true},
      {"object cleared", [](GBitmapData& n) { n.setObj(rt::Value::null()); }, true},
      {"held strongly", [](GBitmapData& n) { n.setIsRecover(false); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoftCache::resetForTesting();
    auto node = GBitmapData::create();
    std::weak_ptr<rt::BitmapData> watch;
    {
      auto picture = rt::BitmapData::create(100, 100, true, 0);
      watch = picture;
      node->setBitmapData(picture);
    }
    ASSERT_GE(SoftCache::heldBytes(), 100u * 100 * 4);
    c.letGo(*node);
    EXPECT_LT(SoftCache::heldBytes(), 100u * 100 * 4);
    EXPECT_EQ(watch.expired(), c.freed);
  }
}

}  // namespace
}  // namespace lib
