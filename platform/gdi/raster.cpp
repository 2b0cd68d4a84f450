#include "platform/gdi/raster.h"

#include <algorithm>
#include <cstddef>

namespace platform::gdi {

void Plot(Target& target, int x, int y, DWORD pixel) {
  if (!target.Contains(x, y)) return;
  target.bitmap->Row(y)[x] = pixel;
  target.drawn = true;
}

void FillBox(Target& target, RECT box, DWORD pixel) {
  box = Intersect(box, target.clip);
  if (IsEmpty(box)) return;
  // Rows lie a bitmap's width apart, downwards in memory when it is stored
  // bottom-up; a one-pixel column (a line of the grid) is a store per row.
  Bitmap& bitmap = *target.bitmap;
  const std::ptrdiff_t width = bitmap.Width();
  const std::ptrdiff_t step = bitmap.BottomUp() ? -width : width;
  const std::ptrdiff_t columns = box.right - box.left;
  DWORD* const first = bitmap.Row(box.top) + box.left;
  for (std::ptrdiff_t k = 0, rows = box.bottom - box.top; k < rows; ++k) {
    DWORD* row = first + k * step;
    if (columns == 1) {
      *row = pixel;
    } else {
      std::fill(row, row + columns, pixel);
    }
  }
  target.drawn = true;
}

void Stamp(Target& target, int x, int y, int width, DWORD pixel) {
  if (width <= 1) {
    Plot(target, x, y, pixel);
    return;
  }
  const int x0 = x - (width - 1) / 2;
  const int y0 = y - (width - 1) / 2;
  FillBox(target, RECT{x0, y0, x0 + width, y0 + width}, pixel);
}

void StrokeLine(Target& target, const Pen& pen, POINT a, POINT b, long long* dash) {
  if (pen.style == PS_NULL) return;
  const DWORD pixel = ToPixel(pen.color);
  const int width = pen.width;
  const long long on = 4LL * width;
  const long long period = 6LL * width;
  // A solid level or upright line stamps a run of neighbouring pixels: its
  // squares make one box, filled at once (grids and frames are such lines).
  if (pen.style != PS_DASH && (a.x == b.x) != (a.y == b.y)) {
    const int side = std::max(width, 1);  // a pen of width 0 plots single pixels
    const int first = -(side - 1) / 2;
    const bool level = a.y == b.y;
    const int from = level ? a.x : a.y;
    const int to = level ? b.x : b.y;
    // The path's pixels low..high-1: from the start up to `to`, left out.
    const int low = to > from ? from : to + 1;
    const int high = to > from ? to : from + 1;
    const RECT box =
        level ? RECT{low + first, a.y + first, high - 1 + first + side, a.y + first + side}
              : RECT{a.x + first, low + first, a.x + first + side, high - 1 + first + side};
    *dash += high - low;
    FillBox(target, box, pixel);
    return;
  }
  WalkLine(a, b, [&](int x, int y) {
    bool draw = pen.style != PS_DASH || (*dash % period) < on;
    ++*dash;
    if (draw) Stamp(target, x, y, width, pixel);
  });
}

}  // namespace platform::gdi
