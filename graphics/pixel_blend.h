// The one blend rule of the graphics code, and the row loops built on it.
//
// Per colour channel d := d + (((s - d) * a) >> 8), with a signed product and
// an arithmetic shift. Dividing by 256 instead of 255 keeps it to integers;
// callers treat a = 255 as a copy so that opaque pixels stay exact. The fourth
// byte of a destination pixel is never changed by these loops.
#pragma once

#include <cstddef>

#include "graphics/quad.h"
#include "platform/base/types.h"

constexpr BYTE BlendChannel(BYTE d, BYTE s, int a) {
  return static_cast<BYTE>(d + (((s - d) * a) >> 8));
}

// Blue, green and red of `s` over `d` with weight `a`; d's fourth byte stays.
constexpr DWORD BlendPixel(DWORD d, DWORD s, int a) {
  const Quad dq = QuadFromPixel(d);
  const Quad sq = QuadFromPixel(s);
  return PixelFromQuad(Quad{BlendChannel(dq.blue, sq.blue, a), BlendChannel(dq.green, sq.green, a),
                            BlendChannel(dq.red, sq.red, a), dq.alpha});
}

// An icon pixel carries its own weight: opaque pixels replace the destination
// whole (fourth byte included), transparent ones leave it.
constexpr DWORD BlendIconPixel(DWORD d, DWORD s) {
  const BYTE a = static_cast<BYTE>(s >> 24);
  if (a == 255) return s;
  if (a == 0) return d;
  return BlendPixel(d, s, a);
}

// dst[i] := BlendPixel(dst[i], src[i], alpha) for `count` pixels.
void BlendRow(DWORD* dst, const DWORD* src, std::size_t count, BYTE alpha);

// Blends one colour over `count` pixels with the colour's own alpha as weight.
void BlendColorRow(DWORD* dst, std::size_t count, Quad colour);

// dst[i] := BlendIconPixel(dst[i], icon[i]) for `count` pixels.
void BlendIconRow(DWORD* dst, const DWORD* icon, std::size_t count);
