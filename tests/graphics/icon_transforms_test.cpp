/*
 * Checks XPIcon::ApplyAttributes one pixel at a time. Each table case sets a few fields of a
 * default record, puts its input colour into a 1 x 1 icon, applies the record and reads the pixel
 * back as a Quad. The cases pin down rounding, limits, the order of the steps and the skipping of
 * transparent pixels.
 */
#include <gtest/gtest.h>

#include <memory>

#include "graphics/quad.h"
#include "graphics/xp_icon.h"

namespace {

// A one-pixel icon, enough for the per-pixel transforms.
XPIcon OnePixel(Quad q) {
  XPIcon icon;
  icon.Allocate(1, 1);
  icon.Pixels()[0] = PixelFromQuad(q);
  return icon;
}

Quad Transformed(Quad in, const IconAttributes& record) {
  XPIcon icon = OnePixel(in);
  icon.ApplyAttributes(record);
  return QuadFromPixel(icon.Pixels()[0]);
}

// Takes a plain function pointer, to which the table's lambdas convert because they capture
// nothing. Fields they leave alone keep their defaults, which the last test shows to change
// nothing.
IconAttributes With(void (*set)(IconAttributes&)) {
  IconAttributes record;
  set(record);
  return record;
}

struct TransformCase {
  const char* name;
  IconAttributes record;
  Quad in;
  Quad expected;  // blue, green, red, alpha
};

TEST(XPIconAttributes, TransformsFollowTheirRules) {
  // Fractions are dropped, not rounded: 201 at 50 percent is 100.5 and gives 100, and pure red
  // turns to 7650 / 100 = 76 in grey. An added amount is read as a signed 16-bit number, so
  // 0x1FFEC keeps 0xFFEC, which is -20, and takes 200 to 180.
  const TransformCase cases[] = {
      // Scales: min(255, channel * percent * 0.01f), truncated.
      {"ScaleRed 50 on 201",
       With([](auto& r) { r.ScaleRed = 50; }),
       {9, 8, 201, 255},
       {9, 8, 100, 255}},
      {"ScaleRed 150 on 200",
       With([](auto& r) { r.ScaleRed = 150; }),
       {9, 8, 200, 255},
       {9, 8, 255, 255}},
      {"ScaleAlpha 99 on 255",
       With([](auto& r) { r.ScaleAlpha = 99; }),
       {9, 8, 7, 255},
       {9, 8, 7, 252}},
      {"ScaleGreen 0", With([](auto& r) { r.ScaleGreen = 0; }), {9, 8, 7, 6}, {9, 0, 7, 6}},
      {"negative scale clamps to 0",
       With([](auto& r) { r.ScaleBlue = -50; }),
       {200, 8, 7, 6},
       {0, 8, 7, 6}},
      {"scale leaves transparent pixels",
       With([](auto& r) { r.ScaleRed = 10; }),
       {9, 8, 200, 0},
       {9, 8, 200, 0}},
      // Additions: limited to 0..255, amounts cut to their low 16 bits.
      {"AddAlpha 100 on transparent",
       With([](auto& r) { r.AddAlpha = 100; }),
       {1, 2, 3, 0},
       {1, 2, 3, 0}},
      {"AddAlpha -300 on 200",
       With([](auto& r) { r.AddAlpha = -300; }),
       {1, 2, 3, 200},
       {1, 2, 3, 0}},
      {"AddRed 100 on 200", With([](auto& r) { r.AddRed = 100; }), {1, 2, 200, 9}, {1, 2, 255, 9}},
      {"AddBlue 0x1FFEC is -20",
       With([](auto& r) { r.AddBlue = 0x1FFEC; }),
       {200, 2, 3, 9},
       {180, 2, 3, 9}},
      {"AddGreen 0x10000 is 0",
       With([](auto& r) { r.AddGreen = 0x10000; }),
       {1, 2, 3, 9},
       {1, 2, 3, 9}},
      // Grey: (30 red + 59 green + 11 blue) / 100, alpha kept.
      {"MakeGray of pure red",
       With([](auto& r) { r.Gray = true; }),
       {0, 0, 255, 255},
       {76, 76, 76, 255}},
      {"MakeGray of pure green",
       With([](auto& r) { r.Gray = true; }),
       {0, 255, 0, 40},
       {150, 150, 150, 40}},
      {"MakeGray of pure blue",
       With([](auto& r) { r.Gray = true; }),
       {255, 0, 0, 1},
       {28, 28, 28, 1}},
      {"MakeGray leaves transparent pixels",
       With([](auto& r) { r.Gray = true; }),
       {0, 0, 255, 0},
       {0, 0, 255, 0}},
      // Scale, then add, then grey: red 200 -> 100 -> 110 -> grey 33.
      {"in order",
       With([](auto& r) {
         // Another order would show: adding before scaling gives (200 + 10) / 2 = 105 and grey 31,
         // and grey first would leave the three channels unequal.
         r.ScaleRed = 50;
         r.AddRed = 10;
         r.Gray = true;
       }),
       {0, 0, 200, 255},
       {33, 33, 33, 255}},
      // Once the scale has made a pixel transparent, the additions skip it.
      {"alpha scaled away, then added",
       With([](auto& r) {
         // Alpha drops from 255 to 0 in the first step, so red stays 10 instead of becoming 15.
         r.ScaleAlpha = 0;
         r.AddRed = 5;
       }),
       {0, 0, 10, 255},
       {0, 0, 10, 0}},
  };
  for (const TransformCase& c : cases) {
    EXPECT_EQ(Transformed(c.in, c.record), c.expected) << c.name;
  }
}

// Compares the stored pixel word itself, with four different channel values, so swapped channels
// would show too.
TEST(XPIconAttributes, DefaultRecordChangesNothing) {
  XPIcon icon = OnePixel({1, 2, 3, 4});
  icon.ApplyAttributes(IconAttributes{});
  EXPECT_EQ(icon.Pixels()[0], PixelFromQuad({1, 2, 3, 4}));
}

}  // namespace
