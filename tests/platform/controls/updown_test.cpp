// The up-down control: range and position messages, the buddy, stepping by
// taps, keys and a held stylus, and the drawing of its arrows.
#include "platform/ui/controls/control_drawing.h"
#include "tests/platform/controls/control_fixture.h"

namespace controls_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives an up-down control and its buddy edit with window messages and simulated stylus and key
// input, then checks the position, the buddy's text, the messages the parent got and the pixels
// drawn. The edit has to be made before the up-down, because UDS_AUTOBUDDY picks the window made
// just before it. Tests set the range first and the position after it, as a position is held to
// the range in force. The shared log collects what the parent hears; it is cleared just before the
// input under test, and Told() filters it so that the buddy's own notifications don't count.
constexpr int kEditId = 31;
constexpr int kUpDownId = 32;

class UpDownTest : public ControlTest {
 protected:
  // An edit at kEditBox and an up-down after it, placed at its right.
  void MakePair(DWORD style = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS,
                int width = 12) {
    edit = Make(WC_EDIT, u"", WS_BORDER, kEditBox, kEditId);
    // Just the width of this rectangle matters when the style aligns the control: its place and
    // height then come from the buddy. Without an align style it stays where it is put.
    updown = Make(UPDOWN_CLASS, nullptr, style, RECT{0, 0, width, 10}, kUpDownId);
    Settle();
  }
  void SetRange32(int minimum, int maximum) {
    // The minimum travels in wParam, so a negative one is widened by the cast and cut back to 32
    // bits by the control; -100000 survives the trip.
    SendMessage(updown, UDM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
  }
  std::u16string BuddyText() const {
    // Room for 63 characters and the terminator; longer text would come back cut.
    WCHAR buffer[64];
    GetWindowText(edit, buffer, 64);
    return buffer;
  }
  RECT ScreenRect(HWND hwnd) const {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
  }
  // Points for a vertical control, whose upper half is the up arrow. At {88, 20, 100, 40} this
  // gives (94, 22), well above the middle at 30.
  POINT UpPoint() const {
    const RECT r = ScreenRect(updown);
    return POINT{(r.left + r.right) / 2, r.top + 2};
  }
  POINT DownPoint() const {
    const RECT r = ScreenRect(updown);
    // The bottom edge is exclusive, so -3 is the third row from the end: y 37 for a control ending
    // at 40.
    return POINT{(r.left + r.right) / 2, r.bottom - 3};
  }
  void TapAt(POINT p) { Tap(p.x, p.y); }
  LRESULT Position() const { return SendMessage(updown, UDM_GETPOS32, 0, 0); }
  // A pair over 0..12 at 0 with the stylus held on the up arrow; answers
  // where it is held.
  POINT HoldUp() {
    MakePair();
    SetRange32(0, 12);
    SendMessage(updown, UDM_SETPOS32, 0, 0);
    const POINT up = UpPoint();
    // The press itself makes the first step, so the position is already 1 when this returns. The
    // stylus stays down, and the caller has to lift it.
    platform::host::StylusDown(up.x, up.y);
    return up;
  }
  // The up-down's messages to the parent, without the buddy's.
  static std::vector<std::string> Told() {
    std::vector<std::string> out;
    for (const std::string& line : log) {
      // rfind with start 0 can match only at the beginning of the line, so this is a prefix test.
      // The edit's COMMAND lines, such as its EN_CHANGE, fall through.
      if (line.rfind("NOTIFY", 0) == 0 || line.rfind("VSCROLL", 0) == 0 ||
          line.rfind("HSCROLL", 0) == 0)
        out.push_back(line);
    }
    return out;
  }

  static constexpr RECT kEditBox{20, 20, 100, 40};
  HWND edit = nullptr;
  HWND updown = nullptr;
};

TEST_F(UpDownTest, RangeAndPositionMessages) {
  MakePair(0);
  // Neither 1 is an expected answer, so an output the control failed to write would show up below.
  int minimum = 1, maximum = 1;
  EXPECT_EQ(SendMessage(updown, UDM_GETRANGE, 0, 0), MAKELONG(0, 100));  // max low, min high
  SendMessage(updown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&minimum),
              reinterpret_cast<LPARAM>(&maximum));
  EXPECT_EQ(minimum, 100);
  EXPECT_EQ(maximum, 0);

