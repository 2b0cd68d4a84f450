// Block transfers between contexts, with nearest-neighbour stretching.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/base/error.h"
#include "platform/gdi/raster.h"

using namespace platform::gdi;

namespace {

// The source of a transfer: its bitmap and logical-to-device offset.
struct Source {
  const Bitmap* bitmap = nullptr;
  int dx = 0;
  int dy = 0;
};

bool SourceOf(HDC hdc, Source* source) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return false;
  source->bitmap = SourceBitmap(dc);
  source->dx = dc->origin.x;
  source->dy = dc->origin.y;
  return true;
}

BOOL Pattern(Target& target, RECT box, DWORD rop, const Brush& brush) {
  switch (rop) {
    case PATCOPY:
      if (!brush.hollow) FillBox(target, box, ToPixel(brush.color));
      return TRUE;
    case BLACKNESS:
      FillBox(target, box, 0);
      return TRUE;
    case WHITENESS:
      FillBox(target, box, 0x00FFFFFF);
      return TRUE;
    case DSTINVERT: {
      box = Intersect(box, target.clip);
      for (int y = box.top; y < box.bottom; ++y) {
        DWORD* row = target.bitmap->Row(y);
        for (int x = box.left; x < box.right; ++x) row[x] ^= 0x00FFFFFF;
      }
      if (!IsEmpty(box)) target.drawn = true;
      return TRUE;
    }
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
  }
}

RECT Normalised(int x, int y, int width, int height) {
  RECT box{x, y, x + width, y + height};
  if (width < 0) std::swap(box.left, box.right);
  if (height < 0) std::swap(box.top, box.bottom);
  return box;
}

// The rows a stretch reads: a copy of the source when it is the target too,
// which keeps an overlapping stretch within one bitmap exact.
class StretchSource {
 public:
  StretchSource(const Bitmap* source, const Bitmap* target)
      : bitmap(source), width(source->Width()), height(source->Height()) {
    if (source != target) return;
    copy.resize(static_cast<std::size_t>(width) * height);
    for (int r = 0; r < height; ++r)
      std::memcpy(&copy[static_cast<std::size_t>(r) * width], bitmap->Row(r),
                  width * sizeof(DWORD));
  }
  const DWORD* Row(int r) const {
    return copy.empty() ? bitmap->Row(r) : &copy[static_cast<std::size_t>(r) * width];
  }
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  const Bitmap* bitmap;
  int width;
  int height;
  std::vector<DWORD> copy;
};

// Step j of a run from `start` in the source: forwards, or backwards from
// start - 1. A mirrored destination runs backwards from start itself, as the
// device's GDI draws it: x 6, width -3 writes columns 6, 5 and 4.
long long SourceStep(long long start, long long j, bool forwards) {
  return forwards ? start + j : start - 1 - j;
}

long long TargetStep(long long start, long long j, bool forwards) {
  return forwards ? start + j : start - j;
}

