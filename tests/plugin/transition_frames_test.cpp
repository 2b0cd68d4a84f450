// Frame geometry of the transitions, checked pixel by pixel against the
// rules: which image each column comes from at a given progress value.
#include "plugin/transition_frames.h"

#include <gtest/gtest.h>

#include <cstring>

#include "graphics/vector_level.h"
#include "model/karvel_data.h"
#include "platform/headless/host.h"
#include "plugin/animation_geometry.h"

namespace {

constexpr int kW = 64;
constexpr int kH = 20;

// Old image: every pixel encodes its column (0x10000 + c); new image
// 0x20000 + c. A frame pixel then says which image and column it shows.
DWORD OldPixel(int c) { return 0x10000u + static_cast<DWORD>(c); }
DWORD NewPixel(int c) { return 0x20000u + static_cast<DWORD>(c); }

class Frames : public testing::Test {
 protected:
  void SetUp() override {
    platform::host::Boot();
    ASSERT_TRUE(back.Create(kW, kH, true));
    ASSERT_TRUE(oldImage.Create(kW, kH, true));
    ASSERT_TRUE(newImage.Create(kW, kH, true));
    for (UINT r = 0; r < kH; ++r) {
      for (int c = 0; c < kW; ++c) {
        oldImage.PixelRow(r)[c] = OldPixel(c);
        newImage.PixelRow(r)[c] = NewPixel(c);
        back.PixelRow(r)[c] = 0;
      }
    }
    g.width = kW;
    g.height = kH;
    g.hMargin = 2;
    g.vMargin = 2;
    g.contentTop = 4;
    g.area = kH - 2 * 2 - 2;  // A = 14 with a 2-pixel header strip
    g.cubeFill = 0xABCDEF;
  }
  DWORD At(int c, int r = 10) const { return back.PixelRow(static_cast<UINT>(r))[c]; }