  // UDM_SETRANGE packs the maximum in the low word and the minimum in the high one, each as a
  // signed 16-bit number. -5 travels as 0xFFFB and must be sign-extended on arrival.
  SendMessage(updown, UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(300), static_cast<WORD>(-5)));
  SendMessage(updown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&minimum),
              reinterpret_cast<LPARAM>(&maximum));
  EXPECT_EQ(minimum, -5);
  EXPECT_EQ(maximum, 300);
  SetRange32(-100000, 100000);
  // The 16-bit query cuts each end to its low word instead of clamping it: 100000 is 0x186A0 and
  // comes back as 0x86A0.
  EXPECT_EQ(SendMessage(updown, UDM_GETRANGE, 0, 0),
            MAKELONG(static_cast<WORD>(100000), static_cast<WORD>(-100000)));

  struct Case {
    UINT message;
    LPARAM value;
    LRESULT previous;
    int position;
  };
  // The rows run in order on one control, and each `previous` is the position the row before left.
  // UDM_SETPOS answers in 16 bits, so the old position 100000 is reported as the SHORT -31072,
  // while UDM_SETPOS32 reports the old position whole.
  const Case cases[] = {
      {UDM_SETPOS32, 70000, 0, 70000},
      {UDM_SETPOS32, 200000, 70000, 100000},  // held to the range
      {UDM_SETPOS, MAKELPARAM(static_cast<WORD>(-7), 0), static_cast<SHORT>(100000 & 0xFFFF), -7},
      {UDM_SETPOS32, -300000, -7, -100000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SendMessage(updown, c.message, 0, c.value), c.previous) << c.value;
    BOOL error = FALSE;
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), c.position);
    EXPECT_EQ(error, TRUE);  // no buddy to read it from
  }
}

TEST_F(UpDownTest, GetPosReadsTheBuddyAndReportsWhatIsNoNumberInRange) {
  // Without UDS_SETBUDDYINT the control doesn't write to the edit, but it still reads the position
  // from its text.
  MakePair(UDS_AUTOBUDDY);
  SetRange32(-50, 50);
  SendMessage(updown, UDM_SETPOS32, 0, 7);
  struct Case {
    const char16_t* text;
    int position;
    bool error;
  };
  // Order matters here as well, since text that is no number answers the last good position.
  // "abc", "" and "4x" give the 50 reached before them. "99999999999" doesn't fit in 32 bits and
  // counts as no number: it answers the -50 of the row above it, not the upper end 50.
  const Case cases[] = {
      {u"12", 12, false}, {u" -3 ", -3, false}, {u"+50", 50, false},
      {u"51", 50, true},  {u"abc", 50, true},   {u"", 50, true},
      {u"4x", 50, true},  {u"-50", -50, false}, {u"99999999999", -50, true},
  };
  int index = 0;
  for (const Case& c : cases) {
    // Counted up before use, so a failure names its row starting from 1.
    ++index;
    SetWindowText(edit, c.text);
    const LRESULT answer = SendMessage(updown, UDM_GETPOS, 0, 0);
    // UDM_GETPOS puts the position in the low word, to be read as signed, and a non-zero high word
    // reports the error.
    EXPECT_EQ(static_cast<SHORT>(LOWORD(static_cast<DWORD>(answer))), c.position) << index;
    EXPECT_EQ(HIWORD(static_cast<DWORD>(answer)) != 0, c.error) << index;
  }
}

