// A frame composed into a band of the item (the rows on the screen) shows
// the bytes of the same rows of the frame composed at the full item size,
// with images that hold only the rows the band needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/surface.h"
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
        ASSERT_TRUE(oldImage.CreateBand(kW, h, held.top, held.Rows(), true));
        ASSERT_TRUE(newImage.CreateBand(kW, h, held.top, held.Rows(), true));
        ASSERT_TRUE(back.CreateBand(kW, h, band.top, band.bottom - band.top, true));
        Fill(oldImage, 1);
        Fill(newImage, 2);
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
