#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "item_test_support.h"
#include "items/analog_clock_item.h"
#include "items/battery_text_item.h"
#include "platform/base/error.h"
#include "platform/power/host.h"
#include "platform/text/utf8.h"

namespace {

std::u16string ShownText(const BatteryTextItem& item) {
  return item.Text() != nullptr ? std::u16string(item.Text()) : u"<none>";
}

TEST(BatteryTextItem, ShowsTheFirstValueItsShowTypeSelects) {
  item_test::Device device;
  struct Case {
    const WCHAR* showType;
    BYTE percent;
    DWORD temperature;
    LONG current;
    std::u16string text;
  } cases[] = {
      {u"1", 85, 253, -150, u"85%"},
      {u"3", 85, 253, -150, u"85%"},
      {u"12", 85, 253, -150, u"-150mA"},
      {u"8", 85, 253, -150, u"3900mV"},
      {u"2", 85, 253, -150, u"25,3\u00B0C"},
      {u"2", 85, 7, -150, u"0,7\u00B0C"},
      {u"1", 255, 253, -150, u"255%"},
      {u"0", 85, 253, -150, u"<none>"},
      {u"16", 85, 253, -150, u"<none>"},
      // The first reading equals the initial value: nothing is formatted.
      {u"4", 85, 253, -1, u"<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::text::ToUtf8(c.showType) + " " + platform::text::ToUtf8(c.text));
    platform::host::BatteryState state;
    state.lifePercent = c.percent;
    state.temperature = c.temperature;
    state.current = c.current;
    platform::host::SetSimulatedBattery(state);
    item_test::FixedProvider provider;
    BatteryTextItem item(provider);
    ASSERT_TRUE(item.OnKeyValue(u"ShowType", 8, c.showType, 2));
    ASSERT_TRUE(item.Measure());
    EXPECT_EQ(ShownText(item), c.text);
    EXPECT_FALSE(item.Update()) << "an unchanged value is not redrawn";
  }
}

TEST(BatteryTextItem, RedrawsOnlyWhenTheValueChanges) {
  item_test::Device device;
  platform::host::BatteryState state;
  state.current = -1;
  platform::host::SetSimulatedBattery(state);
  item_test::FixedProvider provider;
  BatteryTextItem item(provider);
  item.OnKeyValue(u"ShowType", 8, u"4", 1);
  ASSERT_TRUE(item.Measure());
  EXPECT_EQ(item.Text(), nullptr);
  const std::uint32_t width = item.width;
  state.current = -420;
  platform::host::SetSimulatedBattery(state);
  EXPECT_TRUE(item.Update());
  EXPECT_EQ(ShownText(item), u"-420mA");
  EXPECT_EQ(item.width, width) << "measured once, after the first reading";

  platform::host::SetPowerStatusFailure(ERROR_READ_FAULT);
  EXPECT_TRUE(item.Update());
  EXPECT_EQ(ShownText(item), u"Fehler 30");
  platform::host::SetPowerStatusFailure(0);
  EXPECT_TRUE(item.Update());
  EXPECT_EQ(ShownText(item), u"-420mA");
  EXPECT_EQ(item.GetUpdateInterval(), 600000u);
}

TEST(BatteryTextItem, NeverWritesPastItsBuffer) {
  item_test::Device device;
  item_test::FixedProvider provider;
  BatteryTextItem item(provider);
  platform::host::SetPowerStatusFailure(0x7FFFFFFF);
  ASSERT_TRUE(item.Measure());
  // "Fehler 2147483647" has 17 characters; the buffer keeps 15 and the end.
  EXPECT_EQ(ShownText(item), u"Fehler 21474836");
}

// Hand end points follow from the face rule: x = cx + trunc(r sin a),
// y = cy - trunc(r cos a) with a measured clockwise from twelve. The angles
// are single precision, so pi and pi/2 come out a hair large: |cos| and
// |sin| fall just short of 1 there and the truncation loses a pixel.
TEST(AnalogClock, HandAnglesAndEndPoints) {
  const double degree = 3.14159265358979 / 180;
  EXPECT_NEAR(HourHandAngle(3, 30), 105 * degree, 1e-5);
  EXPECT_EQ(HourHandAngle(15, 0), HourHandAngle(3, 0));
  EXPECT_NEAR(MinuteHandAngle(30), 180 * degree, 1e-5);
  EXPECT_EQ(SecondHandAngle(0), 0.0f);
  struct Case {
    std::uint32_t radius;
    float angle;
    POINT tip{};
  } cases[] = {
      // 60 % of 24 = 14: sin 105 = 0.966, cos 105 = -0.259.
      {14, HourHandAngle(3, 30), {24 + 13, 24 + 3}}, {19, MinuteHandAngle(30), {24, 24 + 18}},
      {19, SecondHandAngle(0), {24, 24 - 19}},       {19, MinuteHandAngle(15), {24 + 18, 24}},
      {19, MinuteHandAngle(0), {24, 24 - 19}},       {23, 11 * 0.5235988f, {24 - 11, 24 - 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(ClockFacePoint(24, 24, c.radius, c.radius, c.angle), c.tip);
  }
  // An elliptic face uses each radius on its own axis.
  EXPECT_EQ(ClockFacePoint(30, 20, 24, 16, MinuteHandAngle(15)), (POINT{53, 20}));
  EXPECT_EQ(ClockFacePoint(30, 20, 24, 16, MinuteHandAngle(0)), (POINT{30, 4}));
}

TEST(AnalogClock, DrawsTheDefaultFaceAtHalfPastThree) {
  item_test::Device device(SYSTEMTIME{2026, 1, 4, 1, 3, 30, 0, 0});
  item_test::FixedProvider provider;
  provider.normalSize = 48;
  AnalogClockItem clock(provider);
  ASSERT_TRUE(clock.Measure());
  EXPECT_EQ(clock.width, 48u);
  EXPECT_EQ(clock.height, 48u);
  EXPECT_EQ(clock.GetUpdateInterval(), 992u);
  EXPECT_TRUE(clock.Update());
  Surface surface;
  ASSERT_TRUE(surface.Create(48, 48, true));
  item_test::Clear(surface, RGB(255, 255, 255));
  clock.Draw(0, surface, RECT{0, 0, 48, 48});
  const COLORREF white = RGB(255, 255, 255), black = 0, darkRed = RGB(96, 0, 0);
  // The second hand, drawn last, points straight up from its 1-pixel tip.
  EXPECT_EQ(item_test::PixelAt(surface, 24, 5), darkRed);
  EXPECT_EQ(item_test::PixelAt(surface, 24, 4), white);
  // The minute hand (2 pixels wide: columns x and x + 1) points straight
  // down to (24, 42).
  EXPECT_EQ(item_test::PixelAt(surface, 24, 42), black);
  EXPECT_EQ(item_test::PixelAt(surface, 25, 42), black);
  EXPECT_EQ(item_test::PixelAt(surface, 23, 42), white);
  EXPECT_EQ(item_test::PixelAt(surface, 26, 42), white);
  // The hour hand's 3-pixel square at its tip (37, 27).
  EXPECT_EQ(item_test::PixelAt(surface, 38, 28), black);
  EXPECT_EQ(item_test::PixelAt(surface, 39, 27), white);
  // Dots of radius 2 on a circle of radius 23: the one at twelve is centred
  // on (24, 1), the one at three (truncated like the hands) on (46, 24).
  EXPECT_EQ(item_test::PixelAt(surface, 46, 24), black);
  EXPECT_EQ(item_test::PixelAt(surface, 24, 1), black);
  // Its box starts at row -1, so it fills the cell's top row (and would one
  // more above it).
  EXPECT_EQ(item_test::PixelAt(surface, 24, 0), black);
  EXPECT_EQ(item_test::PixelAt(surface, 40, 24), white);
}

TEST(AnalogClock, SecondLengthZeroHidesTheSecondHandOnly) {
  item_test::Device device(SYSTEMTIME{2026, 1, 4, 1, 3, 30, 0, 0});
  item_test::FixedProvider provider;
  provider.normalSize = 48;
  AnalogClockItem clock(provider);
  ASSERT_TRUE(clock.OnKeyValue(u"SecondLengthPercent", 19, u"0", 1));
  ASSERT_TRUE(clock.Measure());
  Surface surface;
  ASSERT_TRUE(surface.Create(48, 48, true));
  item_test::Clear(surface, RGB(255, 255, 255));
  clock.Draw(0, surface, RECT{0, 0, 48, 48});
  for (int y = 3; y < 20; ++y) {  // above the hour hand's square at the centre
    EXPECT_EQ(item_test::PixelAt(surface, 24, y), RGB(255, 255, 255)) << y;
  }
  EXPECT_EQ(item_test::PixelAt(surface, 24, 42), 0u) << "the minute hand is still there";
  EXPECT_TRUE(clock.Update());
  EXPECT_EQ(clock.GetUpdateInterval(), 992u);
}

TEST(AnalogClock, SizeKeysAndTheBackgroundLimit) {
  item_test::Device device;
  device.Write("\\Icons\\face.ico", item_test::IcoBytes({{32, 0x00FF00}, {40, 0xFF0000}}));
  struct Case {
    std::vector<std::pair<std::u16string, std::u16string>> keys;
    std::uint32_t width, height;
    UINT backgroundWidth;  // 0: none
  } cases[] = {
      {{{u"Width", u"60"}, {u"Height", u"40"}, {u"BackgroundIcon", u"\\Icons\\face.ico"}},
       60,
       40,
       40},
      {{{u"Width", u"60"}, {u"BackgroundIcon", u"\\Icons\\face.ico"}}, 48, 48, 0},
      {{{u"BackgroundIcon", u"\\Icons\\face.ico"}, {u"Width", u"60"}, {u"Height", u"40"}},
       60,
       40,
       40},
      {{{u"Width", u"-5"}, {u"Height", u"40"}}, 48, 48, 0},
      {{{u"BackgroundIcon", u"\\Icons\\missing.ico"}}, 48, 48, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    item_test::FixedProvider provider;
    AnalogClockItem clock(provider);
    for (const auto& [key, value] : cases[i].keys) {
      ASSERT_TRUE(clock.OnKeyValue(key.c_str(), static_cast<int>(key.size()), value.c_str(),
                                   static_cast<int>(value.size())));
    }
    ASSERT_TRUE(clock.Measure());
    EXPECT_EQ(clock.width, cases[i].width);
    EXPECT_EQ(clock.height, cases[i].height);
    EXPECT_EQ(clock.Background() ? clock.Background()->Width() : 0u, cases[i].backgroundWidth);
  }
  item_test::FixedProvider provider;
  AnalogClockItem clock(provider);
  EXPECT_TRUE(clock.OnKeyValue(u"Interval", 8, u"0", 1));
  EXPECT_TRUE(clock.OnKeyValue(u"SecondColor", 11, u"00FF00", 6));
  EXPECT_EQ(clock.SecondColor, RGB(0, 255, 0));
  EXPECT_EQ(clock.GetUpdateInterval(), 0u);
  EXPECT_FALSE(clock.OnKeyValue(u"Command", 7, u"x", 1));
}

}  // namespace
