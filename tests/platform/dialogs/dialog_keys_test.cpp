// The dialog's keys, pressed inside its own loop.
#include <string>

#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Presses keys inside a running modal dialog and checks where the focus goes, which button looks
// like the default and which commands arrive. A step runs only when the loop has nothing left to
// do, so a key is pressed in one step and its effect checked in a later one. The helpers look up
// the topmost dialog at each call, which lets steps work without captured handles. Unless a key
// ends the dialog, the last step has to, or the idle handler fails the test.
HWND Dialog() { return platform::host::TopmostDialog(); }
int FocusId() { return GetDlgCtrlID(GetFocus()); }
// Masks the style down to the button type, so it can be compared with BS_PUSHBUTTON or
// BS_DEFPUSHBUTTON whatever other style bits are set. It means something only for buttons.
DWORD TypeOf(int id) {
  return static_cast<DWORD>(GetWindowLong(GetDlgItem(Dialog(), id), GWL_STYLE)) & BS_TYPEMASK;
}

// Gives the dialog a checked radio button from the start, so that Tab has one to land on when it
// enters the group.
class DialogKeysTest : public DialogTest {
 protected:
  void SetUp() override {
    // Start resets procs, so the handler below has to be installed after this call.
    DialogTest::SetUp();
    procs.outer = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
      if (message == WM_INITDIALOG) CheckRadioButton(dialog, IDC_RADIO1, IDC_RADIO3, IDC_RADIO2);
      // Also reached after the radio button is checked, so Usual still gets WM_INITDIALOG and
      // answers TRUE for the focus rule.
      return FALSE;
    };
  }

  // Presses `key` (with Shift held when asked), then checks where the focus went.
  static std::vector<std::function<void()>> Moves(UINT key, bool shift,
                                                  const std::vector<int>& focusAfterEach) {
    std::vector<std::function<void()>> steps;
    for (int expected : focusAfterEach) {
      // Captures by value, because the steps run long after this function has returned.
      steps.push_back([=] {
        if (shift) platform::host::KeyDown(VK_SHIFT);
        platform::host::Key(key);
        // Shift is released in the step that pressed it, so later steps don't see it held.
        if (shift) platform::host::KeyUp(VK_SHIFT);
      });
      steps.push_back([=] { EXPECT_EQ(FocusId(), expected) << "after key " << key; });
    }
    return steps;
  }
};

TEST_F(DialogKeysTest, TabVisitsTheTabStopsInOrderAndLandsOnTheCheckedRadioButton) {
  // Counts from the edit, which has the focus at the start. Seven presses go once round and return
  // to it; of the radio group only the checked IDC_RADIO2 is visited. Shift+Tab then goes back
  // from the edit to Cancel and OK.
  auto steps = Moves(VK_TAB, false,
                     {IDC_CHECK, IDC_RADIO2, IDC_NUMBER, IDC_APPLY, IDOK, IDCANCEL, IDC_EDIT});
  const auto back = Moves(VK_TAB, true, {IDCANCEL, IDOK});
  steps.insert(steps.end(), back.begin(), back.end());
  steps.push_back([] {
    // Tab selects the text of an edit it lands on.
    SendDlgItemMessage(Dialog(), IDC_NUMBER, EM_SETSEL, 3, 3);
    SetFocus(GetDlgItem(Dialog(), IDC_RADIO2));
    platform::host::Key(VK_TAB);
  });
  steps.push_back([] {
    EXPECT_EQ(FocusId(), IDC_NUMBER);
    // 0 in the low word and 0xFFFF in the high word stand for the whole text, in place of the
    // empty selection at 3 set before Tab.
    EXPECT_EQ(SelectionOf(GetFocus()), MAKELONG(0, 0xFFFF));
    // Disabled and hidden controls are passed over.
    EnableWindow(GetDlgItem(Dialog(), IDC_APPLY), FALSE);
    // Apply and OK are the two stops after the number, so with both out of play one Tab reaches
    // Cancel.
    ShowWindow(GetDlgItem(Dialog(), IDOK), SW_HIDE);
    platform::host::Key(VK_TAB);
  });
  steps.push_back([] {
    EXPECT_EQ(FocusId(), IDCANCEL);
    EndDialog(Dialog(), 0);
  });
  Steps(steps);
  EXPECT_EQ(RunModal(IDD_FONTED), 0);
  EXPECT_THAT(procs.commands, IsEmpty());  // moving the focus clicks nothing
}

