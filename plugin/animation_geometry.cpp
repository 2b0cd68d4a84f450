#include "plugin/animation_geometry.h"

#include <algorithm>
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

CubeSources CubeSourcesOf(unsigned first, unsigned last, unsigned shrinks, unsigned areaHeight) {
  CubeSources sources;
  // The offset s + k shows source k * A / (A - 2s): rising with k, so each
  // shrink reads from its lowest to its highest composed offset.
  for (unsigned s = 0; s < shrinks && 2 * s < areaHeight; ++s) {
    const unsigned from = std::max(first, s);
    const unsigned to = std::min(last, areaHeight - 1 - s);
    if (from > to) continue;
    const std::uint64_t squeezed = areaHeight - 2 * s;
    const auto source = [&](unsigned o) {
      const std::uint64_t k = o - s;
      return static_cast<long long>(k + k * 2 * s / squeezed);
    };
    const long long low = source(from);
    const long long high = source(to);
    if (sources.low > sources.high) {
      sources = {low, high};
    } else {
      sources.low = std::min(sources.low, low);
      sources.high = std::max(sources.high, high);
    }
  }
  return sources;
}

RowSpan CubeFaceRows(RowSpan shown, long long pageTop, long long area) {
  if (area <= 0) return RowSpan{};
  const long long pageBottom = pageTop + area - 1;
  const long long first = std::max<long long>(shown.top, pageTop);
  const long long last = std::min<long long>(static_cast<long long>(shown.bottom) - 1, pageBottom);
  if (first > last) return RowSpan{};
  // Shrinks never pass a quarter of the page area.
  const auto a = static_cast<unsigned>(area);
  const CubeSources read = CubeSourcesOf(static_cast<unsigned>(pageBottom - last),
                                         static_cast<unsigned>(pageBottom - first), a / 4 + 1, a);
  if (read.low > read.high) return RowSpan{};
  return RowSpan{static_cast<UINT>(pageBottom - read.high),
                 static_cast<UINT>(pageBottom - read.low + 1)};
}
