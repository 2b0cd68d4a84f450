// The Button class: its messages and notifications, stylus and keys, radio
// groups, and the drawing of each kind.
#include "platform/ui/controls/control_drawing.h"
#include "tests/platform/controls/control_fixture.h"

namespace controls_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The helpers read a button back through its own messages rather than its internals. Both results
// compare directly with the BST_ constants, and Check returns a WPARAM because that is the type in
// which BM_SETCHECK takes the same value.
class ButtonTest : public ControlTest {
 protected:
  static WPARAM Check(HWND b) { return static_cast<WPARAM>(SendMessage(b, BM_GETCHECK, 0, 0)); }
  // The result packs several things: the check state in the low two bits, then BST_PUSHED (4) and
  // BST_FOCUS (8). A tapped button keeps the focus, so the tests that tap or press keys mask out
  // BST_PUSHED instead of comparing the whole value.
  static LRESULT State(HWND b) { return SendMessage(b, BM_GETSTATE, 0, 0); }
};

TEST_F(ButtonTest, DialogCodesAndHitTestsFollowTheKind) {
  struct Case {
    DWORD type;
    LRESULT code;
  };
  // A group box answers as static text because it takes no input itself. The two push button rows
  // differ in the default bit, which is what a dialog reads to find the button that Enter presses.
  const Case cases[] = {
      {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {BS_CHECKBOX, DLGC_BUTTON},
      {BS_AUTOCHECKBOX, DLGC_BUTTON},
      {BS_3STATE, DLGC_BUTTON},
      {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_GROUPBOX, DLGC_STATIC},
      {BS_OWNERDRAW, DLGC_BUTTON},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const HWND b = Make(WC_BUTTON, u"x", c.type, RECT{10, 10, 80, 30}, 1);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), c.code);
    // WM_NCHITTEST carries screen coordinates, and (20, 20) lies inside the control's rectangle.
    // HTTRANSPARENT makes the system go on looking for a window underneath, so a group box never
    // swallows a tap meant for the controls it surrounds.
    EXPECT_EQ(SendMessage(b, WM_NCHITTEST, 0, MAKELPARAM(20, 20)),
              c.type == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT);
    DestroyWindow(b);
  }
}

