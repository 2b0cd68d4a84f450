// The "Tabs" main page in the test's own process, where a message box may
// let the page below it paint, as the device's boxes do.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "config/editor_resource.h"
#include "config/karvel_config.h"
#include "config/resource.h"
#include "graphics/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/host.h"
#include "platform/modules/exports.h"
#include "platform/modules/host.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/host.h"
#include "platform/window/window.h"
#include "tests/config/idle_steps.h"
#include "tests/config/program_folder.h"

namespace {

using config_test::IdleSteps;
using config_test::ProgramFolder;

class TabsPage : public testing::Test {
 protected:
  void SetUp() override {
    platform::host::Boot();
    platform::host::RegisterResources(folder.Instance(), pm_resources);
    folder.CopyInstalledIcons();
  }
  void TearDown() override { platform::host::SetMessageBoxPresenter(nullptr); }

  // Runs the program's dialog; `steps` run one per idle turn of whichever
  // dialog's loop is running.
  INT_PTR Run(std::deque<std::function<void()>> steps) {
    const IdleSteps playing(std::move(steps));
    return folder.RunMainDialog();
  }

  // The dialog in front and the page it shows.
  static HWND Dialog() { return GetActiveWindow(); }
  static HWND Tabs() { return GetDlgItem(Dialog(), IDC_MAIN_TABS); }
  static HWND ShownPage() {
    for (HWND page = GetWindow(Tabs(), GW_CHILD); page != nullptr;
         page = GetWindow(page, GW_HWNDNEXT)) {
      if (IsWindowVisible(page)) return page;
    }
    return nullptr;
  }
  static void Choose(int tab) {
    SendMessage(Tabs(), TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    NMHDR notice{Tabs(), IDC_MAIN_TABS, TCN_SELCHANGE};
    SendMessage(Dialog(), WM_NOTIFY, IDC_MAIN_TABS, reinterpret_cast<LPARAM>(&notice));
  }
  // Posted: a button that opens a dialog runs its loop after the step.
  static void Click(HWND page, int id) {
    PostMessage(page, WM_COMMAND, static_cast<WPARAM>(MAKELONG(id, BN_CLICKED)),
                reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
  }

  ProgramFolder folder;
};

// The tab list shows each tab's header icon. A tab whose icon was removed
// in its editor must not be drawn with the icon it had while the question
// about the start tab is open over the list.
TEST_F(TabsPage, TheQuestionAfterAChangeDrawsTheListAsItIsNow) {
  folder.WriteIni(
      u"[Settings]\r\nHeightTitle=32\r\n"
      u"[IconField]\r\n[Page]\r\nTitle=A\r\nActive=yes\r\n"
      u"[IconField]\r\n[Page]\r\nTitle=B\r\nIcon=\\Program Files\\Pelmora\\Icons\\PM.ico\r\n");
  HWND list = nullptr;
  int drawnWhileAsked = 0;
  platform::host::SetMessageBoxPresenter([&](const platform::host::MessageBoxRecord&) {
    // What a box on the device lets happen beneath it.
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    ++drawnWhileAsked;
    return std::optional<int>(IDNO);
  });
  HWND mainPage = nullptr;
  const INT_PTR result =
      Run({[&] {
             mainPage = ShownPage();
             list = GetDlgItem(mainPage, IDC_TABS_LIST);
             SendMessage(list, LB_SETCURSEL, 1, 0);
             Click(mainPage, IDC_TABS_CHANGE);
           },
           [&] { Choose(2); },  // "Tab"
           [&] {
             HWND tabPage = ShownPage();
             SendMessage(tabPage, WM_COMMAND,
                         static_cast<WPARAM>(MAKELONG(IDC_TAB_NO_ICON, BN_CLICKED)), 0);
             CheckDlgButton(tabPage, IDC_TAB_OPEN_ON_START, BST_CHECKED);
             PostMessage(Dialog(), WM_COMMAND, IDM_OK, 0);
           },
           [&] { PostMessage(Dialog(), WM_COMMAND, IDM_OK, 0); }});
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(drawnWhileAsked, 1);
  const std::u16string saved = folder.IniText();
  EXPECT_NE(saved.find(u"[Page]\r\nTitle = A\r\nActive = yes\r\n"), std::u16string::npos);
  EXPECT_NE(saved.find(u"[Page]\r\nTitle = B\r\n"), std::u16string::npos);
  EXPECT_EQ(saved.find(u"PM.ico"), std::u16string::npos);
}

// The tab list's entries: the window colour (the highlight once selected),
// a frame of RGB(192, 128, 32) one pixel inside the entry for the tab that
// opens on start, and the caption from 4 pixels on.
TEST_F(TabsPage, AnEntryShowsTheStartTabsFrameAndItsCaption) {
  folder.WriteIni(
      u"[IconField]\r\n[Page]\r\nTitle=A\r\nActive=yes\r\n[IconField]\r\n[Page]\r\nTitle=B\r\n");
  KarvelConfig config(folder.Instance());
  config.Load(folder.Instance());
  config.AddMainPages();
  ASSERT_GT(config.PageCount(), 0);
  HWND page = config.PageWindow(0);
  HWND list = GetDlgItem(page, IDC_TABS_LIST);
  ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 2);
  constexpr int kWidth = 100;
  constexpr int kHeight = 18;
  auto draw = [&](int index, bool selected, Surface& entry) {
    ASSERT_TRUE(entry.Create(kWidth, kHeight, true));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    item.CtlID = IDC_TABS_LIST;
    item.itemID = static_cast<UINT>(index);
    item.itemState = selected ? ODS_SELECTED : 0;
    item.hwndItem = list;
    item.hDC = entry.Dc();
    item.rcItem = RECT{0, 0, kWidth, kHeight};
    item.itemData = static_cast<ULONG_PTR>(SendMessage(list, LB_GETITEMDATA, index, 0));
    SendMessage(page, WM_DRAWITEM, IDC_TABS_LIST, reinterpret_cast<LPARAM>(&item));
  };
  auto rgb = [](const Surface& s, int x, int y) {
    const DWORD p = s.PixelRow(static_cast<UINT>(y))[x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  };
  Surface start;
  Surface other;
  Surface chosen;
  draw(0, false, start);
  draw(1, false, other);
  draw(1, true, chosen);
  const COLORREF frame = RGB(192, 128, 32);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  for (const auto& [x, y] : {std::pair{1, kHeight / 2}, std::pair{kWidth - 2, kHeight / 2},
                             std::pair{kWidth / 2, 1}, std::pair{kWidth / 2, kHeight - 2}}) {
    EXPECT_EQ(rgb(start, x, y), frame) << x << "," << y;
    EXPECT_EQ(rgb(other, x, y), window) << x << "," << y;
  }
  EXPECT_EQ(rgb(start, kWidth / 2, kHeight / 2), window);
  EXPECT_EQ(rgb(chosen, kWidth - 2, kHeight / 2), GetSysColor(COLOR_HIGHLIGHT));
  // The caption: text-coloured pixels, none left of 4.
  int first = kWidth;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (rgb(other, x, y) != window) first = std::min(first, x);
    }
  }
  EXPECT_GE(first, 4);
  EXPECT_LT(first, kWidth / 2);
}

}  // namespace
