/*
 * Checks that ClassifyMove turns a pixel displacement into a direction only when the travel
 * reaches a percentage of the item's size and the sideways drift stays under half of it, with
 * table cases on either side of each limit.
 */
#include "plugin/gesture.h"

#include <gtest/gtest.h>

namespace {

struct GestureCase {
  const char* name;
  int dx, dy;
  unsigned percentHorizontal;
  GestureDirection expected;
};

// Item 240 x 100: 20 % of the width is 48 pixels, 50 % of the height 50.
const GestureCase kCases[] = {
    {"RightAtThreshold", 48, 0, 20, kGestureRight},
    {"OnePixelShort", 47, 0, 20, kGestureNone},
    {"LeftAtThreshold", -48, 0, 20, kGestureLeft},
    {"SlantJustInside", 48, 23, 20, kGestureRight},
    {"SlantExactlyHalf", 48, 24, 20, kGestureNone},
    {"SlantExactlyHalfUpwards", -48, -24, 20, kGestureNone},
    {"ZeroPercentFirstMove", 2, 0, 0, kGestureRight},
    {"ZeroPercentOnePixelIsTooSteep", 1, 0, 0, kGestureNone},
    {"ZeroPercentNoMove", 0, 0, 0, kGestureNone},
    {"ZeroPercentTooSteep", 2, 1, 0, kGestureNone},
    {"DownAtThreshold", 0, 50, 20, kGestureDown},
    {"DownShort", 0, 49, 20, kGestureNone},
    {"Up", 10, -60, 20, kGestureUp},
    {"VerticalExactlyHalf", 25, 50, 20, kGestureNone},
    {"VerticalJustInside", 24, 50, 20, kGestureDown},
};

class GestureTable : public testing::TestWithParam<GestureCase> {};

TEST_P(GestureTable, Classifies) {
  const GestureCase& c = GetParam();
  GestureThresholds t;
  t.width = 240;
  t.height = 100;
  t.percentHorizontal = c.percentHorizontal;
  t.percentVertical = 50;
  // The limit on drift behaves like a strict comparison with a truncated half: 48 / 2 = 24 admits
  // 23 but not 24, and 1 / 2 = 0 rejects a one-pixel move even with no drift.
  EXPECT_EQ(ClassifyMove(c.dx, c.dy, t), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, GestureTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Half of height 40 is 20, so a travel of 20 just counts; half of 200 is 100, so the same travel
// falls short.
TEST(Gesture, VerticalTravelScalesWithItemHeight) {
  GestureThresholds low{240, 40, 20, 50};
  GestureThresholds high{240, 200, 20, 50};
  EXPECT_EQ(ClassifyMove(0, 20, low), kGestureDown);
  EXPECT_EQ(ClassifyMove(0, 20, high), kGestureNone);
}

}  // namespace
