// Modal and modeless dialogs: their loops, results, owners and procedures.
#include "platform/base/error.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"
#include "platform/modules/host.h"
#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_test {
namespace {

using ::testing::ElementsAre;

// Runs dialogs made from resource templates and checks their results, focus, owners and painting.
// A modal call doesn't return until its dialog ends, so those tests queue lambdas with Steps()
// first, and the running dialog loop carries them out one after another. The shared `procs`
// connects both sides: a test puts its handlers in `procs.outer` and `procs.inner`, and reads back
// the recorded init parameters and commands. Modeless dialogs come from CreateDialogParam and are
// driven directly with SendMessage.
HWND MakeOwner() {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = u"Owner";
  RegisterClass(&wc);
  const HWND owner = CreateWindowEx(0, u"Owner", u"Owner", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320,
                                    nullptr, nullptr, nullptr, nullptr);
  // The owner needs the focus beforehand, so that a test can see it come back after the dialog.
  SetFocus(owner);
  return owner;
}

TEST_F(DialogTest, AModalDialogRunsItsOwnLoopUntilEndDialogAndAnswersItsValue) {
  const HWND owner = MakeOwner();
  // Kept outside the step because the handle is tested again after the loop has ended.
  HWND seen = nullptr;
  Steps({[&] {
    seen = platform::host::TopmostDialog();
    EXPECT_TRUE(IsWindowVisible(seen));
    EXPECT_FALSE(IsWindowEnabled(owner));  // the owner waits
    EXPECT_EQ(GetParent(seen), owner);
    // WM_INITDIALOG answered TRUE: the focus is on the first tab stop.
    EXPECT_EQ(GetFocus(), GetDlgItem(seen, IDC_EDIT));
    EXPECT_EQ(SelectionOf(GetFocus()), MAKELONG(0, 0xFFFF));
    // EndDialog only stores the result and hides the window. Destroying it is left to the loop, so
    // the handle stays valid for the rest of this step.
    EndDialog(seen, 42);
    // Ended, but the window goes only when the loop sees it.
    EXPECT_TRUE(IsWindow(seen));
    EXPECT_FALSE(IsWindowVisible(seen));
  }});
  EXPECT_EQ(RunModal(IDD_FONTED, owner, 1234), 42);
  // The 1234 given to RunModal arrives as the parameter of WM_INITDIALOG.
  EXPECT_THAT(procs.initParams, ElementsAre(1234));
  EXPECT_FALSE(IsWindow(seen));
  // A disabled window can't be activated, so the owner must be enabled again for activation and
  // focus to return to it.
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_EQ(GetFocus(), owner);
}

// The fixture's procedure treats a zero answer as "not handled"; this one
// is a procedure of its own.
INT_PTR CALLBACK KeepsFocusProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    // wParam names the control that would get the focus if the answer were TRUE.
    EXPECT_EQ(reinterpret_cast<HWND>(wParam), GetDlgItem(dialog, IDC_EDIT));
    SetFocus(GetDlgItem(dialog, IDC_APPLY));
    return FALSE;
  }
  // Escape reaches the procedure as a WM_COMMAND with IDCANCEL; the dialog closes because this
  // line ends it.
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
  return FALSE;
}

TEST_F(DialogTest, InitialisationAnsweringFalseKeepsTheFocusWhereTheProcedurePutIt) {
  Steps({[] {
    const HWND dialog = platform::host::TopmostDialog();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_APPLY));
    platform::host::Key(VK_ESCAPE);
  }});
  EXPECT_EQ(DialogBoxParam(instance, MAKEINTRESOURCE(IDD_FONTED), nullptr, KeepsFocusProc, 0),
            IDCANCEL);
}

TEST_F(DialogTest, ModalLoopsNestAndEachGivesTheFocusBackToItsOwner) {
  std::vector<std::string> events;
  HWND outer = nullptr;
  procs.outer = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_APPLY) {
      outer = dialog;
      events.push_back("inner starts");
      // This call runs a second loop inside the outer dialog's WM_COMMAND handler and returns when
      // the inner dialog ends. That is why "inside" is recorded between the two events pushed
      // here.
      const INT_PTR inner =
          DialogBoxParam(instance, MAKEINTRESOURCE(IDD_SYSTEM), dialog, InnerProc, 7);
      events.push_back("inner ended " + std::to_string(inner));
      return TRUE;
    }
    return FALSE;
  };
  // Each step is taken by the loop running at that moment: the first by the outer one, the second
  // by the inner one that the first brought about, and the third by the outer one again.
  Steps({[] {
           const HWND dialog = platform::host::TopmostDialog();
           SetFocus(GetDlgItem(dialog, IDC_APPLY));
           platform::host::Key(VK_RETURN);  // the focused push button: Apply
         },
         [&] {
           const HWND inner = platform::host::TopmostDialog();
           EXPECT_NE(inner, outer);
           EXPECT_EQ(GetParent(inner), outer);
           EXPECT_FALSE(IsWindowEnabled(outer));
           events.push_back("inside");
           EndDialog(inner, 5);
         },
         [&] {
           // Back in the outer loop, with the focus where it was.
           EXPECT_TRUE(IsWindowEnabled(outer));
           EXPECT_EQ(platform::host::TopmostDialog(), outer);
           EXPECT_EQ(GetFocus(), GetDlgItem(outer, IDC_APPLY));
           EndDialog(outer, 9);
         }});
  EXPECT_EQ(RunModal(IDD_FONTED), 9);
  EXPECT_THAT(events, ElementsAre("inner starts", "inside", "inner ended 5"));
  // 0 is the outer dialog's parameter, as RunModal was given none, and 7 the inner one's.
  EXPECT_THAT(procs.initParams, ElementsAre(0, 7));
}

