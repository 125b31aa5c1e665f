/*
 * Calls easing curves directly as e(t, b, c, d), with t the time, b the start, c the change (not
 * the end value) and d the duration. Known points are checked first, then the two ends of the
 * family curves, then scaling, clamping and custom functions.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace rt {
namespace {

struct Case {
  const char* name;
  Ease ease;
  double t;
  double want;  // with b = 0, c = 1, d = 1
};

TEST(Ease, FamiliesMatchTheirFormulas) {
  // Some rows follow from others. Quad in-out at 0.25 is 2 * 0.25 * 0.25 = 0.125. Bounce in
  // mirrors bounce out, 1 - 0.765625 = 0.234375, and in-out at 0.25 is half of that. Expo in must
  // give exactly 0 at the start, where its power of two alone would not.
  const Case cases[] = {
      {"linear", Ease::linear(), 0.5, 0.5},
      {"quad in", Ease::quadIn(), 0.5, 0.25},
      {"quad out", Ease::quadOut(), 0.5, 0.75},
      {"quad in-out first half", Ease::quadInOut(), 0.25, 0.125},
      {"quad in-out second half", Ease::quadInOut(), 0.75, 0.875},
      {"cubic in", Ease::cubicIn(), 0.5, 0.125},
      {"cubic out", Ease::cubicOut(), 0.5, 0.875},
      {"cubic in-out", Ease::cubicInOut(), 0.25, 0.0625},
      {"quart in", Ease::quartIn(), 0.5, 0.0625},
      {"quart out", Ease::quartOut(), 0.5, 0.9375},
      {"quart in-out", Ease::quartInOut(), 0.75, 0.96875},
      {"quint in", Ease::quintIn(), 0.5, 0.03125},
      {"quint out", Ease::quintOut(), 0.5, 0.96875},
      {"quint in-out", Ease::quintInOut(), 0.25, 0.015625},
      {"sine in", Ease::sineIn(), 0.5, 0.29289321881345254},
      {"sine out", Ease::sineOut(), 0.5, 0.70710678118654757},
      {"sine in-out", Ease::sineInOut(), 0.25, 0.14644660940672624},
      {"expo in", Ease::expoIn(), 0.5, 0.03125},
      {"expo in at 0", Ease::expoIn(), 0, 0},
      {"expo out", Ease::expoOut(), 0.5, 0.96875},
      {"expo out at 1", Ease::expoOut(), 1, 1},
      {"expo in-out", Ease::expoInOut(), 0.25, 0.015625},
      {"circ in", Ease::circIn(), 0.5, 0.13397459621556135},
      {"circ out", Ease::circOut(), 0.5, 0.86602540378443860},
      {"circ in-out", Ease::circInOut(), 0.25, 0.066987298107780677},
      {"back in", Ease::backIn(), 0.5, -0.0876975},
      {"back out", Ease::backOut(), 0.5, 1.0876975},
      {"back in-out", Ease::backInOut(), 0.25, -0.09968184375},
      {"back in-out second half", Ease::backInOut(), 0.75, 1.09968184375},
      {"back without overshoot is cubic", Ease::backIn(0), 0.5, 0.125},
      {"elastic in", Ease::elasticIn(), 0.5, -0.015625},
      {"elastic out", Ease::elasticOut(), 0.5, 1.015625},
      {"elastic out with amplitude and period", Ease::elasticOut(2, 0.5), 0.5, 0.96875},
      {"elastic in-out", Ease::elasticInOut(), 0.25, 0.011969444423734025},
      {"elastic in-out second half", Ease::elasticInOut(), 0.75, 0.988030555576266},
      {"elastic in at 0", Ease::elasticIn(), 0, 0},
      {"bounce out first arc", Ease::bounceOut(), 0.2, 0.3025},
      {"bounce out second arc", Ease::bounceOut(), 0.5, 0.765625},
      {"bounce out third arc", Ease::bounceOut(), 0.9, 0.988125},
      {"bounce in", Ease::bounceIn(), 0.5, 0.234375},
      {"bounce in-out", Ease::bounceInOut(), 0.25, 0.1171875},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.ease(c.t, 0, 1, 1), c.want, 1e-9);
  }
}

TEST(Ease, EveryStandardCurveRunsFromStartToEnd) {
  // Counts through the enum's values, so it relies on Bounce being the last family; one added
  // after it would not be visited.
  for (int f = 0; f <= static_cast<int>(EaseFamily::Bounce); ++f) {
    for (auto dir : {EaseDirection::In, EaseDirection::Out, EaseDirection::InOut}) {
      const Ease e(static_cast<EaseFamily>(f), dir);
      SCOPED_TRACE(testing::Message() << "family " << f << " direction " << static_cast<int>(dir));
      EXPECT_NEAR(e(0, 10, -20, 2), 10, 1e-9);
      // The change is -20, so the curve ends at 10 - 20 = -10.
      EXPECT_NEAR(e(2, 10, -20, 2), -10, 1e-9);
    }
  }
}

TEST(Ease, ScalesStartChangeAndDuration) {
  // Halfway through, quad-out has made 0.75 of the change.
  EXPECT_DOUBLE_EQ(Ease::quadOut()(1, 10, -20, 2), -5);
  EXPECT_DOUBLE_EQ(Ease::bounceOut()(1, 100, 50, 2), 100 + 50 * 0.765625);
}

TEST(Ease, ClampsTimeAndTreatsZeroDurationAsDone) {
  // Time past the end gives the end value, 0 + 10, and time before the start gives the start, 3.
  // With duration 0 there is no t / d to compute, and the result is the end: 3 + 10 = 13.
  EXPECT_DOUBLE_EQ(Ease::quadIn()(5, 0, 10, 1), 10);
  EXPECT_DOUBLE_EQ(Ease::quadIn()(-1, 3, 10, 1), 3);
  EXPECT_DOUBLE_EQ(Ease::elasticOut()(0, 3, 10, 0), 13);
}

TEST(Ease, CustomCurveGetsClampedTime) {
  double seen = -1;
  const Ease e = Ease::custom([&](double t, double b, double c, double d) {
    seen = t;
    return b + c * t / d;
  });
  // The time 3 is cut to the duration 2 before the function sees it: 10 * 2 / 2 = 10. Unclamped it
  // would return 15.
  EXPECT_DOUBLE_EQ(e(3, 0, 10, 2), 10);
  EXPECT_DOUBLE_EQ(seen, 2);
}

}  // namespace
}  // namespace rt
