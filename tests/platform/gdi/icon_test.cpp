// Icons: blending by alpha, masks, scaling, and reading them back.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/icon_pixels.h"
#include "tests/platform/gdi/canvas.h"

namespace {

using gdi_test::Canvas;

// Packs a pixel as 0xAARRGGBB, whereas a COLORREF holds red in its lowest byte, so the two cannot
// be exchanged. The bytes are widened to DWORD first because a BYTE would be promoted to int, and
// an alpha of 255 shifted by 24 does not fit there.
constexpr DWORD Argb(BYTE a, BYTE r, BYTE g, BYTE b) {
  return (DWORD{a} << 24) | (DWORD{r} << 16) | (DWORD{g} << 8) | b;
}

// The blend rule of DrawIconEx per channel.
BYTE Mix(int s, int d, int a) { return static_cast<BYTE>((s * a + d * (255 - a) + 127) / 255); }

TEST(Icons, DrawIconExBlendsByAlpha) {
  const std::vector<DWORD> pixels = {Argb(255, 200, 10, 20), Argb(128, 0, 255, 0), Argb(0, 1, 2, 3),
                                     Argb(1, 255, 255, 255)};
  HICON icon = platform::gdi::CreateIconFromPixels(4, 1, pixels.data());
  ASSERT_NE(icon, nullptr);
  Canvas canvas(6, 3, RGB(40, 80, 160));
  // Width and height 0 without DI_DEFAULTSIZE mean the icon's own size, so its four pixels cover
  // columns 1 to 4 of row 1.
  ASSERT_TRUE(DrawIconEx(canvas.Dc(), 1, 1, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(canvas.At(1, 1), RGB(200, 10, 20));
  // Worked out, red is (0 * 128 + 40 * 127 + 127) / 255 = 20, green 168 and blue 80.
  EXPECT_EQ(canvas.At(2, 1), RGB(Mix(0, 40, 128), Mix(255, 80, 128), Mix(0, 160, 128)));
  EXPECT_EQ(canvas.At(3, 1), RGB(40, 80, 160));
  // Even alpha 1 shows: red goes from 40 to 41 and green from 80 to 81, while blue stays at 160
  // because 41022 / 255 rounds down.
  EXPECT_EQ(canvas.At(4, 1), RGB(Mix(255, 40, 1), Mix(255, 80, 1), Mix(255, 160, 1)));
  // The pixel with alpha 0 leaves the background as it was, so three of the four count.
  EXPECT_EQ(canvas.Marked(RGB(40, 80, 160)).size(), 3u);
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_FALSE(DrawIconEx(canvas.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
}

TEST(Icons, DrawsScaledByNearestNeighbourAndClipped) {
  const std::vector<DWORD> pixels = {Argb(255, 1, 0, 0), Argb(255, 2, 0, 0), Argb(255, 3, 0, 0),
                                     Argb(255, 4, 0, 0)};
  HICON icon = platform::gdi::CreateIconFromPixels(2, 2, pixels.data());
  Canvas canvas(5, 5, RGB(0, 0, 9));
  // Twice the size, placed one pixel past the top-left corner.
  DrawIconEx(canvas.Dc(), -1, -1, icon, 4, 4, 0, nullptr, DI_NORMAL);
  // Doubled, the icon's rows read 1 1 2 2 twice, then 3 3 4 4 twice. Starting at (-1, -1) cuts off
  // the first row and the first column, which leaves this.
  const BYTE expected[3][3] = {{1, 2, 2}, {3, 4, 4}, {3, 4, 4}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas.At(x, y), RGB(expected[y][x], 0, 0)) << x << y;
  }
  EXPECT_EQ(canvas.At(3, 0), RGB(0, 0, 9));
  DestroyIcon(icon);
}

TEST(Icons, ColourWithMaskAndGetIconInfo) {
  Canvas color(2, 1);
  color.Set(0, 0, RGB(10, 20, 30));
  color.Set(1, 0, RGB(40, 50, 60));
  // Row padded to 16 bits; the second pixel's bit is set: transparent.
  const BYTE maskBits[2] = {0x40, 0};
  HBITMAP mask = CreateBitmap(2, 1, 1, 1, maskBits);
  ICONINFO info{TRUE, 0, 0, nullptr, nullptr};
  // Canvas::Set leaves the top byte 0, so the colour bitmap brings no alpha of its own and the
  // mask decides: 255 where its bit is clear, 0 where it is set.
  info.hbmColor = color.Bitmap();
  info.hbmMask = mask;
  HICON icon = CreateIconIndirect(&info);
  ASSERT_NE(icon, nullptr);
  DeleteObject(mask);  // the icon keeps its own copy

  int w = 0, h = 0;
  std::vector<DWORD> pixels;
  ASSERT_TRUE(platform::gdi::IconPixels(icon, &w, &h, &pixels));
  EXPECT_EQ(pixels, (std::vector<DWORD>{Argb(255, 10, 20, 30), Argb(0, 40, 50, 60)}));

  ICONINFO back{};
  ASSERT_TRUE(GetIconInfo(icon, &back));
  BITMAP record{};
  GetObject(back.hbmColor, sizeof record, &record);
  EXPECT_EQ(record.bmBitsPixel, 32);
  GetObject(back.hbmMask, sizeof record, &record);
  EXPECT_EQ(record.bmBitsPixel, 1);
  // The colour bitmap carries the alpha, so an icon made from it is the same.
  HICON copy = CreateIconIndirect(&back);
  std::vector<DWORD> copied;
  platform::gdi::IconPixels(copy, &w, &h, &copied);
  EXPECT_EQ(copied, pixels);
  // GetIconInfo hands out bitmaps that belong to the caller, so they are deleted here apart from
  // the icons.
  DeleteObject(back.hbmColor);
  DeleteObject(back.hbmMask);
  DestroyIcon(copy);
  DestroyIcon(icon);
}

TEST(Icons, RefusesEmptyAndHugeSizes) {
  DWORD pixel = 0;
  EXPECT_EQ(platform::gdi::CreateIconFromPixels(0, 1, &pixel), nullptr);
  // There is only one DWORD behind the pointer, so the size has to be refused before pixels are
  // read.
  EXPECT_EQ(platform::gdi::CreateIconFromPixels(1, 5000, &pixel), nullptr);
  ICONINFO none{TRUE, 0, 0, nullptr, nullptr};
  EXPECT_EQ(CreateIconIndirect(&none), nullptr);
}

}  // namespace
