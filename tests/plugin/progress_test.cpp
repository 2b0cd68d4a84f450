/*
 * Tests how far an animation has come at a given time. A table pins single values of each curve
 * through ProgressSince, which works from clock times. The remaining tests call ProgressAt with
 * the elapsed time itself, sweeping a whole animation and comparing the speed at its two ends.
 */
#include "plugin/progress.h"

#include <gtest/gtest.h>

namespace {

struct ProgressCase {
  const char* name;
  DWORD sinceStart;  // ms on the clock since the animation began
  DWORD duration;
  unsigned acceleration;
  unsigned maximum;
  // In NoOverflowNearEnd e is 3999, and 65535 * 3999 * 3999 / (4000 * 4000) rounds down to 65502;
  // the product before the division is far beyond 32 bits.
  unsigned expected;
};

// Expected values are the curve formulas worked by hand with e = t + 16.
const ProgressCase kCases[] = {
    {"SlideHalfWayAt234", 234, 500, kCurveLinear, 240, 120},
    {"LinearStart", 0, 500, kCurveLinear, 240, 7},  // 16 * 240 / 500
    {"EndReachedEarly", 484, 500, kCurveLinear, 240, 240},
    {"PastTheEnd", 9000, 500, kCurveSlowDown, 240, 240},
    {"SpeedUpHalfWay", 234, 500, kCurveSpeedUp, 240, 60},     // 1/4 of the way
    {"SlowDownHalfWay", 234, 500, kCurveSlowDown, 240, 180},  // 3/4 of the way
    {"BlendMaximum", 234, 500, kCurveLinear, 255, 127},
    {"NoOverflowNearEnd", 3983, 4000, kCurveSpeedUp, 65535, 65502},
};

class ProgressTable : public testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTable, FollowsTheCurve) {
  const ProgressCase& c = GetParam();
  const DWORD start = 100000;
  EXPECT_EQ(ProgressSince(start, start + c.sinceStart, c.duration, c.acceleration, c.maximum),
            c.expected);
}

// The name becomes part of the test's name, so it has to be unique in the table and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Curves, ProgressTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Progress, SpeedUpAcrossAWideItemIsMonotonic) {
  unsigned previous = 0;
  for (DWORD e = 0; e <= 4000; ++e) {
    const unsigned v = ProgressAt(e, 4000, kCurveSpeedUp, 480);
    ASSERT_GE(v, previous) << "at " << e;
    ASSERT_LE(v, 480u);
    previous = v;
  }
  EXPECT_EQ(previous, 480u);
  EXPECT_EQ(ProgressAt(0, 4000, kCurveSpeedUp, 480), 0u);
}

TEST(Progress, CurvesPutTheirSpeedAtOppositeEnds) {
  // The difference is unsigned, so a curve that fell between from and to would wrap to a huge
  // gain.
  const auto gain = [](unsigned curve, DWORD from, DWORD to) {
    return ProgressAt(to, 1000, curve, 1000) - ProgressAt(from, 1000, curve, 1000);
  };
  EXPECT_GT(gain(kCurveSlowDown, 0, 100), gain(kCurveSlowDown, 899, 999));
  EXPECT_LT(gain(kCurveSpeedUp, 0, 100), gain(kCurveSpeedUp, 899, 999));
  EXPECT_EQ(gain(kCurveLinear, 0, 100), gain(kCurveLinear, 899, 999));
}

}  // namespace
