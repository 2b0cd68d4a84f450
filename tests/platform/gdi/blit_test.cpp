// Bitmaps and block transfers: the pixel layout, clipping, overlap, mirroring.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/canvas.h"

namespace {

using gdi_test::Canvas;

// A distinct colour per position.
COLORREF Code(int x, int y) { return RGB(static_cast<BYTE>(10 + x), static_cast<BYTE>(20 + y), 7); }

void Paint(Canvas& c) {
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) c.Set(x, y, Code(x, y));
  }
}

TEST(Bitmaps, DibSectionIsBottomUpBlueGreenRed) {
  Canvas canvas(3, 2);
  SetPixel(canvas.Dc(), 0, 0, RGB(1, 2, 3));  // top-left of the picture
  const auto* bytes = reinterpret_cast<const BYTE*>(canvas.Bits());
  // The top row is the second row in memory.
  const BYTE* top_left = bytes + 3 * 4;
  EXPECT_EQ(top_left[0], 3);  // blue
  EXPECT_EQ(top_left[1], 2);  // green
  EXPECT_EQ(top_left[2], 1);  // red
  EXPECT_EQ(top_left[3], 0);
  BITMAP info{};
  ASSERT_EQ(GetObject(canvas.Bitmap(), sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmHeight, 2);
  EXPECT_EQ(info.bmBitsPixel, 32);
  EXPECT_EQ(info.bmWidthBytes, 12);
  EXPECT_EQ(info.bmBits, canvas.Bits());
}

TEST(Bitmaps, CompatibleBitmapIsDrawableWithoutPixelAccess) {
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 5, 4);
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  GetObject(bitmap, sizeof info, &info);
  EXPECT_EQ(info.bmBits, nullptr);
  EXPECT_EQ(info.bmWidth, 5);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  SetPixel(dc, 4, 3, RGB(9, 8, 7));
  Canvas out(5, 4);
  BitBlt(out.Dc(), 0, 0, 5, 4, dc, 0, 0, SRCCOPY);
  EXPECT_EQ(out.At(4, 3), RGB(9, 8, 7));
  EXPECT_EQ(out.At(0, 0), RGB(0, 0, 0));  // starts black
  SelectObject(dc, old);
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Bitmaps, UnsupportedFormatsAndSizesFail) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 4;
  info.bmiHeader.biHeight = 4;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = &info;
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biWidth = 1 << 20;
  info.bmiHeader.biHeight = 1 << 20;
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  info.bmiHeader.biWidth = -3;
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

TEST(BitBlt, ClipsToBothBitmaps) {
  Canvas source(4, 4);
  Paint(source);
  Canvas dest(10, 10, RGB(0, 0, 0));
  // Two columns fit at the right edge; the row above the top is cut.
  ASSERT_TRUE(BitBlt(dest.Dc(), 8, -1, 4, 4, source.Dc(), 0, 0, SRCCOPY));
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      COLORREF expected = (x >= 8 && y <= 2) ? Code(x - 8, y + 1) : RGB(0, 0, 0);
      ASSERT_EQ(dest.At(x, y), expected) << x << "," << y;
    }
  }
  // A source rectangle partly outside the source leaves those pixels alone.
  dest.Fill(RGB(0, 0, 0));
  BitBlt(dest.Dc(), 0, 0, 4, 4, source.Dc(), 2, 2, SRCCOPY);
  EXPECT_EQ(dest.At(0, 0), Code(2, 2));
  EXPECT_EQ(dest.At(1, 1), Code(3, 3));
  EXPECT_EQ(dest.At(2, 0), RGB(0, 0, 0));
  EXPECT_EQ(dest.At(0, 2), RGB(0, 0, 0));
}

// Full-width copies between bitmaps stored the same way up move their rows
// as one block; every case must land the rows a row-by-row copy does, with
// the block cut by either bitmap's height and by the clip, and with a
// source stored top-down (which goes row by row).
TEST(BitBlt, WholeRowsLandWhereEachRowWould) {
  struct Case {
    const char* what;
    int y, height, sourceY;
    int clipTop, clipBottom;  // no clip when equal
    bool topDownSource;
  };
  const Case cases[] = {
      {"whole picture", 0, 6, 0, 0, 0, false},
      {"shifted down, cut at the bottom", 3, 6, 0, 0, 0, false},
      {"shifted up, cut at the top", -2, 6, 0, 0, 0, false},
      {"rows from inside the source", 1, 3, 2, 0, 0, false},
      {"past the source's end", 0, 6, 4, 0, 0, false},
      {"clipped rows", 0, 6, 0, 2, 4, false},
      {"top-down source", 1, 4, 1, 0, 0, true},
  };
  constexpr int kWidth = 5, kRows = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas dest(kWidth, kRows, RGB(0, 0, 0));
    Canvas bottomUp(kWidth, kRows);
    Paint(bottomUp);
    HBITMAP topDown = CreateCompatibleBitmap(nullptr, kWidth, kRows);
    HDC topDownDc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(topDownDc, topDown);
    for (int y = 0; y < kRows; ++y) {
      for (int x = 0; x < kWidth; ++x) SetPixel(topDownDc, x, y, Code(x, y));
    }
    if (c.clipTop != c.clipBottom) IntersectClipRect(dest.Dc(), 0, c.clipTop, kWidth, c.clipBottom);
    ASSERT_TRUE(BitBlt(dest.Dc(), 0, c.y, kWidth, c.height,
                       c.topDownSource ? topDownDc : bottomUp.Dc(), 0, c.sourceY, SRCCOPY));
    for (int y = 0; y < kRows; ++y) {
      const int from = y - c.y + c.sourceY;
      const bool inBlock = y >= c.y && y < c.y + c.height && from >= 0 && from < kRows;
      const bool inClip = c.clipTop == c.clipBottom || (y >= c.clipTop && y < c.clipBottom);
      for (int x = 0; x < kWidth; ++x) {
        ASSERT_EQ(dest.At(x, y), inBlock && inClip ? Code(x, from) : RGB(0, 0, 0)) << x << "," << y;
      }
    }
    SelectObject(topDownDc, old);
    DeleteDC(topDownDc);
    DeleteObject(topDown);
  }
}

