// The main dialog in the test's own process: the seven tabs and their
// pages, switching, OK that saves, Cancel that asks, a save that fails.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "config/karvel_config.h"
#include "config/resource.h"
#include "platform/files/files.h"
#include "platform/headless/host.h"
#include "platform/modules/exports.h"
#include "platform/modules/host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_host.h"
#include "platform/ui/host.h"
#include "tests/config/idle_steps.h"
#include "tests/config/program_folder.h"

namespace {

using config_test::IdleSteps;
using config_test::ProgramFolder;

// gtest builds a new fixture for every test, so each test starts with its own folder and its own
// Pelmora.ini. A test writes the file, runs the dialog with a list of steps, and checks the
// result, the saved text and the message boxes once the dialog has closed.
class MainDialog : public testing::Test {
 protected:
  void SetUp() override {
    platform::host::Boot();
    platform::host::RegisterResources(folder.Instance(), pm_resources);
  }
  // Runs the program's dialog; `steps` run one per idle turn of its loop.
  INT_PTR Run(std::deque<std::function<void()>> steps) {
    // The steps stay installed until RunMainDialog has returned, because this local is destroyed
    // only then. The last step must therefore make the dialog close, or Run does not come back.
    const IdleSteps playing(std::move(steps));
    return folder.RunMainDialog();
  }