TEST_F(UpDownTest, BuddyAlignsAndShowsThePosition) {
  MakePair(UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY, 12);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(updown, UDM_GETBUDDY, 0, 0)), edit);
  // The edit gives up the 12 pixels the up-down needs: its right edge moves from 100 to 88, and
  // the pair together still fill kEditBox.
  EXPECT_EQ(ScreenRect(edit), (RECT{20, 20, 88, 40}));
  EXPECT_EQ(ScreenRect(updown), (RECT{88, 20, 100, 40}));
  EXPECT_EQ(BuddyText(), u"");  // nothing written until a position is set
  SetRange32(0, 1000);
  SendMessage(updown, UDM_SETPOS32, 0, 250);
  EXPECT_EQ(BuddyText(), u"250");
  SetRange32(-2000, 4000);
  SendMessage(updown, UDM_SETPOS32, 0, 4000);
  EXPECT_EQ(BuddyText(), u"4000");  // no thousands separator
  SendMessage(updown, UDM_SETPOS32, 0, -1500);
  EXPECT_EQ(BuddyText(), u"-1500");
  // 768 is EN_CHANGE and 31 the edit's id. Three positions were set, so the two range changes
  // wrote nothing to the buddy.
  EXPECT_THAT(Lines("COMMAND 31 768"), ::testing::SizeIs(3));  // EN_CHANGE each time

  // Another buddy at the left; the old one is given back.
  const HWND other = Make(WC_EDIT, u"", WS_BORDER, RECT{20, 60, 100, 80}, 33);
  // The alignment is changed before UDM_SETBUDDY, because attaching the buddy is what places the
  // two windows.
  SetWindowLong(
      updown, GWL_STYLE,
      static_cast<LONG>((GetWindowLong(updown, GWL_STYLE) & ~UDS_ALIGNRIGHT) | UDS_ALIGNLEFT));
  EXPECT_EQ(
      reinterpret_cast<HWND>(SendMessage(updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(other), 0)),
      edit);
  // The control keeps its width of 12 and takes the new buddy's top and height; that edit now
  // starts at 32 instead of 20.
  EXPECT_EQ(ScreenRect(updown), (RECT{20, 60, 32, 80}));
  EXPECT_EQ(ScreenRect(other), (RECT{32, 60, 100, 80}));
}

TEST_F(UpDownTest, AZeroWidthTakesTheScrollBarWidth) {
  MakePair(UDS_ALIGNRIGHT | UDS_AUTOBUDDY, 0);
  const int width = GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(ScreenRect(updown), (RECT{100 - width, 20, 100, 40}));
  EXPECT_EQ(ScreenRect(edit), (RECT{20, 20, 100 - width, 40}));
}

TEST_F(UpDownTest, TapsStepByOneAndTellTheParent) {
  MakePair();
  SetRange32(0, 10);
  SendMessage(updown, UDM_SETPOS32, 0, 5);
  log.clear();
  TapAt(UpPoint());
  EXPECT_EQ(BuddyText(), u"6");
  // The order of one step: UDN_DELTAPOS (-722) asks first, with the old position and the change;
  // SB_THUMBPOSITION (4) then reports the new position; SB_ENDSCROLL (8) follows when the stylus
  // lifts.
  EXPECT_THAT(Told(), ElementsAre("NOTIFY 32 -722 pos 5 delta 1", "VSCROLL 4 6", "VSCROLL 8 6"));
  log.clear();
  TapAt(DownPoint());
  TapAt(DownPoint());
  EXPECT_EQ(BuddyText(), u"4");
  EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), 4);
  EXPECT_THAT(Told(), ElementsAre("NOTIFY 32 -722 pos 6 delta -1", "VSCROLL 4 5", "VSCROLL 8 5",
                                  "NOTIFY 32 -722 pos 5 delta -1", "VSCROLL 4 4", "VSCROLL 8 4"));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(UpDownTest, TheParentMayRefuseAStep) {
  MakePair();
  SetRange32(0, 10);
  SendMessage(updown, UDM_SETPOS32, 0, 5);
  parentHook = [](HWND, UINT m, WPARAM, LPARAM lp, bool* handled) -> LRESULT {
    if (m != WM_NOTIFY || reinterpret_cast<NMHDR*>(lp)->code != UDN_DELTAPOS) return 0;
    const auto* change = reinterpret_cast<NMUPDOWN*>(lp);
    *handled = true;
    // A non-zero answer to UDN_DELTAPOS cancels the step, and zero lets it go ahead.
    return change->iDelta > 0 ? TRUE : FALSE;  // no going up
  };
  log.clear();
  TapAt(UpPoint());
  EXPECT_EQ(BuddyText(), u"5");
  // A refused step has no SB_THUMBPOSITION, but lifting the stylus still sends SB_ENDSCROLL with
  // the unchanged 5.
  EXPECT_THAT(Told(), ElementsAre("NOTIFY 32 -722 pos 5 delta 1", "VSCROLL 8 5"));
  TapAt(DownPoint());
  EXPECT_EQ(BuddyText(), u"4");
  parentHook = nullptr;
}

