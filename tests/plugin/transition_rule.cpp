/*
 * Computes the expected colour of a single pixel from the two still pages, and judges whole frames
 * by it. Expected picks the source pixel for each kind; ShowsValue runs it over the presented
 * rectangle and stops at the first mismatch, while Between compares the frame with the two pages
 * directly. Both start at FirstPresentedRow, so Blend is also checked above the content. No state
 * is kept between calls; the last two functions supply test input, a wallpaper and a configuration
 * text.
 */
#include "tests/plugin/transition_rule.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace transition_rule {

unsigned Maximum(Kind kind, const Geometry& g) {
  const unsigned w = static_cast<unsigned>(g.width);
  if (kind == kBlend) return 255;
  if (kind != kStripes) return w;
  return w / 16 != 0 ? w / 16 : w;  // too narrow for 16 stripes: one stripe
}

DWORD Expected(Kind kind, unsigned v, bool fromLeft, const Image& oldImage, const Image& newImage,
               const Geometry& g, int x, int y) {
  const unsigned w = static_cast<unsigned>(g.width);
  const unsigned c = static_cast<unsigned>(x);
  switch (kind) {
    case kBlend: {
      // The shift below divides by 256, so 255 would stop short of the new page: from 0 to 255 it
      // gives 65025 >> 8 = 254.
      if (v == 255) return newImage.At(x, y);
      const DWORD d = oldImage.At(x, y);
      const DWORD s = newImage.At(x, y);
      DWORD out = 0;
      for (int shift : {0, 8, 16}) {
        const int dc = static_cast<int>((d >> shift) & 0xFF);
        const int sc = static_cast<int>((s >> shift) & 0xFF);
        out |= static_cast<DWORD>(dc + (((sc - dc) * static_cast<int>(v)) >> 8)) << shift;
      }
      return out;
    }
    case kSlide:
      if (fromLeft) {
        // Both pages move together: at w = 240 and v = 60, column 0 shows new column 180 and
        // column 60 shows old column 0.
        return c < v ? newImage.At(static_cast<int>(w - v + c), y)
                     : oldImage.At(static_cast<int>(c - v), y);
      }
      return c < w - v ? oldImage.At(static_cast<int>(c + v), y)
                       : newImage.At(static_cast<int>(c - (w - v)), y);
    case kTurn:
      if (fromLeft) {
        if (c < v) return newImage.At(x, y);
        // The old page is folded back over itself: at v = 60, column 60 shows old column 59 and
        // column 119 shows old column 0.
        if (c < 2 * v) return oldImage.At(static_cast<int>(2 * v - 1 - c), y);
      } else {
        if (c >= w - v) return newImage.At(x, y);
        // Written as a sum because w - 2 * v would wrap below zero once v passes half the width.
        if (c + 2 * v >= w) return oldImage.At(static_cast<int>(2 * w - 2 * v - 1 - c), y);
      }
      return oldImage.At(x, y);
    case kStripes: {
      const unsigned s = Maximum(kStripes, g);
      const unsigned n = w / s;
      // Columns left over by the division stay old even at the maximum: width 250 gives 16 stripes
      // of 15, leaving 240 to 249.
      if (c >= n * s) return oldImage.At(x, y);
      const unsigned offset = c % s;
      const bool grown = fromLeft ? offset < v : offset >= s - v;
      return grown ? newImage.At(x, y) : oldImage.At(x, y);
    }
    case kCube: {
      const unsigned a = static_cast<unsigned>(g.area);
      // The edge between the two faces stands at column p, whichever side the new page enters
      // from.
      const unsigned p = fromLeft ? v : w - v;
      const float pi = std::bit_cast<float>(std::uint32_t{0x40490FD0});
      const double q = a / 4;
      const float twoW = 2.0f * static_cast<float>(w);
      const unsigned d1 = static_cast<unsigned>(q * std::cos(static_cast<float>(p) * pi / twoW));
      const unsigned d2 =
          static_cast<unsigned>(q * std::cos(static_cast<float>(w - p) * pi / twoW));
      const bool left = c < p;
      // Rows lost at top and bottom, none at the edge and most at the outer side. With w = 240, a
      // = 86 and p = 120, d1 is 14, so column 60 loses 7 and shows face column 120. Each division
      // runs only on its own side of p, so neither divisor is zero.
      const unsigned shrink = left ? d1 - c * d1 / p : (c - p) * d2 / (w - p);
      const unsigned column = left ? c * w / p : (c - p) * w / (w - p);
      const Image& face = left == fromLeft ? newImage : oldImage;
      const unsigned bottom = static_cast<unsigned>(g.contentTop) + a - 1;
      const unsigned o = bottom - static_cast<unsigned>(y);  // counted from the bottom
      if (o < shrink || o >= a - shrink) return kCubeFill;
      // Stretches the remaining rows over the full face; shrink is at most a quarter of a, so the
      // divisor stays positive.
      const unsigned source = (o - shrink) * a / (a - 2 * shrink);
      return face.At(static_cast<int>(column), static_cast<int>(bottom - source));
    }
  }
  return 0;
}

