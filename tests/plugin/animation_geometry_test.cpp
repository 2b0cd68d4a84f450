#include "plugin/animation_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct StripeCase {
  unsigned width, stripeWidth, count;
};

TEST(Stripes, SixteenStripesOrOneWhenTooNarrow) {
  const StripeCase cases[] = {
      {240, 15, 16}, {480, 30, 16}, {250, 15, 16}, {16, 1, 16}, {15, 15, 1}, {1, 1, 1}, {0, 0, 1},
  };
  for (const StripeCase& c : cases) {
    const StripeLayout s = StripesFor(c.width);
    EXPECT_EQ(s.width, c.stripeWidth) << c.width;
    EXPECT_EQ(s.count, c.count) << c.width;
    EXPECT_LE(s.width * s.count, c.width);
  }
}

TEST(Cube, PiIsTheSinglePrecisionConstant) { EXPECT_FLOAT_EQ(CubePi(), 3.14159012f); }

TEST(Cube, FoldInTheMiddleShrinksBothFacesAlike) {
  // Page area 100 high: q = 25; cos(pi/4) = 0.7071, 25 * 0.7071 = 17.7.
  const CubeShrink s = CubeShrinkAt(120, 240, 100);
  EXPECT_EQ(s.left, 17u);
  EXPECT_EQ(s.right, 17u);
}

TEST(Cube, FoldAtAnEdgeLeavesTheWholeFaceUnshrunk) {
  // At p = 0 the left face has no columns and its shrink is the full quarter;
  // the right face is seen head on.
  const CubeShrink s = CubeShrinkAt(0, 240, 101);
  EXPECT_EQ(s.left, 25u);
  EXPECT_EQ(s.right, 0u);
  const CubeShrink t = CubeShrinkAt(240, 240, 101);
  EXPECT_EQ(t.left, 0u);
  EXPECT_EQ(t.right, 25u);
}

TEST(Cube, ZeroWidthDoesNotDivide) {
  const CubeShrink s = CubeShrinkAt(0, 0, 100);
  EXPECT_EQ(s.left, 0u);
  EXPECT_EQ(s.right, 0u);
}

}  // namespace
