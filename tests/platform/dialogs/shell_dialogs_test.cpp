// Full-screen dialogs and their soft-key bars.
#include "platform/gdi/gdi.h"
#include "platform/shell/host.h"
#include "platform/shell/shell.h"
#include "platform/shell/shell_bars.h"
#include "platform/ui/menu_host.h"
#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The shell's rule: bars 26 pixels high per 240 pixels of width.
int BarHeight(int width) { return 26 * (width / 240); }

// The shell heeds dwFlags only when dwMask says that the field is filled in, hence SHIDIM_FLAGS.
BOOL MakeFullScreen(HWND dialog, DWORD flags) {
  SHINITDLGINFO info{};
  info.dwMask = SHIDIM_FLAGS;
  info.hDlg = dialog;
  info.dwFlags = flags;
  return SHInitDialog(&info);
}

// Returns the bar's window, or null when the shell refuses. The window passed in becomes the bar's
// owner, which is how a test further down counts the bars of one dialog.
HWND AddSoftKeys(HWND window, HINSTANCE instance, UINT menu) {
  SHMENUBARINFO info{};
  info.cbSize = sizeof info;
  info.hwndParent = window;
  info.nToolBarId = menu;
  info.hInstRes = instance;
  return SHCreateMenuBar(&info) ? info.hwndMB : nullptr;
}

// The screen size in pixels that a run starts with.
struct Screen {
  int width;
  int height;
};

class FullScreenTest : public DialogTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(FullScreenTest, TheProgramsFlagsPutTheDialogBetweenTheBars) {
  const auto [width, height] = GetParam();
  Start(width, height);
  const int bar = BarHeight(width);
  // A placed rectangle left at zero means that the dialog is expected to stay where it was.
  struct Case {
    DWORD flags;
    RECT placed{};
  };
  // At 240 by 320 the bar is 26 high, so the first two rows expect {0, 26, 240, 294}; the third
  // reaches down to 320 because it leaves no room for a menu bar.
  const Case cases[] = {
      {0xA4, {0, bar, width, height - bar}},  // SIZEDLGFULLSCREEN | EMPTYMENU | CANCELBUTTON
      {SHIDIF_SIZEDLG, {0, bar, width, height - bar}},
      {SHIDIF_FULLSCREENNOMENUBAR, {0, bar, width, height}},
      {SHIDIF_DONEBUTTON, {}},  // not moved: where the template put it
  };
  for (const Case& c : cases) {
    const HWND dialog =
        CreateDialogParam(instance, MAKEINTRESOURCE(IDD_EMPTY), nullptr, OuterProc, 0);
    // Taken before the call, as the expectation for flags that must not move the dialog.
    RECT before;
    GetWindowRect(dialog, &before);
    EXPECT_TRUE(MakeFullScreen(dialog, c.flags));
    RECT r;
    GetWindowRect(dialog, &r);
    EXPECT_EQ(r, c.placed == RECT{} ? before : c.placed) << c.flags;
    DestroyWindow(dialog);
  }
  SHINITDLGINFO missing{};
  missing.hDlg = GetDesktopWindow();
  EXPECT_FALSE(SHInitDialog(&missing));  // no SHIDIM_FLAGS
  EXPECT_FALSE(SHInitDialog(nullptr));
}

// The title bar button the flags ask for, which the device's title bar
// shows; the last SHInitDialog of a dialog decides.
TEST_F(DialogTest, TheFlagsGiveTheDialogItsTitleBarButton) {
  struct Case {
    DWORD flags;
    int button;
  };
  // With both buttons asked for, OK wins; flags that name neither button give 0.
  const Case cases[] = {
      {0xA4, IDCANCEL},
      {SHIDIF_CANCELBUTTON, IDCANCEL},
      {SHIDIF_DONEBUTTON, IDOK},
      {SHIDIF_DONEBUTTON | SHIDIF_CANCELBUTTON, IDOK},
      {SHIDIF_SIZEDLGFULLSCREEN, 0},
  };
  // This dialog lives through the whole table, while the loop makes a fresh one for each row. The
  // last row therefore has to take its button from IDOK back to 0, which shows that a later call
  // replaces the earlier flags instead of adding to them.
  const HWND again = CreateDialogParam(instance, MAKEINTRESOURCE(IDD_EMPTY), nullptr, OuterProc, 0);
  EXPECT_EQ(platform::host::TitleBarButton(again), 0);  // before any SHInitDialog
  for (const Case& c : cases) {
    const HWND dialog =
        CreateDialogParam(instance, MAKEINTRESOURCE(IDD_EMPTY), nullptr, OuterProc, 0);
    EXPECT_TRUE(MakeFullScreen(dialog, c.flags));
    EXPECT_EQ(platform::host::TitleBarButton(dialog), c.button) << c.flags;
    DestroyWindow(dialog);
    EXPECT_TRUE(MakeFullScreen(again, c.flags));
    EXPECT_EQ(platform::host::TitleBarButton(again), c.button) << c.flags;
  }
  DestroyWindow(again);
  EXPECT_EQ(platform::host::TitleBarButton(again), 0);  // no longer a window
  EXPECT_EQ(platform::host::TitleBarButton(nullptr), 0);
}