int FirstPresentedRow(Kind kind, const Geometry& g) {
  return kind == kBlend ? g.vMargin : g.contentTop;
}

bool Presented(Kind kind, const Geometry& g, int x, int y) {
  return x >= g.hMargin && x < g.width - g.hMargin && y >= FirstPresentedRow(kind, g) &&
         y < g.contentTop + g.area;
}

bool ShowsValue(Kind kind, unsigned v, bool fromLeft, const Image& frame, const Image& oldImage,
                const Image& newImage, const Geometry& g) {
  for (int y = FirstPresentedRow(kind, g); y < g.contentTop + g.area; ++y) {
    for (int x = g.hMargin; x < g.width - g.hMargin; ++x) {
      if (frame.At(x, y) != Expected(kind, v, fromLeft, oldImage, newImage, g, x, y)) return false;
    }
  }
  return true;
}

// Needs one pixel unlike the old page and one unlike the new; it does not check that the frame
// follows the rule.
bool Between(Kind kind, const Image& frame, const Image& oldImage, const Image& newImage,
             const Geometry& g) {
  bool likeOld = true, likeNew = true;
  for (int y = FirstPresentedRow(kind, g); y < g.contentTop + g.area; ++y) {
    for (int x = g.hMargin; x < g.width - g.hMargin; ++x) {
      likeOld = likeOld && frame.At(x, y) == oldImage.At(x, y);
      likeNew = likeNew && frame.At(x, y) == newImage.At(x, y);
    }
  }
  return !likeOld && !likeNew;
}

bool SameImage(const Image& a, const Image& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Red repeats after 256 columns, so blue counts those blocks; green repeats after 128 rows.
COLORREF WallpaperPattern(int x, int y) {
  return RGB(static_cast<BYTE>(x), static_cast<BYTE>(40 + 2 * y), static_cast<BYTE>(128 + x / 256));
}

// `pageKeys` and `settings` are pasted in as they are, so non-empty `pageKeys` must end with a
// line break, or the next section header joins its last line.
std::string TwoPages(int open, const char* kind, const std::string& settings,
                     const std::string& pageKeys) {
  const auto page = [&](int index) {
    return std::string("[IconField]\r\n[Page]\r\n") + (open == index ? "Active=yes\r\n" : "") +
           pageKeys;
  };
  return page(0) +
         "[Separator]\r\n[Separator]\r\n[Separator]\r\n[TextButton]\r\nText=Old page button\r\n"
         "Command=a\r\n[Separator]\r\n[Separator]\r\n[Separator]\r\n[Separator]\r\n" +
         page(1) +
         "[TextButton]\r\nText=New\r\nCommand=b\r\n[TextButton]\r\nText=Another new one\r\n"
         "Command=c\r\n[Settings]\r\nAnimationDuration=200\r\nAcceleration=Zero\r\n"
         "CubeBackgroundColor=10E020\r\nClickAnimation=" +
         kind + "\r\n" + settings;
}

}  // namespace transition_rule