TEST_F(UpDownTest, ATypedValueOutsideTheRangeIsTakenBackOnTheNextStep) {
  MakePair();
  SetRange32(1, 256);
  SendMessage(updown, UDM_SETPOS32, 0, 20);
  struct Case {
    const char16_t* typed;
    bool up;
    const char16_t* shown;
    std::vector<std::string> told;
  };
  // The typed text is read only when a step begins. It is first held to 1..256 and the step is
  // taken from there: "300" becomes 256, and going down gives 255. The rows share one control, so
  // "abc" steps from the 78 that the "77" row left.
  const Case cases[] = {
      {u"300", true, u"256", {"VSCROLL 8 256"}},  // at the end already: only set back
      {u"300",
       false,
       u"255",
       {"NOTIFY 32 -722 pos 256 delta -1", "VSCROLL 4 255", "VSCROLL 8 255"}},
      {u"-4", false, u"1", {"VSCROLL 8 1"}},
      {u"-4", true, u"2", {"NOTIFY 32 -722 pos 1 delta 1", "VSCROLL 4 2", "VSCROLL 8 2"}},
      {u"77", true, u"78", {"NOTIFY 32 -722 pos 77 delta 1", "VSCROLL 4 78", "VSCROLL 8 78"}},
      // No number: from the last position.
      {u"abc", true, u"79", {"NOTIFY 32 -722 pos 78 delta 1", "VSCROLL 4 79", "VSCROLL 8 79"}},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index++);
    SetWindowText(edit, c.typed);
    // Cleared after the typing, so that the messages compared are those of the tap alone.
    log.clear();
    TapAt(c.up ? UpPoint() : DownPoint());
    EXPECT_EQ(BuddyText(), c.shown);
    EXPECT_EQ(Told(), c.told);
  }
}

TEST_F(UpDownTest, StepsStopAtTheEndsOrWrapAround) {
  for (DWORD wrap : {DWORD{0}, DWORD{UDS_WRAP}}) {
    MakePair(UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | wrap);
    SetRange32(0, 3);
    SendMessage(updown, UDM_SETPOS32, 0, 3);
    log.clear();
    TapAt(UpPoint());
    // With UDS_WRAP a step up from 3 lands on 0, and the step down after it returns to 3. Without
    // it the value stays at 3 and then goes down to 2.
    EXPECT_EQ(BuddyText(), wrap ? u"0" : u"3");
    EXPECT_EQ(Told().size(), wrap ? 3u : 1u);  // at the end only SB_ENDSCROLL
    TapAt(DownPoint());
    EXPECT_EQ(BuddyText(), wrap ? u"3" : u"2");
    // Both windows go before the next round, which makes a new pair with the same ids in the same
    // place.
    DestroyWindow(updown);
    DestroyWindow(edit);
  }
}

