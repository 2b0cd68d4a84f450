#include "plugin/transition_frames.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/pixel_blend.h"
#include "model/karvel_data.h"
#include "platform/gdi/gdi.h"
#include "plugin/animation_geometry.h"

namespace {

// Row by row, so the writes are contiguous. A column with shrink s
// squeezes its face's column into A - 2s rows, the pixel at offset s + k
// (from the bottom) taking source offset k * A / (A - 2s). That source row
// depends on s alone, and s takes at most q + 1 values, so it is stepped
// forward per value of s instead of divided out per pixel.
void CubeFrame(Surface& back, const Surface& leftFace, const Surface& rightFace, unsigned fold,
               unsigned top, unsigned area, DWORD fill) {
  const unsigned w = back.width;
  if (area == 0 || top + area > back.height || !back.HasPixels() || !leftFace.HasPixels() ||
      !rightFace.HasPixels() || leftFace.width != w || rightFace.width != w ||
      leftFace.height != back.height || rightFace.height != back.height) {
    return;
  }
  const CubeShrink shrink = CubeShrinkAt(fold, w, area);
  const unsigned bottomRow = top + area - 1;
  std::vector<unsigned> shrinkOf(w);
  std::vector<unsigned> sourceColumn(w);
  for (unsigned i = 0; i < fold; ++i) {
    shrinkOf[i] = shrink.left - i * shrink.left / fold;
    sourceColumn[i] = i * w / fold;
  }
  for (unsigned i = fold; i < w; ++i) {
    const unsigned j = i - fold;
    const unsigned faceWidth = w - fold;
    shrinkOf[i] = j * shrink.right / faceWidth;
    sourceColumn[i] = j * w / faceWidth;
  }
  const unsigned maxShrink = std::max(shrink.left, shrink.right);
  const unsigned shrinks = maxShrink + 1;
  // For every row and shrink value: the memory offset of the source row
  // above the page area's bottom row (one picture row up is w words forward
  // in the bottom-up memory), row by row so one row's lookups sit together.
  // One row up the squeezed column is A / (A - 2s) source rows, between 1
  // and 2 since s <= A / 4: one row, plus one more when the remainder (which
  // grows by 2s) passes A - 2s.
  std::vector<std::uint32_t> sourceRow(static_cast<std::size_t>(shrinks) * area, 0);
  for (unsigned s = 0; s < shrinks && 2 * s < area; ++s) {
    const unsigned squeezed = area - 2 * s;
    std::uint32_t offset = 0;
    unsigned remainder = 0;
    for (unsigned o = s; o < area - s; ++o) {
      sourceRow[static_cast<std::size_t>(o) * shrinks + s] = offset;
      remainder += 2 * s;
      offset += w;
      if (remainder >= squeezed) {
        remainder -= squeezed;
        offset += w;
      }
    }
  }
  const DWORD* const leftBottom = leftFace.PixelRow(bottomRow);
  const DWORD* const rightBottom = rightFace.PixelRow(bottomRow);
  for (unsigned o = 0; o < area; ++o) {
    DWORD* const out = back.PixelRow(bottomRow - o);
    const std::uint32_t* const rows = sourceRow.data() + static_cast<std::size_t>(o) * shrinks;
    // Within a face a column shows fill exactly when its shrink passes the
    // row's distance from the nearer end of the page area.
    const unsigned reach = std::min(o, area - 1 - o);
    for (unsigned i = 0; i < fold; ++i) {
      const unsigned s = shrinkOf[i];
      out[i] = s > reach ? fill : leftBottom[rows[s] + sourceColumn[i]];
    }
    for (unsigned i = fold; i < w; ++i) {
      const unsigned s = shrinkOf[i];
      out[i] = s > reach ? fill : rightBottom[rows[s] + sourceColumn[i]];
    }
  }
}

// The mirrored stretch-copy of Turn done on the pixels (a 1:1 mirror needs
// no sampling): old columns [0, v) into [v, 2v) reversed from the left, or
// old columns [W - v, W) into [W - 2v, W - v) reversed from the right. Only
// columns inside the surface are written. False when either image has no
// pixels, so the caller falls back to the drawing call.
bool MirrorStrip(Surface& back, const Surface& oldImage, int v, bool fromLeft) {
  if (!back.HasPixels() || !oldImage.HasPixels() || back.width != oldImage.width ||
      back.height != oldImage.height || v <= 0) {
    return v <= 0 && back.HasPixels() && oldImage.HasPixels();
  }
  const int w = static_cast<int>(back.width);
  for (UINT row = 0; row < back.height; ++row) {
    DWORD* const out = back.PixelRow(row);
    const DWORD* const in = oldImage.PixelRow(row);
    if (fromLeft) {
      // Destination column 2v - 1 - c takes source column c.
      for (int c = std::max(0, 2 * v - w); c < v; ++c) out[2 * v - 1 - c] = in[c];
    } else {
      // Destination column W - v - 1 - k takes source column W - v + k.
      for (int k = 0; k < v && w - v - 1 - k >= 0; ++k) out[w - v - 1 - k] = in[w - v + k];
    }
  }
  return true;
}

// Blend's frame row by row, each row copied and blended while it is in the
// cache: the same pixels as copying the old image whole and blending the
// new one into the margins' rectangle. False when an image has no pixels.
bool BlendRows(Surface& back, const Surface& oldImage, const Surface& newImage, BYTE alpha,
               const TransitionGeometry& g) {
  if (!back.HasPixels() || !oldImage.HasPixels() || !newImage.HasPixels() ||
      oldImage.width != back.width || newImage.width != back.width ||
      oldImage.height != back.height || newImage.height != back.height || g.hMargin < 0 ||
      g.vMargin < 0) {
    return false;
  }
  const UINT w = back.width;
  const UINT left = std::min<UINT>(static_cast<UINT>(g.hMargin), w);
  const UINT right =
      w > left + static_cast<UINT>(g.hMargin) ? w - static_cast<UINT>(g.hMargin) : left;
  const UINT top = static_cast<UINT>(g.vMargin);
  const UINT bottom = back.height > top + static_cast<UINT>(g.vMargin)
                          ? back.height - static_cast<UINT>(g.vMargin)
                          : top;
  for (UINT row = 0; row < back.height; ++row) {
    DWORD* const out = back.PixelRow(row);
    std::memcpy(out, oldImage.PixelRow(row), w * sizeof(DWORD));
    if (row < top || row >= bottom || alpha == 0) continue;
    if (alpha == 255) {
      std::memcpy(out + left, newImage.PixelRow(row) + left, (right - left) * sizeof(DWORD));
    } else {
      BlendRow(out + left, newImage.PixelRow(row) + left, right - left, alpha);
    }
  }
  return true;
}

}  // namespace

