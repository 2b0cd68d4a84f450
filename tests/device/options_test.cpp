/*
 * Feeds argument lists to ParseOptions and compares the returned error text and settings with
 * literal values. The lists start with the first real argument; no program name stands in front. A
 * parse meant to succeed has its error asserted empty before its settings are looked at, so a
 * refusal stops the test with its message. Parses meant to fail run through one parameterised test
 * fed from a table.
 */
#include "device/options.h"

#include <gtest/gtest.h>

namespace device {
namespace {

TEST(OptionsTest, SettingsOfARunAreReadBeforeAndAfterTheCommand) {
  ParsedOptions p = ParseOptions({"--root", "/tmp/dev", "script", "demo.txt", "--screen", "480x640",
                                  "--time", "2024-02-29 23:59:58", "--battery", "7", "--wallpaper",
                                  "00ff80", "--colors", "FFFFFF,102030"});
  ASSERT_EQ(p.error, "");
  const DeviceOptions& o = p.options;
  EXPECT_EQ(o.command, Command::Script);
  EXPECT_EQ(o.scriptFile, "demo.txt");
  EXPECT_EQ(o.root, "/tmp/dev");
  EXPECT_EQ(o.screenWidth, 480);
  EXPECT_EQ(o.screenHeight, 640);
  // 29 February is accepted because 2024 is a leap year; the table of refusals holds the same day
  // of 2023.
  EXPECT_EQ(o.time, (DeviceTime{2024, 2, 29, 23, 59, 58}));
  EXPECT_EQ(o.batteryPercent, 7);
  // Colours are written RRGGBB and kept as 0x00BBGGRR.
  EXPECT_EQ(o.wallpaper, (WallpaperChoice{"", 0x0080FF00}));
  // The text colour comes first, the background second. 102030 is red 0x10, green 0x20, blue 0x30
  // and becomes 0x00302010; white reads the same in both orders, so only the second value shows
  // the swap.
  EXPECT_EQ(o.textColor, COLORREF{0x00FFFFFF});
  EXPECT_EQ(o.backColor, COLORREF{0x00302010});
}

TEST(OptionsTest, DefaultsWithoutArguments) {
  ParsedOptions p = ParseOptions({});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.command, Command::Run);
  EXPECT_EQ(p.options.screenWidth, 240);
  EXPECT_EQ(p.options.screenHeight, 320);
  EXPECT_FALSE(p.options.time.has_value());
  EXPECT_FALSE(p.options.wallpaper.has_value());
  EXPECT_TRUE(p.options.watch);
}

TEST(OptionsTest, NoWatchTakesNoValue) {
  // If the switch took a value it would swallow boot, and the command would stay at its default,
  // Run.
  ParsedOptions p = ParseOptions({"--no-watch", "boot", "--screen", "480x640"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.command, Command::Boot);
  EXPECT_FALSE(p.options.watch);
  EXPECT_EQ(p.options.screenWidth, 480);
}

TEST(OptionsTest, WallpaperFileIsAPng) {
  // The extension matches in either case and the path keeps its spelling. A file leaves the colour
  // at 0, just as a colour leaves the path empty.
  ParsedOptions p = ParseOptions({"boot", "--wallpaper", "shots/Sky.PNG"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.wallpaper, (WallpaperChoice{"shots/Sky.PNG", 0}));
}

struct BadCommandLine {
  std::vector<std::string> args;
  const char* error;
};

class OptionsErrorTest : public testing::TestWithParam<BadCommandLine> {};

TEST_P(OptionsErrorTest, IsRefusedWithAReason) {
  EXPECT_EQ(ParseOptions(GetParam().args).error, GetParam().error);
}

// Several cases lie just past what is accepted: 101 is one above the highest percentage, 24:00:00
// one second after the last time of a day, 2024-1-5 lacks its leading zeros. The message is
// compared whole, so rewording one in the parser means changing it here too.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsErrorTest,
    testing::Values(
        BadCommandLine{{"fly"}, "unknown command 'fly'"},
        BadCommandLine{{"script"}, "script needs a FILE to play"},
        BadCommandLine{{"boot", "extra"}, "unexpected argument 'extra'"},
        BadCommandLine{{"--root"}, "option --root needs a value"},
        BadCommandLine{{"--speed", "1"}, "unknown option --speed"},
        BadCommandLine{{"--screen", "320x240"},
                       "--screen must be 240x320 or 480x640, not '320x240'"},
        BadCommandLine{{"--time", "2023-02-29 10:00:00"},
                       "--time must be \"YYYY-MM-DD HH:MM:SS\", not '2023-02-29 10:00:00'"},
        BadCommandLine{{"--time", "2024-1-5 10:00:00"},
                       "--time must be \"YYYY-MM-DD HH:MM:SS\", not '2024-1-5 10:00:00'"},
        BadCommandLine{{"--time", "2024-01-05 24:00:00"},
                       "--time must be \"YYYY-MM-DD HH:MM:SS\", not '2024-01-05 24:00:00'"},
        BadCommandLine{{"--battery", "101"},
                       "--battery must be a percentage from 0 to 100, not '101'"},
        BadCommandLine{{"--battery", "5%"},
                       "--battery must be a percentage from 0 to 100, not '5%'"},
        BadCommandLine{{"--wallpaper", "sky.jpg"},
                       "--wallpaper must be a .png file or RRGGBB, not 'sky.jpg'"},
        BadCommandLine{{"--colors", "FFFFFF"},
                       "--colors must be TEXT,BACK as RRGGBB,RRGGBB, not 'FFFFFF'"},
        BadCommandLine{{"--colors", "FFFFFF,12345G"},
                       "--colors must be TEXT,BACK as RRGGBB,RRGGBB, not 'FFFFFF,12345G'"}));

}  // namespace
}  // namespace device