  Surface back, oldImage, newImage;
  TransitionGeometry g;
};

TEST_F(Frames, SlidePushesTheOldPageOut) {
  DrawTransitionFrame(kAnimationSlide, back, oldImage, newImage, 10, true, g);
  // From the left: new columns [W - 10, W) at 0, old columns from 0 at 10.
  for (int c = 0; c < kW; ++c) {
    EXPECT_EQ(At(c), c < 10 ? NewPixel(kW - 10 + c) : OldPixel(c - 10)) << c;
  }
  DrawTransitionFrame(kAnimationSlide, back, oldImage, newImage, 10, false, g);
  for (int c = 0; c < kW; ++c) {
    EXPECT_EQ(At(c), c < kW - 10 ? OldPixel(c + 10) : NewPixel(c - (kW - 10))) << c;
  }
}

TEST_F(Frames, TurnFoldsAMirroredStrip) {
  PrepareTransition(kAnimationTurn, back, oldImage);
  DrawTransitionFrame(kAnimationTurn, back, oldImage, newImage, 8, true, g);
  for (int c = 0; c < kW; ++c) {
    DWORD expected = OldPixel(c);
    if (c < 8)
      expected = NewPixel(c);
    else if (c < 16)
      expected = OldPixel(15 - c);  // columns [0, 8) mirrored into [8, 16)
    EXPECT_EQ(At(c), expected) << c;
  }
}

TEST_F(Frames, TurnFromTheRightMirrorsTheRightEdge) {
  PrepareTransition(kAnimationTurn, back, oldImage);
  DrawTransitionFrame(kAnimationTurn, back, oldImage, newImage, 8, false, g);
  for (int c = 0; c < kW; ++c) {
    DWORD expected = OldPixel(c);
    if (c >= kW - 8) {
      expected = NewPixel(c);
    } else if (c >= kW - 16) {
      expected = OldPixel(2 * kW - 17 - c);  // [W - 8, W) mirrored into [W - 16, W - 8)
    }
    EXPECT_EQ(At(c), expected) << c;
  }
  // Past half the width the fold leaves the surface: only columns inside it
  // are written.
  DrawTransitionFrame(kAnimationTurn, back, oldImage, newImage, 40, true, g);
  EXPECT_EQ(At(kW - 1), OldPixel(2 * 40 - 1 - (kW - 1)));
  EXPECT_EQ(At(0), NewPixel(0));
}

TEST_F(Frames, StripesGrowInSixteenPlaces) {
  // 64 / 16 = 4-pixel stripes; at v = 1 the first column of each is new.
  ASSERT_EQ(TransitionMaximum(kAnimationStripes, back), 4u);
  PrepareTransition(kAnimationStripes, back, oldImage);
  DrawTransitionFrame(kAnimationStripes, back, oldImage, newImage, 1, true, g);
  for (int c = 0; c < kW; ++c) EXPECT_EQ(At(c), c % 4 == 0 ? NewPixel(c) : OldPixel(c)) << c;
  PrepareTransition(kAnimationStripes, back, oldImage);
  DrawTransitionFrame(kAnimationStripes, back, oldImage, newImage, 2, false, g);
  for (int c = 0; c < kW; ++c) EXPECT_EQ(At(c), c % 4 >= 2 ? NewPixel(c) : OldPixel(c)) << c;
}

TEST_F(Frames, CubeFoldInTheMiddle) {
  // p = W/2: q = 14 / 4 = 3, both outer edges shrink by floor(3 cos(pi/4)) = 2.
  DrawTransitionFrame(kAnimationCube, back, oldImage, newImage, kW / 2, true, g);
  const int top = g.contentTop;
  const int bottom = g.contentTop + g.area - 1;
  // Column 0: two fill pixels at each end of the page area.
  for (int r : {top, top + 1, bottom - 1, bottom}) EXPECT_EQ(At(0, r), g.cubeFill) << r;
  EXPECT_EQ(At(0, top + 2), NewPixel(0));
  // At the fold both faces are full height: the right face's column 0 shows
  // the old image's first column unsqueezed.
  EXPECT_EQ(At(kW / 2, top), OldPixel(0));
  EXPECT_EQ(At(kW / 2, bottom), OldPixel(0));
  // The last column, right face outer edge: shrink j * d2 / w' = 31 * 2 / 32 = 1.
  EXPECT_EQ(At(kW - 1, top), g.cubeFill);
  EXPECT_EQ(At(kW - 1, top + 1), OldPixel(31 * kW / 32));
  // Rows outside the page area are not touched.
  EXPECT_EQ(At(0, top - 1), 0u);
}

TEST_F(Frames, BlendFollowsTheBlendRule) {
  for (UINT r = 0; r < kH; ++r) {
    for (int c = 0; c < kW; ++c) {
      oldImage.PixelRow(r)[c] = 0x00000000;
      newImage.PixelRow(r)[c] = 0xFFFFFFFF;
    }
  }
  // White over black with weight 128: 0 + (255 * 128 >> 8) = 127 per
  // channel; the destination's fourth byte (the old image's) stays.
  DrawTransitionFrame(kAnimationBlend, back, oldImage, newImage, 128, true, g);
  EXPECT_EQ(At(2, 2), 0x007F7F7Fu);
  EXPECT_EQ(At(kW - 3, kH - 3), 0x007F7F7Fu);
  EXPECT_EQ(At(kW - 2, 10), 0u);
  EXPECT_EQ(At(10, kH - 2), 0u);
  DrawTransitionFrame(kAnimationBlend, back, oldImage, newImage, 0, true, g);
  EXPECT_EQ(At(10, 10), 0u);
}

TEST_F(Frames, BlendMixesWithinTheMargins) {
  DrawTransitionFrame(kAnimationBlend, back, oldImage, newImage, 255, true, g);
  EXPECT_EQ(At(2, 2), NewPixel(2));
  EXPECT_EQ(At(1, 2), OldPixel(1));  // the margin keeps the old image
  EXPECT_EQ(At(2, 1), OldPixel(2));
  const RECT shown = PresentedArea(kAnimationBlend, g);
  EXPECT_EQ(shown, (RECT{2, 2, kW - 4, kH - 4}));
  EXPECT_EQ(PresentedArea(kAnimationSlide, g), (RECT{2, 4, kW - 4, 14}));
}

}  // namespace

