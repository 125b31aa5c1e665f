#include "lib/file/internal/ChildIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "lib/file/GFileBase.h"

namespace lib::internal {
namespace {

// Random sets, replacements and removals over a small pool of keys, against a plain map: entries move back
// as others are removed, runs wrap past the end of the array, and the array grows, and every key of the
// pool must still be found (or not) as the map says after each step.
TEST(ChildIndexTest, AnswersAsAMapThroughSetsRemovalsAndGrowth) {
  std::vector<std::string> keys;
  for (int i = 0; i < 60; ++i)
    keys.push_back(i % 3 ? "p" + std::to_string(i) : "a/long/path/beyond/inline/room/" + std::to_string(i));
  keys.push_back("");
  std::vector<std::shared_ptr<GFileBase>> nodes;
  for (int i = 0; i < 8; ++i) nodes.push_back(GFileBase::create());

  std::mt19937 random(5);
  for (size_t pool : {size_t{6}, size_t{20}, keys.size()}) {
    SCOPED_TRACE(pool);
    ChildIndex index;
    std::map<std::string, std::shared_ptr<GFileBase>> want;
    for (int step = 0; step < 4000; ++step) {
      const std::string& key = keys[random() % pool];
      auto node = nodes[random() % nodes.size()];
      auto held = want.find(key);
      switch (random() % 4) {
        case 0:
        case 1:
          index.set(key, node);
          want[key] = node;
          break;
        case 2:  // the child under the key goes
          if (held != want.end()) node = held->second;
          [[fallthrough]];
        default:  // another node's removal leaves the child in place
          index.eraseIf(key, node.get());
          if (held != want.end() && held->second == node) want.erase(held);
      }
      ASSERT_EQ(index.size(), want.size()) << "step " << step;
      for (size_t k = 0; k < pool; ++k) {
        const auto* got = index.find(keys[k]);
        auto it = want.find(keys[k]);
        ASSERT_EQ(got ? got->get() : nullptr, it == want.end() ? nullptr : it->second.get())
            << "step " << step << ", key " << keys[k];
      }
    }
  }
}

TEST(ChildIndexTest, ReserveAndClearKeepWhatIsAskedFor) {
  ChildIndex index;
  EXPECT_EQ(index.find("x"), nullptr);
  index.eraseIf("x", nullptr);  // on an empty index
  auto node = GFileBase::create();
  index.reserve(1000);
  for (int i = 0; i < 1000; ++i) index.set("k" + std::to_string(i), node);
  index.reserve(10);  // never shrinks
  EXPECT_EQ(index.size(), 1000u);
  EXPECT_NE(index.find("k999"), nullptr);
  index.clear();
  EXPECT_EQ(index.size(), 0u);
  EXPECT_EQ(index.find("k1"), nullptr);
  index.set("k1", node);
  EXPECT_EQ(*index.find("k1"), node);
}

}  // namespace
}  // namespace lib::internal
