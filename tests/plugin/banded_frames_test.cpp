// A frame composed into a band of the item (the rows on the screen) shows
// the bytes of the same rows of the frame composed at the full item size,
// with images that hold only the rows the band needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/surface.h"
#include "graphics/vector_level.h"
#include "model/karvel_data.h"
#include "platform/headless/host.h"
#include "plugin/animation_geometry.h"
#include "plugin/karvel.h"
#include "plugin/row_span.h"
#include "plugin/transition_frames.h"

namespace {

constexpr UINT kW = 48;

// Every pixel names its image, row and column.
DWORD Source(DWORD image, UINT r, UINT c) { return (image << 28) | (r << 12) | c; }

void Fill(Surface& s, DWORD image) {
  for (UINT r = s.Top(); r < s.Bottom(); ++r) {
    for (UINT c = 0; c < s.Width(); ++c) s.PixelRow(r)[c] = Source(image, r, c);
  }
}

struct Band {
  UINT top, bottom;
};

// The two images of a picture w x h holding the rows `held`, and a back
// buffer holding `band`, each filled with its own pattern (1, 2, 3).
void MakeBandImages(UINT w, UINT h, RowSpan held, const Band& band, Surface& oldImage,
                    Surface& newImage, Surface& back) {
  ASSERT_TRUE(oldImage.CreateBand(w, h, held.top, held.Rows(), true));
  ASSERT_TRUE(newImage.CreateBand(w, h, held.top, held.Rows(), true));
  ASSERT_TRUE(back.CreateBand(w, h, band.top, band.bottom - band.top, true));
  Fill(oldImage, 1);
  Fill(newImage, 2);
  Fill(back, 3);
}

TEST(BandedFrames, ShowTheRowsOfTheFullSizeFrame) {
  platform::host::Boot();
  const Karvel karvel;  // its default margins and header height
  const int contentTop = karvel.vMargin + karvel.HeightTitle;
  for (UINT h : {20u, 57u, 300u, 2500u}) {
    TransitionGeometry g;
    g.width = static_cast<int>(kW);
    g.height = static_cast<int>(h);
    g.hMargin = karvel.hMargin;
    g.vMargin = karvel.vMargin;
    g.contentTop = contentTop;
    g.area = static_cast<int>(h) - 2 * karvel.vMargin - karvel.HeightTitle;
    g.cubeFill = 0x00ABCDEF;
    Surface fullOld, fullNew, fullBack;
    ASSERT_TRUE(fullOld.Create(kW, h, true));
    ASSERT_TRUE(fullNew.Create(kW, h, true));
    ASSERT_TRUE(fullBack.Create(kW, h, true));
    Fill(fullOld, 1);
    Fill(fullNew, 2);
    Fill(fullBack, 3);
    const std::vector<DWORD> pristine(fullBack.Bits(), fullBack.Bits() + std::size_t{kW} * h);
    // The whole item, its top, a band inside, its bottom, and one row.
    const Band bands[] = {
        {0, h}, {0, std::min(h, 13u)}, {h / 3, h / 3 + 11}, {h - 9, h}, {h / 2, h / 2 + 1}};
    for (int kind :
         {kAnimationBlend, kAnimationSlide, kAnimationCube, kAnimationTurn, kAnimationStripes}) {
      const unsigned maximum = TransitionMaximum(kind, fullBack);
      for (const Band& band : bands) {
        RowSpan held{band.top, band.bottom};
        if (kind == kAnimationCube) held = Hull(held, CubeFaceRows(held, contentTop, g.area));
        Surface oldImage, newImage, back;
        ASSERT_NO_FATAL_FAILURE(MakeBandImages(kW, h, held, band, oldImage, newImage, back));
        for (unsigned v : {1u, 2u, maximum / 3, maximum / 2, maximum - 1, maximum}) {
          for (bool fromLeft : {true, false}) {
            std::copy(pristine.begin(), pristine.end(), fullBack.Bits());
            Fill(back, 3);
            PrepareTransition(kind, fullBack, fullOld);
            PrepareTransition(kind, back, oldImage);
            DrawTransitionFrame(kind, fullBack, fullOld, fullNew, v, fromLeft, g);
            DrawTransitionFrame(kind, back, oldImage, newImage, v, fromLeft, g);
            for (UINT r = band.top; r < band.bottom; ++r) {
              ASSERT_EQ(std::memcmp(back.PixelRow(r), fullBack.PixelRow(r), kW * 4), 0)
                  << "kind " << kind << " height " << h << " band " << band.top << ".."
                  << band.bottom << " row " << r << " v " << v << (fromLeft ? " left" : " right");
            }
          }
        }
      }
    }
  }
}

}  // namespace