TEST(BitBlt, OverlappingCopyWithinOneContext) {
  struct Case {
    int dx, dy;
  };
  for (Case c : {Case{1, 0}, Case{-1, 0}, Case{0, 2}, Case{0, -2}, Case{2, 1}}) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    Canvas canvas(8, 8);
    Paint(canvas);
    ASSERT_TRUE(BitBlt(canvas.Dc(), 2 + c.dx, 2 + c.dy, 4, 4, canvas.Dc(), 2, 2, SRCCOPY));
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        ASSERT_EQ(canvas.At(2 + c.dx + x, 2 + c.dy + y), Code(2 + x, 2 + y)) << x << "," << y;
      }
    }
  }
}

TEST(StretchBlt, NegativeWidthMirrorsFromTheGivenColumn) {
  // Columns [0, 3) of the source land mirrored in [x - 2, x]: the device
  // writes column x itself and stops short of x + width. The cases at the
  // edges leave the columns outside the bitmap out.
  for (int x : {6, 5, 1, 9}) {
    SCOPED_TRACE(x);
    Canvas source(6, 2);
    Paint(source);
    Canvas dest(8, 2, RGB(0, 0, 0));
    ASSERT_TRUE(StretchBlt(dest.Dc(), x, 0, -3, 2, source.Dc(), 0, 0, 3, 2, SRCCOPY));
    for (int y = 0; y < 2; ++y) {
      for (int column = 0; column < 8; ++column) {
        const int c = x - column;  // the source column that lands here
        EXPECT_EQ(dest.At(column, y), c >= 0 && c < 3 ? Code(c, y) : RGB(0, 0, 0)) << column;
      }
    }
  }
}

TEST(StretchBlt, NegativeHeightMirrorsFromTheGivenRow) {
  Canvas source(2, 6);
  Paint(source);
  Canvas dest(2, 8, RGB(0, 0, 0));
  ASSERT_TRUE(StretchBlt(dest.Dc(), 0, 5, 2, -3, source.Dc(), 0, 0, 2, 3, SRCCOPY));
  for (int row = 0; row < 8; ++row) {
    const int r = 5 - row;
    EXPECT_EQ(dest.At(1, row), r >= 0 && r < 3 ? Code(1, r) : RGB(0, 0, 0)) << row;
  }
}

TEST(StretchBlt, ScalesByNearestNeighbour) {
  Canvas source(3, 1);
  Paint(source);
  Canvas dest(6, 2, RGB(0, 0, 0));
  ASSERT_TRUE(StretchBlt(dest.Dc(), 0, 0, 6, 2, source.Dc(), 0, 0, 3, 1, SRCCOPY));
  // Step j takes source step (2j + 1) * 3 / 12: 0 0 1 1 2 2.
  const int expected[] = {0, 0, 1, 1, 2, 2};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(dest.At(x, y), Code(expected[x], 0)) << x;
  }
  // Halving takes steps (2j + 1) * 6 / 6 = 1, 3, 5 of six.
  Canvas wide(6, 1);
  Paint(wide);
  Canvas half(3, 1);
  StretchBlt(half.Dc(), 0, 0, 3, 1, wide.Dc(), 0, 0, 6, 1, SRCCOPY);
  EXPECT_EQ(half.At(0, 0), Code(1, 0));
  EXPECT_EQ(half.At(2, 0), Code(5, 0));
}

TEST(PatBlt, FillsAndInverts) {
  Canvas canvas(4, 4, RGB(10, 20, 30));
  PatBlt(canvas.Dc(), 0, 0, 2, 2, DSTINVERT);
  EXPECT_EQ(canvas.At(1, 1), RGB(245, 235, 225));
  EXPECT_EQ(canvas.At(2, 2), RGB(10, 20, 30));
  PatBlt(canvas.Dc(), 4, 4, -2, -2, BLACKNESS);
  EXPECT_EQ(canvas.At(2, 2), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(3, 3), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(1, 2), RGB(10, 20, 30));
}

}  // namespace
