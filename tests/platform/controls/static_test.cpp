// The Static class: its messages, taps, colours from the parent and drawing.
#include "platform/ui/controls/control_drawing.h"
#include "tests/platform/controls/control_fixture.h"

namespace controls_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Creates static controls under the fixture's parent window and checks them from three sides: the
// answers to messages, the lines logged for the parent, and the pixels on the screen. Painting is
// left to RunUntilIdle, so each pixel check comes after such a call. Tests that watch or answer
// the parent's messages install a parentHook lambda that may capture the test's own locals. Colour
// checks often compare the exact set of colours in a rectangle, so one stray pixel fails them.
class StaticTest : public ControlTest {};

TEST_F(StaticTest, AnswersItsMessages) {
  const HWND label = Make(WC_STATIC, u"Label", SS_LEFT, RECT{10, 10, 110, 30}, 100);
  const HWND notify = Make(WC_STATIC, u"", SS_NOTIFY, RECT{10, 40, 110, 60}, 101);
  EXPECT_EQ(SendMessage(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  // WM_NCHITTEST takes screen coordinates, so each point lies inside its own control's rectangle.
  // HTTRANSPARENT passes the point on to the window beneath, which is how a plain label lets taps
  // through.
  EXPECT_EQ(SendMessage(label, WM_NCHITTEST, 0, MAKELPARAM(20, 20)), HTTRANSPARENT);
  EXPECT_EQ(SendMessage(notify, WM_NCHITTEST, 0, MAKELPARAM(20, 50)), HTCLIENT);

  WCHAR buffer[32];
  EXPECT_EQ(GetWindowText(label, buffer, 32), 5);
  EXPECT_EQ(std::u16string(buffer), u"Label");
  EXPECT_TRUE(SetWindowText(label, u"Other text"));
  EXPECT_EQ(GetWindowTextLength(label), 10);

  EXPECT_EQ(SendMessage(label, WM_GETFONT, 0, 0), 0);  // the system font
  LOGFONT record{};
  record.lfHeight = -20;
  const HFONT font = CreateFontIndirect(&record);
  SendMessage(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(label, WM_GETFONT, 0, 0)), font);
  // The label goes first because it still uses the font; WM_SETFONT does not hand over ownership,
  // so the test deletes it.
  DestroyWindow(label);
  DeleteObject(font);
}

TEST_F(StaticTest, TapsNotifyOnlyWithSsNotifyAndOtherwiseReachTheParent) {
  std::vector<POINT> parentTaps;
  // Only watches: *handled stays untouched, so the hook claims no message.
  parentHook = [&](HWND, UINT m, WPARAM, LPARAM lp, bool*) -> LRESULT {
    if (m == WM_LBUTTONDOWN) parentTaps.push_back(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
    return 0;
  };
  Make(WC_STATIC, u"plain", SS_LEFT, RECT{10, 10, 110, 30}, 100);
  const HWND notify = Make(WC_STATIC, u"notify", SS_NOTIFY, RECT{10, 40, 110, 60}, 101);
  const HWND hidden = Make(WC_STATIC, u"", SS_NOTIFY, RECT{10, 70, 110, 90}, 102);
  ShowWindow(hidden, SW_HIDE);
  Settle();

  Tap(20, 20);  // plain label: the tap goes through to the parent
  Tap(20, 50);
  Tap(20, 80);                                                  // hidden: the parent again
  EXPECT_THAT(Lines("COMMAND"), ElementsAre("COMMAND 101 0"));  // STN_CLICKED
  ASSERT_EQ(parentTaps.size(), 2u);
  // The parent gets its own client coordinates: the tap arrives as (20, 20), not as (10, 10)
  // measured from the label's corner.
  EXPECT_EQ(parentTaps[0], (POINT{20, 20}));
  EXPECT_EQ(parentTaps[1], (POINT{20, 80}));

  log.clear();
  EnableWindow(notify, FALSE);
  Tap(20, 50);  // a disabled control stops the stylus at its parent
  EnableWindow(notify, TRUE);
  EXPECT_THAT(Lines("COMMAND"), ElementsAre("COMMAND 101 3", "COMMAND 101 2"));  // disable, enable
  // The list is not cleared with the log, so this is the two earlier taps plus the one over the
  // disabled control.
  EXPECT_EQ(parentTaps.size(), 3u);
}

TEST_F(StaticTest, HiddenStaticMarksAPlaceAndDrawsNothing) {
  // Created without WS_VISIBLE. The size becomes a rectangle by addition: 30 + 50 = 80 and 40 + 20
  // = 60.
  const HWND marker = CreateWindowEx(0, WC_STATIC, u"never shown", WS_CHILD | SS_LEFT, 30, 40, 50,
                                     20, parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
  platform::host::RunUntilIdle();
  RECT r;
  GetWindowRect(marker, &r);
  EXPECT_EQ(r, (RECT{30, 40, 80, 60}));
  EXPECT_THAT(Screen().Not(RECT{0, 0, 240, 320}, kWhite), IsEmpty());
  // The parent was not even asked for colours, so no drawing was begun.
  EXPECT_THAT(Lines("CTLCOLOR"), IsEmpty());
}

// Where the ink of a one-line text may lie for each alignment: within the
// text's own width, placed as DrawText places a line.
TEST_F(StaticTest, AlignsItsTextLeftCentreOrRight) {
  struct Case {
    DWORD style;
    const char* name;
  };
  const Case cases[] = {{SS_LEFT, "left"},
                        {SS_CENTER, "center"},
                        {SS_RIGHT, "right"},
                        {SS_LEFTNOWORDWRAP, "no wrap"}};
  const std::u16string text = u"Wq";
  const SIZE size = TextSize(text);
  const RECT box{20, 20, 220, 60};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND label = Make(WC_STATIC, text.c_str(), c.style, box, 1);
    platform::host::RunUntilIdle();
    const RECT ink = Bounds(Screen().With(box, kBlack));
    ASSERT_NE(ink, RECT{});
    int left = box.left;
    // The box is 200 wide, so a 30-pixel text starts at 20 + 170 / 2 = 105 when centred and at 220
    // - 30 = 190 when right-aligned.
    if (c.style == SS_CENTER) left = box.left + (box.right - box.left - size.cx) / 2;
    if (c.style == SS_RIGHT) left = box.right - size.cx;
    EXPECT_GE(ink.left, left);
    EXPECT_LE(ink.right, left + size.cx);
    EXPECT_GE(ink.top, box.top);
    EXPECT_LE(ink.bottom, box.top + size.cy);
    // The exact set also rules out blended edge pixels.
    EXPECT_EQ(Screen().Colors(box), (std::set<COLORREF>{kWhite, kBlack}));
    DestroyWindow(label);
    // Lets the removed label's area be repainted before the next case draws in the same box.
    platform::host::RunUntilIdle();
  }
}

TEST_F(StaticTest, WrapsAtSpacesUnlessToldNotTo) {
  const std::u16string text = u"one two three four";
  const SIZE size = TextSize(text);
  // Half the text's width forces a break, and four lines' height leaves room for the wrapped
  // words. A text of 120 by 16 gives a box of 60 by 64.
  const RECT box{10, 10, 10 + size.cx / 2, 10 + 4 * size.cy};
  const HWND wrapped = Make(WC_STATIC, text.c_str(), SS_LEFT, box, 1);
  platform::host::RunUntilIdle();
  const RECT inkWrapped = Bounds(Screen().With(box, kBlack));
  EXPECT_GT(inkWrapped.bottom, box.top + size.cy);  // a second line
  DestroyWindow(wrapped);

  Make(WC_STATIC, text.c_str(), SS_LEFTNOWORDWRAP, box, 2);
  platform::host::RunUntilIdle();
  const RECT inkSingle = Bounds(Screen().With(box, kBlack));
  EXPECT_LE(inkSingle.bottom, box.top + size.cy);  // one line, cut at the right
  // Ink close to the right edge shows the line was cut there and not shortened at a word; two
  // pixels allow for a gap between glyphs.
  EXPECT_GE(inkSingle.right, box.right - 2);
  EXPECT_THAT(Screen().Not(RECT{box.right, 0, 240, 320}, kWhite), IsEmpty());
}

TEST_F(StaticTest, AmpersandMarksAMnemonicUnlessSsNoPrefix) {
  // Both labels use this box, so the widths and bottoms of their ink compare directly.
  const RECT box{10, 10, 200, 40};
  const HWND prefixed = Make(WC_STATIC, u"&Ab", SS_LEFT, box, 1);
  platform::host::RunUntilIdle();
  const RECT inkPrefixed = Bounds(Screen().With(box, kBlack));
  DestroyWindow(prefixed);
  Make(WC_STATIC, u"&Ab", SS_LEFT | SS_NOPREFIX, box, 2);
  platform::host::RunUntilIdle();
  const RECT inkPlain = Bounds(Screen().With(box, kBlack));
  // "Ab" with the A underlined below the baseline, against "&Ab" on one baseline.
  EXPECT_LE(inkPrefixed.right - inkPrefixed.left, TextSize(u"Ab").cx);
  EXPECT_GT(inkPlain.right - inkPlain.left, TextSize(u"Ab").cx);
  EXPECT_GT(inkPrefixed.bottom, inkPlain.bottom);
}

TEST_F(StaticTest, TakesTheParentsBrushAndTextColours) {
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HDC seenDc = nullptr;
  HWND seenControl = nullptr;
  parentHook = [&](HWND, UINT m, WPARAM wp, LPARAM lp, bool* handled) -> LRESULT {
    if (m != WM_CTLCOLORSTATIC) return 0;
    seenDc = reinterpret_cast<HDC>(wp);
    seenControl = reinterpret_cast<HWND>(lp);
    *handled = true;
    // Control 2 gets a text colour but a null brush. The later check for only white and black
    // shows that the green is dropped along with it.
    if (GetDlgCtrlID(seenControl) == 2) {
      SetTextColor(seenDc, RGB(0, 255, 0));  // but no brush: not handled, defaults hold
      return 0;
    }
    SetTextColor(seenDc, RGB(0, 0, 255));
    // Without this the text would be drawn on the DC's background colour, which could add a third
    // colour to the exact set expected below.
    SetBkMode(seenDc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(red);
  };
  const RECT box{10, 10, 110, 40};
  const HWND field = Make(WC_STATIC, u"Blue", SS_LEFT, box, 1);
  platform::host::RunUntilIdle();
  EXPECT_EQ(seenControl, field);
  EXPECT_NE(seenDc, nullptr);
  EXPECT_EQ(Screen().Colors(box), (std::set<COLORREF>{RGB(255, 0, 0), RGB(0, 0, 255)}));
  // RECT's right and bottom are exclusive, so this is the last pixel inside: the brush must fill
  // the whole box.
  EXPECT_EQ(Screen().At(box.right - 1, box.bottom - 1), RGB(255, 0, 0));

  const RECT other{10, 50, 110, 80};
  Make(WC_STATIC, u"Plain", SS_LEFT, other, 2);
  platform::host::RunUntilIdle();
  EXPECT_EQ(Screen().Colors(other), (std::set<COLORREF>{kWhite, kBlack}));
  // The controls are still alive and the hook hands out this brush, so the hook goes before the
  // brush is deleted.
  parentHook = nullptr;
  DeleteObject(red);
}

TEST_F(StaticTest, DisabledTextIsGreyWhateverTheParentChose) {
  // Sets blue but returns no brush, so blue appears in neither state: grey while disabled, black
  // once enabled.
  parentHook = [&](HWND, UINT m, WPARAM wp, LPARAM, bool*) -> LRESULT {
    if (m == WM_CTLCOLORSTATIC) SetTextColor(reinterpret_cast<HDC>(wp), RGB(0, 0, 255));
    return 0;
  };
  const RECT box{10, 10, 110, 40};
  const HWND label = Make(WC_STATIC, u"Grey", SS_LEFT, box, 1);
  EnableWindow(label, FALSE);
  platform::host::RunUntilIdle();
  EXPECT_EQ(Screen().Colors(box), (std::set<COLORREF>{kWhite, GetSysColor(COLOR_GRAYTEXT)}));
  EnableWindow(label, TRUE);
  platform::host::RunUntilIdle();
  EXPECT_EQ(Screen().Colors(box), (std::set<COLORREF>{kWhite, kBlack}));
}

TEST_F(StaticTest, BorderIsAFrameOfOneLineInside) {
  const RECT box{20, 20, 80, 50};
  Make(WC_STATIC, u"", SS_LEFT | WS_BORDER, box, 1);
  platform::host::RunUntilIdle();
  const Screen screen;
  for (int x = box.left; x < box.right; ++x) {
    EXPECT_EQ(screen.At(x, box.top), kBlack);
    EXPECT_EQ(screen.At(x, box.bottom - 1), kBlack);
  }
  for (int y = box.top; y < box.bottom; ++y) {
    EXPECT_EQ(screen.At(box.left, y), kBlack);
    EXPECT_EQ(screen.At(box.right - 1, y), kBlack);
  }
  // Shrinking by one pixel on each side gives 21, 21, 79, 49. All white there means the frame is
  // exactly one pixel thick.
  EXPECT_THAT(screen.Not(RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, kWhite),
              IsEmpty());
}

TEST_F(StaticTest, FramesAndTextScaleOnAVgaScreen) {
  Boot({.screenWidth = 480, .screenHeight = 640});
  EXPECT_EQ(platform::ui::ControlScale(), 2);
  const RECT box{20, 20, 200, 100};
  Make(WC_STATIC, u"Wq", SS_LEFT | WS_BORDER, box, 1);
  platform::host::RunUntilIdle();
  const Screen screen;
  // At scale 2 the frame covers columns 20 and 21, and column 22 is already background. Row 50
  // lies clear of the top and bottom lines.
  EXPECT_EQ(screen.At(box.left + 1, box.top + 30), kBlack);
  EXPECT_EQ(screen.At(box.left + 2, box.top + 30), kWhite);
  // Leaves out the two-pixel frame, whose black would otherwise count as ink.
  const RECT ink =
      Bounds(screen.With(RECT{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2}, kBlack));
  EXPECT_GT(ink.bottom - ink.top, 12);  // glyphs of the 24-pixel system font
}

TEST_F(StaticTest, IconStaticTakesTheIconsSizeAndDrawsIt) {
  std::vector<DWORD> pixels(8 * 6, 0xFF00FF00);  // opaque green
  BITMAPINFO info{};
  // Width and height differ so that swapping them would show. The single colour makes the bitmap's
  // row order irrelevant.
  info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 8, 6, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HBITMAP color = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::copy(pixels.begin(), pixels.end(), static_cast<DWORD*>(bits));
  ICONINFO iconInfo{TRUE, 0, 0, nullptr, nullptr};
  iconInfo.hbmColor = color;
  const HICON icon = CreateIconIndirect(&iconInfo);
  // CreateIconIndirect copies the bitmap, so the original can go at once.
  DeleteObject(color);

  const HWND holder = Make(WC_STATIC, u"", SS_ICON, RECT{30, 30, 100, 100}, 1);
  EXPECT_EQ(SendMessage(holder, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0), 0);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessage(holder, STM_GETICON, 0, 0)), icon);
  RECT r;
  GetWindowRect(holder, &r);
  // The 70 by 70 control shrinks to the icon with its corner kept: 30 + 8 = 38 and 30 + 6 = 36.
  EXPECT_EQ(r, (RECT{30, 30, 38, 36}));
  platform::host::RunUntilIdle();
  EXPECT_EQ(Screen().Colors(RECT{30, 30, 38, 36}), std::set<COLORREF>{RGB(0, 255, 0)});
  EXPECT_EQ(Screen().At(38, 30), kWhite);
  // Setting null answers the previous icon and detaches it, and the test, still its owner,
  // destroys it after the control.
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessage(holder, STM_SETICON, 0, 0)), icon);
  DestroyWindow(holder);
  DestroyIcon(icon);
}

}  // namespace
}  // namespace controls_test