namespace {

// The Cube rule column by column, dividing afresh for every pixel: fill in
// the s rows at either end of the page area, else the face's source pixel
// at offset k * A / (A - 2s) from the page area's bottom.
class CubeRule {
 public:
  CubeRule(unsigned v, bool fromLeft, const TransitionGeometry& g, DWORD oldImage, DWORD newImage)
      : g(g) {
    const unsigned w = static_cast<unsigned>(g.width);
    const unsigned a = static_cast<unsigned>(g.area);
    const unsigned p = fromLeft ? v : w - v;
    const CubeShrink d = CubeShrinkAt(p, w, a);
    for (unsigned i = 0; i < w; ++i) {
      const bool left = i < p;
      shrinks.push_back(left ? d.left - i * d.left / p : (i - p) * d.right / (w - p));
      columns.push_back(left ? i * w / p : (i - p) * w / (w - p));
      images.push_back(left == fromLeft ? newImage : oldImage);
    }
  }
  DWORD Pixel(UINT y, UINT i) const {
    const unsigned a = static_cast<unsigned>(g.area);
    const unsigned bottom = static_cast<unsigned>(g.contentTop) + a - 1;
    const unsigned o = bottom - y;
    const unsigned s = shrinks[i];
    if (o < s || o >= a - s) return g.cubeFill;
    return Source(images[i], bottom - (o - s) * a / (a - 2 * s), columns[i]);
  }

 private:
  const TransitionGeometry& g;
  std::vector<unsigned> shrinks, columns;
  std::vector<DWORD> images;
};

// Uses one set of vector instructions while it lives.
class ScopedLevel {
 public:
  explicit ScopedLevel(VectorLevel level) : saved(CurrentVectorLevel()) { SetVectorLevel(level); }
  ~ScopedLevel() { SetVectorLevel(saved); }
  ScopedLevel(const ScopedLevel&) = delete;
  ScopedLevel& operator=(const ScopedLevel&) = delete;

 private:
  VectorLevel saved;
};

struct ScreenCase {
  UINT width, screenRows;
};

// The device widths on pages from shorter than the screen to far taller:
// the rows on the screen, one band in the middle and the last rows, each
// composed from images holding only what the band reads, with every set of
// vector instructions the processor has.
TEST(BandedFrames, CubeFollowsItsRuleOnTallPages) {
  platform::host::Boot();
  const ScreenCase screens[] = {{240, 320}, {480, 640}};
  for (VectorLevel level : {VectorLevel::kPlain, VectorLevel::kSse2, VectorLevel::kAvx2}) {
    if (level > BestVectorLevel()) continue;
    const ScopedLevel using_(level);
    for (const ScreenCase& screen : screens) {
      const UINT w = screen.width;
      for (UINT h : {160u, 163u, 1280u, 10240u}) {
        TransitionGeometry g;
        g.width = static_cast<int>(w);
        g.height = static_cast<int>(h);
        g.contentTop = 12;
        g.area = static_cast<int>(h) - 14;
        g.cubeFill = 0x00ABCDEF;
        const UINT shownRows = std::min(h, screen.screenRows);
        const Band bands[] = {{0, shownRows}, {h / 2 - 37, h / 2 + 37}, {h - shownRows, h}};
        for (const Band& band : bands) {
          const RowSpan shown{band.top, band.bottom};
          const RowSpan held = Hull(shown, CubeFaceRows(shown, g.contentTop, g.area));
          Surface oldImage, newImage, back;
          ASSERT_NO_FATAL_FAILURE(MakeBandImages(w, h, held, band, oldImage, newImage, back));
          for (unsigned v :
               {0u, 1u, 3u, w / 7, w / 3, w / 2 - 1, w / 2, w / 2 + 1, 2 * w / 3, w - 1, w}) {
            for (bool fromLeft : {true, false}) {
              Fill(back, 3);
              DrawTransitionFrame(kAnimationCube, back, oldImage, newImage, v, fromLeft, g);
              const CubeRule rule(v, fromLeft, g, 1, 2);
              std::vector<DWORD> expected(w);
              for (UINT y = band.top; y < band.bottom; ++y) {
                const bool inArea = y >= static_cast<UINT>(g.contentTop) &&
                                    y < static_cast<UINT>(g.contentTop + g.area);
                for (UINT i = 0; i < w; ++i) {
                  expected[i] = inArea ? rule.Pixel(y, i) : Source(3, y, i);
                }
                const DWORD* const got = back.PixelRow(y);
                if (std::equal(expected.begin(), expected.end(), got)) continue;
                const auto column = static_cast<UINT>(
                    std::mismatch(expected.begin(), expected.end(), got).first - expected.begin());
                FAIL() << w << " wide, " << h << " rows, band " << band.top << ".." << band.bottom
                       << " row " << y << " column " << column << " v " << v
                       << (fromLeft ? " left" : " right") << " level " << static_cast<int>(level)
                       << ": " << std::hex << got[column] << " instead of " << expected[column];
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
