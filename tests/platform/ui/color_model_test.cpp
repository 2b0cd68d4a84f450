// The colour chooser's colour model and the rules that place a value on the
// spectrum field and the lightness bar.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/color_chooser_model.h"

namespace {

using platform::ui::color::ColumnOfHue;
using platform::ui::color::Hsl;
using platform::ui::color::HslToRgb;
using platform::ui::color::HueAtColumn;
using platform::ui::color::LevelAtRow;
using platform::ui::color::RgbToHsl;
using platform::ui::color::RowOfLevel;

struct ColorCase {
  COLORREF rgb;
  Hsl hsl;
};

// Worked from the definitions: lightness (max + min) / 510, saturation
// (max - min) over the sum (or 510 - sum above the middle), hue in sixths.
const ColorCase kBothWays[] = {
    {RGB(0, 0, 0), {0, 0, 0}},          {RGB(255, 255, 255), {0, 0, 240}},
    {RGB(128, 128, 128), {0, 0, 120}},  // 127.5 rounds up, 120.47 down
    {RGB(255, 0, 0), {0, 240, 120}},    {RGB(255, 255, 0), {40, 240, 120}},
    {RGB(0, 255, 0), {80, 240, 120}},   {RGB(0, 255, 255), {120, 240, 120}},
    {RGB(0, 0, 255), {160, 240, 120}},  {RGB(255, 0, 255), {200, 240, 120}},
    {RGB(255, 128, 0), {20, 240, 120}},  // green 127.5 rounds up
    {RGB(128, 0, 0), {0, 240, 60}},     {RGB(255, 128, 128), {0, 240, 180}},
};

TEST(ColorModelTest, RgbToHslAndBackOnTheTable) {
  for (const ColorCase& c : kBothWays) {
    SCOPED_TRACE(testing::Message() << std::hex << c.rgb);
    const Hsl got = RgbToHsl(c.rgb);
    EXPECT_EQ(got.hue, c.hsl.hue);
    EXPECT_EQ(got.saturation, c.hsl.saturation);
    EXPECT_EQ(got.lightness, c.hsl.lightness);
    EXPECT_EQ(HslToRgb(c.hsl), c.rgb);
  }
}

TEST(ColorModelTest, RgbToHslRoundsHalvesUpAndWrapsTheHue) {
  const ColorCase cases[] = {
      {RGB(80, 1, 0), {1, 240, 38}},        // hue 0.5 -> 1; lightness 37.6 -> 38
      {RGB(80, 0, 1), {0, 240, 38}},        // hue -0.5 -> 0, not 239
      {RGB(255, 0, 128), {220, 240, 120}},  // hue -20.08 -> 220
      {RGB(192, 128, 128), {0, 81, 151}},   // saturation 64 * 240 / 190 = 80.8
      {RGB(64, 64, 64), {0, 0, 60}},        // 60.24
      {RGB(0, 128, 255), {140, 240, 120}},  // 160 - 20.08
  };
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.rgb);
    EXPECT_EQ(RgbToHsl(c.rgb), c.hsl);
  }
}

TEST(ColorModelTest, HslToRgbOfMixedAndOutOfScaleValues) {
  const ColorCase cases[] = {
      {RGB(191, 64, 64), {0, 120, 120}},    // m2 = 0.75, m1 = 0.25: 191.25, 63.75
      {RGB(255, 255, 0), {280, 300, 120}},  // hue mod 240, saturation held to 240
      {RGB(0, 0, 255), {-80, 240, 120}},
      {RGB(0, 0, 0), {40, 240, -5}},
      {RGB(255, 255, 255), {40, 240, 999}},
      {RGB(128, 128, 128), {77, 0, 120}},  // no saturation: grey whatever the hue
  };
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.hsl.hue << " " << c.hsl.saturation << " " << c.hsl.lightness);
    EXPECT_EQ(HslToRgb(c.hsl), c.rgb);
  }
}

TEST(ColorModelTest, EveryPureHueComesBackExactly) {
  // A ramp channel moves 6.4 steps per hue, so its rounding never loses one.
  for (int hue = 0; hue < 240; ++hue) {
    EXPECT_EQ(RgbToHsl(HslToRgb({hue, 240, 120})), (Hsl{hue, 240, 120})) << hue;
  }
}

