// A VGA screen with the sizes the installer writes for it (HeightTitle 52,
// FontSize 28, icon sizes 64 and 96): tab headers with an icon and a title,
// and a button with an icon and a caption, each where the drawing rules put
// them. Single-colour icons show exactly which pixels they cover.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/headless/host.h"
#include "platform/window/window.h"
#include "tests/items/ico_bytes.h"
#include "tests/plugin/today_host.h"

namespace {

constexpr COLORREF kTabIcon = RGB(0, 0xA0, 0);        // 00A000 in the file
constexpr COLORREF kButtonIcon = RGB(0xC0, 0xC0, 0);  // C0C000
constexpr COLORREF kPushedButtonIcon = RGB(0, 0xC0, 0xC0);

TodayHostOptions Vga() {
  TodayHostOptions options;
  options.screenWidth = 480;
  options.screenHeight = 640;
  return options;
}

// The icons go into the device before the file that names them is read.
void WriteIcons(const TodayHost& host) {
  std::filesystem::create_directories(host.Root() / "Icons");
  std::ofstream(host.Root() / "Icons" / "tab.ico", std::ios::binary)
      << item_test::IcoBytes({{48, 0x00A000}, {64, 0x00A000}, {96, 0x00A000}});
  std::ofstream(host.Root() / "Icons" / "button.ico", std::ios::binary)
      << item_test::IcoBytes({{64, 0xC0C000}, {96, 0x00C0C0}});
}

void Reload(TodayHost& host, const std::string& ini) {
  WriteIcons(host);
  host.WriteIni(ini);
  host.Send(WM_APP + 1, 1);
  platform::host::RunUntilIdle();
  host.Poll();
}

std::string VgaSettings(int heightTitle) {
  return "[Settings]\r\nHeightTitle=" + std::to_string(heightTitle) +
         "\r\nVisibleTitles=5\r\nFontSize=28\r\nAlphaNormal=0\r\n"
         "[NormalIconAttributes]\r\nSize=64\r\n[PushedIconAttributes]\r\nSize=96\r\n";
}

// Capture() words are 0x00RRGGBB.
COLORREF ColorAt(const platform::host::Image& image, int x, int y) {
  const DWORD p = image.At(x, y);
  return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Five tabs, all closed; the fourth has the title "#1", the fifth none.
// Header i > 0 spans l = 2 + 476 i / 5 - 1 (the border column it shares
// with its left neighbour) to r = 2 + 476 (i + 1) / 5 - 1, rows 2 to 2 + HT. The tab
// icon is the largest image not above HT: 48 for HT 52, 64 for HT 72, and
// with d = (b - ih - t) / 2 it stands at (l + d + 2, t + d); the title is
// drawn from l + iw + d + 4 up to r, cut there; a header without a title
// centres its icon between l + 1 and r.
struct HeaderCase {
  int heightTitle;
  int iconSize;
};

class VgaHeaders : public testing::TestWithParam<HeaderCase> {};

TEST_P(VgaHeaders, IconAndTitleStandWhereTheRulePutsThem) {
  const auto [ht, iw] = GetParam();
  TodayHost host("[IconField]\r\n", Vga());
  std::string ini = VgaSettings(ht);
  for (int i = 0; i < 5; ++i) {
    ini += "[IconField]\r\n[Page]\r\nIcon=\\Icons\\tab.ico\r\n";
    if (i == 3) ini += "Title=#1\r\n";
  }
  Reload(host, ini);
  const COLORREF wallpaper = host.Options().wallpaper;
  const COLORREF grid = host.Options().backColor;
  const platform::host::Image item = host.Capture();
  const auto pixel = [&](int x, int y) { return ColorAt(item, x, y); };
  const int t = 2, b = 2 + ht, d = (b - iw - t) / 2;
  const auto edge = [](int i) { return 2 + 476 * i / 5; };
  // The bounding box of the pixels of one colour, or of all others when
  // `other` (wallpaper, grid and tab icon left out).
  const auto bounds = [&](const RECT& area, COLORREF colour, bool other) {
    RECT box{-1, -1, -1, -1};
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const COLORREF p = pixel(x, y);
        const bool counted = other ? p != wallpaper && p != grid && p != kTabIcon : p == colour;
        if (!counted) continue;
        if (box.left < 0) box = RECT{x, y, x + 1, y + 1};
        box = RECT{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
      }
    }
    return box;
  };
  for (int i : {3, 4}) {
    SCOPED_TRACE("header " + std::to_string(i));
    const int l = edge(i) - 1, r = edge(i + 1) - 1;  // neighbours share a column
    const int iconLeft = i == 3 ? l + d + 2 : l + 1 + (r - iw - (l + 1)) / 2;
    const RECT inside{l + 1, t + 1, r, b};
    EXPECT_EQ(bounds(inside, kTabIcon, false), (RECT{iconLeft, t + d, iconLeft + iw, t + d + iw}));
    const RECT title = bounds(inside, 0, true);
    if (i == 4) {
      EXPECT_EQ(title.left, -1) << "no title, nothing else drawn";
      continue;
    }
    ASSERT_GE(title.left, 0) << "the title is drawn";
    EXPECT_TRUE(Inside(title, RECT{l + iw + d + 4, t, r, b - 2}))
        << title.left << "," << title.top << " " << title.right << "," << title.bottom;
  }
}

INSTANTIATE_TEST_SUITE_P(HeightTitle, VgaHeaders,
                         testing::Values(HeaderCase{52, 48}, HeaderCase{72, 64}),
                         [](const auto& info) {
                           return "HT" + std::to_string(info.param.heightTitle);
                         });

// One icon-and-caption button, open: its cell is as large as its larger
// (pushed, 96) image. Centred in the page (476 wide, field margins 4): the
// cell spans x 2 + 4 + (476 - 104) / 2 = 192 .. 288, y 54 + 4 = 58 .. 154.
// The 64 icon is centred in it, (208, 74) .. (272, 138); the caption,
// measured h high, is drawn centred on the cell's bottom, rows from
// b - h + 1, over the icon's lower rows, as the rule has it.
TEST(VgaButton, TheCaptionCoversTheLowerRowsOfTheIcon) {
  TodayHost host("[IconField]\r\n", Vga());
  Reload(host, VgaSettings(52) +
                   "[IconField]\r\n[Page]\r\nActive=yes\r\n[TextIconXPButton]\r\n"
                   "Icon=\\Icons\\button.ico\r\nText=SMS\r\nCommand=tmail.exe\r\n");
  HDC screen = GetWindowDC(nullptr);
  SIZE text{};
  GetTextExtentExPoint(screen, u"SMS", 3, 0, nullptr, nullptr, &text);
  ReleaseDC(nullptr, screen);
  const int h = text.cy + 2;
  ASSERT_LT(text.cx + 2, 96);
  const RECT icon{208, 74, 272, 138};
  const int captionTop = 154 - h + 1;
  ASSERT_LT(captionTop, icon.bottom) << "a caption this low leaves the icon whole";
  const platform::host::Image item = host.Capture();
  int covered = 0;
  ASSERT_GE(item.height, 154);
  for (int y = 50; y < item.height; ++y) {
    for (int x = 180; x < 300; ++x) {
      const COLORREF p = ColorAt(item, x, y);
      EXPECT_NE(p, kPushedButtonIcon) << x << "," << y;
      const bool inIcon = x >= icon.left && x < icon.right && y >= icon.top && y < icon.bottom;
      if (!inIcon) {
        EXPECT_NE(p, kButtonIcon) << x << "," << y;
      } else if (y < captionTop) {
        EXPECT_EQ(p, kButtonIcon) << x << "," << y;
      } else {
        covered += p != kButtonIcon;
      }
    }
  }
  EXPECT_GT(covered, 0) << "the caption lies over the icon";
}

}  // namespace
