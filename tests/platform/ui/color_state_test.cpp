// The colour chooser's working state: the current colour in both models and
// the custom colours with the slot "Add" writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "platform/ui/color_chooser_palette.h"
#include "platform/ui/color_chooser_state.h"

namespace {

using platform::ui::color::BasicIndexOf;
using platform::ui::color::Channel;
using platform::ui::color::ColorChoice;
using platform::ui::color::CustomColors;
using platform::ui::color::Hsl;
using platform::ui::color::HslToRgb;
using platform::ui::color::kBasicColors;
using platform::ui::color::kBasicCount;
using platform::ui::color::kCustomCount;

// One choice runs through the whole table, so each row's rgb builds on the rows before it: green
// typed as 300 is held to 255 while red keeps the 200 from the first row. The order of the rows
// therefore matters. SetChannel returns the value it took, not the one typed.
TEST(ColorStateTest, TypedChannelsAreHeldToTheirRangeAndKeptExactly) {
  ColorChoice choice(RGB(10, 20, 30));
  struct Case {
    Channel channel;
    int typed, taken;
    COLORREF rgb;
  };
  const Case cases[] = {
      {Channel::Red, 200, 200, RGB(200, 20, 30)}, {Channel::Green, 300, 255, RGB(200, 255, 30)},
      {Channel::Blue, -7, 0, RGB(200, 255, 0)},   {Channel::Red, 255, 255, RGB(255, 255, 0)},
      {Channel::Green, 0, 0, RGB(255, 0, 0)},     {Channel::Blue, 1, 1, RGB(255, 0, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(choice.SetChannel(c.channel, c.typed), c.taken);
    EXPECT_EQ(choice.rgb(), c.rgb);
  }
  EXPECT_EQ(choice.hsl(), (Hsl{0, 240, 120}));  // hue -0.16 rounds to 0
}

// A field pick replaces hue and saturation and leaves lightness alone, and a bar pick does the
// reverse. Pure blue starts at lightness 120, which is why the first pick gives {80, 120, 120}.
TEST(ColorStateTest, FieldAndBarPicksFollowHueSaturationAndLightness) {
  ColorChoice choice(RGB(0, 0, 255));
  choice.SetHueSaturation(80, 120);
  EXPECT_EQ(choice.hsl(), (Hsl{80, 120, 120}));
  EXPECT_EQ(choice.rgb(), HslToRgb({80, 120, 120}));
  choice.SetLightness(200);
  EXPECT_EQ(choice.hsl(), (Hsl{80, 120, 200}));
  EXPECT_EQ(choice.rgb(), HslToRgb({80, 120, 200}));
  // The bar to white and back: hue and saturation survive the end.
  choice.SetLightness(240);
  EXPECT_EQ(choice.rgb(), RGB(255, 255, 255));
  // White carries no hue, so an HSL recomputed from the RGB value would turn this step into the
  // grey of {0, 0, 60}. The choice has to hold its HSL beside the RGB.
  choice.SetLightness(60);
  EXPECT_EQ(choice.rgb(), HslToRgb({80, 120, 60}));
}

// At lightness 0 or 240 every hue and saturation gives the same black or white, so a pick there
// would change nothing on show. Lightness goes to 120 instead, and {40, 240, 120} is yellow.
TEST(ColorStateTest, AFieldPickAtBlackOrWhiteMovesToTheMiddleLightness) {
  for (COLORREF start : {RGB(0, 0, 0), RGB(255, 255, 255)}) {
    ColorChoice choice(start);
    choice.SetHueSaturation(40, 240);
    EXPECT_EQ(choice.rgb(), RGB(255, 255, 0));
  }
  ColorChoice grey(RGB(64, 64, 64));  // a grey keeps its lightness
  grey.SetHueSaturation(0, 240);
  EXPECT_EQ(grey.rgb(), HslToRgb({0, 240, 60}));
}

TEST(ColorStateTest, ColoursWithoutHueKeepTheHueTheyHad) {
  ColorChoice choice(RGB(0, 255, 0));
  choice.SetRgb(RGB(100, 100, 100));
  // Grey does define its saturation, 0, so only the hue is carried over from the green.
  EXPECT_EQ(choice.hsl().hue, 80);
  EXPECT_EQ(choice.hsl().saturation, 0);
  EXPECT_EQ(choice.rgb(), RGB(100, 100, 100));
  choice.SetHueSaturation(160, 240);
  choice.SetRgb(RGB(0, 0, 0));  // black shows no saturation either: both stay
  EXPECT_EQ(choice.hsl(), (Hsl{160, 240, 0}));
  choice.SetLightness(120);
  EXPECT_EQ(choice.rgb(), RGB(0, 0, 255));
}

TEST(ColorStateTest, TheStartingColourDropsTheHighByte) {
  const ColorChoice choice(0xFF123456);
  EXPECT_EQ(choice.rgb(), 0x00123456u);
}

// Each slot holds its own index as the red value, so a colour read back tells which slot it came
// from.
std::array<COLORREF, kCustomCount> Numbered() {
  std::array<COLORREF, kCustomCount> a{};
  for (int i = 0; i < kCustomCount; ++i) a[i] = RGB(i, 0, 0);
  return a;
}

TEST(ColorStateTest, AddWritesTheTargetSlotAndMovesOn) {
  const auto caller = Numbered();
  CustomColors custom(caller.data(), RGB(1, 2, 3));  // not among them: slot 0
  EXPECT_EQ(custom.target(), 0);
  custom.Add(RGB(9, 9, 9));
  custom.Add(RGB(8, 8, 8));
  EXPECT_EQ(custom.at(0), RGB(9, 9, 9));
  EXPECT_EQ(custom.at(1), RGB(8, 8, 8));
  EXPECT_EQ(custom.target(), 2);
  // Pick returns the slot's colour and also makes that slot the target, so the next Add overwrites
  // slot 15 instead of slot 2.
  EXPECT_EQ(custom.Pick(15), RGB(15, 0, 0));
  custom.Add(RGB(7, 7, 7));
  EXPECT_EQ(custom.at(15), RGB(7, 7, 7));
  EXPECT_EQ(custom.target(), 0);  // after the last, the first
  for (int i = 2; i < 15; ++i) EXPECT_EQ(custom.at(i), caller[i]);
}

TEST(ColorStateTest, TheTargetStartsAtTheCustomColourEqualToTheStart) {
  auto caller = Numbered();
  // Slot 7 already holds RGB(7, 0, 0), so two slots match the start and the lower one wins. A
  // comparison that included the high byte would land on 7 instead of 5.
  caller[5] = 0xAA000007;  // the caller's stray high byte does not hide it
  CustomColors custom(caller.data(), RGB(7, 0, 0));
  EXPECT_EQ(custom.target(), 5);
  EXPECT_EQ(custom.Pick(5), RGB(7, 0, 0));
  // Slots the user left alone go back as the caller gave them.
  std::array<COLORREF, kCustomCount> out{};
  // Pick gives the colour without the high byte, but the copy must still return 0xAA000007.
  custom.CopyTo(out.data());
  EXPECT_EQ(out, caller);
}

TEST(ColorStateTest, TheBasicPaletteHoldsEachColourOnce) {
  const std::set<COLORREF> distinct(std::begin(kBasicColors), std::end(kBasicColors));
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kBasicCount));
  for (int i = 0; i < kBasicCount; ++i) EXPECT_EQ(BasicIndexOf(kBasicColors[i]), i);
  EXPECT_EQ(BasicIndexOf(RGB(1, 2, 3)), -1);
  // Its full row is the twelve pure hues, 20 apart.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(kBasicColors[16 + i], HslToRgb({20 * i, 240, 120})) << i;
}

}  // namespace

namespace {

TEST(ColorStateTest, ChannelTextsAreReadAndHeldToTheirRange) {
  using platform::ui::color::ReadChannel;
  struct Case {
    const char16_t* text;
    int value;
    bool rewrite;
  };
  // An empty text, leading zeros and "-0" count as in range and need no rewrite. A number outside
  // 0 to 255 gives the nearer end, even one too long for 32 bits, and text that is not wholly a
  // number gives 0, so "12a" is not read as 12.
  const Case cases[] = {
      {u"", 0, false},     {u"0", 0, false},    {u"255", 255, false},        {u"007", 7, false},
      {u"256", 255, true}, {u"300", 255, true}, {u"99999999999", 255, true}, {u"-5", 0, true},
      {u"-0", 0, false},   {u"-", 0, true},     {u"12a", 0, true},           {u" 1", 0, true},
      {u"abc", 0, true},
  };
  for (const Case& c : cases) {
    const auto got = ReadChannel(c.text);
    EXPECT_EQ(got.value, c.value);
    EXPECT_EQ(got.rewrite, c.rewrite);
  }
}

}  // namespace