TEST(ColorModelTest, EveryGreyStaysGreyAndWithinOneStep) {
  for (int v = 0; v < 256; ++v) {
    const Hsl hsl = RgbToHsl(RGB(v, v, v));
    EXPECT_EQ(hsl.saturation, 0);
    const COLORREF back = HslToRgb(hsl);
    EXPECT_EQ(GetRValue(back), GetGValue(back));
    EXPECT_EQ(GetRValue(back), GetBValue(back));
    EXPECT_LE(std::abs(GetRValue(back) - v), 1) << v;  // 241 levels for 256 greys
  }
}

TEST(ColorModelTest, RgbComesBackWithinTheScalesQuantisation) {
  // Half a hue step moves a ramping channel by up to 255 / 80 = 3.2, half a
  // lightness step every channel by up to 1.06, and the last rounding adds
  // 0.5: never 5 steps.
  for (int r = 0; r < 256; r += 5) {
    for (int g = 0; g < 256; g += 3) {
      for (int b = 0; b < 256; b += 2) {
        const COLORREF back = HslToRgb(RgbToHsl(RGB(r, g, b)));
        ASSERT_LE(std::abs(GetRValue(back) - r), 4) << r << " " << g << " " << b;
        ASSERT_LE(std::abs(GetGValue(back) - g), 4) << r << " " << g << " " << b;
        ASSERT_LE(std::abs(GetBValue(back) - b), 4) << r << " " << g << " " << b;
      }
    }
  }
}

TEST(ColorModelTest, HueColumns) {
  struct Case {
    int x, width, hue;
  };
  const Case cases[] = {
      {0, 120, 0},     {1, 120, 2},     {119, 120, 238}, {120, 120, 238},
      {-3, 120, 0},    {0, 240, 0},     {239, 240, 239}, {5, 7, 171},  // 1200 / 7
      {479, 480, 239}, {478, 480, 239},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HueAtColumn(c.x, c.width), c.hue) << c.x << " of " << c.width;
  }
  // A hue no column holds sits on the column of the hue below it.
  EXPECT_EQ(ColumnOfHue(239, 120), 119);
  EXPECT_EQ(ColumnOfHue(238, 120), 119);
  EXPECT_EQ(ColumnOfHue(0, 120), 0);
  EXPECT_EQ(ColumnOfHue(240 + 2, 120), 1);
  for (int width : {1, 7, 120, 147, 240}) {
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(ColumnOfHue(HueAtColumn(x, width), width), x) << x << " of " << width;
    }
    for (int hue = 0; hue < 240; ++hue) {
      const int x = ColumnOfHue(hue, width);
      ASSERT_GE(x, 0);
      ASSERT_LT(x, width);
      ASSERT_LE(HueAtColumn(x, width), hue);
    }
  }
}

TEST(ColorModelTest, LevelRowsRunFrom240AtTheTopTo0AtTheBottom) {
  struct Case {
    int y, height, level;
  };
  const Case cases[] = {
      {0, 100, 240},  {99, 100, 0},   {1, 100, 238},  // 2.42
      {2, 100, 235},                                  // 4.85 rounds to 5
      {50, 101, 120}, {-4, 100, 240}, {150, 100, 0},
      {0, 1, 240},    {1, 481, 239},  // half a level rounds up
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelAtRow(c.y, c.height), c.level) << c.y << " of " << c.height;
  }
  EXPECT_EQ(RowOfLevel(240, 100), 0);
  EXPECT_EQ(RowOfLevel(0, 100), 99);
  EXPECT_EQ(RowOfLevel(120, 100), 50);  // 49.5 rounds up
  EXPECT_EQ(RowOfLevel(-9, 100), 99);
  for (int height : {2, 30, 100, 241}) {
    for (int y = 0; y < height; ++y) {
      ASSERT_EQ(RowOfLevel(LevelAtRow(y, height), height), y) << y << " of " << height;
      if (y > 0) {
        ASSERT_LE(LevelAtRow(y, height), LevelAtRow(y - 1, height));
      }
    }
  }
}

}  // namespace