TEST_F(DialogKeysTest, ArrowsMoveInsideTheGroupAndSelectRadioButtons) {
  std::vector<std::function<void()>> steps{[] { SetFocus(GetDlgItem(Dialog(), IDC_RADIO2)); }};
  // From radio 2, Down gives 3, Down wraps to 1, Up wraps back to 3, and Left acts like Up and
  // gives 2. The focus set at the start adds no command, so the list at the end holds just these
  // four.
  for (auto [key, id] : {std::pair{VK_DOWN, IDC_RADIO3}, std::pair{VK_DOWN, IDC_RADIO1},
                         std::pair{VK_UP, IDC_RADIO3}, std::pair{VK_LEFT, IDC_RADIO2}}) {
    steps.push_back([key] { platform::host::Key(key); });
    steps.push_back([id] {
      EXPECT_EQ(FocusId(), id);
      for (int radio : {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3})
        EXPECT_EQ(IsDlgButtonChecked(Dialog(), radio), radio == id ? BST_CHECKED : BST_UNCHECKED);
    });
  }
  // An edit wants the arrows for itself.
  steps.push_back([] {
    SetFocus(GetDlgItem(Dialog(), IDC_EDIT));
    platform::host::Key(VK_DOWN);
  });
  steps.push_back([] {
    EXPECT_EQ(FocusId(), IDC_EDIT);
    EndDialog(Dialog(), 0);
  });
  Steps(steps);
  RunModal(IDD_FONTED);
  // Each selection was a click, reported like a tap.
  EXPECT_THAT(procs.commands, ElementsAre(IDC_RADIO3, IDC_RADIO1, IDC_RADIO3, IDC_RADIO2));
}

// One row of the Enter and Escape table. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct EnterCase {
  const char* name;
  std::function<void(HWND dialog)> before;  // with the focus on the edit
  std::vector<int> commands;                // what Enter then Escape sent
  std::u16string editChars;                 // what the edit received itself
};

// Adds the table row as a parameter, so each row runs as its own test with a freshly booted
// device.
class EnterEscapeTest : public DialogKeysTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterEscapeTest, EnterPressesTheDefaultAndEscapeCancels) {
  // The procedure ends the dialog itself on neither: the last step does.
  procs.outer = [](HWND, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_COMMAND) {
      procs.commands.push_back(LOWORD(wParam));
      // TRUE keeps the command from Usual, which would end the dialog on IDOK before Escape could
      // be seen.
      return TRUE;
    }
    return FALSE;
  };
  Steps({[&] {
           SetFocus(GetDlgItem(Dialog(), IDC_EDIT));
           // Runs after the focus is on the edit, so a row can move it elsewhere or change a
           // button before the keys.
           GetParam().before(Dialog());
           platform::host::Key(VK_RETURN);
           platform::host::Key(VK_ESCAPE);
         },
         [] {
           EXPECT_EQ(CharsOf(GetDlgItem(Dialog(), IDC_EDIT)), GetParam().editChars);
           EndDialog(Dialog(), 0);
         }});
  RunModal(IDD_FONTED);
  EXPECT_EQ(procs.commands, GetParam().commands);
}

