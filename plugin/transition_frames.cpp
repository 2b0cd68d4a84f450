#include "plugin/transition_frames.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "graphics/pixel_blend.h"
#include "model/karvel_data.h"
#include "platform/gdi/gdi.h"
#include "plugin/animation_geometry.h"

namespace {

// Cube. A column with shrink s squeezes its face's column into A - 2s rows:
// the pixel at offset s + k (from the bottom) takes source offset
// k * A / (A - 2s). That source row depends on s alone, and s takes at most
// q + 1 values, so each output row first finds the source row of every
// shrink value and a pixel is then one lookup in that short table: the
// frame is written row by row, and rows are stored bottom-up, so one row up
// is w words forward.
//
// Per shrink value the source offset climbs by A / (A - 2s) rows per output
// row, between 1 and 2 since s <= A / 4: one row, plus one more when the
// remainder of k * 2s / (A - 2s), which grows by 2s, passes A - 2s.
struct CubeRowSteps {
  std::vector<std::uint32_t> offset;     // words from the bottom row
  std::vector<std::uint32_t> remainder;  // of k * 2s / (A - 2s)
  std::vector<std::uint32_t> twice;      // 2s
  std::vector<std::uint32_t> squeezed;   // A - 2s
};

// One output row up for the shrink values [0, count).
void StepRows(CubeRowSteps& r, unsigned count, std::uint32_t rowWords) {
  std::uint32_t* const offset = r.offset.data();
  std::uint32_t* const remainder = r.remainder.data();
  const std::uint32_t* const twice = r.twice.data();
  const std::uint32_t* const squeezed = r.squeezed.data();
  unsigned s = 0;
#if defined(__SSE2__)
  // Remainders stay below A, so the signed comparison is exact.
  const __m128i row = _mm_set1_epi32(static_cast<int>(rowWords));
  for (; s + 4 <= count; s += 4) {
    const auto at = [s](auto* p) { return reinterpret_cast<__m128i*>(p + s); };
    const auto from = [s](const auto* p) { return reinterpret_cast<const __m128i*>(p + s); };
    const __m128i grown =
        _mm_add_epi32(_mm_loadu_si128(from(remainder)), _mm_loadu_si128(from(twice)));
    const __m128i limit = _mm_loadu_si128(from(squeezed));
    const __m128i stays = _mm_cmpgt_epi32(limit, grown);
    _mm_storeu_si128(at(remainder), _mm_sub_epi32(grown, _mm_andnot_si128(stays, limit)));
    const __m128i climb = _mm_add_epi32(row, _mm_andnot_si128(stays, row));
    _mm_storeu_si128(at(offset), _mm_add_epi32(_mm_loadu_si128(from(offset)), climb));
  }
#endif
  for (; s < count; ++s) {
    const std::uint32_t grown = remainder[s] + twice[s];
    const std::uint32_t carry = 0u - static_cast<std::uint32_t>(grown >= squeezed[s]);
    remainder[s] = grown - (squeezed[s] & carry);
    offset[s] += rowWords + (rowWords & carry);
  }
}

// Output rows are done four at a time: they share each column's shrink and
// source column, so those are read once per four pixels.
constexpr unsigned kCubeRowsAtOnce = 4;

void CubeFrame(Surface& back, const Surface& leftFace, const Surface& rightFace, unsigned fold,
               unsigned top, unsigned area, DWORD fill) {
  const unsigned w = back.width;
  if (area == 0 || top + area > back.height || !back.HasPixels() || !leftFace.HasPixels() ||
      !rightFace.HasPixels() || leftFace.width != w || rightFace.width != w ||
      leftFace.height != back.height || rightFace.height != back.height ||
      static_cast<std::uint64_t>(w) * back.height > UINT32_MAX) {
    return;
  }
  // Progress never runs past the width; a fold beyond it would leave the
  // right face no columns to divide among.
  fold = std::min(fold, w);
  const CubeShrink shrink = CubeShrinkAt(fold, w, area);
  const unsigned shrinks = std::max(shrink.left, shrink.right) + 1;
  std::vector<std::uint32_t> shrinkOf(w);
  std::vector<std::uint32_t> sourceColumn(w);
  for (unsigned i = 0; i < fold; ++i) {
    shrinkOf[i] = shrink.left - i * shrink.left / fold;
    sourceColumn[i] = i * w / fold;
  }
  const unsigned faceWidth = w - fold;
  for (unsigned i = fold; i < w; ++i) {
    const unsigned j = i - fold;
    shrinkOf[i] = j * shrink.right / faceWidth;
    sourceColumn[i] = j * w / faceWidth;
  }
  // A row whose distance from the nearer end of the page area is t shows
  // fill in the columns whose shrink passes t. Shrinks fall towards the fold
  // on the left face and rise away from it on the right, so those columns
  // are [0, leftStart[t]) and [rightEnd[t], w).
  std::vector<unsigned> leftStart(shrinks);
  std::vector<unsigned> rightEnd(shrinks);
  for (unsigned t = shrinks, i = 0; t-- > 0;) {
    while (i < fold && shrinkOf[i] > t) ++i;
    leftStart[t] = i;
  }
  for (unsigned t = 0, i = fold; t < shrinks; ++t) {
    while (i < w && shrinkOf[i] <= t) ++i;
    rightEnd[t] = i;
  }
  CubeRowSteps steps{std::vector<std::uint32_t>(shrinks), std::vector<std::uint32_t>(shrinks),
                     std::vector<std::uint32_t>(shrinks), std::vector<std::uint32_t>(shrinks)};
  for (unsigned s = 0; s < shrinks; ++s) {
    steps.twice[s] = 2 * s;
    steps.squeezed[s] = area - 2 * s;
  }
  // The source offsets of the rows in hand, one table of shrinks per row.
  std::vector<std::uint32_t> offsets(static_cast<std::size_t>(kCubeRowsAtOnce) * shrinks);
  const DWORD* const left = leftFace.PixelRow(top + area - 1);
  const DWORD* const right = rightFace.PixelRow(top + area - 1);
  DWORD* const outBottom = back.PixelRow(top + area - 1);
  const std::uint32_t* const shrinkAt = shrinkOf.data();
  const std::uint32_t* const columnAt = sourceColumn.data();
  for (unsigned first = 0; first < area; first += kCubeRowsAtOnce) {
    const unsigned count = std::min(kCubeRowsAtOnce, area - first);
    unsigned starts[kCubeRowsAtOnce];
    unsigned ends[kCubeRowsAtOnce];
    unsigned allStart = 0;  // from here to the fold no row of the block has fill
    unsigned allEnd = w;    // and from the fold to here
    for (unsigned r = 0; r < count; ++r) {
      const unsigned o = first + r;
      const unsigned reach = std::min(std::min(o, area - 1 - o), shrinks - 1);
      // Shrink values up to the row's reach have been climbing since their
      // own row s; the one that starts here begins at the bottom.
      const unsigned climbing = std::min(reach + 1, o);
      StepRows(steps, climbing, w);
      if (climbing <= reach) {
        steps.offset[reach] = 0;
        steps.remainder[reach] = 0;
      }
      std::copy_n(steps.offset.begin(), reach + 1, offsets.begin() + r * shrinks);
      starts[r] = leftStart[reach];
      ends[r] = rightEnd[reach];
      allStart = std::max(allStart, starts[r]);
      allEnd = std::min(allEnd, ends[r]);
    }
    allEnd = std::max(allEnd, fold);
    // The columns where some row of the block shows fill, row by row.
    for (unsigned r = 0; r < count; ++r) {
      DWORD* const out = outBottom + static_cast<std::size_t>(first + r) * w;
      const std::uint32_t* const at = offsets.data() + r * shrinks;
      std::fill(out, out + starts[r], fill);
      for (unsigned i = starts[r]; i < allStart; ++i) out[i] = left[at[shrinkAt[i]] + columnAt[i]];
      for (unsigned i = allEnd; i < ends[r]; ++i) out[i] = right[at[shrinkAt[i]] + columnAt[i]];
      std::fill(out + ends[r], out + w, fill);
    }
    DWORD* const out = outBottom + static_cast<std::size_t>(first) * w;
    if (count == kCubeRowsAtOnce) {
      DWORD* const out1 = out + w;
      DWORD* const out2 = out1 + w;
      DWORD* const out3 = out2 + w;
      const std::uint32_t* const at0 = offsets.data();
      const std::uint32_t* const at1 = at0 + shrinks;
      const std::uint32_t* const at2 = at1 + shrinks;
      const std::uint32_t* const at3 = at2 + shrinks;
      const auto four = [&](const DWORD* face, unsigned from, unsigned to) {
        for (unsigned i = from; i < to; ++i) {
          const std::uint32_t s = shrinkAt[i];
          const std::uint32_t c = columnAt[i];
          out[i] = face[at0[s] + c];
          out1[i] = face[at1[s] + c];
          out2[i] = face[at2[s] + c];
          out3[i] = face[at3[s] + c];
        }
      };
      four(left, allStart, fold);
      four(right, fold, allEnd);
    } else {
      for (unsigned r = 0; r < count; ++r) {
        DWORD* const row = out + static_cast<std::size_t>(r) * w;
        const std::uint32_t* const at = offsets.data() + r * shrinks;
        for (unsigned i = allStart; i < fold; ++i) row[i] = left[at[shrinkAt[i]] + columnAt[i]];
        for (unsigned i = fold; i < allEnd; ++i) row[i] = right[at[shrinkAt[i]] + columnAt[i]];
      }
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
          // A mirrored block starts at its own column: 2x - 1 down to x.
          StretchBlt(back.dc, 2 * x - 1, 0, -x, h, oldImage.dc, 0, 0, x, h, SRCCOPY);
        } else {
          StretchBlt(back.dc, w - x - 1, 0, -x, h, oldImage.dc, w - x, 0, x, h, SRCCOPY);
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