// Compares the bar on the screen, pixel by pixel, with one painted into a memory bitmap by the
// shell's own soft-key painter.
TEST_P(FullScreenTest, TheSoftKeyBarLiesOverTheTodayScreensSoftKeysAndLooksLikeThem) {
  const auto [width, height] = GetParam();
  Start(width, height);
  const int bar = BarHeight(width);
  const HWND dialog =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_FULLSCREEN), nullptr, OuterProc, 0);
  ASSERT_TRUE(MakeFullScreen(dialog, 0xA4));
  // The empty bar the flags asked for: no keys yet.
  EXPECT_THAT(platform::host::SoftKeyLabels(), IsEmpty());
  EXPECT_FALSE(platform::host::PressSoftKey(0));
  const HWND keys = AddSoftKeys(dialog, instance, IDM_SOFTKEYS);
  ASSERT_NE(keys, nullptr);
  EXPECT_THAT(platform::host::SoftKeyLabels(), ElementsAre(u"OK", u"Cancel"));
  RECT r;
  GetWindowRect(keys, &r);
  EXPECT_EQ(r, (RECT{0, height - bar, width, height}));
  // Lets the pending paint messages run, since the screen's pixels are read below.
  platform::host::RunUntilIdle();

  // The same pixels the Today screen's soft keys are drawn with.
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, with its first row at the top.
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const HBITMAP reference = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HDC memory = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(memory, reference);
  const auto g = platform::shell::ComputeShellGeometry(width, height);
  // The labels have to match those of IDM_SOFTKEYS, or the text pixels would differ.
  platform::shell::PaintSoftKeyBar(memory, g, {u"OK"}, {u"Cancel"});
  const HDC screen = GetDC(nullptr);
  int differing = 0, white = 0;
  // Only the rows of the bar are compared, 294 to 319 on the smaller screen.
  for (int y = height - bar; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF shown = GetPixel(screen, x, y);
      if (shown != GetPixel(memory, x, y)) ++differing;
      if (shown == platform::shell::kBarTextColor) ++white;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(white, 0);  // the labels are there
  // The middle of the bar, near its lower edge, lies between the two labels and shows the plain
  // background.
  EXPECT_EQ(GetPixel(screen, width / 2, height - 2), platform::shell::kSoftKeyBarColor);
  ReleaseDC(nullptr, screen);
  // A bitmap still selected into a device context cannot be deleted, so the old one goes back in
  // before the context and the bitmap are freed.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(reference);

  // The bar goes with its dialog.
  DestroyWindow(dialog);
  EXPECT_FALSE(IsWindow(keys));
  EXPECT_THAT(platform::host::SoftKeyLabels(), IsEmpty());
}

// The second size doubles the first, so its bar is 26 * (480 / 240) = 52 pixels high and starts at
// row 588.
INSTANTIATE_TEST_SUITE_P(Screens, FullScreenTest,
                         ::testing::Values(Screen{240, 320}, Screen{480, 640}));

