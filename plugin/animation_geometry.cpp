#include "plugin/animation_geometry.h"

#include <algorithm>
#include <bit>
#include <climits>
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
  if (first > last || shrinks == 0 || areaHeight == 0 || first > areaHeight - 1) return {};
  // Shrink s reads offsets [max(first, s), min(last, A - 1 - s)]; that is
  // empty from some s on, so the shrinks that read form [0, most].
  const unsigned most = std::min({shrinks - 1, last, areaHeight - 1 - first, (areaHeight - 1) / 2});
  // Offset o with shrink s shows floor((o - s) * A / (A - 2s)), monotonic in
  // s for a fixed o. The lowest offset is first up to shrink first and s
  // after it; the highest is last up to shrink A - 1 - last and A - 1 - s
  // after it. On each of those pieces the source is monotonic in s, so the
  // lowest and the highest lie at the pieces' ends.
  const auto source = [&](unsigned o, unsigned s) {
    const std::uint64_t k = o - s;
    return static_cast<long long>(k + k * 2 * s / (areaHeight - 2 * std::uint64_t{s}));
  };
  CubeSources sources{LLONG_MAX, LLONG_MIN};
  const unsigned turn = areaHeight - 1 - std::min(last, areaHeight - 1);
  for (const unsigned s : {0u, first, turn, most}) {
    if (s > most) continue;
    sources.low = std::min(sources.low, source(std::max(first, s), s));
    sources.high = std::max(sources.high, source(std::min(last, areaHeight - 1 - s), s));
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
