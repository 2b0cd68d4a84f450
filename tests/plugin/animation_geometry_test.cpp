#include "plugin/animation_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// Every output offset with every shrink, as the rule has it: offset s + k of
// a page area A rows high shows source k * A / (A - 2s) while s + k stays
// below A - s.
CubeSources SourcesByRule(unsigned first, unsigned last, unsigned shrinks, unsigned area) {
  CubeSources sources;
  for (unsigned s = 0; s < shrinks && 2 * s < area; ++s) {
    for (unsigned o = std::max(first, s); o <= last && o < area - s; ++o) {
      const auto source = static_cast<long long>((std::uint64_t{o} - s) * area / (area - 2 * s));
      if (sources.low > sources.high) {
        sources = {source, source};
      } else {
        sources.low = std::min(sources.low, source);
        sources.high = std::max(sources.high, source);
      }
    }
  }
  return sources;
}

TEST(Cube, SourcesAreTheLowestAndHighestAnyShrinkReads) {
  for (const unsigned area : {0u, 1u, 2u, 3u, 7u, 12u, 40u, 41u}) {
    for (const unsigned shrinks : {0u, 1u, 2u, area / 4 + 1, area / 2 + 2}) {
      for (unsigned first = 0; first <= area + 1; ++first) {
        for (unsigned last = first > 0 ? first - 1 : 0; last <= area + 1; ++last) {
          const CubeSources want = SourcesByRule(first, last, shrinks, area);
          const CubeSources got = CubeSourcesOf(first, last, shrinks, area);
          const bool empty = want.low > want.high;
          ASSERT_EQ(got.low > got.high, empty)
              << area << ' ' << shrinks << ' ' << first << ' ' << last;
          if (empty) continue;
          ASSERT_EQ(got.low, want.low) << area << ' ' << shrinks << ' ' << first << ' ' << last;
          ASSERT_EQ(got.high, want.high) << area << ' ' << shrinks << ' ' << first << ' ' << last;
        }
      }
    }
  }
}

}  // namespace