TEST_F(DialogTest, EndingTheOuterDialogFromAnInnerOneEndsBothInTurn) {
  procs.outer = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_APPLY) {
      // The outer dialog has already been ended with 8 when this returns, yet the inner call still
      // answers its own 3.
      EXPECT_EQ(DialogBoxParam(instance, MAKEINTRESOURCE(IDD_SYSTEM), dialog, InnerProc, 0), 3);
      return TRUE;
    }
    return FALSE;
  };
  procs.inner = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message == WM_COMMAND) {
      // The outer dialog is marked as ended while its loop is still waiting below the inner one.
      // It can act on that only once the inner DialogBoxParam has returned, so the two close from
      // the inside out.
      EndDialog(GetParent(dialog), 8);
      EndDialog(dialog, 3);
      return TRUE;
    }
    return FALSE;
  };
  // Posted and not sent: the step returns first, and the inner loop then starts from the outer
  // loop's dispatch instead of from within the step.
  Steps({[] { PostMessage(platform::host::TopmostDialog(), WM_COMMAND, IDC_APPLY, 0); },
         [] { platform::host::Key(VK_RETURN); }});
  EXPECT_EQ(RunModal(IDD_FONTED), 8);
}

TEST_F(DialogTest, FailuresAnswerMinusOneWithAReasonAndLeaveNothingBehind) {
  const HWND owner = MakeOwner();
  // A copy, so that the damage stays away from the resources the other tests load.
  std::string damaged(reinterpret_cast<const char*>(pm_resources.bytes), pm_resources.size);
  const HINSTANCE broken = platform::host::MakeFakeInstance(u"\\Windows\\broken.exe");
  // IDD_FONTED's item count (at 8 in its template) raised past its items.
  const HRSRC fonted = FindResource(instance, MAKEINTRESOURCE(IDD_FONTED), RT_DIALOG);
  const auto* at = static_cast<const unsigned char*>(LockResource(LoadResource(instance, fonted)));
  // The locked template lies inside `pm_resources.bytes`, so the difference of the pointers is its
  // offset, and the same offset holds in the copy.
  damaged[static_cast<std::size_t>(at - pm_resources.bytes) + 8] = 20;
  platform::host::RegisterResources(broken, damaged.data(), damaged.size());
  struct Case {
    HINSTANCE instance;
    WORD id;
    DWORD error;
  };
  // Three stages of failure: the template isn't found, it can't be read to its end, and one of its
  // controls has a class nobody registered.
  const Case cases[] = {
      {instance, 999, ERROR_RESOURCE_NAME_NOT_FOUND},
      {broken, IDD_FONTED, ERROR_INVALID_DATA},
      {instance, IDD_UNKNOWN_CLASS, ERROR_CANNOT_FIND_WND_CLASS},
  };
  for (const Case& c : cases) {
    // Reset in each round, or the error of the round before could pass for this one's.
    SetLastError(0);
    EXPECT_EQ(DialogBoxParam(c.instance, MAKEINTRESOURCE(c.id), owner, OuterProc, 0), -1);
    EXPECT_EQ(GetLastError(), c.error);
    EXPECT_EQ(CreateDialogParam(c.instance, MAKEINTRESOURCE(c.id), owner, OuterProc, 0), nullptr);
    // A dialog that fails half-way must take down the windows it had already made, and the owner
    // must not be left disabled.
    EXPECT_EQ(FindWindow(WC_DIALOG, nullptr), nullptr);
    EXPECT_EQ(FindWindow(WC_BUTTON, nullptr), nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner));
  }
  EXPECT_TRUE(procs.initParams.empty());  // no procedure was asked to initialise
}

