/*
 * Computes the pixels that the drawing code's output is compared with. RuleIconPixel falls back on
 * RulePixel, which applies RuleChannel to the three low bytes, while ReferencePass has its own
 * weighted sums. RandomPixels and AvailableLevels supply the inputs and vector levels that tests
 * loop over.
 */
#include "tests/graphics/reference.h"

#include <random>

namespace test {

int RuleChannel(int d, int s, int a) {
  const int product = (s - d) * a;
  // C++ division truncates toward zero, so a negative product is rounded up in magnitude: -9600
  // gives -(9855 / 256) = -38, not -37.
  const int floored = product >= 0 ? product / 256 : -((-product + 255) / 256);
  return d + floored;
}

DWORD RulePixel(DWORD d, DWORD s, int a) {
  DWORD out = d & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    out |= static_cast<DWORD>(RuleChannel((d >> shift) & 0xFF, (s >> shift) & 0xFF, a)) << shift;
  }
  return out;
}

DWORD RuleIconPixel(DWORD d, DWORD s) {
  const int a = static_cast<int>(s >> 24);
  if (a == 255) return s;
  if (a == 0) return d;
  return RulePixel(d, s, a);
}

std::vector<DWORD> ReferencePass(const std::vector<DWORD>& in, UINT w, UINT h, bool tint,
                                 COLORREF colour) {
  // The copy keeps the outermost rows and columns, which have no full 3x3 neighbourhood.
  std::vector<DWORD> out = in;
  const unsigned tintChannel[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
  // Reads from in, so pixels already written to out never feed later sums.
  auto at = [&](UINT r, UINT c, int ch) { return (in[r * w + c] >> (8 * ch)) & 0xFFu; };
  for (UINT r = 1; r + 1 < h; ++r) {
    for (UINT c = 1; c + 1 < w; ++c) {
      DWORD pixel = in[r * w + c] & 0xFF000000u;
      for (int ch = 0; ch < 3; ++ch) {
        const unsigned corners = at(r - 1, c - 1, ch) + at(r - 1, c + 1, ch) +
                                 at(r + 1, c - 1, ch) + at(r + 1, c + 1, ch);
        const unsigned edges =
            at(r - 1, c, ch) + at(r + 1, c, ch) + at(r, c - 1, ch) + at(r, c + 1, ch);
        const unsigned centre = at(r, c, ch);
        // The weights add up to the divisor, so a result stays within 255: 4 + 2 * 4 + 16 + 4 = 32
        // with tint, 4 + 2 * 4 + 4 = 16 without.
        const unsigned v = tint ? (corners + 2 * edges + 16 * centre + 4 * tintChannel[ch]) >> 5
                                : (corners + 2 * edges + 4 * centre) >> 4;
        pixel |= v << (8 * ch);
      }
      out[r * w + c] = pixel;
    }
  }
  return out;
}

std::vector<DWORD> RandomPixels(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<DWORD> v(count);
  for (DWORD& p : v) p = static_cast<DWORD>(random());
  return v;
}

std::vector<VectorLevel> AvailableLevels() {
  std::vector<VectorLevel> levels;
  for (VectorLevel level : {VectorLevel::kPlain, VectorLevel::kSse2, VectorLevel::kAvx2}) {
    if (level <= BestVectorLevel()) levels.push_back(level);
  }
  return levels;
}

const char* LevelName(VectorLevel level) {
  switch (level) {
    case VectorLevel::kPlain:
      return "plain";
    case VectorLevel::kSse2:
      return "sse2";
    case VectorLevel::kAvx2:
      return "avx2";
  }
  return "?";
}

}  // namespace test
