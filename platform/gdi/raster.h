// Pixel painting on a target: colour conversion, clipped fills, pen strokes.
// Everything here is in device coordinates.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/dc.h"

namespace platform::gdi {

// A colour as a pixel word; drawing leaves the fourth byte 0.
constexpr DWORD ToPixel(COLORREF c) {
  return (static_cast<DWORD>(GetRValue(c)) << 16) | (static_cast<DWORD>(GetGValue(c)) << 8) |
         GetBValue(c);
}
constexpr COLORREF ToColor(DWORD p) {
  return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

void Plot(Target& target, int x, int y, DWORD pixel);
void FillBox(Target& target, RECT box, DWORD pixel);
// The pen's w x w square around (x, y): x - (w-1)/2 to x + w/2.
void Stamp(Target& target, int x, int y, int width, DWORD pixel);

// Calls visit(x, y) for every pixel of the thin path from a to b, b excluded.
template <class Visit>
void WalkLine(POINT a, POINT b, Visit visit) {
  const long long dx = static_cast<long long>(b.x) - a.x;
  const long long dy = static_cast<long long>(b.y) - a.y;
  const long long d = std::max(std::llabs(dx), std::llabs(dy));
  // Halves round away from the start point, so a line drawn in the other
  // direction may take the other pixel of a tie.
  auto step = [d](long long i, long long delta) {
    long long n = i * delta;
    long long q = (2 * std::llabs(n) + d) / (2 * d);
    return n < 0 ? -q : q;
  };
  for (long long i = 0; i < d; ++i) {
    visit(static_cast<int>(a.x + step(i, dx)), static_cast<int>(a.y + step(i, dy)));
  }
}

// Strokes a to b (b excluded) with the pen; `dash` counts path steps for a
// dashed pen and carries across the segments of one path.
void StrokeLine(Target& target, const Pen& pen, POINT a, POINT b, long long* dash);

}  // namespace platform::gdi