namespace {

// The Cube rule column by column, dividing for every pixel: what the frame
// has to match byte for byte.
void ReferenceCube(Surface& back, const Surface& oldImage, const Surface& newImage, unsigned v,
                   bool fromLeft, const TransitionGeometry& g) {
  const unsigned w = back.Width();
  const unsigned a = static_cast<unsigned>(g.area);
  const unsigned p = fromLeft ? v : w - v;
  const Surface& leftFace = fromLeft ? newImage : oldImage;
  const Surface& rightFace = fromLeft ? oldImage : newImage;
  const CubeShrink d = CubeShrinkAt(p, w, a);
  const UINT bottom = static_cast<UINT>(g.contentTop) + a - 1;
  for (unsigned i = 0; i < w; ++i) {
    const bool left = i < p;
    const unsigned s = left ? d.left - i * d.left / p : (i - p) * d.right / (w - p);
    const unsigned column = left ? i * w / p : (i - p) * w / (w - p);
    const Surface& face = left ? leftFace : rightFace;
    for (unsigned o = 0; o < a; ++o) {
      DWORD& out = back.PixelRow(bottom - o)[i];
      out = o < s || o >= a - s ? g.cubeFill
                                : face.PixelRow(bottom - (o - s) * a / (a - 2 * s))[column];
    }
  }
}

struct CubeCase {
  int width, height, contentTop, area;
};

TEST(CubeFrame, MatchesTheColumnByColumnRule) {
  platform::host::Boot();
  // Odd and even sizes, a page area filling the surface, one too short to
  // shrink (q = 0) and the device sizes.
  const CubeCase cases[] = {
      {64, 20, 4, 14}, {61, 37, 5, 29},     {7, 9, 0, 9},
      {33, 12, 2, 3},  {240, 320, 30, 280}, {480, 640, 36, 590},
  };
  for (const CubeCase& c : cases) {
    Surface oldImage, newImage, fast, reference;
    ASSERT_TRUE(oldImage.Create(c.width, c.height, true));
    ASSERT_TRUE(newImage.Create(c.width, c.height, true));
    ASSERT_TRUE(fast.Create(c.width, c.height, true));
    ASSERT_TRUE(reference.Create(c.width, c.height, true));
    // Every source pixel names its image, row and column; the back buffers
    // start alike so rows outside the page area must stay as they were.
    for (UINT r = 0; r < static_cast<UINT>(c.height); ++r) {
      for (int x = 0; x < c.width; ++x) {
        oldImage.PixelRow(r)[x] = 0x10000000u | (r << 12) | static_cast<DWORD>(x);
        newImage.PixelRow(r)[x] = 0x20000000u | (r << 12) | static_cast<DWORD>(x);
        fast.PixelRow(r)[x] = reference.PixelRow(r)[x] =
            0x30000000u | (r << 12) | static_cast<DWORD>(x);
      }
    }
    TransitionGeometry g;
    g.width = c.width;
    g.height = c.height;
    g.contentTop = c.contentTop;
    g.area = c.area;
    g.cubeFill = 0xABCDEF;
    const unsigned w = static_cast<unsigned>(c.width);
    // Every set of vector instructions the processor has, with widths that
    // leave columns over after whole vectors.
    for (VectorLevel level : {VectorLevel::kPlain, VectorLevel::kSse2, VectorLevel::kAvx2}) {
      if (level > BestVectorLevel()) continue;
      const VectorLevel saved = CurrentVectorLevel();
      SetVectorLevel(level);
      for (unsigned v : {0u, 1u, w / 3, w / 2, w / 2 + 1, w - 1, w}) {
        for (bool fromLeft : {true, false}) {
          DrawTransitionFrame(kAnimationCube, fast, oldImage, newImage, v, fromLeft, g);
          ReferenceCube(reference, oldImage, newImage, v, fromLeft, g);
          ASSERT_EQ(std::memcmp(fast.Bits(), reference.Bits(), w * c.height * sizeof(DWORD)), 0)
              << c.width << "x" << c.height << " area " << c.area << " v " << v << " from "
              << (fromLeft ? "left" : "right") << " level " << static_cast<int>(level);
        }
      }
      SetVectorLevel(saved);
    }
  }
}

}  // namespace
