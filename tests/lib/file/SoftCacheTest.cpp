#include "lib/file/SoftCache.h"

#include <gtest/gtest.h>

#include "engine/value/Object.h"

namespace lib {
namespace {

TEST(SoftCache, CollectFreesWhatItKeptEvenWhenCyclic) {
  SoftCache::resetForTesting();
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
  SoftCache::resetForTesting();
}

}  // namespace
}  // namespace lib
