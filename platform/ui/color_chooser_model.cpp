/*
 * Converts colours between RGB and hue, saturation and lightness, and turns those levels into
 * pixel positions and back, all in integers. The colour conversions carry fractions as 64-bit
 * numerators and round each result once through RoundDiv. Out-of-range hues wrap round the circle,
 * while other levels and positions are held to their ends. Nothing is stored between calls.
 */
#include "platform/ui/color_chooser_model.h"

#include <algorithm>
#include <cstdint>

namespace platform::ui::color {
namespace {

constexpr int kChannelMax = 255;
constexpr int kSixth = kHslMax / 6;  // 40: one sixth of the hue circle

// round(n / d) for n >= 0, d > 0, halves up.
std::int64_t RoundDiv(std::int64_t n, std::int64_t d) { return (2 * n + d) / (2 * d); }

int Clamp(int v, int low, int high) { return std::clamp(v, low, high); }

int WrapHue(int hue) {
  // The remainder keeps the sign of a negative hue, so -80 needs the added 240 to become 160.
  hue %= kHueCount;
  return hue < 0 ? hue + kHueCount : hue;
}

// ramp(h) * 40 for a hue already on the circle.
int Ramp(int h) {
  if (h < kSixth) return h;
  if (h < 3 * kSixth) return kSixth;
  if (h < 4 * kSixth) return 4 * kSixth - h;
  return 0;
}

}  // namespace

Hsl RgbToHsl(COLORREF rgb) {
  const int r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
  const int max = std::max({r, g, b});
  const int min = std::min({r, g, b});
  const int sum = max + min;
  const int diff = max - min;
  Hsl out;
  out.lightness = static_cast<int>(RoundDiv(std::int64_t{sum} * kHslMax, 2 * kChannelMax));
  if (diff == 0) return out;
  // This can't be 0: unequal channels put the sum between 1 and 509.
  const int d = sum <= kChannelMax ? sum : 2 * kChannelMax - sum;
  out.saturation = static_cast<int>(RoundDiv(std::int64_t{diff} * kHslMax, d));
  // The offset of a whole circle keeps the numerator positive for RoundDiv.
  std::int64_t numerator = 0;
  if (r == max) {
    numerator = std::int64_t{kSixth} * (g - b);
  } else if (g == max) {
    numerator = std::int64_t{kSixth} * (b - r) + std::int64_t{2 * kSixth} * diff;
  } else {
    numerator = std::int64_t{kSixth} * (r - g) + std::int64_t{4 * kSixth} * diff;
  }
  numerator += std::int64_t{kHueCount} * diff;
  // The added circle comes off again here: RGB(255, 0, 128) gives 56080 / 255, hue 220, and yellow
  // gives 280, which wraps to 40.
  out.hue = WrapHue(static_cast<int>(RoundDiv(numerator, diff)));
  return out;
}

COLORREF HslToRgb(Hsl hsl) {
  const int h = WrapHue(hsl.hue);
  const std::int64_t s = Clamp(hsl.saturation, 0, kHslMax);
  const std::int64_t l = Clamp(hsl.lightness, 0, kHslMax);
  // m1 and m2 in units of 1/240^2.
  const std::int64_t m2 = l <= kMiddleLightness ? l * (kHslMax + s) : (l + s) * kHslMax - l * s;
  const std::int64_t m1 = 2 * l * kHslMax - m2;
  constexpr std::int64_t kUnit = std::int64_t{kHslMax} * kHslMax * kSixth;
  auto channel = [&](int shift) {
    // Pure red (0, 240, 120) has m2 = 57600 and m1 = 0; the red channel's ramp at 80 is 40, which
    // makes 255.
    const std::int64_t value = m1 * kSixth + (m2 - m1) * Ramp(WrapHue(h + shift));
    return static_cast<BYTE>(RoundDiv(value * kChannelMax, kUnit));
  };
  return RGB(channel(2 * kSixth), channel(0), channel(-2 * kSixth));
}

int HueAtColumn(int x, int width) {
  if (width <= 0) return 0;
  x = Clamp(x, 0, width - 1);
  return static_cast<int>(std::int64_t{x} * kHueCount / width);
}

int ColumnOfHue(int hue, int width) {
  if (width <= 0) return 0;
  const std::int64_t h = WrapHue(hue);
  // At width 120, hue 3 gives column 1, which holds hue 2; column 2 would already hold 4.
  return static_cast<int>(((h + 1) * width - 1) / kHueCount);
}

int LevelAtRow(int y, int height) {
  // One row would make the divisor height - 1 zero.
  if (height <= 1) return kHslMax;
  y = Clamp(y, 0, height - 1);
  return kHslMax - static_cast<int>(RoundDiv(std::int64_t{y} * kHslMax, height - 1));
}

int RowOfLevel(int level, int height) {
  if (height <= 1) return 0;
  level = Clamp(level, 0, kHslMax);
  return static_cast<int>(RoundDiv(std::int64_t{kHslMax - level} * (height - 1), kHslMax));
}

}  // namespace platform::ui::color