unsigned TransitionMaximum(int kind, const Surface& back) {
  switch (kind) {
    case kAnimationBlend:
      return 255;
    case kAnimationStripes:
      return StripesFor(back.width).width;
    default:
      return back.width;
  }
}

void PrepareTransition(int kind, Surface& back, const Surface& oldImage) {
  if (kind == kAnimationTurn || kind == kAnimationStripes) {
    BitBlt(back.dc, 0, 0, static_cast<int>(back.width), static_cast<int>(back.height), oldImage.dc,
           0, 0, SRCCOPY);
  }
}

RECT PresentedArea(int kind, const TransitionGeometry& g) {
  if (kind == kAnimationBlend) {
    return RECT{g.hMargin, g.vMargin, g.width - 2 * g.hMargin, g.height - 2 * g.vMargin};
  }
  return RECT{g.hMargin, g.contentTop, g.width - 2 * g.hMargin, g.area};
}

void DrawTransitionFrame(int kind, Surface& back, const Surface& oldImage, const Surface& newImage,
                         unsigned v, bool fromLeft, const TransitionGeometry& g) {
  const int w = g.width;
  const int h = g.height;
  const int x = static_cast<int>(v);
  switch (kind) {
    case kAnimationBlend:
      if (!BlendRows(back, oldImage, newImage, static_cast<BYTE>(v), g)) {
        BitBlt(back.dc, 0, 0, w, h, oldImage.dc, 0, 0, SRCCOPY);
        newImage.BlendInto(back, static_cast<BYTE>(v), g.hMargin, g.vMargin, w - 2 * g.hMargin,
                           h - 2 * g.vMargin);
      }
      break;
    case kAnimationSlide:
      if (fromLeft) {
        BitBlt(back.dc, x, 0, w - x, h, oldImage.dc, 0, 0, SRCCOPY);
        BitBlt(back.dc, 0, 0, x, h, newImage.dc, w - x, 0, SRCCOPY);
      } else {
        BitBlt(back.dc, 0, 0, w - x, h, oldImage.dc, x, 0, SRCCOPY);
        BitBlt(back.dc, w - x, 0, x, h, newImage.dc, 0, 0, SRCCOPY);
      }
      break;
    case kAnimationTurn:
      // The old page's edge strip folds over, mirrored, as the new one shows.
      if (!MirrorStrip(back, oldImage, x, fromLeft)) {
        if (fromLeft) {
          StretchBlt(back.dc, 2 * x, 0, -x, h, oldImage.dc, 0, 0, x, h, SRCCOPY);
        } else {
          StretchBlt(back.dc, w - x, 0, -x, h, oldImage.dc, w - x, 0, x, h, SRCCOPY);
        }
      }
      if (fromLeft) {
        BitBlt(back.dc, 0, 0, x, h, newImage.dc, 0, 0, SRCCOPY);
      } else {
        BitBlt(back.dc, w - x, 0, x, h, newImage.dc, w - x, 0, SRCCOPY);
      }
      break;
    case kAnimationStripes: {
      const StripeLayout stripes = StripesFor(back.width);
      const int s = static_cast<int>(stripes.width);
      for (unsigned k = 0; k < stripes.count; ++k) {
        const int left = static_cast<int>(k) * s + (fromLeft ? 0 : s - x);
        BitBlt(back.dc, left, 0, x, h, newImage.dc, left, 0, SRCCOPY);
      }
      break;
    }
    case kAnimationCube: {
      const unsigned fold = fromLeft ? v : static_cast<unsigned>(w) - v;
      CubeFrame(back, fromLeft ? newImage : oldImage, fromLeft ? oldImage : newImage, fold,
                static_cast<unsigned>(g.contentTop), g.area > 0 ? static_cast<unsigned>(g.area) : 0,
                g.cubeFill);
      break;
    }
    default:
      break;
  }
}