// Each row expects Enter's command, then Escape's. A disabled button drops only its own: without
// OK just IDCANCEL arrives, without Cancel just IDOK. The edit that wants all keys leaves no
// commands and receives both keys as the characters \r and \x1b.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnterEscapeTest,
    ::testing::Values(EnterCase{"TheTemplatesDefaultButton", [](HWND) {}, {IDOK, IDCANCEL}, u""},
                      EnterCase{"TheFocusedPushButton",
                                [](HWND d) { SetFocus(GetDlgItem(d, IDC_APPLY)); },
                                {IDC_APPLY, IDCANCEL},
                                u""},
                      EnterCase{"TheButtonSetWithDmSetDefId",
                                [](HWND d) { SendMessage(d, DM_SETDEFID, IDC_APPLY, 0); },
                                {IDC_APPLY, IDCANCEL},
                                u""},
                      EnterCase{"NothingForADisabledDefault",
                                [](HWND d) { EnableWindow(GetDlgItem(d, IDOK), FALSE); },
                                {IDCANCEL},
                                u""},
                      EnterCase{"NothingForADisabledCancel",
                                [](HWND d) { EnableWindow(GetDlgItem(d, IDCANCEL), FALSE); },
                                {IDOK},
                                u""},
                      EnterCase{"AnEditThatWantsAllKeysGetsThem",
                                [](HWND d) { MakeWantAllKeys(GetDlgItem(d, IDC_EDIT)); },
                                {},
                                u"\r\x1b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogKeysTest, WithoutDefaultOrOkButtonEnterStillSendsIdOk) {
  // One step is enough: Enter sends IDOK, and Usual ends the dialog with it.
  Steps({[] { platform::host::Key(VK_RETURN); }});
  EXPECT_EQ(RunModal(IDD_EMPTY), IDOK);
  EXPECT_THAT(procs.commands, ElementsAre(IDOK));
}

TEST_F(DialogKeysTest, TheDefaultLookFollowsTheFocusedPushButton) {
  Steps({[] { SetFocus(GetDlgItem(Dialog(), IDC_EDIT)); },
         [] {
           EXPECT_EQ(TypeOf(IDOK), BS_DEFPUSHBUTTON);
           // Setting the focus and pressing Tab in one step starts the move from OK, whatever had
           // the focus before.
           SetFocus(GetDlgItem(Dialog(), IDOK));
           platform::host::Key(VK_TAB);  // to Cancel
         },
         [] {
           EXPECT_EQ(FocusId(), IDCANCEL);
           EXPECT_EQ(TypeOf(IDCANCEL), BS_DEFPUSHBUTTON);
           // The look moves rather than spreads: OK loses it when Cancel gains it, and gets it
           // back once the focus is on the edit, which is no push button.
           EXPECT_EQ(TypeOf(IDOK), BS_PUSHBUTTON);
           platform::host::Key(VK_TAB);  // round to the edit
         },
         [] {
           EXPECT_EQ(FocusId(), IDC_EDIT);
           EXPECT_EQ(TypeOf(IDCANCEL), BS_PUSHBUTTON);
           EXPECT_EQ(TypeOf(IDOK), BS_DEFPUSHBUTTON);
           EndDialog(Dialog(), 0);
         }});
  RunModal(IDD_FONTED);
}

TEST_F(DialogTest, GroupAndTabItemsWrapAndSkipWhatCannotTakeTheFocus) {
  // Modeless, since these functions are called directly and need no loop.
  const HWND d = CreateDialogParam(instance, MAKEINTRESOURCE(IDD_FONTED), nullptr, OuterProc, 0);
  auto item = [&](int id) { return GetDlgItem(d, id); };
  EXPECT_EQ(GetNextDlgGroupItem(d, item(IDC_RADIO3), FALSE), item(IDC_RADIO1));
  EXPECT_EQ(GetNextDlgGroupItem(d, item(IDC_RADIO1), TRUE), item(IDC_RADIO3));
  // With radio 2 hidden, the item after radio 1 is radio 3.
  ShowWindow(item(IDC_RADIO2), SW_HIDE);
  EXPECT_EQ(GetNextDlgGroupItem(d, item(IDC_RADIO1), FALSE), item(IDC_RADIO3));
  // The last group runs to the end of the dialog.
  EXPECT_EQ(GetNextDlgGroupItem(d, item(IDC_NUMBER), FALSE), item(IDC_APPLY));
  // A null start means from the outside: forwards gives the first tab stop, backwards the last.
  EXPECT_EQ(GetNextDlgTabItem(d, nullptr, FALSE), item(IDC_EDIT));
  EXPECT_EQ(GetNextDlgTabItem(d, nullptr, TRUE), item(IDCANCEL));
  EXPECT_EQ(GetNextDlgTabItem(d, item(IDC_EDIT), TRUE), item(IDCANCEL));
  // The start need not be a tab stop itself; the search goes on from the label's place.
  EXPECT_EQ(GetNextDlgTabItem(d, item(IDC_LABEL), FALSE), item(IDC_EDIT));
  // WM_NEXTDLGCTL moves the focus like Tab, or to the window it names.
  SendMessage(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item(IDC_NUMBER)), TRUE);
  EXPECT_EQ(GetFocus(), item(IDC_NUMBER));
  // With FALSE as the last argument the first is a direction: 0 goes on from the number to Apply,
  // and the 1 sent next goes back to the number.
  SendMessage(d, WM_NEXTDLGCTL, 0, FALSE);
  EXPECT_EQ(GetFocus(), item(IDC_APPLY));
  SendMessage(d, WM_NEXTDLGCTL, 1, FALSE);
  EXPECT_EQ(GetFocus(), item(IDC_NUMBER));
}

}  // namespace
}  // namespace dialog_test
