// Stylus and keys through the loaded library: slides, header taps, the
// release distance and the keyboard selection table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shell/host.h"
#include "platform/text/utf8.h"
#include "platform/window/window.h"
#include "tests/plugin/today_host.h"

namespace {

// Which header shows the open page's gradient (its row under the top grid
// line is never the wallpaper), or -1 when the item is closed. Headers on
// top, hMargin 2, width 240.
int OpenPage(const TodayHost& host, int pages) {
  for (int i = 0; i < pages; ++i) {
    const int x = 2 + 236 * i / pages + 10;
    if (host.Pixel(x, 3) != host.Options().wallpaper) return i;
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
    const RECT button = host.DrawnBounds(RECT{0, 12, 240, 98}, host.Options().wallpaper);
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
  const COLORREF wallpaper = host.Options().wallpaper;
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
    EXPECT_FALSE(host.AnyPixelOtherThan(strip, host.Options().wallpaper)) << margin;
    for (int x : {0, 60, 119, 120, 121, 200, 239}) host.Tap(x, 6);
    EXPECT_FALSE(host.AnyPixelOtherThan(strip, host.Options().wallpaper)) << margin;
  }
}

// The keyboard cases: page 0 holds two wide buttons, one per row; page 1 is
// empty and takes no selection. Width 240, hMargin 2, HeightTitle 10,
// ConstantHeight 100, so the strip is rows 2..11 on top or 88..97 at the
// bottom, and the headers are 2..119 and 119..237.
const char kKeyPages[] =
    "[IconField]\r\n[Page]\r\nActive=yes\r\n"
    "[TextButton]\r\nText=First button wide text\r\nCommand=http://a/\r\n"
    "[TextButton]\r\nText=Second button wide text\r\nCommand=http://b/\r\n"
    "[IconField]\r\n[Settings]\r\nConstantHeight=100\r\nAnimationDuration=0\r\n";

constexpr UINT kNav = WM_TODAYCUSTOM_USERNAVIGATION;
constexpr UINT kReceive = WM_TODAYCUSTOM_RECEIVEDSELECTION;
constexpr UINT kLost = WM_TODAYCUSTOM_LOSTSELECTION;
constexpr int kHeaderLeft[2] = {2, 119};
constexpr int kHeaderRight[2] = {119, 237};
constexpr int kNotProbed = -2;
// A closed item is blended toward the wallpaper with AlphaNormal (66 %);
// with a page open AlphaActive 0 leaves the composition as it is.
constexpr int kAlphaNormal = 66 * 255 / 100;  // the page area shows another page, or a pressed item

struct Layout {
  int stripTop;
  int gradientRow;  // the open header's strongest gradient row: away from the page
  int pageTop, pageBottom;
};
constexpr Layout kTop{2, 3, 12, 98};
constexpr Layout kBottom{88, 96, 2, 88};

COLORREF ColorAt(const platform::host::Image& image, int x, int y) {
  const DWORD p = image.At(x, y);
  return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

// The focus frame is the header's outline shrunk by 2 in TextColor; the
// dashed pen leaves gaps, so some of its pixels on both the top and the
// bottom row are the sign. -1 for none, 2 when both headers show one.
bool FrameInside(const platform::host::Image& image, int left, int right, int stripTop,
                 COLORREF text) {
  int top = 0, bottom = 0;
  for (int x = left + 2; x < right - 2; ++x) {
    top += ColorAt(image, x, stripTop + 2) == text;
    bottom += ColorAt(image, x, stripTop + 10 - 3) == text;
  }
  return top > 0 && bottom > 0;
}

int FocusedHeader(const platform::host::Image& image, const Layout& layout, COLORREF text) {
  int found = -1;
  for (int i = 0; i < 2; ++i) {
    if (FrameInside(image, kHeaderLeft[i], kHeaderRight[i], layout.stripTop, text)) {
      found = found < 0 ? i : 2;
    }
  }
  return found;
}

int OpenHeader(const platform::host::Image& image, const Layout& layout, COLORREF wallpaper) {
  for (int i = 0; i < 2; ++i) {
    if (ColorAt(image, kHeaderLeft[i] + 10, layout.gradientRow) != wallpaper) return i;
  }
  return -1;
}

struct Band {
  int top, bottom;  // rows of one drawn item, bottom exclusive
};

// The drawn rows of the page area, grouped into runs: one per button.
std::vector<Band> ItemBands(const platform::host::Image& image, const Layout& layout,
                            COLORREF wallpaper) {
  std::vector<Band> bands;
  bool inside = false;
  for (int y = layout.pageTop; y < layout.pageBottom; ++y) {
    bool drawn = false;
    for (int x = 0; x < image.width && !drawn; ++x) drawn = ColorAt(image, x, y) != wallpaper;
    if (drawn && !inside) bands.push_back({y, y + 1});
    if (drawn) bands.back().bottom = y + 1;
    inside = drawn;
  }
  return bands;
}

// Which button the selection image surrounds: the rows of the page area that
// differ from the unselected page all lie at one button. -1 for none, 9 when
// the change is not at one button.
int SelectedItem(const platform::host::Image& image, const platform::host::Image& unselected,
                 const Layout& layout, const std::vector<Band>& bands) {
  int first = -1, last = -1;
  for (int y = layout.pageTop; y < layout.pageBottom; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) != unselected.At(x, y)) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  if (first < 0) return -1;
  constexpr int kSlack = 3;  // the frame lies on or just around the item
  for (std::size_t k = 0; k < bands.size(); ++k) {
    if (first >= bands[k].top - kSlack && last < bands[k].bottom + kSlack) {
      return static_cast<int>(k);
    }
  }
  return 9;
}

struct KeyStep {
  UINT message;
  UINT key;
  LRESULT result;
  int open;              // the open page afterwards, -1 closed
  int focus;             // the header with the focus frame, -1 none
  int item;              // the selected button of page 0, -1 none
  const char* launched;  // what the step started, if anything
};

struct KeyCase {
  const char* name;
  const char* settings;
  Layout layout;
  std::vector<KeyStep> steps;
};

const KeyCase kKeyCases[] = {
    {"HeadersOnTop",
     "",
     kTop,
     {
         {kReceive, VK_DOWN, 1, 0, 0, -1, nullptr},  // from above: the strip takes it
         {kNav, VK_UP, 0, 0, 0, -1, nullptr},        // strip has it: up leaves the item
         {kNav, VK_DOWN, 1, 0, -1, 0, nullptr},      // into the page from above: first item
         {kNav, VK_DOWN, 1, 0, -1, 1, nullptr},      // the page moves it
         {kNav, VK_DOWN, 0, 0, -1, 1, nullptr},      // page has it, nothing below: leaves
         {kNav, VK_UP, 1, 0, -1, 0, nullptr},
         {kNav, VK_UP, 1, 0, 0, -1, nullptr},  // nothing above in the page: up to the strip
         {kNav, 0x41, 1, 0, 0, -1, nullptr},   // any other key is kept
         {kLost, 0, 0, 0, -1, -1, nullptr},
         {kReceive, VK_UP, 1, 0, -1, 1, nullptr},  // from below: the page's last item
         {kNav, VK_RETURN, 1, 0, -1, kNotProbed, "http://b/"},
     }},
    {"HeadersAtTheBottom",
     "TitlePos=Bottom\r\n",
     kBottom,
     {
         {kReceive, VK_UP, 1, 0, -1, 1, nullptr},  // from below: into the page, last item
         {kNav, VK_UP, 1, 0, -1, 0, nullptr},
         {kNav, VK_UP, 0, 0, -1, 0, nullptr},  // page has it, nothing above: leaves
         {kNav, VK_DOWN, 1, 0, -1, 1, nullptr},
         {kNav, VK_DOWN, 1, 0, 0, -1, nullptr},  // nothing below in the page: to the strip
         {kNav, VK_DOWN, 0, 0, 0, -1, nullptr},  // strip has it: down leaves the item
         {kNav, VK_UP, 1, 0, -1, 1, nullptr},    // into the page from below
         {kLost, 0, 0, 0, -1, -1, nullptr},
         {kReceive, VK_DOWN, 1, 0, 0, -1, nullptr},        // from above: the strip takes it
         {kNav, VK_RIGHT, 1, 0, 1, -1, nullptr},           // only the frame moves
         {kNav, VK_RETURN, 0, 1, 1, kNotProbed, nullptr},  // the empty page takes nothing
     }},
    {"EnterOnAHeaderOpensItsPage",
     "",
     kTop,
     {
         {kReceive, VK_DOWN, 1, 0, 0, -1, nullptr},
         {kNav, VK_RIGHT, 1, 0, 1, -1, nullptr},
         {kNav, VK_RETURN, 0, 1, 1, kNotProbed, nullptr},
         {kNav, VK_LEFT, 1, 1, 0, kNotProbed, nullptr},
         {kNav, VK_RETURN, 0, 0, -1, 0, nullptr},  // page 0 opens with its first item
         {kNav, VK_RETURN, 1, 0, -1, kNotProbed, "http://a/"},
     }},
    {"EnterOnTheOpenHeaderClosesIt",
     "",
     kTop,
     {
         {kReceive, VK_DOWN, 1, 0, 0, -1, nullptr},
         {kNav, VK_RETURN, 0, -1, 0, kNotProbed, nullptr},
         {kNav, VK_UP, 0, -1, 0, kNotProbed, nullptr},  // no page: up and down pass
         {kNav, VK_DOWN, 0, -1, 0, kNotProbed, nullptr},
         {kLost, 0, 0, -1, -1, kNotProbed, nullptr},
         {kNav, VK_RETURN, 0, -1, -1, kNotProbed, nullptr},  // no header selected
     }},
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class Keys : public testing::TestWithParam<KeyCase> {};

TEST_P(Keys, MoveTheSelection) {
  const KeyCase& c = GetParam();
  platform::host::ClearShellStarts();
  TodayHost host(std::string(kKeyPages) + c.settings);
  const COLORREF wallpaper = host.Options().wallpaper;
  const platform::host::Image unselected = host.Capture();
  const std::vector<Band> bands = ItemBands(unselected, c.layout, wallpaper);
  ASSERT_EQ(bands.size(), 2u) << "the two buttons are not drawn on rows of their own";
  ASSERT_EQ(FocusedHeader(unselected, c.layout, host.Options().textColor), -1);
  std::size_t starts = 0;
  int n = 0;
  for (const KeyStep& s : c.steps) {
    SCOPED_TRACE("step " + std::to_string(n++));
    EXPECT_EQ(host.Send(s.message, s.key), s.result);
    const platform::host::Image now = host.Capture();
    EXPECT_EQ(OpenHeader(now, c.layout, wallpaper), s.open);
    const COLORREF frame = s.open >= 0
                               ? host.Options().textColor
                               : BlendColor(host.Options().textColor, wallpaper, kAlphaNormal);
    EXPECT_EQ(FocusedHeader(now, c.layout, frame), s.focus);
    if (s.item != kNotProbed) {
      EXPECT_EQ(SelectedItem(now, unselected, c.layout, bands), s.item);
    }
    const auto& recorded = platform::host::RecordedShellStarts();
    ASSERT_EQ(recorded.size(), starts + (s.launched ? 1 : 0));
    if (s.launched) {
      EXPECT_EQ(platform::text::ToUtf8(recorded.back().file), s.launched);
      ++starts;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Keys, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyFocus, ClosedItemPassesUpAndDownAndOpensWithEnter) {
  TodayHost host("[IconField]\r\n[IconField]\r\n");
  const COLORREF text =
      BlendColor(host.Options().textColor, host.Options().wallpaper, kAlphaNormal);
  const Layout closed{2, 3, 12, 12};
  EXPECT_EQ(host.Send(kReceive, VK_DOWN), 1);
  EXPECT_EQ(FocusedHeader(host.Capture(), closed, text), 0);
  EXPECT_EQ(host.Send(kNav, VK_UP), 0);
  EXPECT_EQ(host.Send(kNav, VK_DOWN), 0);
  EXPECT_EQ(host.Send(kNav, VK_LEFT), 1);  // from header 0 wraps to the last
  EXPECT_EQ(FocusedHeader(host.Capture(), closed, text), 1);
  EXPECT_EQ(host.Send(kNav, VK_RETURN), 0);  // opens header 1, still answers false
  EXPECT_EQ(OpenPage(host, 2), 1);
}

TEST(KeyFocus, LeftAndRightMoveTheFrameOrThePage) {
  for (bool navSwitch : {false, true}) {
    SCOPED_TRACE(navSwitch ? "NavSwitchPage" : "frame only");
    TodayHost host(std::string(kKeyPages) + (navSwitch ? "NavSwitchPage=yes\r\n" : ""));
    const COLORREF text = host.Options().textColor;
    host.Send(kReceive, VK_DOWN);
    EXPECT_EQ(FocusedHeader(host.Capture(), kTop, text), 0);
    EXPECT_EQ(host.Send(kNav, VK_RIGHT), 1);
    EXPECT_EQ(FocusedHeader(host.Capture(), kTop, text), 1);
    EXPECT_EQ(OpenPage(host, 2), navSwitch ? 1 : 0);
    EXPECT_EQ(host.Send(kNav, VK_RIGHT), 1);  // from header 1 wraps to header 0
    EXPECT_EQ(FocusedHeader(host.Capture(), kTop, text), 0);
    EXPECT_EQ(OpenPage(host, 2), 0);
  }
}

TEST(KeyFocus, StripScrollsToTheFocusedHeader) {
  std::string ini;
  for (int i = 0; i < 7; ++i) ini += "[IconField]\r\n";
  TodayHost host(ini);  // closed, VisibleTitles 5
  const COLORREF wallpaper = host.Options().wallpaper;
  const COLORREF text = BlendColor(host.Options().textColor, wallpaper, kAlphaNormal);
  // Slots from x = 12 behind the left arrow: 12 + 226 (i - F) / 5; from x = 2
  // without it: 2 + 226 i / 5.
  host.Send(kReceive, VK_DOWN);
  EXPECT_TRUE(FrameInside(host.Capture(), 2, 2 + 226 / 5 - 1, 2, text));
  EXPECT_EQ(host.Send(kNav, VK_LEFT), 1);  // wraps to header 6: F = 6 - 5 + 1
  platform::host::Image now = host.Capture();
  EXPECT_NE(ColorAt(now, 10, 3), wallpaper) << "no left arrow";
  EXPECT_TRUE(FrameInside(now, 12 + 226 * 4 / 5, 12 + 226 - 1, 2, text));
  EXPECT_FALSE(FrameInside(now, 12, 12 + 226 / 5 - 1, 2, text));
  EXPECT_EQ(host.Send(kNav, VK_RIGHT), 1);  // wraps to header 0: F = 0
  now = host.Capture();
  EXPECT_EQ(ColorAt(now, 10, 3), wallpaper) << "the left arrow stayed";
  EXPECT_TRUE(FrameInside(now, 2, 2 + 226 / 5 - 1, 2, text));
  EXPECT_FALSE(FrameInside(now, 2 + 226 * 4 / 5, 2 + 226 - 1, 2, text));
}

}  // namespace
