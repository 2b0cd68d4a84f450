// What the list box, the combo box and the tab control answer alike: the
// font they are given sizes their lines, and they want the arrow keys.
#include <functional>

#include "tests/platform/controls/recording_fixture.h"

namespace controls_test {
namespace {

// Puts each kind of control through the same steps: create it, measure it with no font set, give
// it a bigger font, measure again, ask which keys it wants, destroy it. A table row carries both
// the message that reads the control's size and the formula that predicts it from a line height,
// so the test body has no branches per class.
class ListControlsTest : public RecordingTest {};

struct Kind {
  const char* name;
  LPCWSTR className;
  DWORD style;
  // The line-dependent size the control reports, for a line height.
  int (*expected)(int line);
  LRESULT (*measured)(HWND control);
};

// The combo box has two rows because CB_GETITEMHEIGHT with -1 reads the selection field and with 0
// a list item. For a 16-pixel line the rows expect 18, 20, 18 and 23.
const Kind kKinds[] = {
    {"list box", WC_LISTBOX, WS_BORDER | LBS_NOINTEGRALHEIGHT, [](int line) { return line + 2; },
     [](HWND c) { return SendMessage(c, LB_GETITEMHEIGHT, 0, 0); }},
    {"combo box", WC_COMBOBOX, CBS_DROPDOWNLIST, [](int line) { return line + 4; },
     [](HWND c) { return SendMessage(c, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0); }},
    {"combo box list", WC_COMBOBOX, CBS_DROPDOWNLIST, [](int line) { return line + 2; },
     [](HWND c) { return SendMessage(c, CB_GETITEMHEIGHT, 0, 0); }},
    {"tab control", WC_TABCONTROL, 0, [](int line) { return line + 6 + 1; },
     [](HWND c) {
       RECT r{0, 0, 100, 100};
       SendMessage(c, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
       // What the call cut off the bottom is the height sought: a 16-pixel line leaves r.bottom at
       // 77, giving 23.
       return static_cast<LRESULT>(100 - r.bottom);
     }},
};

int LineHeightOf(HFONT font) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  DeleteDC(dc);
  return tm.tmHeight;
}

TEST_F(ListControlsTest, TheFontGivenSizesTheirLines) {
  LOGFONT record{};
  // A negative height asks for the character height without internal leading, so the line may
  // exceed 24 and is measured by LineHeightOf.
  record.lfHeight = -24;
  const HFONT big = CreateFontIndirect(&record);
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    const HWND control = MakeControl(k.className, k.style, RECT{10, 10, 200, 200});
    EXPECT_EQ(SendMessage(control, WM_GETFONT, 0, 0), 0);
    EXPECT_EQ(k.measured(control), k.expected(SystemLineHeight()));
    SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
    EXPECT_EQ(SendMessage(control, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(big));
    EXPECT_EQ(k.measured(control), k.expected(LineHeightOf(big)));
    EXPECT_EQ(SendMessage(control, WM_GETDLGCODE, 0, 0) & (DLGC_WANTARROWS | DLGC_WANTCHARS),
              DLGC_WANTARROWS | DLGC_WANTCHARS);
    DestroyWindow(control);
  }
  platform::host::RunUntilIdle();
  DeleteObject(big);
}

}  // namespace
}  // namespace controls_test
