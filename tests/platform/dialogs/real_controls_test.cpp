// The dialog manager with the platform's own controls in the dialog.
#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_test {
namespace {

using ::testing::ElementsAre;

class RealControlsTest : public DialogTest {
 protected:
  void SetUp() override { Start(240, 320, false); }
};

// The steps below capture nothing, so they look the running dialog up through the host on each
// use.
HWND Dialog() { return platform::host::TopmostDialog(); }
HWND Item(int id) { return GetDlgItem(Dialog(), id); }
// The button kind sits in the low style bits; the mask strips the rest, so the result compares
// directly with one BS_ value.
DWORD TypeOf(int id) {
  return static_cast<DWORD>(GetWindowLong(Item(id), GWL_STYLE)) & BS_TYPEMASK;
}

TEST_F(RealControlsTest, KeysTapsAndNumbersWorkWithTheRealControls) {
  std::vector<int> clicks;
  procs.outer = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    // One radio button has to start checked: Tab then enters the group at that button, and Down
    // moves the mark from it to IDC_RADIO2.
    if (message == WM_INITDIALOG) CheckRadioButton(dialog, IDC_RADIO1, IDC_RADIO3, IDC_RADIO1);
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) clicks.push_back(LOWORD(wParam));
    return FALSE;
  };
  // Input given in one step is checked in the next one, so the order of the steps is part of the
  // test.
  Steps({[] {
           EXPECT_EQ(GetFocus(), Item(IDC_EDIT));
           platform::host::Text(u"  123");
         },
         [] {
           BOOL ok = FALSE;
           // The two blanks typed before the digits are skipped by the conversion.
           EXPECT_EQ(GetDlgItemInt(Dialog(), IDC_EDIT, &ok, FALSE), 123u);
           EXPECT_TRUE(ok);
           // The last argument, TRUE, makes the value signed: it is written as -40 and not as a
           // large unsigned number, and read back the same way.
           SetDlgItemInt(Dialog(), IDC_NUMBER, static_cast<UINT>(-40), TRUE);
           EXPECT_EQ(static_cast<int>(GetDlgItemInt(Dialog(), IDC_NUMBER, &ok, TRUE)), -40);
           platform::host::Key(VK_TAB);  // the check box
         },
         [] {
           EXPECT_EQ(GetFocus(), Item(IDC_CHECK));
           platform::host::Key(VK_SPACE);  // ticks it
           platform::host::Key(VK_TAB);    // the checked radio button
         },
         [] {
           EXPECT_EQ(IsDlgButtonChecked(Dialog(), IDC_CHECK), BST_CHECKED);
           EXPECT_EQ(GetFocus(), Item(IDC_RADIO1));
           platform::host::Key(VK_DOWN);
         },
         [] {
           EXPECT_EQ(GetFocus(), Item(IDC_RADIO2));
           EXPECT_EQ(IsDlgButtonChecked(Dialog(), IDC_RADIO1), BST_UNCHECKED);
           EXPECT_EQ(IsDlgButtonChecked(Dialog(), IDC_RADIO2), BST_CHECKED);
           // The default look goes to a push button with the focus, and back.
           SetFocus(Item(IDC_APPLY));
           platform::host::Key(VK_TAB);  // OK
           platform::host::Key(VK_TAB);  // Cancel
         },
         [] {
           EXPECT_EQ(GetFocus(), Item(IDCANCEL));
           EXPECT_EQ(TypeOf(IDCANCEL), BS_DEFPUSHBUTTON);
           EXPECT_EQ(TypeOf(IDOK), BS_PUSHBUTTON);
           // A tap on Apply.
           RECT r;
           GetWindowRect(Item(IDC_APPLY), &r);
           // The stylus takes screen coordinates, as GetWindowRect gives them; 3 pixels in from
           // the corner lies inside the button.
           platform::host::StylusDown(r.left + 3, r.top + 3);
           platform::host::StylusUp(r.left + 3, r.top + 3);
         },
         [] {
           // The tapped button took the focus and the look.
           EXPECT_EQ(GetFocus(), Item(IDC_APPLY));
           EXPECT_EQ(TypeOf(IDC_APPLY), BS_DEFPUSHBUTTON);
           EXPECT_EQ(TypeOf(IDCANCEL), BS_PUSHBUTTON);
           SetFocus(Item(IDC_EDIT));
           // The edit box is no push button, so the default look returns to OK, and the Return key
           // below presses that.
           EXPECT_EQ(TypeOf(IDOK), BS_DEFPUSHBUTTON);
           EXPECT_EQ(TypeOf(IDC_APPLY), BS_PUSHBUTTON);
           platform::host::Key(VK_RETURN);
         }});
  EXPECT_EQ(RunModal(IDD_FONTED), IDOK);
  // Space, Down, the tap and Return each give one click. Checking IDC_RADIO1 at the start and
  // tabbing onto it give none.
  EXPECT_THAT(clicks, ElementsAre(IDC_CHECK, IDC_RADIO2, IDC_APPLY, IDOK));
}

}  // namespace
}  // namespace dialog_test
