// Loading, height and page switching of the controller, through the loaded
// library.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/headless/host.h"
#include "platform/window/window.h"
#include "plugin/today_screen.h"
#include "tests/plugin/today_host.h"

namespace {

int OpenPage(const TodayHost& host, int pages) {
  for (int i = 0; i < pages; ++i) {
    if (host.Pixel(2 + 236 * i / pages + 10, 3) != host.Options().wallpaper) return i;
  }
  return -1;
}

std::string Pages(int count, int active, const std::string& settings) {
  std::string ini;
  for (int i = 0; i < count; ++i) {
    ini += "[IconField]\r\n";
    if (i == active) ini += "[Page]\r\nActive=yes\r\n";
  }
  return ini + "[Settings]\r\nAnimationDuration=0\r\n" + settings;
}

constexpr char kTallPage[] =
    "[IconField]\r\n[Separator]\r\nText=A\r\n[Separator]\r\nText=B\r\n[Separator]\r\nText=C\r\n"
    "[IconField]\r\n[Settings]\r\nAnimationDuration=0\r\n";

TEST(Controller, ReloadWithoutTheOpenPagesSection) {
  TodayHost host(Pages(3, 2, "ConstantHeight=60\r\n"));
  host.Tap(100, 6);
  ASSERT_EQ(OpenPage(host, 3), 1);
  host.WriteIni(Pages(2, 0, "ConstantHeight=60\r\n"));
  host.Send(kReloadMessage, 1);
  host.Poll();
  EXPECT_EQ(OpenPage(host, 2), 0);
  host.WriteIni(Pages(1, -1, "ConstantHeight=60\r\n"));
  host.Send(kReloadMessage, 1);
  host.Poll();
  EXPECT_EQ(OpenPage(host, 1), -1);
}

TEST(Controller, ScrollPositionSurvivesAReloadUnlessVisibleTitlesChanges) {
  const COLORREF wallpaper = RGB(0, 0, 200);
  TodayHost host(Pages(7, -1, ""));
  host.Tap(235, 6);  // scroll right: the left arrow appears, covering (10, 3)
  ASSERT_NE(host.Pixel(10, 3), wallpaper);
  host.Send(kReloadMessage, 1);
  EXPECT_NE(host.Pixel(10, 3), wallpaper);
  host.WriteIni(Pages(7, -1, "VisibleTitles=4\r\n"));
  host.Send(kReloadMessage, 1);
  EXPECT_EQ(host.Pixel(10, 3), wallpaper);
}

TEST(Controller, FewerPagesAfterAReloadStillShowTheirHeaders) {
  const COLORREF wallpaper = RGB(0, 0, 200);
  TodayHost host(Pages(7, -1, ""));
  host.Tap(235, 6);
  host.Tap(235, 6);  // F = 2
  host.WriteIni(Pages(2, -1, ""));
  host.Send(kReloadMessage, 1);
  // Two headers share the strip again: the grid of header 0 at x = 2.
  EXPECT_NE(host.Pixel(2, 5), wallpaper);
  EXPECT_NE(host.Pixel(119, 5), wallpaper);
}

TEST(Controller, WithoutMinimizeTheItemOnlyGrows) {
  TodayHost host(std::string(kTallPage) + "Minimize=no\r\n");
  EXPECT_EQ(host.Height(), 14);
  host.Tap(60, 6);
  host.Poll();
  const int tall = host.Height();
  EXPECT_GT(tall, 14);
  host.Tap(180, 6);  // the shorter page
  host.Poll();
  EXPECT_EQ(host.Height(), tall);
  host.Tap(180, 6);  // closed
  host.Poll();
  EXPECT_EQ(host.Height(), tall);
}

TEST(Controller, WithMinimizeTheItemFollowsTheContent) {
  TodayHost host(kTallPage);
  host.Tap(60, 6);
  host.Poll();
  EXPECT_GT(host.Height(), 14);
  host.Tap(60, 6);
  host.Poll();
  EXPECT_EQ(host.Height(), 14);
}

TEST(Controller, TheStartPageIsInTheFirstHeightAnswer) {
  // The tall page opens at start: the first layout already makes room for it.
  std::string ini(kTallPage);
  ini.insert(ini.find("[Separator]"), "[Page]\r\nActive=yes\r\n");
  TodayHost host(ini);
  const int first = host.Height();
  EXPECT_GT(first, 14);
  host.Poll();
  EXPECT_EQ(host.Height(), first);
}

TEST(Controller, ConstantHeightWinsOverContent) {
  TodayHost host(std::string(kTallPage) + "ConstantHeight=40\r\n");
  EXPECT_EQ(host.Height(), 40);
  host.Tap(60, 6);
  host.Poll();
  EXPECT_EQ(host.Height(), 40);
  host.Tap(60, 6);
  host.Poll();
  EXPECT_EQ(host.Height(), 40);
}

struct AnimationCase {
  const char* name;
  const char* kind;
  DWORD minimum, maximum;  // device milliseconds the switch takes
};

// Frames are timed by the clock: each presented frame is 16 ms of device
// time, and the first one already counts 16 ms, so a 500 ms transition
// takes 484 ms plus at most one frame.
const AnimationCase kAnimations[] = {
    {"Blend", "Blend", 484, 520}, {"Slide", "Slide", 484, 520},     {"Cube", "Cube", 484, 520},
    {"Turn", "Turn", 484, 520},   {"Stripes", "Stripes", 484, 520}, {"None", "None", 0, 20},
};

class Animations : public testing::TestWithParam<AnimationCase> {};

TEST_P(Animations, RunForTheirDurationAndEndOnTheNewPage) {
  const AnimationCase& c = GetParam();
  TodayHost host(
      "[IconField]\r\n[Page]\r\nActive=yes\r\n[IconField]\r\n[IconField]\r\n"
      "[Settings]\r\nConstantHeight=100\r\nAnimationDuration=500\r\nAcceleration=Zero\r\n"
      "ClickAnimation=" +
      std::string(c.kind) + "\r\n");
  const DWORD before = platform::host::CurrentTick();
  host.Tap(100, 6);
  const DWORD elapsed = platform::host::CurrentTick() - before;
  EXPECT_GE(elapsed, c.minimum);
  EXPECT_LE(elapsed, c.maximum);
  EXPECT_EQ(OpenPage(host, 3), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Animations, testing::ValuesIn(kAnimations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(Controller, BackgroundDecorationFollowsTheOpenPage) {
  TodayHost host(
      "[IconField]\r\n[Page]\r\nActive=yes\r\n[IconField]\r\n[Settings]\r\nConstantHeight=100\r\n"
      "AnimationDuration=0\r\nBlurBkColorRuns=1\r\n");
  const TodayHostOptions& o = host.Options();
  // One tinting pass over a uniform wallpaper v towards ActiveBkColor c
  // gives (28 v + 4 c) >> 5 per channel; AlphaActive 0 shows it as it is.
  const auto tint = [](int v, int c) { return static_cast<BYTE>((28 * v + 4 * c) >> 5); };
  const COLORREF tinted = RGB(tint(GetRValue(o.wallpaper), GetRValue(o.backColor)),
                              tint(GetGValue(o.wallpaper), GetGValue(o.backColor)),
                              tint(GetBValue(o.wallpaper), GetBValue(o.backColor)));
  EXPECT_EQ(host.Pixel(100, 50), tinted);
  // The decoration's border row and column stay as the wallpaper.
  EXPECT_EQ(host.Pixel(0, 50), o.wallpaper);
  host.Tap(60, 6);  // close: the decoration goes
  EXPECT_EQ(host.Pixel(100, 50), o.wallpaper);
  host.Tap(60, 6);  // open again
  EXPECT_EQ(host.Pixel(100, 50), tinted);
}

}  // namespace

namespace {

TEST(Controller, WindowTimerRunsOnlyForAPageThatChangesByItself) {
  TodayHost host(
      "[IconField]\r\n[Page]\r\nActive=yes\r\n[AnalogClock]\r\n[IconField]\r\n"
      "[Settings]\r\nAnimationDuration=0\r\n");
  const auto timers = [] { return platform::host::MillisecondsUntilNextTimer() >= 0; };
  EXPECT_TRUE(timers());  // the clock's page is open
  host.Tap(180, 6);       // a static page
  EXPECT_FALSE(timers());
  host.Tap(60, 6);
  EXPECT_TRUE(timers());
  host.Tap(60, 6);  // closed
  EXPECT_FALSE(timers());
}

}  // namespace

namespace {

TEST(Controller, HeaderStripScrollsToTheOpenPage) {
  for (bool updateTitle : {true, false}) {
    TodayHost host(Pages(
        7, 0, std::string("ConstantHeight=100\r\n") + (updateTitle ? "" : "UpdateTitle=no\r\n")));
    const COLORREF wallpaper = host.Options().wallpaper;
    host.Drag(100, 50, 40, 50);  // left slide from page 0 wraps to page 6
    if (updateTitle) {
      // F = 2 = N - V: the left arrow covers (10, 3); header 6 is the fifth
      // slot of 226 / 5 from x = 12, at 12 + 226 * 4 / 5 = 192.
      EXPECT_NE(host.Pixel(10, 3), wallpaper);
      EXPECT_NE(host.Pixel(200, 3), wallpaper);
    } else {
      // Still F = 0: no left arrow, and page 6 has no header in view.
      EXPECT_EQ(host.Pixel(10, 3), wallpaper);
      EXPECT_EQ(host.Pixel(20, 3), wallpaper);  // header 0 is no longer open
    }
  }
}

}  // namespace

namespace {

// Two pages of one height whose only item is a spacer outline of a different
// width. Width 240, margins 2, HeightTitle 10: the page starts at (2, 12);
// the field's margins are 4, so a spacer of width w stands centred at
// x = 2 + 4 + (236 - (w + 8)) / 2 and y = 12 + 4, ten rows high. Its black
// left edge is at x = 110 for w = 20 and x = 100 for w = 40; AlphaActive 0
// keeps it black. The rows between its top and bottom edges tell the
// pages apart.
std::string SameHeightPages(const std::string& settings) {
  return "[IconField]\r\n[Page]\r\nActive=yes\r\n[Distance]\r\nhDistance=20\r\nvDistance=10\r\n"
         "DrawRect=yes\r\n"
         "[IconField]\r\n[Distance]\r\nhDistance=40\r\nvDistance=10\r\nDrawRect=yes\r\n"
         "[Settings]\r\n" +
         settings;
}

// Which of the two pages the screen shows: 0, 1, or -1 for neither or both.
int ShownPage(const TodayHost& host) {
  const COLORREF black = RGB(0, 0, 0);
  const COLORREF wallpaper = host.Options().wallpaper;
  bool first = true, second = true;
  for (int y = 17; y < 25; ++y) {  // between the top and bottom edges
    first = first && host.Pixel(110, y) == black && host.Pixel(100, y) == wallpaper;
    second = second && host.Pixel(100, y) == black && host.Pixel(110, y) == wallpaper;
  }
  return first == second ? -1 : first ? 0 : 1;
}

struct PlainSwitchCase {
  const char* name;
  const char* settings;
  void (*switchPage)(TodayHost& host);
  int shownAfter;
};

const PlainSwitchCase kPlainSwitches[] = {
    {"KindNone", "ClickAnimation=None\r\n", [](TodayHost& h) { h.Tap(180, 6); }, 1},
    {"NoDuration", "AnimationDuration=0\r\n", [](TodayHost& h) { h.Tap(180, 6); }, 1},
    {"ReturnToTheStartPage", "AnimationDuration=100\r\nReturnStartPage=1000\r\n",
     [](TodayHost& h) {
       h.Tap(180, 6);  // animated: the animation presents the new page itself
       ASSERT_EQ(ShownPage(h), 1);
       platform::host::Wait(1100);
     },
     0},
    {"NavSwitchPage", "NavSwitchPage=yes\r\nSlideAnimation=None\r\n",
     [](TodayHost& h) {
       h.Send(WM_TODAYCUSTOM_RECEIVEDSELECTION, VK_DOWN);
       h.Send(WM_TODAYCUSTOM_USERNAVIGATION, VK_RIGHT);
     },
     1},
};

void PrintTo(const PlainSwitchCase& c, std::ostream* os) { *os << c.name; }

class PlainSwitches : public testing::TestWithParam<std::tuple<PlainSwitchCase, bool>> {};

TEST_P(PlainSwitches, RepaintTheWholeItem) {
  const auto& [c, minimize] = GetParam();
  TodayHost host(SameHeightPages(std::string(c.settings) +
                                 (minimize ? "Minimize=yes\r\n" : "Minimize=no\r\n")));
  const int height = host.Height();
  ASSERT_EQ(height, 12 + 4 + 10 + 4 + 1 + 2);
  ASSERT_EQ(ShownPage(host), 0);
  c.switchPage(host);
  EXPECT_EQ(ShownPage(host), c.shownAfter);
  host.Poll();
  EXPECT_EQ(host.Height(), height);
  EXPECT_EQ(ShownPage(host), c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(Paths, PlainSwitches,
                         testing::Combine(testing::ValuesIn(kPlainSwitches), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Minimize" : "NoMinimize");
                         });

}  // namespace
