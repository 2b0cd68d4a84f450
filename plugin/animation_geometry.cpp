#include "plugin/animation_geometry.h"

#include <bit>
#include <cmath>
#include <cstdint>

StripeLayout StripesFor(unsigned surfaceWidth) {
  const unsigned s = surfaceWidth / 16;
  if (s == 0) return {surfaceWidth, 1};
  return {s, surfaceWidth / s};
}

float CubePi() { return std::bit_cast<float>(std::uint32_t{0x40490FD0}); }

CubeShrink CubeShrinkAt(unsigned fold, unsigned width, unsigned areaHeight) {
  if (width == 0) return {};
  const double q = areaHeight / 4;
  const float pi = CubePi();
  const float twoW = 2.0f * static_cast<float>(width);
  const float a1 = static_cast<float>(fold) * pi / twoW;
  const float a2 = static_cast<float>(width - fold) * pi / twoW;
  CubeShrink s;
  s.left = static_cast<unsigned>(q * static_cast<double>(std::cos(a1)));
  s.right = static_cast<unsigned>(q * static_cast<double>(std::cos(a2)));
  return s;
}