TEST_F(DialogTest, EndDialogDuringInitialisationNeverShowsTheDialog) {
  procs.outer = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
    // Ending before the loop starts must keep the 77 and stop the dialog from being shown. No
    // steps are queued, since the dialog needs no input to finish.
    if (message == WM_INITDIALOG) EndDialog(dialog, 77);
    return FALSE;
  };
  int shown = 0;
  platform::host::SetDialogObserver({[&](HWND, const std::u16string&) { ++shown; }, nullptr});
  const HWND owner = MakeOwner();
  EXPECT_EQ(RunModal(IDD_FONTED, owner), 77);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, TheProcedureAnswersThroughDwlMsgResultExceptForItsOwnValueMessages) {
  const HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
  procs.outer = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
    switch (message) {
      case WM_APP + 1:
        // A dialog procedure's answer only says whether the message was handled; the result for
        // the sender goes in this slot. The 32-bit -5 has to reach the sender sign-extended.
        SetWindowLong(dialog, DWL_MSGRESULT, -5);
        return TRUE;
      case WM_APP + 2:
        // This value needs more than 32 bits, so it passes only if the slot is kept at pointer
        // width.
        SetWindowLongPtr(dialog, DWLP_MSGRESULT, static_cast<LONG_PTR>(0x123456789ABCLL));
        return TRUE;
      case WM_APP + 3:
        return TRUE;  // handled, nothing stored: 0, not what the last message left
      // One of the messages whose result is the procedure's answer itself: the brush is returned
      // and not stored in the slot.
      case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(red);
      default:
        return FALSE;
    }
  };
  const HWND dialog =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_EMPTY), nullptr, OuterProc, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(SendMessage(dialog, WM_APP + 1, 0, 0), -5);
  EXPECT_EQ(SendMessage(dialog, WM_APP + 2, 0, 0), 0x123456789ABCLL);
  EXPECT_EQ(SendMessage(dialog, WM_APP + 3, 0, 0), 0);
  EXPECT_EQ(SendMessage(dialog, WM_APP + 4, 0, 0), 0);  // not handled: the default
  EXPECT_EQ(SendMessage(dialog, WM_CTLCOLORDLG, 0, 0), reinterpret_cast<LRESULT>(red));
  // The background is the brush WM_CTLCOLORDLG gave.
  platform::host::RunUntilIdle();
  RECT r;
  GetWindowRect(dialog, &r);
  const HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetPixel(screen, r.left + 3, r.top + 3), RGB(200, 0, 0));
  // Right and bottom are exclusive, so this is the last pixel inside the dialog.
  EXPECT_EQ(GetPixel(screen, r.right - 1, r.bottom - 1), RGB(200, 0, 0));
  ReleaseDC(nullptr, screen);
  // The dialog paints with the brush, so it goes first and the brush after it.
  DestroyWindow(dialog);
  DeleteObject(red);
}

TEST_F(DialogTest, WithoutAnAnswerToWmCtlColorDlgTheBackgroundIsTheWindowColour) {
  // Set before the dialog is made, so that its first painting already uses this colour.
  platform::host::SetSysColor(COLOR_WINDOW, RGB(10, 120, 30));
  const HWND dialog =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_EMPTY), nullptr, OuterProc, 0);
  platform::host::RunUntilIdle();
  RECT r;
  GetWindowRect(dialog, &r);
  const HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetPixel(screen, r.left, r.top), RGB(10, 120, 30));
  EXPECT_EQ(GetPixel(screen, (r.left + r.right) / 2, r.bottom - 1), RGB(10, 120, 30));
  EXPECT_NE(GetPixel(screen, r.right, r.bottom), RGB(10, 120, 30));  // outside it
  ReleaseDC(nullptr, screen);
  // System colours belong to the platform and not to the dialog, so the change has to be undone
  // here.
  platform::host::ResetSysColors();
}

TEST_F(DialogTest, AModelessPageIsMadeHiddenAndBecomesAChildOfAnotherDialog) {
  const HWND main =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_EXTENDED), nullptr, OuterProc, 0);
  const HWND page = CreateDialogParam(instance, MAKEINTRESOURCE(IDD_CHILD), main, OuterProc, 5);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(GetParent(page), main);
  EXPECT_FALSE(IsWindowVisible(page));  // the template has no WS_VISIBLE
  EXPECT_NE(GetWindowLong(page, GWL_EXSTYLE) & WS_EX_CONTROLPARENT, 0);  // DS_CONTROL
  EXPECT_THAT(procs.initParams, ElementsAre(0, 5));
  // A popup page made a child of the other, as a tab dialog does with its pages.
  const HWND popup =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_SYSTEM), nullptr, OuterProc, 0);
  const DWORD style = static_cast<DWORD>(GetWindowLong(popup, GWL_STYLE));
  // SetParent doesn't touch these style bits, so WS_POPUP is exchanged for WS_CHILD beforehand. As
  // a popup the window would keep an owner instead of becoming a real child.
  SetWindowLong(popup, GWL_STYLE, static_cast<LONG>((style & ~(WS_POPUP | WS_CHILD)) | WS_CHILD));
  SetParent(popup, main);
  // As a child its position counts from the parent's client area, which is why its origin maps to
  // (2, 3) in `main` below.
  MoveWindow(popup, 2, 3, 50, 20, TRUE);
  ShowWindow(main, SW_SHOW);
  ShowWindow(popup, SW_SHOW);
  EXPECT_TRUE(IsChild(main, popup));
  EXPECT_EQ(GetParent(popup), main);
  POINT origin{0, 0};
  MapWindowPoints(popup, main, &origin, 1);
  EXPECT_EQ(origin, (POINT{2, 3}));
  // Gone with its new parent.
  DestroyWindow(main);
  EXPECT_FALSE(IsWindow(popup));
  EXPECT_FALSE(IsWindow(page));
}