TEST_F(UpDownTest, UpGoesTowardsTheMaximumEvenWhenItIsTheSmallerEnd) {
  MakePair();
  // The direction follows the ends and not the sign: with maximum 0 the up arrow has delta -1 and
  // takes 5 to 4. Two taps down then lead to 6, towards the minimum 10.
  SendMessage(updown, UDM_SETRANGE, 0, MAKELPARAM(0, 10));  // maximum 0, minimum 10
  SendMessage(updown, UDM_SETPOS32, 0, 5);
  log.clear();
  TapAt(UpPoint());
  EXPECT_EQ(BuddyText(), u"4");
  EXPECT_THAT(Told(), ElementsAre("NOTIFY 32 -722 pos 5 delta -1", "VSCROLL 4 4", "VSCROLL 8 4"));
  TapAt(DownPoint());
  TapAt(DownPoint());
  EXPECT_EQ(BuddyText(), u"6");
}

TEST_F(UpDownTest, AHeldTapRepeatsAfterADelayWhileOnTheArrowAndWithinTheRange) {
  const POINT up = HoldUp();
  EXPECT_EQ(Position(), 1);  // at once
  platform::host::Wait(499);
  EXPECT_EQ(Position(), 1);
  platform::host::Wait(1);
  EXPECT_EQ(Position(), 2);  // after 500 ms
  platform::host::Wait(99);
  EXPECT_EQ(Position(), 2);
  platform::host::Wait(1);
  EXPECT_EQ(Position(), 3);  // then every 100 ms
  platform::host::Wait(300);
  EXPECT_EQ(Position(), 6);
  // 100 pixels to the right is far outside a control 12 wide. The hold isn't over, though: back on
  // the arrow, the steps go on without a new press.
  platform::host::StylusMove(up.x + 100, up.y);  // off the arrow: no steps
  platform::host::Wait(500);
  EXPECT_EQ(Position(), 6);
  platform::host::StylusMove(up.x, up.y);
  // A second has room for more than the six steps from 6 to 12, so it is the range that stops
  // them.
  platform::host::Wait(1000);
  EXPECT_EQ(Position(), 12);  // and no further
  log.clear();
  platform::host::StylusUp(up.x, up.y);
  EXPECT_THAT(Told(), ElementsAre("VSCROLL 8 12"));
  // Moved away from the end on purpose: at 12 a repeat that was still running couldn't step and
  // would go unnoticed.
  SendMessage(updown, UDM_SETPOS32, 0, 0);
  platform::host::Wait(1000);
  EXPECT_EQ(Position(), 0);  // the repeat ended with the release
  EXPECT_EQ(platform::host::MillisecondsUntilNextTimer(), -1);
}

TEST_F(UpDownTest, AHeldTapEndsWhenTheCaptureGoesElsewhereOrTheControlIsDisabled) {
  const POINT up = HoldUp();
  // The control loses the capture in the middle of a hold, which has to stop its repeat timer
  // although no release reaches it.
  SetCapture(parent);
  platform::host::Wait(1000);
  EXPECT_EQ(Position(), 1);  // only the first step
  EXPECT_EQ(platform::host::MillisecondsUntilNextTimer(), -1);
  // The first hold is finished and the parent's capture dropped, so that the next press reaches
  // the up-down again.
  platform::host::StylusUp(up.x, up.y);
  ReleaseCapture();

  platform::host::StylusDown(up.x, up.y);
  EnableWindow(updown, FALSE);
  EXPECT_EQ(GetCapture(), nullptr);
  platform::host::Wait(1000);
  // One step for each of the two presses, and none from the timer.
  EXPECT_EQ(Position(), 2);
  EXPECT_EQ(platform::host::MillisecondsUntilNextTimer(), -1);
  platform::host::StylusUp(up.x, up.y);
}