// The steps [first, last) of a destination run of n from `start` that land
// in [lo, hi): only those are visited, so a huge block costs no more than
// the clip.
std::pair<long long, long long> VisibleSteps(long long start, long long n, bool forwards,
                                             long long lo, long long hi) {
  long long first = forwards ? lo - start : start - hi + 1;
  long long last = forwards ? hi - start : start - lo + 1;
  return {std::max(0LL, first), std::min(n, last)};
}

}  // namespace

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
  Target target;
  if (!TargetOf(hdc, &target)) return FALSE;
  RECT box = Normalised(x + target.dx, y + target.dy, width, height);
  BOOL ok = Pattern(target, box, rop, *FindDC(hdc)->state.brush);
  Finish(target);
  return ok;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
  if (rop != SRCCOPY) return PatBlt(dest, x, y, width, height, rop);
  Target target;
  Source from;
  if (!TargetOf(dest, &target) || !SourceOf(source, &from)) return FALSE;
  if (width <= 0 || height <= 0) return TRUE;
  const long long dx0 = static_cast<long long>(x) + target.dx;
  const long long dy0 = static_cast<long long>(y) + target.dy;
  const long long sx0 = static_cast<long long>(sourceX) + from.dx;
  const long long sy0 = static_cast<long long>(sourceY) + from.dy;
  // Offsets i (columns) and j (rows) inside the block that land inside both.
  const long long i0 = std::max({0LL, target.clip.left - dx0, -sx0});
  const long long i1 = std::min(
      {static_cast<long long>(width), target.clip.right - dx0, from.bitmap->Width() - sx0});
  const long long j0 = std::max({0LL, target.clip.top - dy0, -sy0});
  const long long j1 = std::min(
      {static_cast<long long>(height), target.clip.bottom - dy0, from.bitmap->Height() - sy0});
  if (i0 < i1 && j0 < j1) {
    const std::size_t bytes = static_cast<std::size_t>(i1 - i0) * sizeof(DWORD);
    // Whole rows of two bitmaps stored the same way up lie end to end in
    // both: one move of the block (a full repaint's copies are such).
    const bool wholeRows = from.bitmap != target.bitmap && i1 - i0 == target.bitmap->Width() &&
                           i1 - i0 == from.bitmap->Width() &&
                           from.bitmap->BottomUp() == target.bitmap->BottomUp();
    if (wholeRows) {
      const long long last = j1 - 1;
      const bool up = target.bitmap->BottomUp();
      DWORD* to = target.bitmap->Row(static_cast<int>(dy0 + (up ? last : j0)));
      const DWORD* src = from.bitmap->Row(static_cast<int>(sy0 + (up ? last : j0)));
      std::memmove(to, src, bytes * static_cast<std::size_t>(j1 - j0));
      target.drawn = true;
      Finish(target);
      return TRUE;
    }
    // Within one bitmap, rows move in the order that reads each before it is overwritten.
    const bool upward = from.bitmap == target.bitmap && dy0 > sy0;
    for (long long k = 0; k < j1 - j0; ++k) {
      long long j = upward ? j1 - 1 - k : j0 + k;
      DWORD* to = target.bitmap->Row(static_cast<int>(dy0 + j)) + (dx0 + i0);
      const DWORD* src = from.bitmap->Row(static_cast<int>(sy0 + j)) + (sx0 + i0);
      std::memmove(to, src, bytes);
    }
    target.drawn = true;
  }
  Finish(target);
  return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
  if (rop != SRCCOPY) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Target target;
  Source from;
  if (!TargetOf(dest, &target) || !SourceOf(source, &from)) return FALSE;
  if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) return TRUE;
  const StretchSource rows(from.bitmap, target.bitmap);
  const int sw = rows.Width(), sh = rows.Height();
  const long long dw = std::llabs(width), dh = std::llabs(height);
  const long long aw = std::llabs(sourceWidth), ah = std::llabs(sourceHeight);
  const long long dx0 = static_cast<long long>(x) + target.dx;
  const long long dy0 = static_cast<long long>(y) + target.dy;
  const long long sx0 = static_cast<long long>(sourceX) + from.dx;
  const long long sy0 = static_cast<long long>(sourceY) + from.dy;
  const auto [j0, j1] = VisibleSteps(dy0, dh, height > 0, target.clip.top, target.clip.bottom);
  const auto [i0, i1] = VisibleSteps(dx0, dw, width > 0, target.clip.left, target.clip.right);
  for (long long j = j0; j < j1; ++j) {
    long long ty = TargetStep(dy0, j, height > 0);
    long long sy = SourceStep(sy0, ((2 * j + 1) * ah) / (2 * dh), sourceHeight > 0);
    if (ty < target.clip.top || ty >= target.clip.bottom || sy < 0 || sy >= sh) continue;
    DWORD* to = target.bitmap->Row(static_cast<int>(ty));
    const DWORD* src = rows.Row(static_cast<int>(sy));
    for (long long i = i0; i < i1; ++i) {
      long long tx = TargetStep(dx0, i, width > 0);
      long long sx = SourceStep(sx0, ((2 * i + 1) * aw) / (2 * dw), sourceWidth > 0);
      if (tx < target.clip.left || tx >= target.clip.right || sx < 0 || sx >= sw) continue;
      to[tx] = src[sx];
      target.drawn = true;
    }
  }
  Finish(target);
  return TRUE;
}