  static HWND Dialog() { return platform::host::TopmostDialog(); }
  static HWND Tabs() { return FindTabs(); }
  // Climbs from the active window through its parents until one has the tab control, so it works
  // whether the dialog or a window below it is active. Null means that no main dialog was found,
  // which the tests use to tell whether it is still open.
  static HWND FindTabs() {
    for (HWND w = GetActiveWindow(); w != nullptr; w = GetParent(w)) {
      if (HWND tabs = GetDlgItem(w, IDC_MAIN_TABS)) return tabs;
    }
    return nullptr;
  }
  // The page shown: the visible child of the tab control.
  static HWND ShownPage() {
    HWND shown = nullptr;
    int count = 0;
    for (HWND page = GetWindow(Tabs(), GW_CHILD); page != nullptr;
         page = GetWindow(page, GW_HWNDNEXT)) {
      if (IsWindowVisible(page)) {
        shown = page;
        ++count;
      }
    }
    // Exactly one visible page counts. If a switch left the old page visible beside the new one,
    // or showed none, the answer is null and the checks on the page fail.
    return count == 1 ? shown : nullptr;
  }
  static void Choose(int tab) {
    SendMessage(Tabs(), TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    // TCM_SETCURSEL moves the selection without sending TCN_SELCHANGE, so the notification a
    // user's click would cause is sent by hand to the tab control's parent. Without it the dialog
    // would not hear of the change.
    NMHDR notice{Tabs(), IDC_MAIN_TABS, TCN_SELCHANGE};
    SendMessage(GetParent(Tabs()), WM_NOTIFY, IDC_MAIN_TABS, reinterpret_cast<LPARAM>(&notice));
  }
  // Posted, not sent: the step returns first and the dialog's own loop handles the command, so a
  // message box or a closing dialog does not run inside the step.
  static void Command(int id) {
    PostMessage(GetParent(Tabs()), WM_COMMAND, static_cast<WPARAM>(id), 0);
  }

  ProgramFolder folder;
};

// Each switch is made in one step and looked at in the next, after the loop has had a turn. The
// three pages collected are the one shown at the start, then those of tabs 1 and 6.
TEST_F(MainDialog, SevenTabsEachWithItsPage) {
  folder.WriteIni(u"[Settings]\r\nhMargin=5\r\n");
  std::vector<std::u16string> captions;
  std::vector<HWND> pages;
  const INT_PTR result = Run(
      {[&] {
         HWND tabs = Tabs();
         // A failed ASSERT leaves only this lambda and the later steps still run. The first page
         // is then not collected, and the size check after the run fails too.
         ASSERT_NE(tabs, nullptr);
         const int count = static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
         for (int i = 0; i < count; ++i) {
           WCHAR text[64] = {};
           TCITEM item{};
           item.mask = TCIF_TEXT;
           item.pszText = text;
           item.cchTextMax = 64;
           SendMessage(tabs, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
           captions.push_back(text);
         }
         pages.push_back(ShownPage());
       },
       [&] { Choose(1); },
       [&] {
         pages.push_back(ShownPage());
         EXPECT_EQ(GetDlgItemInt(pages.back(), IDC_DISPLAY_HMARGIN, nullptr, FALSE), 5u);
         // The page has the focus, on its first control.
         EXPECT_TRUE(GetFocus() == pages.back() || IsChild(pages.back(), GetFocus()));
         Choose(6);
       },
       [&] {
         pages.push_back(ShownPage());
         // The answer has to be queued before the command is handled, since Cancel puts its
         // question at that moment.
         platform::host::QueueMessageBoxAnswer(IDYES);
         Command(IDM_CANCEL);
       }});
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(captions, (std::vector<std::u16string>{u"Tabs", u"Display", u"Animation", u"Headers",
                                                   u"Behavior", u"Font", u"XP-Icon options"}));
  // Guards the indexing below: with fewer than three pages the test stops here.
  ASSERT_EQ(pages.size(), 3u);
  for (HWND page : pages) EXPECT_NE(page, nullptr);
  EXPECT_NE(pages[0], pages[1]);
  EXPECT_NE(pages[1], pages[2]);
}

TEST_F(MainDialog, OkStoresThePagesAndSaves) {
  folder.WriteIni(u"[Settings]\r\nhMargin=5\r\n");
  const INT_PTR result = Run({[&] { Choose(1); },
                              [&] {
                                SetDlgItemText(ShownPage(), IDC_DISPLAY_HMARGIN, u"7");
                                Command(IDM_OK);
                              }});
  EXPECT_EQ(result, IDOK);
  // The line breaks on both sides make this match the whole line, so a value such as 70 would not
  // pass for 7.
  EXPECT_NE(folder.IniText().find(u"\r\nhMargin = 7\r\n"), std::u16string::npos);
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST_F(MainDialog, CancelThenNoStaysWithTheEditsAndCancelThenYesWritesNothing) {
  folder.WriteIni(u"[Settings]\r\nhMargin=5\r\n");
  // Bytes are compared, not values: the writer puts spaces around the equals sign, so even saving
  // an unchanged margin would turn "hMargin=5" into "hMargin = 5" and show.
  const std::string before = folder.IniBytes();
  bool stillOpen = false;
  const INT_PTR result =
      Run({[&] { Choose(1); },
           [&] {
             SetDlgItemText(ShownPage(), IDC_DISPLAY_HMARGIN, u"7");
             platform::host::QueueMessageBoxAnswer(IDNO);
             Command(IDM_CANCEL);
           },
           [&] {
             stillOpen = Tabs() != nullptr;
             // The edit is still in the field after the No: 7, while the file holds 5.
             EXPECT_EQ(GetDlgItemInt(ShownPage(), IDC_DISPLAY_HMARGIN, nullptr, FALSE), 7u);
             platform::host::QueueMessageBoxAnswer(IDYES);
             Command(IDM_CANCEL);
           }});
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(folder.IniBytes(), before);
  const auto& boxes = platform::host::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, u"Quit without saving?");
  EXPECT_EQ(boxes[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(boxes[0].answer, IDNO);
}

TEST_F(MainDialog, ASaveThatFailsKeepsTheDialogOpen) {
  folder.WriteIni(u"[Settings]\r\nhMargin=5\r\n");
  const std::string before = folder.IniBytes();
  bool stillOpen = false;
  const INT_PTR result =
      Run({[&] { Choose(1); },
           [&] {
             SetDlgItemText(ShownPage(), IDC_DISPLAY_HMARGIN, u"7");
             // The read-only attribute makes the first OK fail. The next step finds the dialog
             // open and the file unchanged, clears the attribute and presses OK again, which must
             // save the 7 typed before.
             SetFileAttributes(u"\\Program Files\\Pelmora\\Pelmora.ini", FILE_ATTRIBUTE_READONLY);
             Command(IDM_OK);
           },
           [&] {
             stillOpen = Tabs() != nullptr;
             EXPECT_EQ(folder.IniBytes(), before);
             SetFileAttributes(u"\\Program Files\\Pelmora\\Pelmora.ini", FILE_ATTRIBUTE_NORMAL);
             Command(IDM_OK);
           }});
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, IDOK);
  EXPECT_NE(folder.IniText().find(u"\r\nhMargin = 7\r\n"), std::u16string::npos);
  // One box for two presses of OK: the failed save reports itself, the successful one is silent.
  ASSERT_EQ(platform::host::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::host::MessageBoxes()[0].caption, u"Not saved");
}

// The file starts with Cube and SpeedUp, so finding None and Zero afterwards shows that the empty
// selections were stored and the old values did not just stay.
TEST_F(MainDialog, AnimationListsWithoutASelectionStoreNone) {
  folder.WriteIni(u"[Settings]\r\nSlideAnimation=Cube\r\nAcceleration=SpeedUp\r\n");
  const INT_PTR result = Run({[&] { Choose(2); },
                              [&] {
                                // An index of -1 clears a combo box's selection, and asking for
                                // the selection then gives CB_ERR, which must not be used as a
                                // list index.
                                SendDlgItemMessage(ShownPage(), IDC_ANIMATION_SLIDE, CB_SETCURSEL,
                                                   static_cast<WPARAM>(-1), 0);
                                SendDlgItemMessage(ShownPage(), IDC_ANIMATION_ACCELERATION,
                                                   CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
                                Command(IDM_OK);
                              }});
  EXPECT_EQ(result, IDOK);
  EXPECT_NE(folder.IniText().find(u"\r\nSlideAnimation = None\r\n"), std::u16string::npos);
  EXPECT_NE(folder.IniText().find(u"\r\nAcceleration = Zero\r\n"), std::u16string::npos);
}

TEST_F(MainDialog, AColourFieldIsATabStopAndTheActionKeyOpensTheChooser) {
  folder.WriteIni(u"[Settings]\r\nhMargin=5\r\n");
  HWND swatch = nullptr;
  HWND next = nullptr;
  std::u16string opened;
  const INT_PTR result =
      Run({[&] { Choose(3); },
           [&] {
             HWND page = ShownPage();
             swatch = GetDlgItem(page, IDC_HEADERS_ACTIVE_TEXT);
             // The tab order is asked from the blur control forwards; the colour field must be the
             // very next stop.
             next = GetNextDlgTabItem(page, GetDlgItem(page, IDC_HEADERS_BLUR), FALSE);
             SetFocus(swatch);
             platform::host::Key(VK_RETURN);
           },
           [&] {
             // This step runs in the loop of the chooser, which is now the topmost dialog. Escape
             // closes it, so that the last step meets the main dialog again.
             WCHAR title[64] = {};
             GetWindowText(Dialog(), title, 64);
             opened = title;
             platform::host::Key(VK_ESCAPE);
           },
           [&] {
             platform::host::QueueMessageBoxAnswer(IDYES);
             Command(IDM_CANCEL);
           }});
  ASSERT_NE(swatch, nullptr);
  EXPECT_EQ(next, swatch);
  EXPECT_EQ(opened, u"Color");
  EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
