// The colour chooser's colour model: hue, saturation and lightness on the
// device's 0..240 scale, and the integer rules that put a value on a row or
// column of the spectrum field and the lightness bar and take it back.
#pragma once

#include "platform/base/types.h"

namespace platform::ui::color {

// Saturation and lightness run 0..240; hue runs 0..239 around the circle
// (red 0, yellow 40, green 80, cyan 120, blue 160, magenta 200).
inline constexpr int kHslMax = 240;
inline constexpr int kHueCount = kHslMax;
inline constexpr int kMiddleLightness = kHslMax / 2;

struct Hsl {
  int hue = 0;
  int saturation = 0;
  int lightness = 0;
  friend bool operator==(const Hsl&, const Hsl&) = default;
};

// With max, min the largest and smallest channel and sum = max + min:
// lightness = round(sum * 240 / 510); a grey has saturation 0 and hue 0;
// otherwise saturation = round((max - min) * 240 / d) with d = sum for
// sum <= 255 and 510 - sum above, and hue = round(40 * h6) mod 240 with
// h6 = (g - b) / (max - min) when red is largest, 2 + (b - r) / (max - min)
// when green is, 4 + (r - g) / (max - min) for blue. Halves round up.
Hsl RgbToHsl(COLORREF rgb);

// Each channel is round(255 * (m1 + (m2 - m1) * ramp(h))) with, in units of
// 1/240, m2 = l (240 + s) / 240 for l <= 120 and l + s - l s / 240 above,
// m1 = 2 l - m2, h the hue moved by +80 for red, 0 for green, -80 for blue
// (mod 240), and ramp(h) = h / 40 below 40, 1 below 120, (160 - h) / 40
// below 160, 0 above. One rounding, at the end; halves round up. Values
// outside the scales are held to them (hue taken mod 240).
COLORREF HslToRgb(Hsl hsl);

// Hue across a field `width` columns wide: column x holds hue
// floor(x * 240 / width). ColumnOfHue is the last column whose hue is not
// above `hue` (the one holding it, where one does). Columns outside the
// field are held to it.
int HueAtColumn(int x, int width);
int ColumnOfHue(int hue, int width);

// Saturation or lightness down an axis `height` rows high, 240 on the top
// row and 0 on the bottom one: row y holds 240 - round(y * 240 / (height - 1)),
// and a level sits on row round((240 - level) * (height - 1) / 240). Rows
// outside the axis are held to it; an axis of one row holds 240.
int LevelAtRow(int y, int height);
int RowOfLevel(int level, int height);

}  // namespace platform::ui::color