// A main dialog as the configuration program makes it: full screen, OK and
// Cancel on the soft keys, ending with 1 and 2 on their commands.
INT_PTR FullScreenMain(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    MakeFullScreen(dialog, 0xA4);
    AddSoftKeys(dialog, TestInstance(), IDM_SOFTKEYS);
  }
  if (message == WM_COMMAND) {
    // Recorded before the checks below, so the list also keeps commands that do not end the
    // dialog.
    procs.commands.push_back(LOWORD(wParam));
    if (LOWORD(wParam) == ID_OK_KEY) EndDialog(dialog, IDOK);
    if (LOWORD(wParam) == ID_CANCEL_KEY) EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

// Keys count from the left, so 1 is Cancel. The press happens in a step because RunModal does not
// return until the dialog ends.
TEST_F(DialogTest, ATapOnASoftKeySendsItsCommandToTheDialog) {
  procs.outer = FullScreenMain;
  Steps({[] { EXPECT_TRUE(platform::host::PressSoftKey(1)); }});
  EXPECT_EQ(RunModal(IDD_FULLSCREEN), IDCANCEL);
  EXPECT_THAT(procs.commands, ElementsAre(ID_CANCEL_KEY));
  EXPECT_FALSE(platform::host::PressSoftKey(0));  // the bar went with the dialog
}

// Goes through the keyboard instead of PressSoftKey and has to arrive as the same command.
TEST_F(DialogTest, TheHardwareSoftKeysPressTheBarsKeys) {
  procs.outer = FullScreenMain;
  Steps({[] { platform::host::Key(VK_TSOFT1); }});
  EXPECT_EQ(RunModal(IDD_FULLSCREEN), IDOK);
  EXPECT_THAT(procs.commands, ElementsAre(ID_OK_KEY));
}

// Kept apart from procs.commands, so that a test can tell which dialog received a command. The
// list outlives a test, so its user clears it first.
std::vector<int>& EditorCommands() {
  static std::vector<int> commands;
  return commands;
}

// A plain function for DialogBoxParam, which cannot take a lambda with captures. Unlike
// FullScreenMain it ends on the OK key alone.
INT_PTR CALLBACK EditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    MakeFullScreen(dialog, 0xA4);
    AddSoftKeys(dialog, TestInstance(), IDM_SOFTKEYS);
  }
  if (message == WM_COMMAND) {
    EditorCommands().push_back(LOWORD(wParam));
    if (LOWORD(wParam) == ID_OK_KEY) EndDialog(dialog, IDOK);
    return TRUE;
  }
  return FALSE;
}

// The steps run in nested modal loops: the first opens the editor, the second ends it and so lets
// the box open, the third tries the main dialog's keys under the box, the fourth closes the box
// with Escape, and the last ends the main dialog.
TEST_F(DialogTest, TheKeysOfAnEditorCommandTheEditorAndThoseBelowWaitForIt) {
  EditorCommands().clear();
  HWND main = nullptr;
  std::vector<std::string> log;
  // The Apply command stays inside this call until both inner dialogs have ended, so the main
  // dialog's procedure is still busy with it while the middle steps run. Other messages go on to
  // FullScreenMain.
  procs.outer = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
    if (message == WM_INITDIALOG) main = dialog;
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_APPLY) {
      // An editor with keys of its own, then a box without.
      log.push_back("editor " +
                    std::to_string(DialogBoxParam(instance, MAKEINTRESOURCE(IDD_FULLSCREEN), dialog,
                                                  EditorProc, 0)));
      log.push_back("box " + std::to_string(DialogBoxParam(instance, MAKEINTRESOURCE(IDD_SYSTEM),
                                                           dialog, InnerProc, 0)));
      return TRUE;
    }
    return FullScreenMain(dialog, message, wParam, lParam);
  };
  // Posted, not sent, so this step returns before the nested dialogs open.
  Steps({[&] { PostMessage(main, WM_COMMAND, IDC_APPLY, 0); },
         [&] {
           EXPECT_NE(platform::host::TopmostDialog(), main);
           EXPECT_TRUE(platform::host::PressSoftKey(0));  // the editor's OK
         },
         [&] {
           // The box has no keys: the main dialog's show, but they wait.
           EXPECT_THAT(platform::host::SoftKeyLabels(), ElementsAre(u"OK", u"Cancel"));
           // TRUE here means that there is such a key, not that its command was delivered; the
           // last expectation shows that neither this press nor the hardware key got through.
           EXPECT_TRUE(platform::host::PressSoftKey(0));
           platform::host::Key(VK_TSOFT2);
         },
         [] { platform::host::Key(VK_ESCAPE); },
         [] { EXPECT_TRUE(platform::host::PressSoftKey(0)); }});
  EXPECT_EQ(RunModal(IDD_FULLSCREEN), IDOK);
  // The numbers are the results of the dialogs: 1 is IDOK and 2 is IDCANCEL.
  EXPECT_THAT(log, ElementsAre("editor 1", "box 2"));
  EXPECT_THAT(EditorCommands(), ElementsAre(ID_OK_KEY));
  // Nothing reached the main dialog while the box ran over it: the box's
  // Cancel, then the main dialog's own OK.
  EXPECT_THAT(procs.commands, ElementsAre(IDCANCEL, ID_OK_KEY));
}