TEST_F(UpDownTest, ArrowKeysInTheBuddyStepTheValue) {
  MakePair();
  SetRange32(0, 100);
  SendMessage(updown, UDM_SETPOS32, 0, 50);
  // The buddy has to ask for the arrow keys itself, or a dialog's keyboard handling would use them
  // to move the focus.
  EXPECT_NE(SendMessage(edit, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, 0);
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 1, 1);
  log.clear();
  platform::host::Key(VK_UP);
  platform::host::Key(VK_UP);
  platform::host::Key(VK_DOWN);
  EXPECT_EQ(BuddyText(), u"51");
  // Steps by key send no SB_ENDSCROLL, unlike those of a tap.
  EXPECT_THAT(Told(), ElementsAre("NOTIFY 32 -722 pos 50 delta 1", "VSCROLL 4 51",
                                  "NOTIFY 32 -722 pos 51 delta 1", "VSCROLL 4 52",
                                  "NOTIFY 32 -722 pos 52 delta -1", "VSCROLL 4 51"));
  platform::host::Key(VK_RIGHT);  // other keys still reach the edit
  DWORD start = 0;
  SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  EXPECT_EQ(start, 1u);  // the new text put the caret at 0; Right moved it
  platform::host::Text(u"7");
  // The caret stood between 5 and 1, so the 7 goes in there.
  EXPECT_EQ(BuddyText(), u"571");

  // Without UDS_ARROWKEYS the keys stay the edit's.
  const WNDPROC subclassed = reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWLP_WNDPROC));
  DestroyWindow(updown);
  EXPECT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWLP_WNDPROC)), subclassed);
  WNDCLASS editClass{};
  GetClassInfo(nullptr, WC_EDIT, &editClass);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWLP_WNDPROC)), editClass.lpfnWndProc);
  updown = Make(UPDOWN_CLASS, nullptr, UDS_SETBUDDYINT, RECT{100, 20, 112, 40}, kUpDownId);
  SendMessage(updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
  // 571 has to lie inside the range; a step made by mistake would then change the text and be
  // seen.
  SetRange32(0, 1000);
  log.clear();
  platform::host::Key(VK_UP);
  EXPECT_THAT(Told(), IsEmpty());
  EXPECT_EQ(BuddyText(), u"571");
}

TEST_F(UpDownTest, ABuddyDestroyedFirstIsForgotten) {
  MakePair();
  DestroyWindow(edit);
  EXPECT_EQ(SendMessage(updown, UDM_GETBUDDY, 0, 0), 0);
  // The range a new control starts with has its maximum at 0, where up couldn't move. With 0..5
  // the step from 0 shows that the control works on from its own position.
  SetRange32(0, 5);
  TapAt(UpPoint());
  EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), 1);
}

TEST_F(UpDownTest, ClosingTheParentTakesBothAlong) {
  // The default style ties the two windows both ways: the up-down holds the edit's handle, and the
  // edit runs the up-down's procedure. Both ties have to come undone while the parent goes.
  MakePair();
  EXPECT_TRUE(DestroyWindow(parent));
  EXPECT_FALSE(IsWindow(edit));
  EXPECT_FALSE(IsWindow(updown));
}

TEST_F(UpDownTest, HorizontalStepsRightwardsAndScrollsHorizontally) {
  edit = Make(WC_EDIT, u"", WS_BORDER, kEditBox, kEditId);
  updown = Make(UPDOWN_CLASS, nullptr, UDS_HORZ | UDS_SETBUDDYINT | UDS_AUTOBUDDY,
                RECT{20, 50, 60, 62}, kUpDownId);
  SetRange32(0, 9);
  Settle();
  // The halves meet at x 40, so 55 is the right arrow and 25 the left one: 0 + 1 + 1 - 1 leaves 1.
  Tap(55, 55);
  Tap(55, 55);
  Tap(25, 55);
  EXPECT_EQ(BuddyText(), u"1");
  EXPECT_EQ(Lines("HSCROLL 4").size(), 3u);
  EXPECT_THAT(Lines("VSCROLL"), IsEmpty());
}

