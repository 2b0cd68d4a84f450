/*
 * Checks the texts and the bar layout that the device's shell computes from plain numbers. Each
 * test hands fixed values to DateText, FormatTitleTime or ComputeShellGeometry and compares the
 * exact result. The tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include "device/date_item/date_plan.h"
#include "device/shell_bars.h"

namespace device {
namespace {

struct DateCase {
  int year, month, day;
  const char16_t* text;
};

class DateTextTest : public testing::TestWithParam<DateCase> {};

TEST_P(DateTextTest, NamesTheWeekdayAndMonth) {
  const DateCase& c = GetParam();
  EXPECT_EQ(DateText(c.year, c.month, c.day), c.text);
}

// Leap days of a century year that is one (2000) and that is not (1900), the
// turn of a year, and a date in March after a leap February.
INSTANTIATE_TEST_SUITE_P(Cases, DateTextTest,
                         testing::Values(DateCase{2026, 12, 22, u"Tuesday, December 22, 2026"},
                                         DateCase{2000, 2, 29, u"Tuesday, February 29, 2000"},
                                         DateCase{1900, 3, 1, u"Thursday, March 1, 1900"},
                                         DateCase{1900, 2, 28, u"Wednesday, February 28, 1900"},
                                         DateCase{2025, 12, 31, u"Wednesday, December 31, 2025"},
                                         DateCase{2026, 1, 1, u"Thursday, January 1, 2026"},
                                         DateCase{2024, 3, 1, u"Friday, March 1, 2024"}));

TEST(TitleTimeTest, HoursWithoutAndMinutesWithALeadingZero) {
  struct Case {
    WORD hour, minute;
    const char16_t* text;
  };
  for (const Case& c : {Case{0, 0, u"0:00"}, Case{9, 5, u"9:05"}, Case{23, 59, u"23:59"}}) {
    SYSTEMTIME t{};
    t.wHour = c.hour;
    t.wMinute = c.minute;
    // Room for "23:59", five characters, and its terminator.
    WCHAR out[8];
    FormatTitleTime(t, out);
    EXPECT_EQ(std::u16string(out), c.text);
  }
}

// The bars are 26 high at a width of 240, and a soft key takes a third of the width, 80. At 480
// the bars double to 52, so the items end at 640 - 52 = 588. A RECT's right and bottom are
// exclusive, so title and items share the edge 26 without overlapping.
TEST(ShellGeometryTest, BarsFrameTheItemsAndScaleWithTheWidth) {
  ShellGeometry small = ComputeShellGeometry(240, 320);
  EXPECT_EQ(small.title, (RECT{0, 0, 240, 26}));
  EXPECT_EQ(small.items, (RECT{0, 26, 240, 294}));
  EXPECT_EQ(small.softKeys, (RECT{0, 294, 240, 320}));
  EXPECT_EQ(small.leftKey, (RECT{0, 294, 80, 320}));
  EXPECT_EQ(small.rightKey, (RECT{160, 294, 240, 320}));
  ShellGeometry vga = ComputeShellGeometry(480, 640);
  EXPECT_EQ(vga.items, (RECT{0, 52, 480, 588}));
}

}  // namespace
}  // namespace device