TEST_F(DialogTest, APopupKeyOpensItsMenuAndCommandsTheChoice) {
  procs.outer = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) AddSoftKeys(dialog, TestInstance(), IDM_POPUP_KEY);
    if (message == WM_COMMAND) {
      procs.commands.push_back(LOWORD(wParam));
      if (LOWORD(wParam) == ID_OK_KEY) EndDialog(dialog, IDOK);
      return TRUE;
    }
    return FALSE;
  };
  // The answer has to be waiting before the menu opens. It names the entry by its text, and the
  // command expected from that entry is 502.
  platform::host::QueueMenuAnswer(u"Second");
  Steps({[] {
           EXPECT_THAT(platform::host::SoftKeyLabels(), ElementsAre(u"OK", u"Menu"));
           platform::host::PressSoftKey(1);
         },
         [] { platform::host::PressSoftKey(0); }});
  // Empties the record of shown menus, so that the size of 1 below counts this run's menu alone.
  // The answer queued above has to survive this call.
  platform::host::ClearMenus();
  EXPECT_EQ(RunModal(IDD_EMPTY), IDOK);
  EXPECT_THAT(procs.commands, ElementsAre(502, ID_OK_KEY));
  ASSERT_EQ(platform::host::Menus().size(), 1u);
  EXPECT_THAT(platform::host::Menus()[0].entries, ElementsAre(u"First", u"Second"));
}

TEST_F(DialogTest, ABarOfOneKeyHasOnlyTheLeftOne) {
  const HWND dialog =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_EMPTY), nullptr, OuterProc, 0);
  ASSERT_NE(AddSoftKeys(dialog, instance, IDM_ONE_KEY), nullptr);
  EXPECT_THAT(platform::host::SoftKeyLabels(), ElementsAre(u"Done"));
  EXPECT_FALSE(platform::host::PressSoftKey(1));
  EXPECT_TRUE(platform::host::PressSoftKey(0));
  // The command has reached the dialog by the time PressSoftKey returns, so this modeless dialog
  // needs no steps.
  EXPECT_THAT(procs.commands, ElementsAre(ID_OK_KEY));
  // A second bar for the same window takes the place of the first.
  const HWND again = AddSoftKeys(dialog, instance, IDM_SOFTKEYS);
  EXPECT_THAT(platform::host::SoftKeyLabels(), ElementsAre(u"OK", u"Cancel"));
  int bars = 0;
  // Walks the top-level windows and counts those the dialog owns; a first bar left behind would
  // make it 2.
  for (HWND top = GetWindow(GetDesktopWindow(), GW_CHILD); top; top = GetWindow(top, GW_HWNDNEXT))
    bars += GetWindow(top, GW_OWNER) == dialog ? 1 : 0;
  EXPECT_EQ(bars, 1);
  EXPECT_TRUE(IsWindow(again));
}

// Each attempt spoils one field and puts the earlier one right again, so that the error can come
// from that field alone.
TEST_F(DialogTest, ABarThatCannotBeMadeSaysWhy) {
  const HWND dialog =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_EMPTY), nullptr, OuterProc, 0);
  SHMENUBARINFO info{};
  info.cbSize = sizeof info;
  info.hwndParent = dialog;
  info.hInstRes = instance;
  info.nToolBarId = 999;
  EXPECT_FALSE(SHCreateMenuBar(&info));
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  info.nToolBarId = IDD_FONTED;  // a dialog, not a menu: no menu of that number
  EXPECT_FALSE(SHCreateMenuBar(&info));
  info.nToolBarId = IDM_SOFTKEYS;
  // Not the size of the structure. The menu number is valid again, so the size is what gets
  // refused.
  info.cbSize = 12;
  EXPECT_FALSE(SHCreateMenuBar(&info));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  info.cbSize = sizeof(info);
  info.hwndParent = reinterpret_cast<HWND>(0x4321);
  EXPECT_FALSE(SHCreateMenuBar(&info));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  // None of the failed attempts may leave a bar behind.
  EXPECT_THAT(platform::host::SoftKeyLabels(), IsEmpty());
}

TEST_F(DialogTest, APagesBarGoesWithThePageWhenItBecameAChild) {
  const HWND main =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_EXTENDED), nullptr, OuterProc, 0);
  const HWND page = CreateDialogParam(instance, MAKEINTRESOURCE(IDD_SYSTEM), nullptr, OuterProc, 0);
  const HWND keys = AddSoftKeys(page, instance, IDM_SOFTKEYS);
  // The bar was made while the page was a top-level window. Turning the page into a child of the
  // main dialog must not tie the bar to that dialog: destroying the page still takes the bar along
  // and leaves the main dialog alone.
  SetWindowLong(page, GWL_STYLE, static_cast<LONG>(WS_CHILD | WS_VISIBLE));
  SetParent(page, main);
  DestroyWindow(page);
  EXPECT_FALSE(IsWindow(keys));
  EXPECT_TRUE(IsWindow(main));
}

}  // namespace
}  // namespace dialog_test
