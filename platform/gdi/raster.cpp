#include "platform/gdi/raster.h"

#include <algorithm>

namespace platform::gdi {

void Plot(Target& target, int x, int y, DWORD pixel) {
  if (!target.Contains(x, y)) return;
  target.bitmap->Row(y)[x] = pixel;
  target.drawn = true;
}

void FillBox(Target& target, RECT box, DWORD pixel) {
  box = Intersect(box, target.clip);
  if (IsEmpty(box)) return;
  for (int y = box.top; y < box.bottom; ++y) {
    DWORD* row = target.bitmap->Row(y);
    std::fill(row + box.left, row + box.right, pixel);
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
  WalkLine(a, b, [&](int x, int y) {
    bool draw = pen.style != PS_DASH || (*dash % period) < on;
    ++*dash;
    if (draw) Stamp(target, x, y, width, pixel);
  });
}

}  // namespace platform::gdi
