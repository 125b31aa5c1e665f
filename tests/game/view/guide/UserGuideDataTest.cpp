/*
 * Checks the guide table as a whole, then the look-up that turns a text key into a flow, a step
 * and the view awaited. Flow ids run from 1 in table order and step indexes from 1 inside each
 * flow.
 */
#include "game/view/guide/UserGuideData.h"

#include <gtest/gtest.h>

namespace view::guide {
namespace {

TEST(UserGuideDataTest, TwentyFlowsInIdOrderWithConsecutiveSteps) {
  const auto& flows = UserGuideData::allGuideData();
  // An assertion that stops the test, since the checks below index the table directly.
  ASSERT_EQ(flows.size(), 20u);
  for (size_t i = 0; i < flows.size(); ++i) {
    EXPECT_EQ(flows[i].id, static_cast<int32_t>(i + 1));
    for (size_t s = 0; s < flows[i].arr.size(); ++s) EXPECT_EQ(flows[i].arr[s].index, static_cast<int32_t>(s + 1));
  }
  EXPECT_EQ(flows[3].arr.size(), 7u);
  EXPECT_EQ(flows[0].name, "lilian");
}

TEST(UserGuideDataTest, StepLookUp) {
  struct Case {
    const char* key;
    const char* view;
    GuideLookUp out;
  };
  // A key without a step part reads as step 0, so "7" gives flow 7, step 0; a key with no numbers
  // gives flow 0.
  const Case cases[] = {
      {"1_1", "", {1, 1, "view_CopyModule"}},
      {"1_4", "", {1, 4, "view_gameFormation"}},
      {"1_5", "", {1, 5, ""}},                        // the last step awaits nothing
      {"2_3", "", {2, 3, ""}},
      {"4_3", "", {4, 3, "view_showOneRewardPanel"}},
      {"4_4", "", {4, 4, "view_getRewardPanel"}},
      {"6_0", "view_index", {6, 0, "view_index"}},    // the starter's view wins
      {"6_0", "", {6, 0, "view_LevelListSprite"}},
      {"21_0", "", {21, 0, ""}},                      // a flow the table lacks
      {"x_y", "", {0, 0, ""}},
      {"7", "", {7, 0, "view_LevelListSprite"}},
      {"", "", {0, 0, ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(UserGuideData::lookUp(c.key, c.view), c.out) << c.key;
}

}  // namespace
}  // namespace view::guide
