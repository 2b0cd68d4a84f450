// Templates in dialog units come out in pixels by the base units of their
// font, at the small screen and at VGA alike.
#include <cmath>

#include "platform/gdi/gdi.h"
#include "platform/text/text.h"
#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_test {
namespace {

struct Units {
  int x;
  int y;
};

// The rule, measured here on its own: the average width of the 52 letters
// (rounded to the nearest pixel) and the text height of the font.
Units Measure(HFONT font) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE letters{};
  GetTextExtentPoint32(dc, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  DeleteDC(dc);
  return Units{static_cast<int>(std::lround(letters.cx / 52.0)), tm.tmHeight};
}

int Across(int units, const Units& base) {
  return static_cast<int>(std::lround(units * base.x / 4.0));
}
int Down(int units, const Units& base) {
  return static_cast<int>(std::lround(units * base.y / 8.0));
}

RECT ClientBox(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

struct Screen {
  int width;
  int height;
  // Tahoma's base units at 8 points on the device: 6 x 13 at 96 dpi, twice
  // that at 192.
  Units device;
};

class DialogUnitsTest : public DialogTest, public ::testing::WithParamInterface<Screen> {};

HFONT WithHeight(LONG height) {
  LOGFONT lf{};
  lf.lfHeight = height;
  lstrcpy(lf.lfFaceName, u"Tahoma");
  return CreateFontIndirect(&lf);
}

TEST_P(DialogUnitsTest, TheTemplateFontSetsTheUnits) {
  Start(GetParam().width, GetParam().height);
  const HWND dialog =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_FONTED), nullptr, OuterProc, 0);
  ASSERT_NE(dialog, nullptr);
  // The template's face, no larger than its 8 points, and drawn at the
  // largest size whose units stay within the device face's.
  const auto font = reinterpret_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
  LOGFONT lf{};
  ASSERT_GT(GetObject(font, sizeof lf, &lf), 0);
  EXPECT_EQ(std::u16string(lf.lfFaceName), u"Tahoma");
  const HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_GE(lf.lfHeight, -std::lround(8.0 * GetDeviceCaps(dc, LOGPIXELSY) / 72.0));
  DeleteDC(dc);
  const Units base = Measure(font);
  const Units device = GetParam().device;
  EXPECT_LE(base.x, device.x);
  EXPECT_LE(base.y, device.y);
  const HFONT larger = WithHeight(lf.lfHeight - 1);
  const Units next = Measure(larger);
  EXPECT_TRUE(next.x > device.x || next.y > device.y);
  DeleteObject(larger);

  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, Across(156, base));
  EXPECT_EQ(client.bottom, Down(178, base));
  EXPECT_LE(client.right, GetParam().width);  // a page of the device's size fits its screen
  // The edit at (48, 4) of 100 x 12 units: position and size scaled apiece.
  const RECT edit = ClientBox(GetDlgItem(dialog, IDC_EDIT));
  EXPECT_EQ(edit, (RECT{Across(48, base), Down(4, base), Across(48, base) + Across(100, base),
                        Down(4, base) + Down(12, base)}));
  // MapDialogRect scales each coordinate.
  RECT mapped{48, 4, 148, 16};
  ASSERT_TRUE(MapDialogRect(dialog, &mapped));
  EXPECT_EQ(mapped, (RECT{Across(48, base), Down(4, base), Across(148, base), Down(16, base)}));
  // Every control has the dialog's font.
  for (int id : {IDC_LABEL, IDC_EDIT, IDC_CHECK, IDOK})
    EXPECT_EQ(FontOf(GetDlgItem(dialog, id)), font);
  DestroyWindow(dialog);
}

TEST_P(DialogUnitsTest, AFaceOtherThanTheDevicesIsDrawnAtItsOwnSize) {
  Start(GetParam().width, GetParam().height);
  const HWND dialog =
      CreateDialogParam(instance, MAKEINTRESOURCE(IDD_EXTENDED), nullptr, OuterProc, 0);
  ASSERT_NE(dialog, nullptr);
  const auto font = reinterpret_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
  LOGFONT lf{};
  ASSERT_GT(GetObject(font, sizeof lf, &lf), 0);
  // 9 points, bold and italic as the extended template says.
  const HDC dc = CreateCompatibleDC(nullptr);
  const long pixels = std::lround(9.0 * GetDeviceCaps(dc, LOGPIXELSY) / 72.0);
  DeleteDC(dc);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_LE(-lf.lfHeight, pixels);
  const Units base = Measure(font);
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, Across(120, base));
  EXPECT_EQ(client.bottom, Down(60, base));
  DestroyWindow(dialog);
}

TEST_P(DialogUnitsTest, WithoutAFontTheSystemFontSetsTheUnitsAndTheOwnerThePlace) {
  Start(GetParam().width, GetParam().height);
  const Units base = Measure(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  const LONG units = GetDialogBaseUnits();
  EXPECT_EQ(LOWORD(static_cast<DWORD>(units)), base.x);
  EXPECT_EQ(HIWORD(static_cast<DWORD>(units)), base.y);

  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = u"Owner";
  RegisterClass(&wc);
  const HWND owner = CreateWindowEx(0, u"Owner", nullptr, WS_POPUP | WS_VISIBLE, 3, 5, 100, 100,
                                    nullptr, nullptr, nullptr, nullptr);
  const HWND dialog = CreateDialogParam(instance, MAKEINTRESOURCE(IDD_SYSTEM), owner, OuterProc, 0);
  ASSERT_NE(dialog, nullptr);
  RECT r;
  GetWindowRect(dialog, &r);
  // (10, 20) units from the owner's client area, 100 x 40 units large.
  EXPECT_EQ(
      r, (RECT{3 + Across(10, base), 5 + Down(20, base), 3 + Across(10, base) + Across(100, base),
               5 + Down(20, base) + Down(40, base)}));
  EXPECT_EQ(FontOf(GetDlgItem(dialog, IDOK)), nullptr);  // no WM_SETFONT without a template font
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogUnitsTest,
                         ::testing::Values(Screen{240, 320, {6, 13}}, Screen{480, 640, {12, 26}}));

TEST_F(DialogTest, ATemplateTakesTheSameShareOfTheScreenAtVga) {
  double share[2];
  const Screen screens[] = {{240, 320, {6, 13}}, {480, 640, {12, 26}}};
  for (int i = 0; i < 2; ++i) {
    Start(screens[i].width, screens[i].height);
    const HWND dialog =
        CreateDialogParam(instance, MAKEINTRESOURCE(IDD_FONTED), nullptr, OuterProc, 0);
    RECT client;
    GetClientRect(dialog, &client);
    share[i] =
        static_cast<double>(client.right) * client.bottom / (screens[i].width * screens[i].height);
  }
  EXPECT_NEAR(share[1], share[0], 0.1 * share[0]);
}

}  // namespace
}  // namespace dialog_test
