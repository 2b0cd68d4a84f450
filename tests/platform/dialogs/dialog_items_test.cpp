// Controls of a dialog by identifier: texts, numbers, check marks.
#include <climits>

#include "platform/text/text.h"
#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_test {
namespace {

// Reads and writes the controls of a dialog by identifier and checks the conversions, the limits
// and the answers for 4321, an id that no control has. The dialog is modeless and no message loop
// runs: the tests call straight into it and see the result at once. SetUp makes a new one for each
// test, so texts and check marks don't carry over.
class DialogItemsTest : public DialogTest {
 protected:
  void SetUp() override {
    // Must come first: it boots the device and sets the instance that the creation below uses.
    DialogTest::SetUp();
    dialog = CreateDialogParam(instance, MAKEINTRESOURCE(IDD_FONTED), nullptr, OuterProc, 0);
    // A fatal failure in SetUp keeps the test body from running with a null dialog.
    ASSERT_NE(dialog, nullptr);
  }
  HWND dialog = nullptr;
};

// One text and what reading it should give. A negative result is held as its unsigned bit pattern,
// so -7 is stored as 4294967289. A value of 0 alone doesn't tell a failure from a real zero;
// translated does.
struct NumberCase {
  const char16_t* text;
  BOOL isSigned;
  UINT value;
  BOOL translated;
};

TEST_F(DialogItemsTest, GetDlgItemIntReadsLeadingDigitsAndSaysWhenThereIsNoNumber) {
  // Numbers past the range fail with 0 and are not clamped. 4294967295 is the last one read
  // unsigned and 4294967296 fails; signed reading stops at 2147483647 upwards and at -2147483648
  // downwards.
  const NumberCase cases[] = {
      {u"123", FALSE, 123, TRUE},
      {u"  42", FALSE, 42, TRUE},
      {u"12abc", FALSE, 12, TRUE},
      {u"7 ", TRUE, 7, TRUE},
      {u"-7", TRUE, static_cast<UINT>(-7), TRUE},
      {u"-7", FALSE, 0, FALSE},  // no sign without isSigned
      {u"+5", TRUE, 0, FALSE},
      {u"", FALSE, 0, FALSE},
      {u"   ", TRUE, 0, FALSE},
      {u"abc", FALSE, 0, FALSE},
      {u"-", TRUE, 0, FALSE},
      {u"4294967295", FALSE, 4294967295u, TRUE},
      {u"4294967296", FALSE, 0, FALSE},
      {u"99999999999999999999", FALSE, 0, FALSE},
      {u"2147483647", TRUE, 2147483647u, TRUE},
      {u"2147483648", TRUE, 0, FALSE},
      {u"-2147483648", TRUE, 0x80000000u, TRUE},
      {u"-2147483649", TRUE, 0, FALSE},
      {u"0007", FALSE, 7, TRUE},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.text, c.text + lstrlen(c.text)));
    SetDlgItemText(dialog, IDC_NUMBER, c.text);
    // 2 is neither TRUE nor FALSE, so a call that left the flag unwritten would fail the check.
    BOOL translated = 2;
    EXPECT_EQ(GetDlgItemInt(dialog, IDC_NUMBER, &translated, c.isSigned), c.value);
    EXPECT_EQ(translated, c.translated);
    // The flag pointer may be null, and the value stays the same.
    EXPECT_EQ(GetDlgItemInt(dialog, IDC_NUMBER, nullptr, c.isSigned), c.value);
  }
  BOOL translated = TRUE;
  EXPECT_EQ(GetDlgItemInt(dialog, 4321, &translated, FALSE), 0u);  // no such control
  EXPECT_FALSE(translated);
}

TEST_F(DialogItemsTest, SetDlgItemIntWritesSignedOrUnsignedDecimal) {
  struct Case {
    UINT value;
    BOOL isSigned;
    const char16_t* text;
  };
  // The same bits give different texts: -7 is written as "-7" when signed and as 4294967296 - 7 =
  // 4294967289 when not.
  const Case cases[] = {{0, FALSE, u"0"},
                        {42, TRUE, u"42"},
                        {static_cast<UINT>(-7), TRUE, u"-7"},
                        {static_cast<UINT>(-7), FALSE, u"4294967289"},
                        {0x80000000u, TRUE, u"-2147483648"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(SetDlgItemInt(dialog, IDC_EDIT, c.value, c.isSigned));
    WCHAR text[32];
    // The returned length leaves out the terminator.
    EXPECT_EQ(GetDlgItemText(dialog, IDC_EDIT, text, 32), static_cast<UINT>(lstrlen(c.text)));
    EXPECT_EQ(std::u16string(text), c.text);
    // And back.
    BOOL ok = FALSE;
    EXPECT_EQ(GetDlgItemInt(dialog, IDC_EDIT, &ok, c.isSigned), c.value);
    EXPECT_TRUE(ok);
  }
  EXPECT_FALSE(SetDlgItemInt(dialog, 4321, 1, FALSE));
}

TEST_F(DialogItemsTest, TextsAreCutToTheBufferAndMissingControlsGiveNothing) {
  SetDlgItemText(dialog, IDC_EDIT, u"Hello world");
  // Room for five characters and the terminator, so the 11 characters of "Hello world" come back
  // as "Hello".
  WCHAR text[6];
  EXPECT_EQ(GetDlgItemText(dialog, IDC_EDIT, text, 6), 5u);
  EXPECT_EQ(std::u16string(text), u"Hello");
  // Puts a character in the buffer first, so the zero found afterwards must have been written by
  // the failing call.
  text[0] = u'x';
  EXPECT_EQ(GetDlgItemText(dialog, 4321, text, 6), 0u);
  EXPECT_EQ(text[0], 0);
  EXPECT_FALSE(SetDlgItemText(dialog, 4321, u"x"));
  EXPECT_EQ(SendDlgItemMessage(dialog, 4321, WM_GETTEXTLENGTH, 0, 0), 0);
  // Still the full length: the cut touched only the copy, not the control's text.
  EXPECT_EQ(SendDlgItemMessage(dialog, IDC_EDIT, WM_GETTEXTLENGTH, 0, 0), 11);
}

TEST_F(DialogItemsTest, CheckMarksGoThroughTheButtonsMessages) {
  EXPECT_TRUE(CheckDlgButton(dialog, IDC_CHECK, BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CHECK), BST_CHECKED);
  EXPECT_EQ(SendDlgItemMessage(dialog, IDC_CHECK, BM_GETCHECK, 0, 0), BST_CHECKED);
  CheckDlgButton(dialog, IDC_CHECK, BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CHECK), BST_UNCHECKED);
  EXPECT_FALSE(CheckDlgButton(dialog, 4321, BST_CHECKED));
  // The same 0 as BST_UNCHECKED, so the result can't tell a missing button from an unchecked one.
  EXPECT_EQ(IsDlgButtonChecked(dialog, 4321), 0u);

  // Only the ids in the range change: IDC_CHECK (1002) lies below it.
  CheckDlgButton(dialog, IDC_CHECK, BST_CHECKED);
  // Each choice differs from the one before, so every round after the first must also clear an old
  // mark.
  for (int chosen : {IDC_RADIO3, IDC_RADIO1, IDC_RADIO2}) {
    EXPECT_TRUE(CheckRadioButton(dialog, IDC_RADIO1, IDC_RADIO3, chosen));
    for (int radio : {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3})
      EXPECT_EQ(IsDlgButtonChecked(dialog, radio), radio == chosen ? BST_CHECKED : BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CHECK), BST_CHECKED);
  }
}

}  // namespace
}  // namespace dialog_test