TEST_F(ButtonTest, CheckStatesPerKind) {
  struct Case {
    DWORD type;
    WPARAM set;
    WPARAM expected;
  };
  // A value too high for the kind is lowered to its highest state, not refused: 2 becomes 1 on a
  // two-state box, and 7 becomes 2 on a three-state one. A push button ignores the message
  // altogether.
  const Case cases[] = {
      {BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},  // nothing to check
      {BS_CHECKBOX, BST_CHECKED, BST_CHECKED},
      {BS_AUTOCHECKBOX, BST_INDETERMINATE, BST_CHECKED},  // two states only
      {BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
      {BS_AUTO3STATE, 7, BST_INDETERMINATE},
      {BS_RADIOBUTTON, BST_CHECKED, BST_CHECKED},
      {BS_AUTORADIOBUTTON, BST_UNCHECKED, BST_UNCHECKED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const HWND b = Make(WC_BUTTON, u"x", c.type, RECT{10, 10, 80, 30}, 1);
    // Checking the state before setting it shows that every kind starts unchecked, so the later
    // value can only come from BM_SETCHECK.
    EXPECT_EQ(Check(b), BST_UNCHECKED);
    SendMessage(b, BM_SETCHECK, c.set, 0);
    EXPECT_EQ(Check(b), c.expected);
    // Mask 3 covers the values 0, 1 and 2, so this compares the check part of BM_GETSTATE alone
    // and must agree with BM_GETCHECK.
    EXPECT_EQ(State(b) & 3, static_cast<LRESULT>(c.expected));
    DestroyWindow(b);
  }
}

TEST_F(ButtonTest, CheckingARadioButtonMakesItTheGroupsTabStop) {
  const HWND radio =
      Make(WC_BUTTON, u"r", BS_AUTORADIOBUTTON | WS_TABSTOP, RECT{10, 10, 80, 30}, 1);
  // The button is already unchecked, so this message changes no check state. It must still take
  // WS_TABSTOP away, which means the style has to be updated even when the old and new check are
  // equal.
  SendMessage(radio, BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_EQ(GetWindowLong(radio, GWL_STYLE) & WS_TABSTOP, 0);
  SendMessage(radio, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_NE(GetWindowLong(radio, GWL_STYLE) & WS_TABSTOP, 0);
}

TEST_F(ButtonTest, PushedAndFocusStates) {
  const HWND b = Make(WC_BUTTON, u"OK", BS_PUSHBUTTON, RECT{10, 10, 80, 30}, 1);
  // These comparisons use the whole state without a mask, so they also show that BM_SETSTATE does
  // not bring the focus along and that taking the focus does not push the button.
  EXPECT_EQ(State(b), 0);
  SendMessage(b, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(State(b), BST_PUSHED);
  SendMessage(b, BM_SETSTATE, FALSE, 0);
  SetFocus(b);
  EXPECT_EQ(State(b), BST_FOCUS);
  SetFocus(parent);
  EXPECT_EQ(State(b), 0);
}

TEST_F(ButtonTest, SetStyleSwitchesBetweenTheDefaultAndTheNormalLook) {
  // The caption is empty so that no text can put ink on the probed pixels. The button starts at x
  // = 10: a one-pixel frame covers column 10 and leaves 11 white, a two-pixel frame covers 10 and
  // 11 and leaves 12 white.
  const HWND b = Make(WC_BUTTON, u"", BS_PUSHBUTTON | WS_TABSTOP, RECT{10, 10, 80, 40}, 1);
  platform::host::RunUntilIdle();
  EXPECT_EQ(Screen().At(11, 20), kWhite);  // one-pixel frame
  SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  // BM_SETSTYLE may replace the type bits but has to leave the window styles alone. Losing
  // WS_TABSTOP here would drop the button out of the tab order whenever the default button
  // changes.
  EXPECT_EQ(GetWindowLong(b, GWL_STYLE) & (BS_TYPEMASK | WS_TABSTOP),
            BS_DEFPUSHBUTTON | WS_TABSTOP);
  EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  platform::host::RunUntilIdle();
  EXPECT_EQ(Screen().At(11, 20), kBlack);  // two pixels
  EXPECT_EQ(Screen().At(12, 20), kWhite);
  SendMessage(b, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  platform::host::RunUntilIdle();
  EXPECT_EQ(Screen().At(11, 20), kWhite);
}

TEST_F(ButtonTest, ATapClicksOnReleaseInsideOnly) {
  const HWND b = Make(WC_BUTTON, u"Go", BS_PUSHBUTTON, RECT{10, 10, 80, 40}, 5);
  Settle();
  platform::host::StylusDown(20, 20);
  // The capture is what lets the button see the stylus at (100, 100), well outside its rectangle,
  // and so redraw itself released and later pushed again while the same press lasts.
  EXPECT_EQ(GetCapture(), b);
  EXPECT_EQ(GetFocus(), b);
  EXPECT_EQ(State(b) & BST_PUSHED, BST_PUSHED);
  platform::host::StylusMove(100, 100);  // off the button: drawn released
  EXPECT_EQ(State(b) & BST_PUSHED, 0);
  platform::host::StylusMove(30, 30);
  EXPECT_EQ(State(b) & BST_PUSHED, BST_PUSHED);
  EXPECT_THAT(Lines("COMMAND"), IsEmpty());
  platform::host::StylusUp(30, 30);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(State(b) & BST_PUSHED, 0);
  // The log line holds the control's id and the notification code, and code 0 is BN_CLICKED. The
  // one entry also shows that leaving and re-entering during the press added no second click.
  EXPECT_THAT(Lines("COMMAND"), ElementsAre("COMMAND 5 0"));

  log.clear();
  platform::host::StylusDown(20, 20);
  // x = 120 is past the right edge at 80. The release must still give the capture back although it
  // makes no click, otherwise later stylus input would keep going to this button.
  platform::host::StylusUp(120, 20);  // released elsewhere
  EXPECT_THAT(Lines("COMMAND"), IsEmpty());
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, ATapEndsWithoutAClickWhenTheFocusOrTheCaptureGoesElsewhere) {
  const HWND b = Make(WC_BUTTON, u"Go", BS_PUSHBUTTON, RECT{10, 10, 80, 40}, 5);
  Settle();
  platform::host::StylusDown(20, 20);
  // Moving the focus in the middle of a press has to undo the whole press: the capture is released
  // and the pushed look goes. The stylus-up that follows then finds nothing to complete.
  SetFocus(parent);  // gives the capture back
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(State(b) & BST_PUSHED, 0);
  platform::host::StylusUp(20, 20);

  platform::host::StylusDown(20, 20);
  // Here another window takes the capture directly while the focus stays put, so the button has to
  // end the press on losing the capture and cannot rely on a focus change.
  SetCapture(parent);
  EXPECT_EQ(State(b) & BST_PUSHED, 0);
  platform::host::StylusUp(20, 20);
  // With the capture free again, the move to (30, 30) reaches the button by its position. If it
  // still believed a press was going on, it would push itself in again at this point.
  ReleaseCapture();
  platform::host::StylusMove(30, 30);  // no longer tracked: stays released
  EXPECT_EQ(State(b) & BST_PUSHED, 0);
  // The log is not cleared between the two presses, so the empty result covers both of them.
  EXPECT_THAT(Lines("COMMAND"), IsEmpty());
}

TEST_F(ButtonTest, SpacePressesAndReleasingItClicks) {
  const HWND b = Make(WC_BUTTON, u"Go", BS_PUSHBUTTON, RECT{10, 10, 80, 40}, 5);
  SetFocus(b);
  Settle();
  platform::host::KeyDown(VK_SPACE);
  EXPECT_EQ(State(b) & BST_PUSHED, BST_PUSHED);
  // Key down only pushes the button; the click belongs to the key up, just as a tap clicks on
  // release.
  EXPECT_THAT(Lines("COMMAND"), IsEmpty());
  platform::host::KeyUp(VK_SPACE);
  EXPECT_THAT(Lines("COMMAND"), ElementsAre("COMMAND 5 0"));

  log.clear();
  platform::host::KeyDown(VK_SPACE);
  // Key messages go to the window with the focus, so the key up below never reaches the button. It
  // has to release itself when the focus leaves, or it would stay pushed for good.
  SetFocus(parent);  // losing the focus takes the press back
  platform::host::KeyUp(VK_SPACE);
  EXPECT_EQ(State(b) & BST_PUSHED, 0);
  EXPECT_THAT(Lines("COMMAND"), IsEmpty());
}

TEST_F(ButtonTest, ClickMessageActsAsATap) {
  const HWND box = Make(WC_BUTTON, u"Box", BS_AUTOCHECKBOX, RECT{10, 10, 80, 30}, 6);
  Settle();
  SendMessage(box, BM_CLICK, 0, 0);
  EXPECT_EQ(Check(box), BST_CHECKED);
  EXPECT_EQ(GetFocus(), box);
  // BM_CLICK runs the press and the release within the one message. The focus stays on the button
  // afterwards, as after a tap, but the capture must not.
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_THAT(Lines("COMMAND"), ElementsAre("COMMAND 6 0"));
  // The log is kept on purpose: a disabled button ignores BM_CLICK, so the count stays at the one
  // command from the first click and the box stays checked.
  EnableWindow(box, FALSE);
  SendMessage(box, BM_CLICK, 0, 0);
  EXPECT_EQ(Check(box), BST_CHECKED);
  EXPECT_EQ(Lines("COMMAND").size(), 1u);
}

TEST_F(ButtonTest, AutomaticKindsChangeTheirCheckBeforeNotifying) {
  struct Case {
    DWORD type;
    // The length of the list also sets how many times the button is tapped.
    std::vector<WPARAM> checks;  // after each tap
  };
  // A two-state box goes 1, 0, 1 and a three-state one 1, 2, 0. An automatic radio button stays at
  // 1 on the second tap, since tapping it again never unchecks it, yet it still notifies.
  const Case cases[] = {
      {BS_CHECKBOX, {0, 0}},  // the parent decides
      {BS_AUTOCHECKBOX, {1, 0, 1}}, {BS_AUTO3STATE, {1, 2, 0}},
      {BS_RADIOBUTTON, {0}},        {BS_AUTORADIOBUTTON, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const HWND b = Make(WC_BUTTON, u"x", c.type, RECT{10, 10, 80, 30}, 9);
    // 99 is no check state, so a first tap that sends no BN_CLICKED fails the comparison below
    // instead of matching by chance.
    WPARAM seenAtClick = 99;
    // The hook reads the check state while WM_COMMAND is still being handled. That is how the test
    // sees the order: an automatic kind must have changed before the parent is told, because
    // parents read the new state in that handler.
    parentHook = [&](HWND, UINT m, WPARAM wp, LPARAM, bool*) -> LRESULT {
      if (m == WM_COMMAND && HIWORD(wp) == BN_CLICKED) seenAtClick = Check(b);
      return 0;
    };
    Settle();
    for (WPARAM expected : c.checks) {
      Tap(20, 20);
      EXPECT_EQ(Check(b), expected);
      EXPECT_EQ(seenAtClick, expected);
    }
    // One command is expected for each tap of this case alone, so the log has to be empty again
    // once Settle has run.
    EXPECT_EQ(Lines("COMMAND").size(), c.checks.size());
    // The hook refers to locals of this loop pass, so it is removed before they go out of scope
    // and before the button is destroyed.
    parentHook = nullptr;
    DestroyWindow(b);
  }
}

// Groups follow the order of creation: WS_GROUP on a and on c starts a new one, and each runs up
// to the next. The buttons are stacked without overlap so that every tap below hits exactly one.
TEST_F(ButtonTest, AutoRadioButtonsUncheckTheOthersOfTheirGroupOnly) {
  // Group one: a, b, a plain radio button and a check box; group two: c, d.
  const HWND a = Make(WC_BUTTON, u"a", BS_AUTORADIOBUTTON | WS_GROUP, RECT{10, 10, 80, 25}, 1);
  const HWND b = Make(WC_BUTTON, u"b", BS_AUTORADIOBUTTON, RECT{10, 30, 80, 45}, 2);
  const HWND plain = Make(WC_BUTTON, u"p", BS_RADIOBUTTON, RECT{10, 50, 80, 65}, 3);
  const HWND box = Make(WC_BUTTON, u"x", BS_AUTOCHECKBOX, RECT{10, 70, 80, 85}, 4);
  const HWND c = Make(WC_BUTTON, u"c", BS_AUTORADIOBUTTON | WS_GROUP, RECT{10, 90, 80, 105}, 5);
  const HWND d = Make(WC_BUTTON, u"d", BS_AUTORADIOBUTTON, RECT{10, 110, 80, 125}, 6);
  // The bystanders are checked first, because a wrongly cleared button can only be noticed if it
  // was checked before.
  for (HWND h : {plain, box, c}) SendMessage(h, BM_SETCHECK, BST_CHECKED, 0);
  Settle();

  Tap(20, 15);  // a
  EXPECT_EQ(Check(a), BST_CHECKED);
  Tap(20, 35);  // b
  EXPECT_EQ(Check(a), BST_UNCHECKED);
  EXPECT_EQ(Check(b), BST_CHECKED);
  EXPECT_EQ(Check(plain), BST_CHECKED);  // not automatic
  EXPECT_EQ(Check(box), BST_CHECKED);    // not a radio button
  EXPECT_EQ(Check(c), BST_CHECKED);      // another group
  Tap(20, 115);                          // d
  EXPECT_EQ(Check(c), BST_UNCHECKED);
  EXPECT_EQ(Check(d), BST_CHECKED);
  EXPECT_EQ(Check(b), BST_CHECKED);
  // Neither button was created with WS_TABSTOP. Button a gained it when tapped and lost it when b
  // was tapped, so the tab stop follows the check within the group.
  EXPECT_EQ(GetWindowLong(a, GWL_STYLE) & WS_TABSTOP, 0);
  EXPECT_NE(GetWindowLong(b, GWL_STYLE) & WS_TABSTOP, 0);
  // Only the tapped buttons notify. Those unchecked on the way, a and c, change silently.
  EXPECT_THAT(Lines("COMMAND"), ElementsAre("COMMAND 1 0", "COMMAND 2 0", "COMMAND 6 0"));
}

// The window disappears while its own click notification is still being sent. Once that send
// returns, the button's code must not touch its state or window again, and an automatic radio
// button is a strict case because it also has a group to update.
TEST_F(ButtonTest, AParentMayDestroyTheButtonWhenItIsClicked) {
  const HWND b = Make(WC_BUTTON, u"Bye", BS_AUTORADIOBUTTON, RECT{10, 10, 80, 30}, 1);
  parentHook = [&](HWND, UINT m, WPARAM, LPARAM, bool*) -> LRESULT {
    if (m == WM_COMMAND) DestroyWindow(b);
    return 0;
  };
  Settle();
  Tap(20, 20);
  EXPECT_FALSE(IsWindow(b));
  // The handle is dead by now. Nothing is compared here; the call just has to return.
  SendMessage(b, BM_CLICK, 0, 0);
}

TEST_F(ButtonTest, NotifyStyleReportsFocusChanges) {
  const HWND b = Make(WC_BUTTON, u"n", BS_PUSHBUTTON | BS_NOTIFY, RECT{10, 10, 80, 30}, 3);
  Make(WC_BUTTON, u"q", BS_PUSHBUTTON, RECT{10, 40, 80, 60}, 4);
  Settle();
  SetFocus(b);
  SetFocus(parent);
  SetFocus(GetDlgItem(parent, 4));
  // Codes 6 and 7 are BN_SETFOCUS and BN_KILLFOCUS. Button 4 lacks BS_NOTIFY, so giving it the
  // focus at the end adds no line.
  EXPECT_THAT(Lines("COMMAND"), ElementsAre("COMMAND 3 6", "COMMAND 3 7"));
}

// --- Drawing ------------------------------------------------------------

// The frame of `box` (screen) `width` pixels thick in `color`, and the ring
// inside it free of that colour.
void ExpectFrame(const Screen& screen, const RECT& box, int width, COLORREF color) {
  // Each pass checks one ring, working inwards. The right and bottom of a RECT lie just outside
  // it, hence the extra minus one: with bottom 50, pass 0 looks at row 49.
  for (int i = 0; i < width; ++i) {
    for (int x = box.left; x < box.right; ++x) {
      EXPECT_EQ(screen.At(x, box.top + i), color) << x;
      EXPECT_EQ(screen.At(x, box.bottom - 1 - i), color) << x;
    }
    for (int y = box.top; y < box.bottom; ++y) {
      EXPECT_EQ(screen.At(box.left + i, y), color) << y;
      EXPECT_EQ(screen.At(box.right - 1 - i, y), color) << y;
    }
  }
  // The row just below the top edge tells an exact thickness from a thicker one. With top 20 and
  // width 1 it looks at row 21, skipping the side frames at both ends.
  for (int x = box.left + width; x < box.right - width; ++x) {
    EXPECT_NE(screen.At(x, box.top + width), color) << x;
  }
}

TEST_F(ButtonTest, PushButtonLook) {
  const RECT box{20, 20, 120, 50};
  const HWND b = Make(WC_BUTTON, u"Wq", BS_PUSHBUTTON, box, 1);
  platform::host::RunUntilIdle();
  {
    const Screen screen;
    ExpectFrame(screen, box, 1, kBlack);
    const RECT inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    // The ink has to lie inside the centred text cell, not fill it, since glyphs leave space
    // around themselves. The halves round down: in the 98-pixel inside, a text 21 wide would start
    // 38 pixels in.
    const RECT ink = Bounds(screen.With(inner, kBlack));
    const SIZE text = TextSize(u"Wq");
    const int left = inner.left + (inner.right - inner.left - text.cx) / 2;
    const int top = inner.top + (inner.bottom - inner.top - text.cy) / 2;
    EXPECT_GE(ink.left, left);
    EXPECT_LE(ink.right, left + text.cx);
    EXPECT_GE(ink.top, top);
    EXPECT_LE(ink.bottom, top + text.cy);
    // An exact set of two colours also rules out smoothed text, which would bring in greys.
    EXPECT_EQ(screen.Colors(inner), (std::set<COLORREF>{kWhite, kBlack}));
  }
  SendMessage(b, BM_SETSTATE, TRUE, 0);  // pushed: face and text swap
  platform::host::RunUntilIdle();
  {
    const Screen screen;
    const RECT inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    // The first pixel inside the frame is face, never text, so black there shows the inverted
    // face; any white left inside is then the caption.
    EXPECT_EQ(screen.At(inner.left, inner.top), kBlack);
    EXPECT_FALSE(screen.With(inner, kWhite).empty());
  }
  SendMessage(b, BM_SETSTATE, FALSE, 0);
  SetFocus(b);  // focus: dots one pixel inside the frame's inner edge
  platform::host::RunUntilIdle();
  {
    const Screen screen;
    // One pixel for the frame and one for the gap give the inset of 2. The dots follow the sum of
    // the coordinates: (22, 22) is even and black, (23, 22) is odd and white, and the left column
    // continues the same pattern.
    const RECT focus{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
    for (int x = focus.left; x < focus.right; ++x) {
      EXPECT_EQ(screen.At(x, focus.top), (x + focus.top) % 2 == 0 ? kBlack : kWhite) << x;
    }
    for (int y = focus.top; y < focus.bottom; ++y) {
      EXPECT_EQ(screen.At(focus.left, y), (focus.left + y) % 2 == 0 ? kBlack : kWhite) << y;
    }
  }
  // The button had the focus until now. Because the colour set below has no black in it, the
  // disabled look must show neither black text nor black focus dots, while the frame stays black.
  EnableWindow(b, FALSE);
  platform::host::RunUntilIdle();
  const Screen screen;
  ExpectFrame(screen, box, 1, kBlack);
  EXPECT_EQ(screen.Colors(RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}),
            (std::set<COLORREF>{kWhite, GetSysColor(COLOR_GRAYTEXT)}));
}

struct CheckGeometry {
  RECT box{};    // screen
  RECT inner{};  // where the mark may be
};

// Works out where the square belongs: 12 pixels per scale step, never higher than the control,
// centred vertically at the left edge. For {20, 20, 140, 40} at scale 1 the side is 12 and the top
// 24, so the box is {20, 24, 32, 36} and the mark area {22, 26, 30, 34}.
CheckGeometry CheckBoxAt(const RECT& control, int scale) {
  // The explicit int lets std::min take two operands whose types may differ, as RECT members need
  // not be int.
  const int side = std::min<int>(12 * scale, control.bottom - control.top);
  const int top = control.top + (control.bottom - control.top - side) / 2;
  const RECT box{control.left, top, control.left + side, top + side};
  return {box, RECT{box.left + 2 * scale, box.top + 2 * scale, box.right - 2 * scale,
                    box.bottom - 2 * scale}};
}

TEST_F(ButtonTest, CheckBoxShowsItsMarkInsideTheBox) {
  struct Case {
    WPARAM check;
    bool enabled;
    COLORREF mark;  // kWhite: none
  };
  const Case cases[] = {
      {BST_UNCHECKED, true, kWhite},
      {BST_CHECKED, true, kBlack},
      {BST_CHECKED, false, GetSysColor(COLOR_GRAYTEXT)},
      {BST_INDETERMINATE, true, GetSysColor(COLOR_GRAYTEXT)},
  };
  // Red appears nowhere in the control's own drawing, so every pixel can be assigned to the
  // parent's background, the box or the text.
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  parentHook = [&](HWND, UINT m, WPARAM wp, LPARAM, bool* handled) -> LRESULT {
    if (m != WM_CTLCOLORSTATIC) return 0;
    // Without the transparent mode the text would paint its own background over the red and count
    // as ink in the search for the text below.
    SetBkMode(reinterpret_cast<HDC>(wp), TRANSPARENT);
    *handled = true;
    return reinterpret_cast<LRESULT>(red);
  };
  const RECT control{20, 20, 140, 40};
  const CheckGeometry g = CheckBoxAt(control, 1);
  for (const Case& c : cases) {
    // The trace number packs the case: 11 is checked and enabled, 10 checked and disabled, 21
    // indeterminate and enabled.
    SCOPED_TRACE(c.check * 10 + c.enabled);
    const HWND b = Make(WC_BUTTON, u"Text", BS_3STATE, control, 1);
    SendMessage(b, BM_SETCHECK, c.check, 0);
    EnableWindow(b, c.enabled);
    // Clearing the log after the state changes leaves just what painting sends. A single
    // CTLCOLORSTATIC then shows that the changes were painted in one go and that a check box asks
    // for the static colour.
    log.clear();
    platform::host::RunUntilIdle();
    EXPECT_THAT(Lines("CTLCOLOR"), ElementsAre("CTLCOLORSTATIC 1"));
    const Screen screen;
    ExpectFrame(screen, g.box, 1, kBlack);
    // The ring between frame and mark area is white; the mark keeps inside.
    const RECT ring{g.box.left + 1, g.box.top + 1, g.box.right - 1, g.box.bottom - 1};
    for (auto [x, y] : screen.Not(ring, kWhite)) {
      EXPECT_TRUE(x >= g.inner.left && x < g.inner.right && y >= g.inner.top && y < g.inner.bottom)
          << x << "," << y;
    }
    if (c.mark == kWhite) {
      EXPECT_THAT(screen.Not(ring, kWhite), IsEmpty());
    } else {
      EXPECT_EQ(screen.Colors(ring), (std::set<COLORREF>{kWhite, c.mark}));
      // The minimum of 8 pixels keeps a few stray dots from passing as a mark.
      EXPECT_GE(screen.With(ring, c.mark).size(), 8u);
    }
    // The parent's brush around the box, the text 4 pixels right of it.
    EXPECT_EQ(screen.At(control.left, control.top), RGB(255, 0, 0));
    const RECT text = Bounds(
        screen.Not(RECT{g.box.right, control.top, control.right, control.bottom}, RGB(255, 0, 0)));
    // The box ends at 32, so the ink must begin between 36 and 38. The two spare pixels allow for
    // the blank space at the left of the first glyph.
    EXPECT_GE(text.left, g.box.right + 4);
    EXPECT_LE(text.left, g.box.right + 6);
    DestroyWindow(b);
  }
  // The hook hands out the brush, so it goes first and the brush after it.
  parentHook = nullptr;
  DeleteObject(red);
}

TEST_F(ButtonTest, LeftTextPutsTheBoxAtTheRight) {
  const RECT control{20, 20, 140, 40};
  Make(WC_BUTTON, u"Text", BS_AUTOCHECKBOX | BS_LEFTTEXT, control, 1);
  platform::host::RunUntilIdle();
  const Screen screen;
  const int side = 12;
  const int top = control.top + (control.bottom - control.top - side) / 2;
  // The box spans 128 to 140 here, so the text has to end at 124 or before, which keeps the same
  // 4-pixel gap on the other side.
  ExpectFrame(screen, RECT{control.right - side, top, control.right, top + side}, 1, kBlack);
  const RECT text = Bounds(
      screen.With(RECT{control.left, control.top, control.right - side, control.bottom}, kBlack));
  EXPECT_LE(text.right, control.right - side - 4);
}

TEST_F(ButtonTest, RadioButtonIsACircleWithADotWhenChecked) {
  const RECT control{20, 20, 140, 40};
  const HWND b = Make(WC_BUTTON, u"", BS_AUTORADIOBUTTON, control, 1);
  const CheckGeometry g = CheckBoxAt(control, 1);
  // For the box {20, 24, 32, 36} the centre is (26, 30).
  const int cx = (g.box.left + g.box.right) / 2, cy = (g.box.top + g.box.bottom) / 2;
  platform::host::RunUntilIdle();
  {
    const Screen screen;
    EXPECT_EQ(screen.At(cx, cy), kWhite);
    EXPECT_EQ(screen.At(cx, g.box.top), kBlack);          // the circle's top
    EXPECT_EQ(screen.At(g.box.left, g.box.top), kWhite);  // the box's corner lies outside it
  }
  SendMessage(b, BM_SETCHECK, BST_CHECKED, 0);
  platform::host::RunUntilIdle();
  const Screen screen;
  EXPECT_EQ(screen.At(cx, cy), kBlack);
  const RECT dot{g.box.left + 3, g.box.top + 3, g.box.right - 3, g.box.bottom - 3};
  EXPECT_EQ(screen.At(cx, g.box.top + 2), kWhite);  // between circle and dot
  // The search area starts one pixel further out than the dot may reach. Black in that gap would
  // widen the bounds and fail the checks, so the dot is held to an inset of 3.
  const RECT dotInk = Bounds(
      screen.With(RECT{g.box.left + 2, g.box.top + 2, g.box.right - 2, g.box.bottom - 2}, kBlack));
  EXPECT_GE(dotInk.left, dot.left);
  EXPECT_LE(dotInk.right, dot.right);
  EXPECT_GE(dotInk.top, dot.top);
  EXPECT_LE(dotInk.bottom, dot.bottom);
}

TEST_F(ButtonTest, GroupBoxFramesWhatLiesBelowAndLetsItsTapsThrough) {
  const RECT box{10, 10, 200, 120};
  const HWND group = Make(WC_BUTTON, u"Group", BS_GROUPBOX, box, 1);
  // Make was given no extended style, so the group box must add this one itself. It makes the
  // siblings below paint first, so that the frame ends up on top of them.
  EXPECT_NE(GetWindowLong(group, GWL_EXSTYLE) & WS_EX_TRANSPARENT, 0u);
  // Created later, so below the group box.
  const HWND filler = Make(WC_STATIC, u"", SS_NOTIFY, RECT{30, 60, 60, 90}, 2);
  const HWND radio = Make(WC_BUTTON, u"r", BS_AUTORADIOBUTTON, RECT{80, 60, 180, 80}, 3);
  const HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  parentHook = [&](HWND, UINT m, WPARAM, LPARAM lp, bool* handled) -> LRESULT {
    if (m == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(lp) == filler) {
      *handled = true;
      return reinterpret_cast<LRESULT>(green);
    }
    return 0;
  };
  InvalidateRect(parent, nullptr, TRUE);
  platform::host::RunUntilIdle();
  const Screen screen;
  const int line = TextSize(u"Group").cy;
  const RECT frame{box.left, box.top + line / 2, box.right, box.bottom};
  for (int y = frame.top; y < frame.bottom; ++y) EXPECT_EQ(screen.At(box.left, y), kBlack) << y;
  for (int x = box.left; x < box.right; ++x) EXPECT_EQ(screen.At(x, box.bottom - 1), kBlack) << x;
  EXPECT_EQ(screen.At(box.right - 1, frame.top), kBlack);
  EXPECT_EQ(screen.At(box.left, frame.top - 1), kWhite);
  // The text sits over the top edge, starting 6 pixels in.
  const RECT text =
      Bounds(screen.With(RECT{box.left + 1, box.top, box.right - 1, frame.top}, kBlack));
  EXPECT_GE(text.left, box.left + 6);
  EXPECT_LE(text.right, box.left + 6 + TextSize(u"Group").cx);
  for (int x = box.left; x < box.left + 6; ++x) EXPECT_EQ(screen.At(x, frame.top), kBlack);
  for (int x = box.left + 6 + TextSize(u"Group").cx; x < box.right; ++x) {
    EXPECT_EQ(screen.At(x, frame.top), kBlack) << x;  // the edge goes on after the text
  }
  // Nothing but green may remain over the static control, so the group box paints its frame and
  // caption and leaves its inside alone.
  EXPECT_EQ(screen.Colors(RECT{30, 60, 60, 90}), std::set<COLORREF>{RGB(0, 255, 0)});

  Settle();
  // Both points lie inside the group box as well. The taps must reach the static control, which
  // reports clicks because of SS_NOTIFY, and the radio button; no command carries the group box's
  // id 1.
  Tap(40, 70);
  Tap(100, 70);
  EXPECT_THAT(Lines("COMMAND"), ElementsAre("COMMAND 2 0", "COMMAND 3 0"));
  EXPECT_EQ(SendMessage(radio, BM_GETCHECK, 0, 0), BST_CHECKED);
  parentHook = nullptr;
  DeleteObject(green);
}

TEST_F(ButtonTest, OwnerDrawnButtonAsksTheParentToDrawEachState) {
  std::vector<UINT> states;
  parentHook = [&](HWND, UINT m, WPARAM wp, LPARAM lp, bool* handled) -> LRESULT {
    if (m != WM_DRAWITEM) return 0;
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
    EXPECT_EQ(wp, 7u);
    EXPECT_EQ(item->CtlType, ODT_BUTTON);
    EXPECT_EQ(item->CtlID, 7u);
    EXPECT_EQ(item->itemAction, ODA_DRAWENTIRE);
    // The rectangle is in the button's own coordinates, so it starts at 0, 0 although the button
    // sits at 10, 10.
    EXPECT_EQ(item->rcItem, (RECT{0, 0, 50, 20}));
    states.push_back(item->itemState);
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(item->hDC, &item->rcItem, blue);
    DeleteObject(blue);
    *handled = true;
    return TRUE;
  };
  const HWND b = Make(WC_BUTTON, u"", BS_OWNERDRAW, RECT{10, 10, 60, 30}, 7);
  platform::host::RunUntilIdle();
  EXPECT_EQ(Screen().Colors(RECT{10, 10, 60, 30}), std::set<COLORREF>{RGB(0, 0, 255)});
  platform::host::StylusDown(20, 20);
  platform::host::StylusUp(20, 20);
  EnableWindow(b, FALSE);
  platform::host::RunUntilIdle();
  // Four draws in this order: at rest, pressed with the new focus, released with the focus kept,
  // and disabled without it. Gaining the focus and being pressed must come as one draw, not two.
  EXPECT_THAT(states, ElementsAre(0u, ODS_SELECTED | ODS_FOCUS, ODS_FOCUS, ODS_DISABLED));
  EXPECT_THAT(Lines("COMMAND"), ElementsAre("COMMAND 7 0"));
  parentHook = nullptr;
}

TEST_F(ButtonTest, BoxesAndFramesDoubleOnAVgaScreen) {
  // The larger screen has to be up before any control is made, as the sizes come from it.
  Boot({.screenWidth = 480, .screenHeight = 640});
  const RECT control{20, 20, 220, 60};
  const HWND box = Make(WC_BUTTON, u"Text", BS_AUTOCHECKBOX, control, 1);
  SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
  const RECT push{20, 80, 220, 120};
  Make(WC_BUTTON, u"OK", BS_DEFPUSHBUTTON, push, 2);
  platform::host::RunUntilIdle();
  const Screen screen;
  // At scale 2 the side is 24, which fits the 40-pixel height, so the box is {20, 28, 44, 52}. The
  // mark must keep inside {24, 32, 40, 48}.
  const CheckGeometry g = CheckBoxAt(control, 2);
  EXPECT_EQ(g.box.right - g.box.left, 24);
  ExpectFrame(screen, g.box, 2, kBlack);
  const RECT ring{g.box.left + 2, g.box.top + 2, g.box.right - 2, g.box.bottom - 2};
  EXPECT_FALSE(screen.With(ring, kBlack).empty());
  for (auto [x, y] : screen.Not(ring, kWhite)) {
    EXPECT_TRUE(x >= g.inner.left && x < g.inner.right && y >= g.inner.top && y < g.inner.bottom);
  }
  // The default button's two-pixel frame doubles to four.
  ExpectFrame(screen, push, 4, kBlack);
}

}  // namespace
}  // namespace controls_test
