// A colour as four bytes in pixel order: blue, green, red, alpha. This is how
// a surface word looks in memory, so a quad converts to and from a pixel
// without shuffling.
#pragma once

#include "platform/base/types.h"

struct Quad {
  BYTE blue = 0;
  BYTE green = 0;
  BYTE red = 0;
  BYTE alpha = 0;

  friend bool operator==(const Quad&, const Quad&) = default;
};

// Settings colours keep red in the low byte; the alpha comes from elsewhere.
constexpr Quad QuadFromColor(COLORREF colour, BYTE alpha) {
  return Quad{GetBValue(colour), GetGValue(colour), GetRValue(colour), alpha};
}

constexpr DWORD PixelFromQuad(Quad q) {
  return static_cast<DWORD>(q.blue) | (static_cast<DWORD>(q.green) << 8) |
         (static_cast<DWORD>(q.red) << 16) | (static_cast<DWORD>(q.alpha) << 24);
}

constexpr Quad QuadFromPixel(DWORD p) {
  return Quad{static_cast<BYTE>(p), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p >> 16),
              static_cast<BYTE>(p >> 24)};
}
