// The item window and its composition over the wallpaper, the height
// protocol and the reload request, through the loaded library.
#include "platform/window/window.h"

#include <gtest/gtest.h>

#include "platform/modules/modules.h"
#include "plugin/today_screen.h"
#include "tests/plugin/today_host.h"

namespace {

// Defaults: hMargin 2, vMargin 2, HeightTitle 10, AlphaNormal 66 % (168).
constexpr int kAlphaNormal = 66 * 255 / 100;
constexpr char kTwoClosedPages[] = "[IconField]\r\n[IconField]\r\n";

TEST(ItemWindow, ClosedStripIsBlendedOverTheWallpaper) {
  TodayHost host(kTwoClosedPages);
  const TodayHostOptions& o = host.options();
  ASSERT_NE(host.window(), nullptr);
  EXPECT_EQ(host.height(), 10 + 2 * 2);
  const COLORREF grid = BlendColor(o.backColor, o.wallpaper, kAlphaNormal);
  // Headers at x = 2 and 2 + 236 / 2 = 120; header 0 spans 2..119, rows 2..11.
  struct Probe {
    int x, y;
    COLORREF expected;
  };
  const Probe probes[] = {
      {2, 5, grid},          {60, 2, grid},        {119, 5, grid},      {60, 11, grid},
      {180, 11, grid},       {60, 6, o.wallpaper}, {1, 5, o.wallpaper}, {60, 13, o.wallpaper},
      {238, 5, o.wallpaper}, {60, 0, o.wallpaper},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(host.Pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
  }
}

TEST(ItemWindow, OpenPageHeaderFadesFromItsTopEdge) {
  TodayHost host(
      "[IconField]\r\n[Page]\r\nActive=yes\r\n[IconField]\r\n[Settings]\r\nConstantHeight=40\r\n");
  const TodayHostOptions& o = host.options();
  EXPECT_EQ(host.height(), 40);
  // AlphaActive 0: the content is opaque. The gradient covers rows 3..11
  // (h = 9) with opacity 164 * i / 9, i counted from the bottom row.
  for (int row = 3; row <= 11; ++row) {
    const int i = 11 - row;
    EXPECT_EQ(host.Pixel(60, row), BlendColor(o.wallpaper, o.backColor, 164 * i / 9)) << row;
  }
  // Grid: the open header has no bottom line; the other header is closed.
  EXPECT_EQ(host.Pixel(2, 5), o.backColor);
  EXPECT_EQ(host.Pixel(180, 11), o.backColor);
  EXPECT_EQ(host.Pixel(180, 6), o.wallpaper);
}

TEST(ItemWindow, AlphaSettingsAreRescaledPercentages) {
  TodayHost host(
      "[IconField]\r\n[Page]\r\nActive=yes\r\n[IconField]\r\n[Settings]\r\nAlphaActive=50\r\n");
  const TodayHostOptions& o = host.options();
  // 50 % is 127 of 255; the inactive header's closing line is drawn content.
  EXPECT_EQ(host.Pixel(180, 11), BlendColor(o.backColor, o.wallpaper, 127));
}

TEST(ItemWindow, RefreshQueryReportsAHeightChangeOnce) {
  TodayHost host("[IconField]\r\n[Settings]\r\nConstantHeight=40\r\n");
  EXPECT_EQ(host.height(), 40);
  EXPECT_FALSE(host.Poll());
  RECT r;
  GetWindowRect(host.window(), &r);
  EXPECT_EQ(r.bottom - r.top, 40);
  EXPECT_EQ(r.right - r.left, 240);
}

TEST(ItemWindow, DisabledRecordGetsNoWindow) {
  TodayHost host(kTwoClosedPages);
  TODAYLISTITEM disabled{};
  disabled.fEnabled = FALSE;
  disabled.hinstDLL = host.record().hinstDLL;
  // A second entry call through the same export.
  auto entry = reinterpret_cast<PFNCUSTOMINITIALIZEITEM>(
      GetProcAddress(host.record().hinstDLL, MAKEINTRESOURCE(ORDINAL_INITIALIZECUSTOMITEM)));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(&disabled, host.parent()), nullptr);
}

TEST(ItemWindow, ReloadRequestNeedsCodeOne) {
  TodayHost host(kTwoClosedPages);
  const TodayHostOptions& o = host.options();
  const COLORREF grid = BlendColor(o.backColor, o.wallpaper, kAlphaNormal);
  // Three pages put the shared border of headers 0 and 1 at 2 + 236 / 3 - 1 = 79.
  host.WriteIni("[IconField]\r\n[IconField]\r\n[IconField]\r\n");
  EXPECT_EQ(host.Pixel(79, 5), o.wallpaper);
  host.Send(kReloadMessage, 2);
  host.Poll();
  EXPECT_EQ(host.Pixel(79, 5), o.wallpaper);
  EXPECT_EQ(host.Pixel(119, 5), grid);
  host.Send(kReloadMessage, 1);
  host.Poll();
  EXPECT_EQ(host.Pixel(79, 5), grid);
  EXPECT_EQ(host.Pixel(119, 5), o.wallpaper);
}

TEST(ItemWindow, EmptyConfigurationSaysSo) {
  TodayHost host("[Settings]\r\nhMargin=3\r\n");
  EXPECT_EQ(host.height(), 14);
  // "Pelmora: no content" is drawn centred at the top in the text colour.
  EXPECT_TRUE(host.AnyPixelOtherThan(RECT{0, 0, 240, 14}, host.options().wallpaper));
  // Nothing else: no grid or header below the text line.
  EXPECT_EQ(host.Pixel(2, 12), host.options().wallpaper);
}

}  // namespace
