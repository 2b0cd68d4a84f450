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

// Cube: the rule. The fold splits the page area into the left face [0, fold)
// and the right face [fold, w); each face is squeezed into the columns it
// gets. Column i of a face takes source column j * w / (face width) (j its
// column within the face) and a shrink s: shrink.left falling to 0 towards
// the fold on the left face, rising from 0 to shrink.right away from it on
// the right. Such a column shows fill in its s rows at either end of the
// page area and squeezes its source column into the A - 2s rows between:
// the pixel at offset s + k (from the bottom) takes source offset
// k * A / (A - 2s).
struct CubeColumns {
  std::vector<std::uint32_t> shrinkOf;      // per column
  std::vector<std::uint32_t> sourceColumn;  // per column
  // A row whose distance from the nearer end of the page area is t shows
  // fill in the columns whose shrink passes t. Shrinks fall towards the fold
  // on the left face and rise away from it on the right, so those columns
  // are [0, leftStart[t]) and [rightEnd[t], w).
  std::vector<unsigned> leftStart;  // per distance
  std::vector<unsigned> rightEnd;   // per distance
};

CubeColumns CubeColumnsAt(const CubeShrink& shrink, unsigned fold, unsigned w, unsigned shrinks) {
  CubeColumns c{std::vector<std::uint32_t>(w), std::vector<std::uint32_t>(w),
                std::vector<unsigned>(shrinks), std::vector<unsigned>(shrinks)};
  for (unsigned i = 0; i < fold; ++i) {
    c.shrinkOf[i] = shrink.left - i * shrink.left / fold;
    c.sourceColumn[i] = i * w / fold;
  }
  const unsigned faceWidth = w - fold;
  for (unsigned i = fold; i < w; ++i) {
    const unsigned j = i - fold;
    c.shrinkOf[i] = j * shrink.right / faceWidth;
    c.sourceColumn[i] = j * w / faceWidth;
  }
  for (unsigned t = shrinks, i = 0; t-- > 0;) {
    while (i < fold && c.shrinkOf[i] > t) ++i;
    c.leftStart[t] = i;
  }
  for (unsigned t = 0, i = fold; t < shrinks; ++t) {
    while (i < w && c.shrinkOf[i] <= t) ++i;
    c.rightEnd[t] = i;
  }
  return c;
}