// The arrow of `half` (screen) as the drawing rule places it.
std::set<std::pair<int, int>> ArrowPixels(const RECT& half, bool up, int s) {
  const RECT r{half.left + s, half.top + s, half.right - s, half.bottom - s};
  const int w = r.right - r.left, h = r.bottom - r.top;
  // At least one row, so that a very small half still has an arrow.
  const int depth = std::max(1, std::min(w, h) / 3);
  const int cx = r.left + (w - 1) / 2;
  const int ty = r.top + h / 2 - depth / 2;
  std::set<std::pair<int, int>> out;
  for (int i = 0; i < depth; ++i) {
    const int y = up ? ty + i : ty + depth - 1 - i;
    for (int x = cx - i; x <= cx + i; ++x) out.insert({x, y});
  }
  return out;
}

TEST_F(UpDownTest, DrawsTwoFramedArrowsAndThePressedOneInverted) {
  struct Case {
    int scale;
    RECT box{};
  };
  for (const Case& c : {Case{1, RECT{100, 100, 116, 130}}, Case{2, RECT{100, 100, 130, 161}}}) {
    SCOPED_TRACE(c.scale);
    // The larger screen gives the scale of 2; it has to be booted before the window is made.
    if (c.scale == 2) Boot({.screenWidth = 480, .screenHeight = 640});
    updown = Make(UPDOWN_CLASS, nullptr, 0, c.box, kUpDownId);
    SetRange32(0, 10);
    // Lets the pending painting happen before pixels are read.
    platform::host::RunUntilIdle();
    // With an odd height the lower half gets the extra row: 61 rows from 100 split at 130 into 30
    // and 31.
    const int middle = c.box.top + (c.box.bottom - c.box.top) / 2;
    const RECT upper{c.box.left, c.box.top, c.box.right, middle};
    const RECT lower{c.box.left, middle, c.box.right, c.box.bottom};
    const int s = c.scale;
    auto inner = [&](const RECT& r) {
      return RECT{r.left + s, r.top + s, r.right - s, r.bottom - s};
    };
    {
      const Screen screen;
      for (const RECT& half : {upper, lower}) {
        for (int x = half.left; x < half.right; ++x) {
          // The frame is as thick as the scale, and both halves have their own, so two frames meet
          // in the middle.
          for (int i = 0; i < s; ++i) {
            EXPECT_EQ(screen.At(x, half.top + i), kBlack);
            EXPECT_EQ(screen.At(x, half.bottom - 1 - i), kBlack);
          }
        }
      }
      EXPECT_EQ(screen.With(inner(upper), kBlack), ArrowPixels(upper, true, s));
      EXPECT_EQ(screen.With(inner(lower), kBlack), ArrowPixels(lower, false, s));
      EXPECT_EQ(screen.Colors(inner(upper)), (std::set<COLORREF>{kWhite, kBlack}));
    }
    // Three scaled pixels in from the lower left corner: inside the frame of the lower half, which
    // makes this a press on the down arrow.
    platform::host::StylusDown(c.box.left + 3 * s, c.box.bottom - 3 * s);
    {
      const Screen screen;
      // Pressed, the half swaps its colours: the same arrow shape in white on black. The upper
      // half has to stay as it was.
      EXPECT_EQ(screen.With(inner(lower), kWhite), ArrowPixels(lower, false, s));
      EXPECT_EQ(screen.Colors(inner(lower)), (std::set<COLORREF>{kWhite, kBlack}));
      EXPECT_EQ(screen.With(inner(upper), kBlack), ArrowPixels(upper, true, s));
    }
    platform::host::StylusUp(c.box.left + 3 * s, c.box.bottom - 3 * s);
    EnableWindow(updown, FALSE);
    platform::host::RunUntilIdle();
    const Screen screen;
    EXPECT_EQ(screen.With(inner(upper), GetSysColor(COLOR_GRAYTEXT)), ArrowPixels(upper, true, s));
    DestroyWindow(updown);
  }
}

}  // namespace
}  // namespace controls_test