int ownClassMessages = 0;
LRESULT CALLBACK OwnDialogClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Counts the calls to show that the window really runs the class's procedure; DefDlgProc then
  // passes the messages on to the dialog procedure.
  ++ownClassMessages;
  return DefDlgProc(hwnd, message, wParam, lParam);
}

TEST_F(DialogTest, ATemplateMayNameADialogClassOfItsOwn) {
  for (int extra : {DLGWINDOWEXTRA, 0}) {
    // Each round starts afresh, so "OwnDialog" can be registered again with other extra bytes and
    // the list of init parameters holds just this round's 3.
    Start(240, 320);
    procs.outer = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
      // Both messages count as handled, but only the first stores a result. The second lets the
      // test look at what DefDlgProc does when nothing was stored.
      if (message == WM_APP + 50) SetWindowLong(dialog, DWL_MSGRESULT, 11);
      return message == WM_APP + 50 || message == WM_APP + 51;
    };
    WNDCLASS wc{};
    wc.lpfnWndProc = OwnDialogClassProc;
    wc.cbWndExtra = extra;
    wc.lpszClassName = u"OwnDialog";
    ASSERT_NE(RegisterClass(&wc), 0);
    ownClassMessages = 0;
    const HWND dialog =
        CreateDialogParam(instance, MAKEINTRESOURCE(IDD_OWN_CLASS), nullptr, OuterProc, 3);
    ASSERT_NE(dialog, nullptr);
    WCHAR name[16];
    GetClassName(dialog, name, 16);
    EXPECT_EQ(std::u16string(name), u"OwnDialog");
    EXPECT_GT(ownClassMessages, 0);
    // Holds with 0 extra bytes as well, so the link to the dialog procedure doesn't depend on the
    // room the class reserves.
    EXPECT_THAT(procs.initParams, ElementsAre(3));
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), 0);
    // Without the extra bytes there is no message result, and DefDlgProc
    // leaves no error behind for want of it.
    EXPECT_EQ(SendMessage(dialog, WM_APP + 50, 0, 0), extra != 0 ? 11 : 0);
    // In the round without extra bytes the store attempted for WM_APP + 50 may have set an error.
    // It is cleared so that only WM_APP + 51 is judged.
    SetLastError(0);
    EXPECT_EQ(SendMessage(dialog, WM_APP + 51, 0, 0), 0);
    EXPECT_EQ(GetLastError(), 0u);
    DestroyWindow(dialog);
  }
}

TEST_F(DialogTest, DefDlgProcKeepsTheFontAndTheDefaultButton) {
  const HWND dialog =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_FONTED), nullptr, OuterProc, 0);
  // The low word is the button's id, and DC_HASDEFID in the high word says that there is one. A
  // plain 0 means no default button.
  EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
  const HWND system =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_SYSTEM), nullptr, OuterProc, 0);
  EXPECT_EQ(SendMessage(system, DM_GETDEFID, 0, 0), 0);  // no BS_DEFPUSHBUTTON
  EXPECT_EQ(SendMessage(system, WM_GETFONT, 0, 0),
            reinterpret_cast<LRESULT>(GetStockObject(SYSTEM_FONT)));
  // The default look moves with DM_SETDEFID.
  SendMessage(dialog, DM_SETDEFID, IDC_APPLY, 0);
  EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDC_APPLY, DC_HASDEFID));
  // The button type is a number in the low style bits and not a flag of its own, so it is masked
  // out before comparing.
  EXPECT_EQ(GetWindowLong(GetDlgItem(dialog, IDC_APPLY), GWL_STYLE) & BS_TYPEMASK,
            BS_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLong(GetDlgItem(dialog, IDOK), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  // A close request asks for Cancel.
  SendMessage(dialog, WM_CLOSE, 0, 0);
  // The Cancel command comes through the message queue, so the queue has to run before it can be
  // seen.
  platform::host::RunUntilIdle();
  EXPECT_THAT(procs.commands, ElementsAre(IDCANCEL));
}

}  // namespace
}  // namespace dialog_test
