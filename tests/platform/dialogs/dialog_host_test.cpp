// The host's view: the dialog in use, dialogs opening and closing, the cursor.
#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_test {
namespace {

using ::testing::ElementsAre;

// Scripts dialogs through idle steps and checks what the host reports of them: the events handed
// to an observer, the dialog counted as topmost, and whether the wait cursor shows. RunModal
// blocks in the dialog's own loop, so a script has to be given to Steps before it. The handler in
// procs.outer stores window handles while WM_INITDIALOG runs, and the steps read them later
// through the same captured locals.
TEST_F(DialogTest, TheObserverSeesDialogsOpenWithTheirTitleAndCloseWithTheirResult) {
  std::vector<std::string> events;
  // Narrows unit by unit, which keeps the text only for ASCII titles like these.
  auto narrow = [](const std::u16string& s) { return std::string(s.begin(), s.end()); };
  platform::host::SetDialogObserver(
      {[&](HWND, const std::u16string& title) { events.push_back(narrow(title) + " open"); },
       [&](HWND, const std::u16string& title, INT_PTR result) {
         events.push_back(narrow(title) + " closed " + std::to_string(result));
       }});
  HWND main = nullptr;
  procs.outer = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      main = dialog;
      // A page made and shown while its dialog is not up yet opens after it.
      const HWND page =
          CreateDialogParam(instance, MAKEINTRESOURCE(IDD_CHILD), dialog, InnerProc, 0);
      SetWindowText(page, u"Page");
      ShowWindow(page, SW_SHOW);
      // The rename comes after the page is shown, yet the first event reads "Renamed open": the
      // title is taken when the dialog comes up, not from the template.
      SetWindowText(dialog, u"Renamed");
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_APPLY) {
      // Returns only once the System dialog has closed, so this handler is still on the stack
      // while the Escape step runs.
      DialogBoxParam(instance, MAKEINTRESOURCE(IDD_SYSTEM), dialog, InnerProc, 0);
      return TRUE;
    }
    return FALSE;
  };
  // The command is posted so that the outer loop dispatches it after the step has returned; sent
  // directly, it would run the nested dialog inside the step. Escape then reaches System, whose
  // IDCANCEL ends it with 2, and IDOK ends the outer dialog with 1. The page goes down with its
  // parent without an EndDialog of its own, hence its result 0.
  Steps({[&] { PostMessage(main, WM_COMMAND, IDC_APPLY, 0); },
         [] { platform::host::Key(VK_ESCAPE); }, [&] { SendMessage(main, WM_COMMAND, IDOK, 0); }});
  EXPECT_EQ(RunModal(IDD_EXTENDED), IDOK);
  EXPECT_THAT(events, ElementsAre("Renamed open", "Page open", "System open", "System closed 2",
                                  "Renamed closed 1", "Page closed 0"));
}

TEST_F(DialogTest, TheTopmostDialogIsThePageInUseInsideTheLatestModalDialog) {
  EXPECT_EQ(platform::host::TopmostDialog(), nullptr);
  HWND main = nullptr, first = nullptr, second = nullptr;
  procs.outer = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message != WM_INITDIALOG) return FALSE;
    main = dialog;
    first = CreateDialogParam(instance, MAKEINTRESOURCE(IDD_CHILD), dialog, InnerProc, 0);
    second = CreateDialogParam(instance, MAKEINTRESOURCE(IDD_CHILD), dialog, InnerProc, 0);
    ShowWindow(first, SW_SHOW);
    ShowWindow(second, SW_SHOW);
    // FALSE passes the message on to Usual, which answers TRUE and so asks for the focus rule.
    return FALSE;
  };
  Steps({[&] {
    // No focus in either: the first shown in z-order.
    SetFocus(GetDlgItem(main, IDC_COMBO));
    EXPECT_EQ(platform::host::TopmostDialog(), first);
    EXPECT_TRUE(platform::host::IsModalDialog(main));
    EXPECT_FALSE(platform::host::IsModalDialog(first));
    // Focus inside a page outweighs z-order, so the second page now wins over the first.
    SetFocus(GetDlgItem(second, IDC_EDIT));
    EXPECT_EQ(platform::host::TopmostDialog(), second);
    ShowWindow(second, SW_HIDE);
    EXPECT_EQ(platform::host::TopmostDialog(), first);
    ShowWindow(first, SW_HIDE);
    EXPECT_EQ(platform::host::TopmostDialog(), main);
    EndDialog(main, 0);
  }});
  RunModal(IDD_EXTENDED);
  EXPECT_EQ(platform::host::TopmostDialog(), nullptr);
  // A modeless dialog alone is the one in use.
  procs.outer = nullptr;
  // With procs.outer cleared, Usual alone answers, so no pages are created under this dialog to
  // take its place as topmost.
  const HWND modeless =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_EMPTY), nullptr, OuterProc, 0);
  EXPECT_EQ(platform::host::TopmostDialog(), modeless);
}

TEST_F(DialogTest, TheWaitCursorIsWhatTheProgramSetLast) {
  EXPECT_FALSE(platform::host::CursorIsWait());
  const HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  ASSERT_NE(wait, nullptr);
  ASSERT_NE(arrow, nullptr);
  EXPECT_NE(wait, arrow);
  // SetCursor returns the cursor it replaces: null here, as none has been set since the boot.
  EXPECT_EQ(SetCursor(wait), nullptr);
  EXPECT_TRUE(platform::host::CursorIsWait());
  EXPECT_EQ(SetCursor(arrow), wait);
  EXPECT_FALSE(platform::host::CursorIsWait());
  SetCursor(wait);
  EXPECT_EQ(SetCursor(nullptr), wait);
  EXPECT_FALSE(platform::host::CursorIsWait());
  // Programs carry no cursors of their own here.
  EXPECT_EQ(LoadCursor(instance, IDC_WAIT), nullptr);
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(1)), nullptr);
  // Leaves the wait cursor set, so the last check shows that Boot clears it.
  SetCursor(wait);
  platform::host::Boot();
  EXPECT_FALSE(platform::host::CursorIsWait());
}

}  // namespace
}  // namespace dialog_test