// Cube: the stepping. The source row depends on s alone, and s takes at
// most q + 1 values, so each output row first finds the source row of every
// shrink value and a pixel is then one lookup in that short table: the frame
// is written row by row, and rows are stored bottom-up, so one row up is w
// words forward.
//
// Per shrink value the source offset climbs by A / (A - 2s) rows per output
// row, between 1 and 2 since s <= A / 4: one row, plus one more when the
// remainder of k * 2s / (A - 2s), which grows by 2s, passes A - 2s.
struct CubeRowSteps {
  std::vector<std::uint32_t> offset;     // words from the faces' first row in memory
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

// The shrink values up to `reach` as they stand at output offset o (counted
// from the bottom of the page area): k = o - s rows into the squeezed part,
// whose source lies k + k * 2s / (A - 2s) rows up. `base` moves the offsets
// from the page area's bottom row to the first row the faces hold in memory
// (the arithmetic is modulo 2^32: only offsets of rows the faces hold are
// ever read).
void StartRows(CubeRowSteps& r, unsigned reach, unsigned o, std::uint32_t base,
               std::uint32_t rowWords) {
  for (unsigned s = 0; s <= reach; ++s) {
    const std::uint32_t k = o - s;
    const std::uint32_t below =
        static_cast<std::uint32_t>(std::uint64_t{k} * r.twice[s] / r.squeezed[s]);
    r.remainder[s] = static_cast<std::uint32_t>(std::uint64_t{k} * r.twice[s] % r.squeezed[s]);
    r.offset[s] = (k + below + base) * rowWords;
  }
}

// Output rows are done four at a time: they share each column's shrink and
// source column, so those are read once per four pixels.
constexpr unsigned kCubeRowsAtOnce = 4;

// What the rows of a block read: both faces from the first row they hold in
// memory, each column's shrink and source column.
struct CubeSource {
  const DWORD* left;
  const DWORD* right;
  const std::uint32_t* shrinkAt;
  const std::uint32_t* columnAt;
  unsigned fold;
  unsigned w;
  unsigned shrinks;
};

// The face columns that no row of the block fills: [from, fold) of the left
// face and [fold, to) of the right, for `count` rows from `out` up; each row's
// source offsets by shrink lie `shrinks` apart in `offsets`.
void CopyFaceColumns(const CubeSource& source, DWORD* const out, const std::uint32_t* const offsets,
                     unsigned count, unsigned from, unsigned to) {
  const DWORD* const left = source.left;
  const DWORD* const right = source.right;
  const std::uint32_t* const shrinkAt = source.shrinkAt;
  const std::uint32_t* const columnAt = source.columnAt;
  const unsigned fold = source.fold;
  const unsigned w = source.w;
  const unsigned shrinks = source.shrinks;
  if (count == kCubeRowsAtOnce) {
    DWORD* const out1 = out + w;
    DWORD* const out2 = out1 + w;
    DWORD* const out3 = out2 + w;
    const std::uint32_t* const at0 = offsets;
    const std::uint32_t* const at1 = at0 + shrinks;
    const std::uint32_t* const at2 = at1 + shrinks;
    const std::uint32_t* const at3 = at2 + shrinks;
    const auto four = [&](const DWORD* face, unsigned begin, unsigned end) {
      for (unsigned i = begin; i < end; ++i) {
        const std::uint32_t s = shrinkAt[i];
        const std::uint32_t c = columnAt[i];
        out[i] = face[at0[s] + c];
        out1[i] = face[at1[s] + c];
        out2[i] = face[at2[s] + c];
        out3[i] = face[at3[s] + c];
      }
    };
    four(left, from, fold);
    four(right, fold, to);
    return;
  }
  for (unsigned r = 0; r < count; ++r) {
    DWORD* const row = out + static_cast<std::size_t>(r) * w;
    const std::uint32_t* const at = offsets + r * shrinks;
    for (unsigned i = from; i < fold; ++i) row[i] = left[at[shrinkAt[i]] + columnAt[i]];
    for (unsigned i = fold; i < to; ++i) row[i] = right[at[shrinkAt[i]] + columnAt[i]];
  }
}

void CubeFrame(Surface& back, const Surface& leftFace, const Surface& rightFace, unsigned fold,
               unsigned top, unsigned area, DWORD fill) {
  const unsigned w = back.Width();
  // Only the page area's rows that the back buffer holds are composed.
  const unsigned firstRow = std::max(top, back.Top());
  const unsigned endRow = std::min<std::uint64_t>(std::uint64_t{top} + area, back.Bottom());
  if (area == 0 || firstRow >= endRow || !back.HasPixels() || !leftFace.HasPixels() ||
      !rightFace.HasPixels() || leftFace.Width() != w || rightFace.Width() != w ||
      leftFace.Top() != rightFace.Top() || leftFace.Height() != rightFace.Height() ||
      static_cast<std::uint64_t>(w) * leftFace.Height() > UINT32_MAX) {
    return;
  }
  // Offsets from the page area's bottom: [low, high] are composed.
  const unsigned low = top + area - endRow;
  const unsigned high = top + area - 1 - firstRow;
  // Progress never runs past the width; a fold beyond it would leave the
  // right face no columns to divide among.
  fold = std::min(fold, w);
  const CubeShrink shrink = CubeShrinkAt(fold, w, area);
  const unsigned shrinks = std::max(shrink.left, shrink.right) + 1;
  const CubeColumns columns = CubeColumnsAt(shrink, fold, w, shrinks);
  // The faces' rows as offsets from the page area's bottom.
  const std::int64_t pageBottom = std::int64_t{top} + area - 1;
  const CubeSources read = CubeSourcesOf(low, high, shrinks, area);
  if (read.low <= read.high && (read.low < pageBottom - (leftFace.Bottom() - 1) ||
                                read.high > pageBottom - leftFace.Top())) {
    return;
  }
  const auto base = static_cast<std::uint32_t>(std::int64_t{leftFace.Bottom()} - top - area);
  CubeRowSteps steps{std::vector<std::uint32_t>(shrinks), std::vector<std::uint32_t>(shrinks),
                     std::vector<std::uint32_t>(shrinks), std::vector<std::uint32_t>(shrinks)};
  for (unsigned s = 0; s < shrinks; ++s) {
    steps.twice[s] = 2 * s;
    steps.squeezed[s] = 2 * s < area ? area - 2 * s : 1;
  }
  // The source offsets of the rows in hand, one table of shrinks per row.
  std::vector<std::uint32_t> offsets(static_cast<std::size_t>(kCubeRowsAtOnce) * shrinks);
  const DWORD* const left = leftFace.Bits();
  const DWORD* const right = rightFace.Bits();
  DWORD* const outBottom = back.PixelRow(endRow - 1);
  const std::uint32_t* const shrinkAt = columns.shrinkOf.data();
  const std::uint32_t* const columnAt = columns.sourceColumn.data();
  const CubeSource source{left, right, shrinkAt, columnAt, fold, w, shrinks};
  for (unsigned first = low; first <= high; first += kCubeRowsAtOnce) {
    const unsigned count = std::min(kCubeRowsAtOnce, high + 1 - first);
    unsigned starts[kCubeRowsAtOnce];
    unsigned ends[kCubeRowsAtOnce];
    unsigned allStart = 0;  // from here to the fold no row of the block has fill
    unsigned allEnd = w;    // and from the fold to here
    for (unsigned r = 0; r < count; ++r) {
      const unsigned o = first + r;
      const unsigned reach = std::min(std::min(o, area - 1 - o), shrinks - 1);
      if (o == low) {
        StartRows(steps, reach, o, base, w);
      } else {
        // Shrink values up to the row's reach have been climbing since their
        // own row s; the one that starts here begins at the bottom.
        const unsigned climbing = std::min(reach + 1, o);
        StepRows(steps, climbing, w);
        if (climbing <= reach) {
          steps.offset[reach] = base * w;
          steps.remainder[reach] = 0;
        }
      }
      std::copy_n(steps.offset.begin(), reach + 1, offsets.begin() + r * shrinks);
      starts[r] = columns.leftStart[reach];
      ends[r] = columns.rightEnd[reach];
      allStart = std::max(allStart, starts[r]);
      allEnd = std::min(allEnd, ends[r]);
    }
    allEnd = std::max(allEnd, fold);
    DWORD* const out = outBottom + static_cast<std::size_t>(first - low) * w;
    // The columns where some row of the block shows fill, row by row.
    for (unsigned r = 0; r < count; ++r) {
      DWORD* const row = out + static_cast<std::size_t>(r) * w;
      const std::uint32_t* const at = offsets.data() + r * shrinks;
      std::fill(row, row + starts[r], fill);
      for (unsigned i = starts[r]; i < allStart; ++i) row[i] = left[at[shrinkAt[i]] + columnAt[i]];
      for (unsigned i = allEnd; i < ends[r]; ++i) row[i] = right[at[shrinkAt[i]] + columnAt[i]];
      std::fill(row + ends[r], row + w, fill);
    }
    CopyFaceColumns(source, out, offsets.data(), count, allStart, allEnd);
  }
}

// The mirrored stretch-copy of Turn done on the pixels (a 1:1 mirror needs
// no sampling): old columns [0, v) into [v, 2v) reversed from the left, or
// old columns [W - v, W) into [W - 2v, W - v) reversed from the right. Only
// columns inside the surface are written. False when either image has no
// pixels, so the caller falls back to the drawing call.
bool MirrorStrip(Surface& back, const Surface& oldImage, int v, bool fromLeft) {
  if (!back.HasPixels() || !oldImage.HasPixels() || back.Width() != oldImage.Width() ||
      back.Top() != oldImage.Top() || back.Height() != oldImage.Height() || v <= 0) {
    return v <= 0 && back.HasPixels() && oldImage.HasPixels();
  }
  const int w = static_cast<int>(back.Width());
  for (UINT row = back.Top(); row < back.Bottom(); ++row) {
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
      oldImage.Width() != back.Width() || newImage.Width() != back.Width() ||
      oldImage.Top() != back.Top() || newImage.Top() != back.Top() ||
      oldImage.Height() != back.Height() || newImage.Height() != back.Height() || g.hMargin < 0 ||
      g.vMargin < 0) {
    return false;
  }
  const UINT w = back.Width();
  const UINT left = std::min<UINT>(static_cast<UINT>(g.hMargin), w);
  const UINT right =
      w > left + static_cast<UINT>(g.hMargin) ? w - static_cast<UINT>(g.hMargin) : left;
  const UINT top = static_cast<UINT>(g.vMargin);
  const UINT bottom = back.PictureHeight() > top + static_cast<UINT>(g.vMargin)
                          ? back.PictureHeight() - static_cast<UINT>(g.vMargin)
                          : top;
  for (UINT row = back.Top(); row < back.Bottom(); ++row) {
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
      return StripesFor(back.Width()).width;
    default:
      return back.Width();
  }
}

void PrepareTransition(int kind, Surface& back, const Surface& oldImage) {
  if (kind == kAnimationTurn || kind == kAnimationStripes) {
    BitBlt(back.Dc(), 0, static_cast<int>(back.Top()), static_cast<int>(back.Width()),
           static_cast<int>(back.Height()), oldImage.Dc(), 0, static_cast<int>(back.Top()),
           SRCCOPY);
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
        BitBlt(back.Dc(), 0, 0, w, h, oldImage.Dc(), 0, 0, SRCCOPY);
        newImage.BlendInto(back, static_cast<BYTE>(v), g.hMargin, g.vMargin, w - 2 * g.hMargin,
                           h - 2 * g.vMargin);
      }
      break;
    case kAnimationSlide:
      if (fromLeft) {
        BitBlt(back.Dc(), x, 0, w - x, h, oldImage.Dc(), 0, 0, SRCCOPY);
        BitBlt(back.Dc(), 0, 0, x, h, newImage.Dc(), w - x, 0, SRCCOPY);
      } else {
        BitBlt(back.Dc(), 0, 0, w - x, h, oldImage.Dc(), x, 0, SRCCOPY);
        BitBlt(back.Dc(), w - x, 0, x, h, newImage.Dc(), 0, 0, SRCCOPY);
      }
      break;
    case kAnimationTurn:
      // The old page's edge strip folds over, mirrored, as the new one shows.
      if (!MirrorStrip(back, oldImage, x, fromLeft)) {
        if (fromLeft) {
          // A mirrored block starts at its own column: 2x - 1 down to x.
          StretchBlt(back.Dc(), 2 * x - 1, 0, -x, h, oldImage.Dc(), 0, 0, x, h, SRCCOPY);
        } else {
          StretchBlt(back.Dc(), w - x - 1, 0, -x, h, oldImage.Dc(), w - x, 0, x, h, SRCCOPY);
        }
      }
      if (fromLeft) {
        BitBlt(back.Dc(), 0, 0, x, h, newImage.Dc(), 0, 0, SRCCOPY);
      } else {
        BitBlt(back.Dc(), w - x, 0, x, h, newImage.Dc(), w - x, 0, SRCCOPY);
      }
      break;
    case kAnimationStripes: {
      const StripeLayout stripes = StripesFor(back.Width());
      const int s = static_cast<int>(stripes.width);
      for (unsigned k = 0; k < stripes.count; ++k) {
        const int left = static_cast<int>(k) * s + (fromLeft ? 0 : s - x);
        BitBlt(back.Dc(), left, 0, x, h, newImage.Dc(), left, 0, SRCCOPY);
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
