// What every text control answers alike: its font and its text.
#include "tests/platform/controls/control_fixture.h"

namespace controls_test {
namespace {

// Runs the same font and text checks over a table of control classes, one control at a time in the
// same box. Each test makes the control, lets the loop paint, reads black pixels, sends the
// message, paints again and compares. Each control is destroyed and the loop run before the next
// kind, so no old pixels reach the next reading.
class CommonMessagesTest : public ControlTest {};

struct Kind {
  LPCWSTR className;
  DWORD style;
  const char* name;
};

const Kind kKinds[] = {
    {WC_STATIC, SS_LEFT, "static"},
    {WC_BUTTON, BS_PUSHBUTTON, "push button"},
    {WC_BUTTON, BS_AUTOCHECKBOX, "check box"},
    {WC_EDIT, 0, "edit"},
};

TEST_F(CommonMessagesTest, AFontSetWithRedrawIsKeptAndDrawnWith) {
  LOGFONT record{};
  record.lfHeight = -30;
  const HFONT big = CreateFontIndirect(&record);
  const RECT box{10, 10, 230, 70};
  // One pixel is taken off each side because a frame's black pixels would stretch both bounding
  // boxes to the full control and hide the growth of the text.
  const RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};  // no frame
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    const HWND control = Make(k.className, u"Wq", k.style, box, 1);
    platform::host::RunUntilIdle();
    const RECT small = Bounds(Screen().With(inside, kBlack));
    EXPECT_EQ(SendMessage(control, WM_GETFONT, 0, 0), 0);
    SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0)), big);
    platform::host::RunUntilIdle();
    const RECT large = Bounds(Screen().With(inside, kBlack));
    EXPECT_GT(large.bottom - large.top, small.bottom - small.top + 8);
    DestroyWindow(control);
    platform::host::RunUntilIdle();
  }
  // The font is deleted only after the controls that drew with it are gone.
  DeleteObject(big);
}

TEST_F(CommonMessagesTest, NewTextIsKeptAndShown) {
  const RECT box{10, 10, 230, 40};
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    const HWND control = Make(k.className, u"i", k.style, box, 1);
    platform::host::RunUntilIdle();
    // The count takes in any black frame too, so the check below asks for growth over it and not
    // for a fixed number.
    const std::size_t before = Screen().With(box, kBlack).size();
    EXPECT_TRUE(SetWindowText(control, u"WWWW"));
    WCHAR buffer[8];
    EXPECT_EQ(GetWindowText(control, buffer, 8), 4);
    EXPECT_EQ(std::u16string(buffer), u"WWWW");
    platform::host::RunUntilIdle();
    EXPECT_GT(Screen().With(box, kBlack).size(), before + 20);
    DestroyWindow(control);
    platform::host::RunUntilIdle();
  }
}

}  // namespace
}  // namespace controls_test
