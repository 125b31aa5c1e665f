// The pure rules of the card pop-ups: sect names and the swipe arithmetic.

#include <gtest/gtest.h>

#include "game/view/cards/CardRules.h"

namespace view::cards {
namespace {

TEST(CardRulesTest, SectNamesStandInTwoDigits) {
  EXPECT_EQ(sectNameId(1), "GWC010301");
  EXPECT_EQ(sectNameId(3), "GWC010303");
  EXPECT_EQ(sectNameId(11), "GWC010311");
  EXPECT_EQ(sectNameId(12), "GWC010312");
  // Just outside the range, 13 and 0 give an empty id instead of a text key.
  EXPECT_EQ(sectNameId(13), "");
  EXPECT_EQ(sectNameId(0), "");
}

TEST(CardRulesTest, TheCardPagesFollowTheFingerAndTurnPastAHundred) {
  struct Follow {
    double stripAtPress, drag;
    int32_t x;
  };
  // Dragging beyond the first or last page moves the strip 0.3 of the way: 50 gives 15, and -100
  // from -640 gives -670. Fractions round down, not toward zero, so 3.3 becomes 3 but -3.3 becomes
  // -4.
  const Follow follows[] = {{0, -80, -80}, {0, -120, -120}, {0, 50, 15}, {0, 11, 3}, {-640, -100, -670},
                            {-640, 120, -520}, {0, -3.3, -4}};
  for (const auto& f : follows) EXPECT_EQ(pageFollowX(f.stripAtPress, 500, 500 + f.drag, 2), f.x) << f.drag;
  EXPECT_EQ(pageAfterRelease(-80, 1, 2), 1);
  EXPECT_EQ(pageAfterRelease(-100, 1, 2), 1);
  EXPECT_EQ(pageAfterRelease(-101, 1, 2), 2);
  EXPECT_EQ(pageAfterRelease(15, 1, 2), 1);
  // The distance counts from the page's resting place, -640 for page 2: -520 is 120 away and turns
  // back.
  EXPECT_EQ(pageAfterRelease(-520, 2, 2), 1);
  EXPECT_EQ(pageAfterRelease(-670, 2, 2), 2);
}

TEST(CardRulesTest, TheReviewerStripLagsAtTheAlbumsEndsAndStopsAt640) {
  EXPECT_EQ(reviewerFollowX(0, 0, 200, false, true), 60);
  // The lag applies before the 640 limit: 1000 becomes 300, not 192.
  EXPECT_EQ(reviewerFollowX(0, 0, 1000, false, true), 300);
  EXPECT_EQ(reviewerFollowX(0, 0, 900, true, true), 640);
  EXPECT_EQ(reviewerFollowX(0, 0, -900, true, true), -640);
  EXPECT_EQ(reviewerFollowX(0, 0, -50, true, false), -15);
  EXPECT_EQ(reviewerPositionAfterRelease(-100, true, true), 2);
  EXPECT_EQ(reviewerPositionAfterRelease(-101, true, true), 3);
  EXPECT_EQ(reviewerPositionAfterRelease(101, true, true), 1);
  // Without a neighbour on that side, even 300 stays at the middle position, 2.
  EXPECT_EQ(reviewerPositionAfterRelease(300, false, true), 2);
  EXPECT_EQ(reviewerPositionAfterRelease(-300, true, false), 2);
}

}  // namespace
}  // namespace view::cards
