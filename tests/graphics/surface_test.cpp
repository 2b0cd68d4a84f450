/*
 * Checks creating, blending and gradient filling on surfaces a few pixels wide, against literal
 * words or RulePixel. A typical test creates its surfaces, fills them with FillTopDown, makes one
 * drawing call and reads the result back through PixelRow or PixelsTopDown. Pixels outside the
 * drawn area are compared as well, so a call that paints too much fails like one that paints too
 * little. Surfaces are local to each test; the screen reset in the fixture is the only common
 * setup.
 */
#include "graphics/surface.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"
#include "tests/graphics/reference.h"
#include "tests/graphics/surface_pixels.h"

namespace {

using test::RuleChannel;
using test::RulePixel;

class SurfaceTest : public ::testing::Test {
 protected:
  // GoogleTest runs this before each test body, so every surface here is created after the screen
  // reset.
  void SetUp() override { platform::gdi::ResetScreen(240, 320); }
};

TEST_F(SurfaceTest, PixelsAreBottomUpWordsInBlueGreenRedOrder) {
  Surface s;
  ASSERT_TRUE(s.Create(3, 2, true));
  ASSERT_NE(s.Dc(), nullptr);
  ASSERT_NE(s.Bits(), nullptr);
  EXPECT_EQ(s.Width(), 3u);
  EXPECT_EQ(s.Height(), 2u);
  // Picture row 0 column 2 is word (2 - 1 - 0) * 3 + 2.
  SetPixel(s.Dc(), 2, 0, RGB(0x11, 0x22, 0x33));
  // A COLORREF has red in its low byte, while the surface word has blue there, hence 0x00112233
  // for RGB(0x11, 0x22, 0x33). The mask leaves the fourth byte out of the check.
  EXPECT_EQ(s.Bits()[5] & 0x00FFFFFFu, 0x00112233u);
  EXPECT_EQ(s.PixelRow(0), s.Bits() + 3);
}

TEST_F(SurfaceTest, WithoutPixelsHasAContextButNoBits) {
  Surface s;
  ASSERT_TRUE(s.Create(4, 4, false));
  EXPECT_NE(s.Dc(), nullptr);
  EXPECT_EQ(s.Bits(), nullptr);
  EXPECT_FALSE(s.HasPixels());
  s.Release();
  EXPECT_EQ(s.Dc(), nullptr);
  EXPECT_EQ(s.Width(), 0u);
  s.Release();  // a second release does nothing
}

TEST_F(SurfaceTest, BlendFollowsTheRuleAndKeepsTheFourthByte) {
  struct Case {
    DWORD src, dst;
    BYTE alpha;
    DWORD expected;
  };
  // The last two cases have a non-zero fourth byte in the destination, and the last one in the
  // source too: 0x55 must stay and 0x77 must not come through.
  const Case cases[] = {
      {0x00FFFFFF, 0x00000000, 128, 0x007F7F7F},  // white over black
      {0x00000000, 0x00FFFFFF, 128, 0x007F7F7F},  // black over white: 255 - 128
      {0x00123456, 0xAB654321, 0, 0xAB654321},    // nothing at 0
      {0x00C08040, 0x55102030, 64, RulePixel(0x55102030, 0x00C08040, 64)},
      {0x77C08040, 0x55102030, 254, RulePixel(0x55102030, 0x77C08040, 254)},
  };
  for (const Case& c : cases) {
    Surface src, dst;
    ASSERT_TRUE(src.Create(5, 5, true));
    ASSERT_TRUE(dst.Create(5, 5, true));
    test::FillTopDown(src, std::vector<DWORD>(25, c.src));
    test::FillTopDown(dst, std::vector<DWORD>(25, c.dst));
    // The rectangle covers rows and columns 1 to 3 of 5, which leaves a ring one pixel wide to
    // show any write outside it. Both surfaces are of one colour, so the result does not depend on
    // which source pixel lands where.
    src.BlendInto(dst, c.alpha, 1, 1, 3, 3);
    for (UINT r = 0; r < 5; ++r) {
      for (UINT col = 0; col < 5; ++col) {
        const bool inside = r >= 1 && r <= 3 && col >= 1 && col <= 3;
        EXPECT_EQ(dst.PixelRow(r)[col], inside ? c.expected : c.dst)
            << std::hex << c.src << " over " << c.dst << " at " << r << "," << col;
      }
    }
  }
}

// The blend rule would turn 255 over 0 into 254 even at weight 255, so the exact match below tells
// a copy from a blend. The image goes through a surface with no bits to read, so only the second
// copy, into dst, can be checked.
TEST_F(SurfaceTest, BlendAt255CopiesAlsoWithoutPixels) {
  Surface src, plain, dst;
  ASSERT_TRUE(src.Create(4, 3, true));
  ASSERT_TRUE(plain.Create(4, 3, false));
  ASSERT_TRUE(dst.Create(4, 3, true));
  const std::vector<DWORD> image = test::RandomPixels(12, 3);
  test::FillTopDown(src, image);
  src.BlendInto(plain, 255, 0, 0, 4, 3);  // into a bitmap without pixel access
  plain.BlendInto(dst, 255, 0, 0, 4, 3);  // and back out of it
  const std::vector<DWORD> out = test::PixelsTopDown(dst);
  for (std::size_t i = 0; i < image.size(); ++i) {
    EXPECT_EQ(out[i] & 0x00FFFFFFu, image[i] & 0x00FFFFFFu) << i;
  }
}

TEST_F(SurfaceTest, BlendIsClippedToTheDestination) {
  Surface src, dst;
  ASSERT_TRUE(src.Create(4, 4, true));
  ASSERT_TRUE(dst.Create(4, 4, true));
  test::FillTopDown(src, std::vector<DWORD>(16, 0x00FFFFFF));
  // Cases that draw nothing have an all-zero area, which makes inside false for every pixel. In
  // the first, 10 x 10 at (2, 1) is cut to columns 2 and 3 and rows 1 to 3.
  const struct {
    int x, y, w, h;
    int left, top, right, bottom;  // the blended area, right/bottom exclusive
  } cases[] = {
      {2, 1, 10, 10, 2, 1, 4, 4},  // past the right and bottom edges
      {-1, 0, 4, 4, 0, 0, 0, 0},   // a negative position blends nothing
      {0, 4, 4, 4, 0, 0, 0, 0},    // starting below the surface
      {1, 1, 0, 2, 0, 0, 0, 0},    // empty
  };
  for (const auto& c : cases) {
    // The destination is cleared for each case, or pixels from the one before would be blended
    // twice.
    test::FillTopDown(dst, std::vector<DWORD>(16, 0));
    src.BlendInto(dst, 128, c.x, c.y, c.w, c.h);
    for (int r = 0; r < 4; ++r) {
      for (int col = 0; col < 4; ++col) {
        const bool inside = col >= c.left && col < c.right && r >= c.top && r < c.bottom;
        EXPECT_EQ(dst.PixelRow(r)[col], inside ? 0x007F7F7Fu : 0u)
            << c.x << "," << c.y << " at " << r << "," << col;
      }
    }
  }
}

// A smaller source never gets read past its end.
TEST_F(SurfaceTest, BlendIsClippedToTheSourceToo) {
  Surface src, dst;
  ASSERT_TRUE(src.Create(2, 2, true));
  ASSERT_TRUE(dst.Create(4, 4, true));
  test::FillTopDown(src, std::vector<DWORD>(4, 0x00FFFFFF));
  // Asks for 4 x 4 from a 2 x 2 source: only the top left quarter may change.
  src.BlendInto(dst, 128, 0, 0, 4, 4);
  for (UINT r = 0; r < 4; ++r) {
    for (UINT c = 0; c < 4; ++c) {
      EXPECT_EQ(dst.PixelRow(r)[c], r < 2 && c < 2 ? 0x007F7F7Fu : 0u) << r << "," << c;
    }
  }
}

TEST_F(SurfaceTest, FourRowGradientFromTheBottomUp) {
  Surface s;
  ASSERT_TRUE(s.Create(3, 6, true));
  const std::vector<DWORD> before = test::RandomPixels(18, 9);
  test::FillTopDown(s, before);
  const Quad top{200, 10, 99, 160};
  const Quad bottom{0, 250, 33, 40};
  // RECT's right and bottom are exclusive, so this paints columns 1 and 2 of picture rows 1 to 4
  // and leaves a border on three sides.
  s.FillGradient(RECT{1, 1, 3, 5}, top, bottom);
  // Row i counted from the bottom of the rectangle: (top * i + bottom * (4 - i)) / 4.
  auto mix = [](int t, int b, int i) { return (t * i + b * (4 - i)) / 4; };
  for (int r = 0; r < 6; ++r) {
    // The bottom row is exactly the bottom colour, but the top row is only three quarters of the
    // top one: blue runs 150, 100, 50, 0 down the rectangle.
    const int i = 4 - r;  // picture rows 1..4 are i = 3..0
    for (int c = 0; c < 3; ++c) {
      const DWORD d = before[r * 3 + c];
      DWORD expected = d;
      if (r >= 1 && r <= 4 && c >= 1) {
        const Quad q{static_cast<BYTE>(mix(top.blue, bottom.blue, i)),
                     static_cast<BYTE>(mix(top.green, bottom.green, i)),
                     static_cast<BYTE>(mix(top.red, bottom.red, i)),
                     static_cast<BYTE>(mix(top.alpha, bottom.alpha, i))};
        // The weight is mixed per row like the colours: alpha 160 to 40 gives (160 * 3 + 40) / 4 =
        // 130 in the top row and 40 in the bottom one.
        expected = RulePixel(d, PixelFromQuad(q), q.alpha);
      }
      EXPECT_EQ(s.PixelRow(r)[c], expected) << r << "," << c;
    }
  }
}

TEST_F(SurfaceTest, GradientIsCutAtTheSurfaceEdges) {
  Surface s;
  ASSERT_TRUE(s.Create(4, 4, true));
  const Quad white{255, 255, 255, 255};
  // Unlike a blend, a gradient with a negative corner is cut rather than dropped: {-2, -2, 2, 2}
  // still paints the 2 x 2 corner. A rectangle with equal or reversed edges paints nothing.
  const struct {
    RECT rect;
    int left, top, right, bottom;  // the painted area
  } cases[] = {
      {{2, 1, 9, 9}, 2, 1, 4, 4}, {{-2, -2, 2, 2}, 0, 0, 2, 2}, {{4, 0, 8, 4}, 0, 0, 0, 0},
      {{1, 3, 3, 3}, 0, 0, 0, 0}, {{3, 3, 1, 1}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    test::FillTopDown(s, std::vector<DWORD>(16, 0));
    // Both colours equal, so every painted row is 255 * 255 >> 8 = 254.
    s.FillGradient(c.rect, white, white);
    for (int r = 0; r < 4; ++r) {
      for (int col = 0; col < 4; ++col) {
        const bool inside = col >= c.left && col < c.right && r >= c.top && r < c.bottom;
        EXPECT_EQ(s.PixelRow(r)[col], inside ? 0x00FEFEFEu : 0u)
            << c.rect.left << "," << c.rect.top << " at " << r << "," << col;
      }
    }
  }
}

TEST_F(SurfaceTest, AFailedSurfaceIgnoresEverything) {
  Surface failed;  // never created: no context, no size
  Surface other;
  ASSERT_TRUE(other.Create(2, 2, true));
  test::FillTopDown(other, {1, 2, 3, 4});
  // The uncreated surface is tried as source at 255, the copying weight, and at a blending weight,
  // then as destination and as gradient target. None of these calls may crash or change the other
  // surface.
  failed.BlendInto(other, 255, 0, 0, 2, 2);
  failed.BlendInto(other, 100, 0, 0, 2, 2);
  other.BlendInto(failed, 100, 0, 0, 2, 2);
  failed.FillGradient(RECT{0, 0, 2, 2}, Quad{1, 1, 1, 255}, Quad{1, 1, 1, 255});
  EXPECT_EQ(test::PixelsTopDown(other), (std::vector<DWORD>{1, 2, 3, 4}));
}

}  // namespace
