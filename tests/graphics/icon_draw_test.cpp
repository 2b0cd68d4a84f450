/*
 * Compares the icon drawing routes pixel by pixel with a blending rule or with one another. A
 * generated icon is drawn over known noise; the expected pixel is then RuleIconPixel of the old
 * pixel and the icon's pixel where the icon covers it, and the old pixel elsewhere. The test of
 * Draw on a surface with pixels instead takes DrawToDC on a twin surface as its reference. Icon
 * rows are stored bottom-up while the tests count rows from the top, so reads of the icon's pixels
 * go through a helper that flips the row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "graphics/surface.h"
#include "graphics/xp_icon.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"
#include "tests/graphics/reference.h"
#include "tests/graphics/surface_pixels.h"

namespace {

using test::RuleIconPixel;

// A w x h icon whose pixels (top-down) mix opaque, transparent and partial
// alphas, with colours that differ per pixel.
XPIcon MixedIcon(UINT w, UINT h) {
  XPIcon icon;
  icon.Allocate(w, h);
  const BYTE alphas[] = {255, 0, 128, 1, 254, 77};
  for (UINT r = 0; r < h; ++r) {
    for (UINT c = 0; c < w; ++c) {
      // Colours step by row and by column, so a blend that reads the wrong icon pixel tends to
      // show. The mask below keeps the sum out of the alpha byte.
      const DWORD colour = 0x00102030u * (r + 1) + 0x00050301u * c;
      // Row 0 from the top goes into the last stored row: in a 4 x 4 icon, r = 0 and c = 0 land at
      // index 12.
      icon.Pixels()[(h - 1 - r) * w + c] =
          (static_cast<DWORD>(alphas[(r * w + c) % 6]) << 24) | (colour & 0x00FFFFFFu);
    }
  }
  return icon;
}

// Takes a row counted from the top and undoes the bottom-up storage; r must be below Height().
DWORD IconAt(const XPIcon& icon, UINT r, UINT c) {
  return icon.Pixels()[(icon.Height() - 1 - r) * icon.Width() + c];
}

class IconDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::gdi::ResetScreen(240, 320); }

  // Fills the surface with seeded noise and returns the same words, top row first, so a test can
  // tell untouched pixels from blended ones.
  static std::vector<DWORD> Background(Surface& s) {
    const std::vector<DWORD> image = test::RandomPixels(s.Width() * s.Height(), 17);
    test::FillTopDown(s, image);
    return image;
  }
};

// A negative x or y is expected to leave the whole surface alone, even where part of the icon
// would overlap it; overhang on the right or below is merely cut.
TEST_F(IconDrawTest, DrawIntoSurfaceBlendsWhatFitsAndCutsTheRest) {
  const XPIcon icon = MixedIcon(4, 4);
  const struct {
    const char* name;
    int x, y;
    bool draws;
  } cases[] = {
      {"inside", 1, 1, true},
      {"lower half below the bottom edge", 2, 4, true},
      {"over the right edge", 4, 0, true},
      {"negative x", -1, 0, false},
      {"negative y", 0, -2, false},
      {"right of the surface", 6, 0, false},
  };
  for (const auto& c : cases) {
    Surface s;
    ASSERT_TRUE(s.Create(6, 6, true));
    const std::vector<DWORD> before = Background(s);
    icon.DrawIntoSurface(s, c.x, c.y);
    for (int r = 0; r < 6; ++r) {
      for (int col = 0; col < 6; ++col) {
        const DWORD d = before[r * 6 + col];
        const int ir = r - c.y, ic = col - c.x;
        // At position (4, 0), for example, only surface columns 4 and 5 are covered, by icon
        // columns 0 and 1.
        const bool covered = c.draws && ir >= 0 && ir < 4 && ic >= 0 && ic < 4;
        const DWORD want = covered ? RuleIconPixel(d, IconAt(icon, ir, ic)) : d;
        EXPECT_EQ(s.PixelRow(r)[col], want) << c.name << " at " << r << "," << col;
      }
    }
  }
}

TEST_F(IconDrawTest, DrawToDCBlendsOverWhatTheContextHolds) {
  const XPIcon icon = MixedIcon(3, 2);
  Surface s;
  ASSERT_TRUE(s.Create(5, 4, true));
  const std::vector<DWORD> before = Background(s);
  icon.DrawToDC(s.Dc(), 1, 2);
  for (int r = 0; r < 4; ++r) {
    for (int col = 0; col < 5; ++col) {
      const DWORD d = before[r * 5 + col];
      const int ir = r - 2, ic = col - 1;
      const bool covered = ir >= 0 && ir < 2 && ic >= 0 && ic < 3;
      // Only colours are compared: the fourth byte is the block transfer's.
      const DWORD want = covered ? RuleIconPixel(d, IconAt(icon, ir, ic)) : d;
      EXPECT_EQ(s.PixelRow(r)[col] & 0x00FFFFFFu, want & 0x00FFFFFFu) << r << "," << col;
    }
  }
}

TEST_F(IconDrawTest, EmptyIconDrawsNothing) {
  const XPIcon empty;
  Surface s;
  ASSERT_TRUE(s.Create(3, 3, true));
  const std::vector<DWORD> before = Background(s);
  empty.DrawIntoSurface(s, 0, 0);
  empty.DrawToDC(s.Dc(), 0, 0);
  for (UINT r = 0; r < 3; ++r) {
    for (UINT c = 0; c < 3; ++c) EXPECT_EQ(s.PixelRow(r)[c], before[r * 3 + c]);
  }
}

// Drawing on a surface blends straight into its pixels; the bytes (fourth
// byte too) must be those of the way through the context, wherever the
// context's clip, the surface's edges or its band cut the icon.
TEST_F(IconDrawTest, DrawOnASurfaceGivesTheBytesOfDrawToDC) {
  const XPIcon icon = MixedIcon(5, 4);
  const struct {
    const char* name;
    int x, y;
    RECT clip;  // none when empty
    UINT bandTop, bandRows;
  } cases[] = {
      {"inside", 2, 3, {}, 0, 12},
      {"over the right and bottom edges", 8, 10, {}, 0, 12},
      {"negative position", -2, -1, {}, 0, 12},
      {"clipped", 1, 1, {3, 2, 5, 4}, 0, 12},
      {"clipped to nothing", 1, 1, {3, 2, 3, 4}, 0, 12},
      {"clip beside the icon", 1, 1, {7, 0, 10, 12}, 0, 12},
      {"across the band's top", 3, 2, {}, 4, 5},
      {"across the band's bottom", 3, 7, {}, 4, 5},
      {"band and clip", 3, 2, {0, 5, 6, 12}, 4, 5},
      {"outside the band", 3, 10, {}, 4, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Surface fast, reference;
    ASSERT_TRUE(fast.CreateBand(10, 12, c.bandTop, c.bandRows, true));
    ASSERT_TRUE(reference.CreateBand(10, 12, c.bandTop, c.bandRows, true));
    // Only the band's rows have pixels, so the noise covers bandRows rows rather than all 12.
    const std::vector<DWORD> before = test::RandomPixels(10 * c.bandRows, 23);
    // Both surfaces start from the same words, so a difference afterwards comes from the drawing.
    for (Surface* s : {&fast, &reference}) std::copy(before.begin(), before.end(), s->Bits());
    // Either extent is enough to set a clip. The case "clipped to nothing" has left equal to right
    // but still some height, so its empty rectangle is applied, while {} sets none.
    if (c.clip.right > c.clip.left || c.clip.bottom > c.clip.top) {
      IntersectClipRect(fast.Dc(), c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
      IntersectClipRect(reference.Dc(), c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
    }
    icon.Draw(fast, c.x, c.y);
    icon.DrawToDC(reference.Dc(), c.x, c.y);
    EXPECT_TRUE(std::equal(fast.Bits(), fast.Bits() + before.size(), reference.Bits()));
  }
  // A surface without pixels is drawn through its context.
  Surface plain, copy;
  // With nothing to read directly, the result is copied into a surface that has pixels. The rule
  // is given 0 as the old pixel, so the test expects a new surface to start black.
  ASSERT_TRUE(plain.Create(6, 6, false));
  ASSERT_TRUE(copy.Create(6, 6, true));
  icon.Draw(plain, 1, 1);
  BitBlt(copy.Dc(), 0, 0, 6, 6, plain.Dc(), 0, 0, SRCCOPY);
  // The 5 x 4 icon at (1, 1) covers rows 1 to 4 and columns 1 to 5, exactly the pixels compared.
  for (int r = 1; r < 5; ++r) {
    for (int col = 1; col < 6; ++col) {
      EXPECT_EQ(copy.PixelRow(r)[col] & 0x00FFFFFFu,
                RuleIconPixel(0, IconAt(icon, r - 1, col - 1)) & 0x00FFFFFFu);
    }
  }
}

}  // namespace
