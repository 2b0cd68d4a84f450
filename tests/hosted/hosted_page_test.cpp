// The hosted Today item page: the item it names in the registry, every text
// it shows in the item's place, and through the loaded plug-in the hosted
// window's place, its image while hidden, Unload and a growing item.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphics/surface.h"
#include "model/string_module.h"
#include "pages/page_makers.h"
#include "pages/today_plugin_page.h"
#include "pages/today_plugin_strings.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"
#include "platform/headless/host.h"
#include "platform/modules/host.h"
#include "platform/text/utf8.h"
#include "platform/window/window.h"
#include "tests/hosted/hosted_test_support.h"
#include "tools/pelmora-lint/page_dump.h"

// Pelmora.rc, compiled for this test (CMakeLists.txt).
extern const PmResources pm_pelmora_resources;

namespace {

namespace host = platform::host;

// The pages of a configuration read in this process, with the plug-in's
// string table, on a device folder that has the items to host.
class HostedPageModel : public testing::Test {
 protected:
  void SetUp() override {
    host::Boot();
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::path(testing::TempDir()) /
           (std::string("hosted_") + info->test_suite_name() + "_" + info->name() + "_" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    PrepareHostedDevice(root);
    CreateDirectory(u"\\Program Files\\Pelmora", nullptr);
    HINSTANCE module = host::MakeFakeInstance(u"\\Program Files\\Pelmora\\Pelmora.dll");
    host::RegisterResources(module, pm_pelmora_resources);
    SetStringModule(module);
    RegisterPageMakers(karvelModel);
  }
  void TearDown() override {
    karvelModel.ClearPages();
    std::filesystem::remove_all(root);
  }
  void Load(const std::string& ini) {
    WriteConfigurationFile(u"\\Program Files\\Pelmora\\Pelmora.ini", ini);
    karvelModel.LoadFile(u"\\Program Files\\Pelmora\\Pelmora.ini");
    karvelModel.PreparePages();
  }
  std::string Dump() {
    std::ostringstream out;
    DumpPages(karvelModel, out);
    return out.str();
  }
  TodayPlugInPage* Page(std::size_t i) {
    return dynamic_cast<TodayPlugInPage*>(karvelModel.Pages().at(i)->AsTitlePage());
  }

  std::filesystem::path root;
  KarvelData karvelModel;
};

struct ErrorCase {
  const char* name;
  const char* keys;   // of [TodayPlugIn]
  const char* shown;  // what the dump says of the page
  bool paint;         // the window is made only when the page is first painted
};

const ErrorCase kErrors[] = {
    {"NoSuchKey", "PlugIn=Nothing", "error \"No path to DLL found.\"", false},
    {"NoDllValue", "PlugIn=NoDll", "error \"No path to DLL found.\"", false},
    {"EmptyDllValue", "PlugIn=EmptyDll", "error \"No path to DLL found.\"", false},
    {"ShownByTheTodayScreen", "PlugIn=Date", "error \"The plugin is already active.\"", false},
    {"LibraryDoesNotLoad", "PlugIn=Broken", "error \"DLL couldn't be loaded.\"", false},
    {"NoEntry", "PlugIn=NoEntry", "error \"Entrypoint doesn't exist.\"", false},
    {"EntryMakesNoWindow", "PlugIn=NoWindow",
     "plugin \"NoWindow\" error \"Error during plugin initialisation.\"", true},
    {"NoPlugInKey", "InputDelay=100", "error \"No plugin selected.\"", false},
};

class ErrorTexts : public HostedPageModel, public testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorTexts, StandInForTheItemInOneRow) {
  const ErrorCase& c = GetParam();
  RegisterTodayItem(u"NoDll", nullptr, 0);
  RegisterTodayItem(u"EmptyDll", u"", 0);
  RegisterTodayItem(u"Broken", u"\\Windows\\nothing.dll", 0);
  Load(std::string("[TodayPlugIn]\r\n") + c.keys + "\r\n[Page]\r\nvMargin=3\r\n");
  ASSERT_EQ(karvelModel.Pages().size(), 1u);
  TodayPlugInPage* page = Page(0);
  ASSERT_NE(page, nullptr);
  page->SetWidth(236);
  if (c.paint) {
    Surface surface;
    ASSERT_TRUE(surface.Create(240, 40, true));
    page->Paint(surface);
  }
  EXPECT_EQ(Dump(), std::string("  page 1: TodayPlugIn ") + c.shown + "\n");
  EXPECT_EQ(page->GetHeight(), 16 + 2 * 3);
  EXPECT_EQ(page->HostedWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(HostedPage, ErrorTexts, testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostedPageModel, ReadsTheItemsRegistryKeyAndKeepsItsLibraryLoaded) {
  Load(
      "[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\nDisableSlide=yes\r\nInputDelay=250\r\n"
      "Preload=no\r\nUnload=yes\r\n");
  ASSERT_EQ(Dump(), "  page 1: TodayPlugIn plugin \"\\\"Messaging\\\"\"\n");
  TodayPlugInPage* page = Page(0);
  const TODAYLISTITEM& record = page->Record();
  EXPECT_EQ(platform::text::ToUtf8(record.szDLLPath), "\\Windows\\MessagingItem.dll");
  EXPECT_EQ(record.tlit, tlitCustom);
  EXPECT_EQ(record.dwOrder, 1u);
  EXPECT_TRUE(record.fEnabled);  // the record says "show it" to the item itself
  EXPECT_EQ(record.cyp, 0u);     // until the item says how high it is
  EXPECT_NE(record.hinstDLL, nullptr);
  EXPECT_EQ(GetModuleHandle(u"\\Windows\\MessagingItem.dll"), record.hinstDLL);
  EXPECT_FALSE(page->subclassInput);
  EXPECT_EQ(page->inputDelay, 250u);
  EXPECT_FALSE(page->preload);
  EXPECT_TRUE(page->unload);

  // A reload deletes the page, and the library goes with the last page
  // that held it.
  karvelModel.ClearPages();
  EXPECT_EQ(GetModuleHandle(u"\\Windows\\MessagingItem.dll"), nullptr);
}

TEST_F(HostedPageModel, ALaterPlugInLineReplacesTheFirstOnesLibrary) {
  Load("[TodayPlugIn]\r\nPlugIn=NoEntryAtAll\r\nPlugIn=\"Messaging\"\r\n");
  EXPECT_EQ(Dump(), "  page 1: TodayPlugIn plugin \"\\\"Messaging\\\"\"\n");
  Load("[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\nPlugIn=Nothing\r\n");
  EXPECT_EQ(Dump(), "  page 1: TodayPlugIn error \"No path to DLL found.\"\n");
  EXPECT_EQ(GetModuleHandle(u"\\Windows\\MessagingItem.dll"), nullptr);
}

// Through the loaded plug-in: headers on top at vMargin 2 and HeightTitle
// 10, so the page area starts at y = 12 and x = 2 and is 236 wide.
constexpr int kPageTop = 12;
constexpr int kPageLeft = 2;
constexpr int kPageWidth = 236;
constexpr int kRow = 20;  // one row of the messaging item at 240 pixels

std::string HostedTab(const std::string& keys, const std::string& page = "") {
  return "[Settings]\r\nAnimationDuration=0\r\n[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\n" + keys +
         "[Page]\r\nActive=yes\r\n" + page;
}

TEST(HostedPage, PlacesTheItemInsideTheMarginsAndTakesItsHeight) {
  HostedDevice device(HostedTab("", "hMargin=3\r\nvMargin=4\r\n"));
  ASSERT_NE(device.Messaging(), nullptr);
  EXPECT_TRUE(IsWindowVisible(device.Messaging()));
  const RECT placed = device.MessagingRect();
  EXPECT_EQ(placed.left, kPageLeft + 3);
  EXPECT_EQ(placed.top, kPageTop + 4);
  EXPECT_EQ(placed.right, kPageLeft + kPageWidth - 3);
  EXPECT_EQ(placed.bottom, kPageTop + 4 + kRow);
  // Header strip and both margins, around one row.
  EXPECT_EQ(device.host->Height(), 10 + 2 * 2 + kRow + 2 * 4);
  // The summary stands at the left of the row; the rest of the row is the
  // wallpaper, which the item asked its parent for.
  EXPECT_TRUE(
      device.host->AnyPixelOtherThan(RECT{placed.left, placed.top, placed.left + 60, placed.bottom},
                                     device.host->Options().wallpaper));
  EXPECT_FALSE(device.host->AnyPixelOtherThan(
      RECT{placed.right - 40, placed.top, placed.right, placed.bottom},
      device.host->Options().wallpaper));
}

TEST(HostedPage, AnErrorTextIsDarkRedAndCentredInItsRow) {
  HostedDevice device(
      "[Settings]\r\nAlphaActive=0\r\n[TodayPlugIn]\r\nPlugIn=Nothing\r\n"
      "[Page]\r\nActive=yes\r\n");
  EXPECT_EQ(device.host->Height(), 10 + 2 * 2 + 16);
  const RECT page{kPageLeft, kPageTop, kPageLeft + kPageWidth, kPageTop + 16};
  // The composition keeps what the page drew (AlphaActive 0): the fully
  // inked pixels are the text colour itself, all inside the 16-pixel row;
  // below it down to the item's edge lies the wallpaper.
  const COLORREF wallpaper = device.host->Options().wallpaper;
  const host::Image screen = host::CaptureScreen();
  const int top = device.host->Options().itemTop;
  int inked = 0;
  LONG left = 1000, right = -1;
  for (int y = page.top; y < device.host->Height(); ++y) {
    for (int x = page.left; x < page.right; ++x) {
      const DWORD p = screen.At(x, y + top);
      const COLORREF c =
          RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
      if (c == wallpaper) continue;
      ASSERT_LT(y, page.bottom) << x;
      left = std::min<LONG>(left, x);
      right = std::max<LONG>(right, x + 1);
      if (c == RGB(192, 0, 0)) ++inked;
    }
  }
  EXPECT_GT(inked, 0);
  // Centred: as much room on either side, give or take the odd pixel.
  EXPECT_LE(std::abs((left - page.left) - (page.right - right)), 1) << left << " " << right;
}

TEST(HostedPage, UnloadMakesANewWindowOnTheNextOpening) {
  HostedDevice device(HostedTab("Unload=yes\r\n") + "[IconField]\r\n");
  HWND first = device.Messaging();
  ASSERT_NE(first, nullptr);
  // The second header, then the first again (two headers share 236 pixels).
  device.host->Tap(kPageLeft + 118 + 40, 6);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(device.Messaging(), nullptr);
  device.host->Tap(kPageLeft + 40, 6);
  HWND second = device.Messaging();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_TRUE(IsWindowVisible(second));
}

// The Today screen rebuilds its list and keeps the library: the hosted
// window went with the plug-in's old window, and the open tab makes a new
// one inside the new window, subclassed or not, also when the new window
// comes where the old one was (no move tells the plug-in anything).
struct RebuildCase {
  const char* name;
  const char* keys;
  int itemTop;
};

const RebuildCase kRebuilds[] = {
    {"Subclassed", "", 20},
    {"DisableSlide", "DisableSlide=yes\r\n", 20},
    {"Preload", "Preload=yes\r\n", 20},
    {"AtTheTopOfTheList", "", 0},
};

void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.name; }

class RebuiltList : public testing::TestWithParam<RebuildCase> {};

TEST_P(RebuiltList, TheOpenHostedTabMakesANewWindow) {
  TodayHostOptions options;
  options.itemTop = GetParam().itemTop;
  HostedDevice device(HostedTab(GetParam().keys) + "[IconField]\r\n", options);
  HWND first = device.Messaging();
  ASSERT_NE(first, nullptr);
  const RECT placed = device.MessagingRect();
  device.host->RecreateWindow();
  EXPECT_FALSE(IsWindow(first));
  HWND second = device.Messaging();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(IsWindowVisible(second));
  EXPECT_EQ(device.MessagingRect(), placed);
  // The item draws its summary at the left of its row again.
  EXPECT_TRUE(
      device.host->AnyPixelOtherThan(RECT{placed.left, placed.top, placed.left + 60, placed.bottom},
                                     device.host->Options().wallpaper));
  // Away and back: the same window, hidden and shown.
  device.host->Tap(kPageLeft + 118 + 40, 6);
  EXPECT_FALSE(IsWindowVisible(second));
  device.host->Tap(kPageLeft + 40, 6);
  EXPECT_EQ(device.Messaging(), second);
  EXPECT_TRUE(IsWindowVisible(second));
}

INSTANTIATE_TEST_SUITE_P(HostedPage, RebuiltList, testing::ValuesIn(kRebuilds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostedPage, KeepsItsWindowHiddenWithoutUnload) {
  HostedDevice device(HostedTab("") + "[IconField]\r\n");
  HWND first = device.Messaging();
  ASSERT_NE(first, nullptr);
  device.host->Tap(kPageLeft + 118 + 40, 6);
  EXPECT_TRUE(IsWindow(first));
  EXPECT_FALSE(IsWindowVisible(first));
  device.host->Tap(kPageLeft + 40, 6);
  EXPECT_EQ(device.Messaging(), first);
  EXPECT_TRUE(IsWindowVisible(first));
}

TEST(HostedPage, AReloadDestroysTheItemAndUnloadsItsLibrary) {
  HostedDevice device(HostedTab(""));
  HWND item = device.Messaging();
  ASSERT_NE(item, nullptr);
  ASSERT_NE(GetModuleHandle(u"\\Windows\\MessagingItem.dll"), nullptr);
  device.Load("[IconField]\r\n");
  EXPECT_FALSE(IsWindow(item));
  EXPECT_EQ(GetModuleHandle(u"\\Windows\\MessagingItem.dll"), nullptr);
  // The old page's refresh timer went with it.
  host::Wait(3 * kHostedRefreshInterval);
}

TEST(HostedPage, AGrowingItemIsNoticedWithinTwoSecondsAndThePlugInFollows) {
  HostedDevice device(HostedTab(""));
  const int before = device.host->Height();
  // The item reads its counts again whenever it is asked for its height.
  WriteMessageCounts("Text Messages=2\nOutlook E-mail=5\nWork=1\n");
  const RECT row = device.MessagingRect();
  // A tap opens the account rows; the item tells its new height when asked.
  device.host->Tap(row.left + 10, row.top + 5);
  host::Wait(kHostedRefreshInterval);
  EXPECT_TRUE(device.host->Poll());
  EXPECT_EQ(device.host->Height(), before + 3 * kRow);
  const RECT grown = device.MessagingRect();
  EXPECT_EQ(grown.bottom - grown.top, 4 * kRow);
}

}  // namespace

namespace {

constexpr COLORREF kWatermark = RGB(10, 200, 30);
constexpr COLORREF kHighlight = RGB(250, 100, 0);

// A Today screen of the simplest kind for a page driven in this process.
LRESULT PlainTodayScreen(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case TODAYM_GETCOLOR:
      return wParam == TODAYCOLOR_HIGHLIGHT ? kHighlight : RGB(255, 255, 255);
    case TODAYM_DRAWWATERMARK: {
      auto* info = reinterpret_cast<TODAYDRAWWATERMARKINFO*>(lParam);
      HBRUSH brush = CreateSolidBrush(kWatermark);
      FillRect(info->hdc, &info->rc, brush);
      DeleteObject(brush);
      return 1;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// The settings model with a real window for the hosted item to live in.
class WindowModel : public KarvelData {
 public:
  HWND GetWindow() override { return window; }
  void RequestHeightUpdate() override { ++heightRequests; }
  HWND window = nullptr;
  int heightRequests = 0;
};

DWORD Word(COLORREF c) {
  return static_cast<DWORD>(GetRValue(c)) << 16 | static_cast<DWORD>(GetGValue(c)) << 8 |
         GetBValue(c);
}

struct ImageCase {
  const char* name;
  const char* keys;
  bool showFirst;  // shown once and hidden again, or only preloaded
};

const ImageCase kImages[] = {
    {"AfterItWasShown", "", true},
    {"PreloadedWithoutEverShowing", "Preload=yes\r\n", false},
};

class HiddenImage : public HostedPageModel, public testing::WithParamInterface<ImageCase> {};

// While the page is hidden (as during a page animation) its paint copies
// the item's last image, at the item's place and size.
TEST_P(HiddenImage, StandsInForTheItem) {
  WNDCLASS wc{};
  wc.lpfnWndProc = PlainTodayScreen;
  wc.lpszClassName = u"PlainTodayScreen";
  RegisterClass(&wc);
  WindowModel model;
  model.window = CreateWindowEx(0, u"PlainTodayScreen", u"", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320,
                                nullptr, nullptr, nullptr, nullptr);
  RegisterPageMakers(model);
  WriteConfigurationFile(u"\\Program Files\\Pelmora\\Pelmora.ini",
                         std::string("[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\n") +
                             GetParam().keys + "[Page]\r\nhMargin=4\r\nvMargin=3\r\n");
  model.LoadFile(u"\\Program Files\\Pelmora\\Pelmora.ini");
  auto* page = dynamic_cast<TodayPlugInPage*>(model.Pages().at(0)->AsTitlePage());
  ASSERT_NE(page, nullptr);
  page->Prepare();
  page->SetOrigin(2, 12);
  page->SetWidth(236);
  Surface surface;
  ASSERT_TRUE(surface.Create(240, 80, true));
  if (GetParam().showFirst) {
    page->Paint(surface);  // makes the window
    page->OnShow();
    host::RunUntilIdle();
    page->OnHide();
  }
  ASSERT_NE(page->HostedWindow(), nullptr);
  EXPECT_FALSE(IsWindowVisible(page->HostedWindow()));
  EXPECT_GE(model.heightRequests, 1);
  ASSERT_EQ(page->GetHeight(), 20 + 2 * 3);

  // Black first, then the page: the item's row is its watermark (the text
  // stands at its left), and nothing outside the row is touched.
  for (UINT row = 0; row < surface.Height(); ++row)
    std::fill_n(surface.PixelRow(row), surface.Width(), 0u);
  page->Paint(surface);
  const int x0 = 2 + 4, y0 = 12 + 3, x1 = 2 + 236 - 4, y1 = y0 + 20;
  auto at = [&](int x, int y) { return surface.PixelRow(static_cast<UINT>(y))[x] & 0xFFFFFF; };
  EXPECT_EQ(at(x1 - 1, y0), Word(kWatermark));
  EXPECT_EQ(at(x1 - 1, y1 - 1), Word(kWatermark));
  EXPECT_EQ(at(x1, y0), 0u);
  EXPECT_EQ(at(x1 - 1, y1), 0u);
  EXPECT_EQ(at(x0 - 1, y0 + 5), 0u);
  EXPECT_EQ(at(x0, y0 - 1), 0u);
  model.ClearPages();
  DestroyWindow(model.window);
}

INSTANTIATE_TEST_SUITE_P(HostedPage, HiddenImage, testing::ValuesIn(kImages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
