// Stylus and keys through the loaded library: slides, header taps, the
// release distance and the keyboard selection table.
#include <gtest/gtest.h>

#include <string>

#include "platform/shell/host.h"
#include "platform/window/window.h"
#include "tests/plugin/today_host.h"

namespace {

// Which header shows the open page's gradient (its row under the top grid
// line is never the wallpaper), or -1 when the item is closed. Headers on
// top, hMargin 2, width 240.
int OpenPage(const TodayHost& host, int pages) {
  for (int i = 0; i < pages; ++i) {
    const int x = 2 + 236 * i / pages + 10;
    if (host.Pixel(x, 3) != host.options().wallpaper) return i;
  }
  return -1;
}

std::string ThreePages(const std::string& settings) {
  return "[IconField]\r\n[IconField]\r\n[IconField]\r\n[Page]\r\nActive=yes\r\n"
         "[Settings]\r\nConstantHeight=100\r\nAnimationDuration=0\r\n" +
         settings;
}

struct SlideCase {
  const char* name;
  const char* settings;
  int dx, dy;
  int expectedPage;
};

// Page 2 of three is open; the press is on the page area.
const SlideCase kSlides[] = {
    {"RightSlideWrapsToTheFirst", "", 48, 0, 0},
    {"RealisticTurnsTheDirection", "Realistic=yes\r\n", 48, 0, 1},
    {"LeftSlide", "", -48, 0, 1},
    {"OnePixelShort", "", 47, 0, 2},
    {"SlopeOfExactlyHalf", "", 48, 24, 2},
    {"SlopeJustUnderHalf", "", 48, 23, 0},
    {"ZeroPercentTakesTheFirstMove", "SlidePercentHorizontal=0\r\n", 2, 0, 0},
};

class Slides : public testing::TestWithParam<SlideCase> {};

TEST_P(Slides, SwitchPages) {
  const SlideCase& c = GetParam();
  TodayHost host(ThreePages(c.settings));
  ASSERT_EQ(OpenPage(host, 3), 2);
  host.Drag(100, 50, 100 + c.dx, 50 + c.dy);
  EXPECT_EQ(OpenPage(host, 3), c.expectedPage);
}

INSTANTIATE_TEST_SUITE_P(Gestures, Slides, testing::ValuesIn(kSlides),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Input, SlideOnTheHeaderStripIsOnlyATap) {
  TodayHost host(ThreePages(""));
  // The press lands on header 1 (x 100); the slide that follows is ignored.
  host.Drag(100, 5, 148, 5);
  EXPECT_EQ(OpenPage(host, 3), 1);
}

TEST(Input, TappingTheOpenHeaderClosesThePage) {
  TodayHost host(ThreePages(""));
  host.Tap(180, 6);
  EXPECT_EQ(OpenPage(host, 3), -1);
  host.Tap(20, 6);
  EXPECT_EQ(OpenPage(host, 3), 0);
}

TEST(Input, ReleaseWithinMaxExecutionMoveLaunches) {
  for (int distance : {15, 16}) {
    platform::host::ClearShellStarts();
    TodayHost host(
        "[IconField]\r\n[Page]\r\nActive=yes\r\n[TextButton]\r\nText=Launch the browser now\r\n"
        "Command=http://example.com/go\r\n[Settings]\r\nConstantHeight=100\r\n");
    // Find the button by its drawn pixels in the page area.
    const RECT button = host.DrawnBounds(RECT{0, 12, 240, 98}, host.options().wallpaper);
    ASSERT_GE(button.left, 0) << "the button is not drawn";
    ASSERT_GT(button.right - button.left, 20);
    const int left = button.left;
    const int y = (button.top + button.bottom) / 2;
    host.Drag(left + 2, y, left + 2 + distance, y);
    const auto& starts = platform::host::RecordedShellStarts();
    EXPECT_EQ(starts.size(), distance == 15 ? 1u : 0u) << distance;
  }
}

TEST(Input, ScrollingStripMovesByItsArrows) {
  std::string ini;
  for (int i = 0; i < 7; ++i) ini += "[IconField]\r\n";
  TodayHost host(ini);
  const COLORREF wallpaper = host.options().wallpaper;
  // Before: header 0 starts at the margin, so (10, 3) is inside it.
  EXPECT_EQ(host.Pixel(10, 3), wallpaper);
  host.Tap(235, 6);  // the right arrow zone (228 < x < 238)
  // After: the left arrow runs from (12, 2) to (2, 7) and covers (10, 3).
  EXPECT_NE(host.Pixel(10, 3), wallpaper);
  // Both arrows now: five slots of 216 / 5 from x = 12, so no page opened.
  EXPECT_EQ(host.Pixel(20, 3), wallpaper);
  host.Tap(5, 6);  // the left arrow zone
  EXPECT_EQ(host.Pixel(10, 3), wallpaper);
}

TEST(Input, TapLeftOfTheMarginDoesNothing) {
  TodayHost host(ThreePages("hMargin=6\r\n"));
  host.Tap(180, 6);  // close first
  ASSERT_EQ(OpenPage(host, 3), -1);
  host.Tap(3, 6);
  EXPECT_EQ(OpenPage(host, 3), -1);
  host.Tap(6, 6);  // the margin's edge is header 0's first column
  EXPECT_EQ(OpenPage(host, 3), 0);
}

TEST(Input, MarginsOfHalfTheWidthLeaveNothingToHit) {
  for (const char* margin : {"hMargin=120\r\n", "hMargin=150\r\n"}) {
    TodayHost host(ThreePages(margin));
    const RECT strip{0, 2, 240, 12};
    // No room: no header is drawn, and no tap opens or closes anything.
    EXPECT_FALSE(host.AnyPixelOtherThan(strip, host.options().wallpaper)) << margin;
    for (int x : {0, 60, 119, 120, 121, 200, 239}) host.Tap(x, 6);
    EXPECT_FALSE(host.AnyPixelOtherThan(strip, host.options().wallpaper)) << margin;
  }
}

struct KeyStep {
  UINT message;
  UINT key;
  LRESULT expected;
};

constexpr UINT kNav = WM_TODAYCUSTOM_USERNAVIGATION;
constexpr UINT kReceive = WM_TODAYCUSTOM_RECEIVEDSELECTION;

void PlayKeys(TodayHost& host, const std::vector<KeyStep>& steps) {
  int n = 0;
  for (const KeyStep& s : steps) {
    EXPECT_EQ(host.Send(s.message, s.key), s.expected) << "step " << n;
    ++n;
  }
}

const char kKeyPages[] =
    "[IconField]\r\n[Page]\r\nActive=yes\r\n[TextButton]\r\nText=One\r\nCommand=http://a/\r\n"
    "[IconField]\r\n[Settings]\r\nConstantHeight=100\r\nAnimationDuration=0\r\n";

TEST(Keys, HeadersOnTop) {
  TodayHost host(kKeyPages);
  PlayKeys(host, {
                     {kReceive, VK_DOWN, 1},  // from above: the strip takes it
                     {kNav, VK_UP, 0},        // strip has it: up leaves the item
                     {kNav, VK_DOWN, 1},      // into the page from above
                     {kNav, VK_DOWN, 0},      // page has it, nothing below
                     {kNav, VK_UP, 1},        // back up to the strip
                     {kNav, 0x41, 1},         // any other key is kept
                 });
}

TEST(Keys, HeadersAtTheBottom) {
  TodayHost host(std::string(kKeyPages) + "TitlePos=Bottom\r\n");
  PlayKeys(host, {
                     {kReceive, VK_UP, 1},  // from below: into the page
                     {kNav, VK_DOWN, 1},    // page has it: down to the strip
                     {kNav, VK_DOWN, 0},    // strip has it: down leaves the item
                     {kNav, VK_UP, 1},      // into the page from below
                     {kNav, VK_UP, 0},      // page has it, nothing above: leaves
                 });
}

TEST(Keys, ClosedItemPassesUpAndDown) {
  TodayHost host("[IconField]\r\n[IconField]\r\n");
  PlayKeys(host, {
                     {kReceive, VK_DOWN, 1},
                     {kNav, VK_UP, 0},
                     {kNav, VK_DOWN, 0},
                     {kNav, VK_RIGHT, 1},
                     {kNav, VK_RETURN, 0},  // opens header 1, still answers false
                 });
  EXPECT_EQ(OpenPage(host, 2), 1);
}

TEST(Keys, LeftAndRightMoveTheFocusOrThePage) {
  for (bool navSwitch : {false, true}) {
    TodayHost host(std::string(kKeyPages) + (navSwitch ? "NavSwitchPage=yes\r\n" : ""));
    const COLORREF text = host.options().textColor;
    host.Send(kReceive, VK_DOWN);
    // The dashed focus frame starts 2 pixels inside the header: (4, 4).
    EXPECT_EQ(host.Pixel(4, 4), text);
    EXPECT_EQ(host.Send(kNav, VK_RIGHT), 1);
    EXPECT_EQ(host.Pixel(121, 4), text);
    EXPECT_NE(host.Pixel(4, 4), text);
    EXPECT_EQ(OpenPage(host, 2), navSwitch ? 1 : 0);
    // From header 1 to the right wraps to header 0.
    EXPECT_EQ(host.Send(kNav, VK_RIGHT), 1);
    EXPECT_EQ(host.Pixel(4, 4), text);
  }
}

}  // namespace
