// The item window and its composition over the wallpaper, the height
// protocol and the reload request, through the loaded library.
#include "platform/window/window.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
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
  auto entry = reinterpret_cast<PFNCUSTOMINITIALIZEITEM>(reinterpret_cast<void (*)()>(
      GetProcAddress(host.record().hinstDLL, MAKEINTRESOURCE(ORDINAL_INITIALIZECUSTOMITEM))));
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

namespace {

TEST(ItemWindow, UnchangedSizeOrPositionRequestsNothing) {
  TodayHost host(kTwoClosedPages);
  const int before = host.watermarkRequests();
  host.Send(WM_SIZE, 0, MAKELPARAM(240, 14));
  host.Send(WM_MOVE, 0, MAKELPARAM(0, 20));
  EXPECT_EQ(host.watermarkRequests(), before);
  host.Send(WM_MOVE, 0, MAKELPARAM(0, 21));
  EXPECT_EQ(host.watermarkRequests(), before + 1);
}

TEST(ItemWindow, HostedChildGetsTheWallpaperFromTheCopy) {
  TodayHost host("[IconField]\r\n[Settings]\r\nConstantHeight=60\r\n");
  const TodayHostOptions& o = host.options();
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = u"HostedChild";
  RegisterClass(&wc);
  HWND child = CreateWindowEx(0, u"HostedChild", nullptr, WS_CHILD | WS_VISIBLE, 10, 20, 30, 10,
                              host.window(), nullptr, nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = 30;
  bi.bmiHeader.biHeight = 10;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  TODAYDRAWWATERMARKINFO info{dc, RECT{0, 0, 30, 10}, child};
  const int before = host.watermarkRequests();
  // Inside the item: copied from the background copy, the Today screen is
  // not asked.
  EXPECT_EQ(host.Send(TODAYM_DRAWWATERMARK, 0, reinterpret_cast<LPARAM>(&info)), 1);
  EXPECT_EQ(host.watermarkRequests(), before);
  EXPECT_EQ(GetPixel(dc, 5, 5), o.wallpaper);
  // Above the item's top: the Today screen paints it.
  MoveWindow(child, 10, -5, 30, 10, FALSE);
  EXPECT_EQ(host.Send(TODAYM_DRAWWATERMARK, 0, reinterpret_cast<LPARAM>(&info)), 1);
  EXPECT_EQ(host.watermarkRequests(), before + 1);
  // Reaching past the item's bottom: likewise.
  MoveWindow(child, 10, 55, 30, 10, FALSE);
  host.Send(TODAYM_DRAWWATERMARK, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(host.watermarkRequests(), before + 2);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST(ItemWindow, UncoveringRepaintsTheCachedImage) {
  TodayHost host(kTwoClosedPages);
  const COLORREF grid = host.Pixel(60, 2);
  // Spoil the screen under the item, then let the platform ask for paint.
  HDC screen = GetDC(nullptr);
  RECT all{0, 20, 240, 34};
  FillRect(screen, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(nullptr, screen);
  ASSERT_NE(host.Pixel(60, 2), grid);
  const int before = host.watermarkRequests();
  InvalidateRect(host.window(), nullptr, TRUE);
  host.Send(WM_NULL);
  EXPECT_EQ(host.Pixel(60, 2), grid);
  EXPECT_EQ(host.Pixel(60, 6), host.options().wallpaper);
  EXPECT_EQ(host.watermarkRequests(), before);
}

TEST(ItemWindow, MouseMoveAnswersWhetherASlideWasRecognised) {
  TodayHost host(
      "[IconField]\r\n[Page]\r\nActive=yes\r\n[IconField]\r\n[Settings]\r\nConstantHeight=100\r\n"
      "AnimationDuration=0\r\n");
  host.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 50));
  EXPECT_EQ(host.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(110, 50)), 0);
  EXPECT_EQ(host.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(160, 50)), 1);
  EXPECT_EQ(host.Send(WM_LBUTTONUP, 0, MAKELPARAM(160, 50)), 0);
}

}  // namespace

namespace {

TEST(ItemWindow, TheLibraryExportsOnlyItsItemEntryByOrdinal) {
  TodayHost host(kTwoClosedPages);
  HMODULE module = host.record().hinstDLL;
  EXPECT_NE(GetProcAddress(module, MAKEINTRESOURCE(ORDINAL_INITIALIZECUSTOMITEM)), nullptr);
  EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCE(ORDINAL_CUSTOMITEMOPTIONSDLGPROC)), nullptr);
  for (const char16_t* name : {u"InitializeCustomItem", u"WindowProc", u"Karvel"}) {
    EXPECT_EQ(GetProcAddress(module, name), nullptr);
  }
  // Its texts come from its own table.
  WCHAR text[64] = {};
  EXPECT_GT(LoadString(module, 113, text, 64), 0);
  EXPECT_EQ(std::u16string(text), u"Pelmora: no content");
  EXPECT_GT(LoadString(module, 156, text, 64), 0);
  EXPECT_EQ(std::u16string(text), u"Datei nicht gefunden:");
}

}  // namespace

namespace {

std::string TallItem(int height) {
  std::string ini = "[IconField]\r\n[Page]\r\nActive=yes\r\nTitle=One\r\n";
  for (int i = 0; i < 6; ++i) ini += "[TextButton]\r\nText=Program\r\nCommand=x\r\n";
  ini += "[IconField]\r\n[Page]\r\nTitle=Two\r\n[TextButton]\r\nText=Other\r\nCommand=x\r\n";
  return ini + "[Settings]\r\nConstantHeight=" + std::to_string(height) + "\r\n";
}

}  // namespace

// Below the date, an item taller than any bitmap may be (16384 rows) shows
// its top rows as an item that just fills the screen does, before and after
// a tab switch; only the bottom rows, its margin there, may differ.
TEST(ItemWindow, ATallItemShowsItsTopBelowTheDate) {
  TodayHostOptions options;
  options.itemTop = 40;
  const int shown = options.screenHeight - options.itemTop;
  const int compared = shown - 4;
  platform::host::Image fitting[2];
  {
    TodayHost host(TallItem(shown), options);
    ASSERT_EQ(host.height(), shown);
    fitting[0] = host.Capture();
    host.Tap(180, 5);
    fitting[1] = host.Capture();
  }
  ASSERT_NE(fitting[0].pixels, fitting[1].pixels) << "the tap switched the tab";
  for (int height : {16385, 20000, 32767}) {
    TodayHost host(TallItem(height), options);
    ASSERT_EQ(host.height(), height);
    for (int step = 0; step < 2; ++step) {
      if (step == 1) host.Tap(180, 5);
      const platform::host::Image seen = host.Capture();
      ASSERT_EQ(seen.height, shown);
      for (int y = 0; y < compared; ++y) {
        for (int x = 0; x < seen.width; ++x) {
          ASSERT_EQ(seen.At(x, y), fitting[step].At(x, y))
              << "height " << height << " step " << step << " at " << x << "," << y;
        }
      }
    }
  }
}
