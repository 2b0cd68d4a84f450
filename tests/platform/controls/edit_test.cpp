// The single-line edit: its messages and notifications, typing and keys,
// the stylus, horizontal scrolling and the drawing.
#include "tests/platform/controls/control_fixture.h"

namespace controls_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives one single-line edit through messages, keys and the stylus, and checks its text,
// selection, notifications and pixels. MakeEdit creates the control and remembers it with its box;
// the helpers then read text, selection and geometry from those two fields, so it has to run
// first. Notifications travel through the parent's log, which tests clear just before the step
// they examine. Expected positions are computed from text measured in the system font, not written
// as fixed pixels.
constexpr int kId = 21;

class EditTest : public ControlTest {
 protected:
  // Settling at the end paints the control and empties the log, so later checks see only what the
  // test itself causes. A loop that calls this again destroys the previous edit first, because the
  // new one takes the same place and id.
  HWND MakeEdit(LPCWSTR text, DWORD style = WS_BORDER, RECT r = kBox) {
    edit = Make(WC_EDIT, text, style, r, kId);
    box = r;
    Settle();
    return edit;
  }
  std::u16string Text() const {
    // Holds 255 characters and the terminator; longer text would come back cut.
    WCHAR buffer[256];
    GetWindowText(edit, buffer, 256);
    return buffer;
  }
  std::pair<int, int> Selection() const {
    // EM_GETSEL answers twice, through the two pointers and packed into its result, and both must
    // agree. Starting from 99 exposes a control that leaves the pointers unwritten and returns 0.
    DWORD start = 99, end = 99;
    const LRESULT both = SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                     reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(LOWORD(static_cast<DWORD>(both)), start);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(both)), end);
    return {static_cast<int>(start), static_cast<int>(end)};
  }
  // Codes of the notifications the parent got, in order.
  static std::vector<std::string> Codes() {
    std::vector<std::string> out;
    // The space after the id keeps other ids that begin with 21 out. The code is what follows the
    // last space: "COMMAND 21 768" gives 768, which is EN_CHANGE.
    for (const std::string& line : Lines("COMMAND " + std::to_string(kId) + " ")) {
      const int code = std::stoi(line.substr(line.rfind(' ') + 1));
      out.push_back(code == EN_CHANGE      ? "change"
                    : code == EN_UPDATE    ? "update"
                    : code == EN_MAXTEXT   ? "maxtext"
                    : code == EN_SETFOCUS  ? "setfocus"
                    : code == EN_KILLFOCUS ? "killfocus"
                                           : std::to_string(code));
    }
    return out;
  }
  // The text area and line of a framed edit, in screen coordinates.
  RECT Area() const { return RECT{box.left + 3, box.top + 1, box.right - 3, box.bottom - 1}; }
  int LineTop() const { return box.top + 1 + (box.bottom - box.top - 2 - TextSize(u"x").cy) / 2; }

  // With 3 pixels off each side, the text area of this box is 94 wide, from x 23 to 117.
  static constexpr RECT kBox{20, 20, 120, 40};
  HWND edit = nullptr;
  RECT box{};
};

TEST_F(EditTest, AnswersItsMessages) {
  MakeEdit(u"start");
  EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0),
            DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
  EXPECT_EQ(Text(), u"start");
  EXPECT_EQ(Selection(), (std::pair{0, 0}));
  EXPECT_THAT(Codes(), IsEmpty());  // creation text is no change

  EXPECT_TRUE(SetWindowText(edit, u"hello"));
  EXPECT_EQ(Text(), u"hello");
  EXPECT_EQ(GetWindowTextLength(edit), 5);
  WCHAR small[3];
  // Room for three means two characters and the terminator, and the result counts only the
  // characters.
  EXPECT_EQ(GetWindowText(edit, small, 3), 2);
  EXPECT_EQ(std::u16string(small), u"he");
  EXPECT_THAT(Codes(), ElementsAre("update", "change"));
  // Text set by the program is reported to the parent but does not count as a modification by the
  // user.
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), FALSE);

  struct Sel {
    WPARAM start;
    LPARAM end;
    std::pair<int, int> expected;
  };
  // The rows run in order on one control holding "hello". The last one depends on the row before
  // it, which leaves the selection's end at 5.
  const Sel selections[] = {
      {1, 3, {1, 3}},
      {4, 2, {2, 4}},                        // either order
      {0, -1, {0, 5}},                       // all
      {2, 99, {2, 5}},                       // held to the text
      {static_cast<WPARAM>(-1), 0, {5, 5}},  // deselects, the caret stays at 99's end
  };
  for (const Sel& s : selections) {
    SendMessage(edit, EM_SETSEL, s.start, s.end);
    EXPECT_EQ(Selection(), s.expected) << s.start << " " << s.end;
  }
  EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 32767);
  // A limit of 0 does not forbid text; it asks for the largest limit.
  SendMessage(edit, EM_LIMITTEXT, 0, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
  SendMessage(edit, EM_SETMODIFY, TRUE, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), TRUE);
}

TEST_F(EditTest, ReplaceSelectionInsertsAtTheSelectionWithinTheLimit) {
  struct Case {
    std::pair<int, int> selection;
    WPARAM limit;
    std::u16string insert;
    std::u16string text;
    int caret;
    std::vector<std::string> codes;
  };
  // A limit of 0 here means that none is set. The limit counts the text left once the selection is
  // gone: with {2, 4} and limit 6, four of "abcdef" stay, so two of "1234" fit and the caret ends
  // at 4. An insertion that is cut reports maxtext first, and update and change follow even when
  // nothing fitted.
  const Case cases[] = {
      {{1, 3}, 0, u"XY", u"aXYdef", 3, {"update", "change"}},
      {{6, 6}, 0, u"!", u"abcdef!", 7, {"update", "change"}},
      {{0, 6}, 0, u"", u"", 0, {"update", "change"}},
      {{2, 2}, 8, u"1234", u"ab12cdef", 4, {"maxtext", "update", "change"}},
      {{2, 4}, 6, u"1234", u"ab12ef", 4, {"maxtext", "update", "change"}},
      {{2, 2}, 4, u"1", u"abcdef", 2, {"maxtext", "update", "change"}},  // over already
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index++);
    MakeEdit(u"abcdef");
    if (c.limit != 0) SendMessage(edit, EM_LIMITTEXT, c.limit, 0);
    SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(c.selection.first), c.selection.second);
    // Drops whatever setting the limit and the selection may have caused, so the codes below
    // belong to the replacement alone.
    log.clear();
    SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(c.insert.c_str()));
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(Selection(), (std::pair{c.caret, c.caret}));
    EXPECT_EQ(Codes(), c.codes);
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), TRUE);
    DestroyWindow(edit);
  }
}

TEST_F(EditTest, TypingReplacesTheSelectionAndReportsEachChange) {
  MakeEdit(u"abc");
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 1, 2);
  log.clear();
  // The first character replaces the selected "b" and the second goes in at the caret, so each
  // brings its own update and change.
  platform::host::Text(u"XY");
  EXPECT_EQ(Text(), u"aXYc");
  // Looking the window up by its title shows that typed text is also the window text others see.
  EXPECT_EQ(FindWindowEx(parent, nullptr, WC_EDIT, u"aXYc"), edit);
  EXPECT_EQ(Selection(), (std::pair{3, 3}));
  EXPECT_THAT(Codes(), ElementsAre("update", "change", "update", "change"));
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), TRUE);

  log.clear();
  platform::host::Text(u"\t\r\x1b");  // not text in a single-line edit
  EXPECT_EQ(Text(), u"aXYc");
  EXPECT_THAT(Codes(), IsEmpty());
}

TEST_F(EditTest, KeysMoveDeleteAndExtendTheSelection) {
  struct Step {
    std::vector<UINT> keys;  // VK_SHIFT held while listed first
    std::u16string text;
    std::pair<int, int> selection;
  };
  // Start: "abcdef" with the caret at 3.
  const std::vector<Step> steps = {
      {{VK_LEFT}, u"abcdef", {2, 2}},
      {{VK_SHIFT, VK_RIGHT, VK_RIGHT}, u"abcdef", {2, 4}},
      {{VK_SHIFT, VK_LEFT, VK_LEFT, VK_LEFT}, u"abcdef", {1, 2}},  // past the anchor
      {{VK_RIGHT}, u"abcdef", {2, 2}},                             // from the caret, collapsing
      {{VK_HOME}, u"abcdef", {0, 0}},
      {{VK_LEFT}, u"abcdef", {0, 0}},
      {{VK_SHIFT, VK_END}, u"abcdef", {0, 6}},
      {{VK_DELETE}, u"", {0, 0}},
  };
  MakeEdit(u"abcdef");
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 3, 3);
  for (const Step& s : steps) {
    const bool shift = s.keys.front() == VK_SHIFT;
    // Shift stays down over the whole step, so its moves extend from one anchor.
    if (shift) platform::host::KeyDown(VK_SHIFT);
    for (UINT vk : s.keys) {
      if (vk != VK_SHIFT) platform::host::Key(vk);
    }
    if (shift) platform::host::KeyUp(VK_SHIFT);
    EXPECT_EQ(Text(), s.text) << s.keys.back();
    EXPECT_EQ(Selection(), s.selection) << s.keys.back();
  }

  // The last step emptied the text, so it is set again. From 3, Backspace removes "c" and moves
  // the caret to 2, then Delete removes "d", leaving "abef".
  SetWindowText(edit, u"abcdef");
  SendMessage(edit, EM_SETSEL, 3, 3);
  log.clear();
  platform::host::Key(VK_BACK);
  platform::host::Key(VK_DELETE);
  EXPECT_EQ(Text(), u"abef");
  EXPECT_EQ(Selection(), (std::pair{2, 2}));
  EXPECT_THAT(Codes(), ElementsAre("update", "change", "update", "change"));
  log.clear();
  platform::host::Key(VK_HOME);
  platform::host::Key(VK_BACK);  // nothing before the caret
  platform::host::Key(VK_END);
  platform::host::Key(VK_DELETE);  // nothing after it
  EXPECT_EQ(Text(), u"abef");
  EXPECT_THAT(Codes(), IsEmpty());
}

TEST_F(EditTest, NumbersOnlyLimitAndReadOnly) {
  MakeEdit(u"", WS_BORDER | ES_NUMBER);
  SetFocus(edit);
  // Only the digits get in; the letter, the sign and the space are dropped.
  platform::host::Text(u"1a2-3 ");
  EXPECT_EQ(Text(), u"123");

  SendMessage(edit, EM_LIMITTEXT, 4, 0);
  log.clear();
  platform::host::Text(u"45");
  EXPECT_EQ(Text(), u"1234");
  // The "4" fills the last free place and reports its change. The "5" is refused and reports
  // maxtext alone, unlike a refused EM_REPLACESEL, which still reports update and change.
  EXPECT_THAT(Codes(), ElementsAre("update", "change", "maxtext"));
  SendMessage(edit, EM_SETSEL, 0, 2);
  // The text is at its limit of 4, but the two selected digits go first, so "1234" becomes "934".
  platform::host::Text(u"9");  // the selection makes room
  EXPECT_EQ(Text(), u"934");

  EXPECT_EQ(SendMessage(edit, EM_SETREADONLY, TRUE, 0), TRUE);
  EXPECT_NE(GetWindowLong(edit, GWL_STYLE) & ES_READONLY, 0u);
  log.clear();
  // Typing, Backspace and Delete must all leave text and log untouched. Home between them moves
  // the caret to 0, so Delete has text after it that it could remove.
  platform::host::Text(u"7");
  platform::host::Key(VK_BACK);
  platform::host::Key(VK_HOME);
  platform::host::Key(VK_DELETE);
  EXPECT_EQ(Text(), u"934");
  EXPECT_THAT(Codes(), IsEmpty());
  EXPECT_EQ(Selection(), (std::pair{0, 0}));                                // moving still works
  SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(u"x"));  // the program may
  EXPECT_EQ(Text(), u"x934");
  SendMessage(edit, EM_SETREADONLY, FALSE, 0);
  EXPECT_EQ(GetWindowLong(edit, GWL_STYLE) & ES_READONLY, 0u);
}

TEST_F(EditTest, FocusComesWithATapAndIsReported) {
  MakeEdit(u"abc");
  Make(WC_EDIT, u"", WS_BORDER, RECT{20, 60, 120, 80}, 22);
  Settle();
  Tap(30, 30);
  EXPECT_EQ(GetFocus(), edit);
  Tap(30, 70);
  EXPECT_EQ(GetFocus(), GetDlgItem(parent, 22));
  // Codes lists only the first edit's notifications, so the setfocus of edit 22 is not among them.
  EXPECT_THAT(Codes(), ElementsAre("setfocus", "killfocus"));
}

TEST_F(EditTest, TheStylusPlacesTheCaretAtTheNearestBoundaryAndDragsASelection) {
  const std::u16string text = u"abcdef";
  MakeEdit(text.c_str());
  const RECT area = Area();
  const int y = (box.top + box.bottom) / 2;
  // The screen x of the boundary before character i; edge(0) is the left edge of the text area.
  auto edge = [&](int i) { return area.left + TextSize(text.substr(0, i)).cx; };
  // Just right of the middle between boundaries 2 and 3, and just left of it.
  const int middle = (edge(2) + edge(3)) / 2;
  // One pixel to either side of the middle picks the boundary on that side, so the pair pins the
  // rounding.
  Tap(middle + 1, y);
  EXPECT_EQ(Selection(), (std::pair{3, 3}));
  Tap(middle - 1, y);
  EXPECT_EQ(Selection(), (std::pair{2, 2}));
  Tap(box.right - 2, y);  // beyond the text
  EXPECT_EQ(Selection(), (std::pair{6, 6}));

  // Pressing sets the anchor at 1 and captures the stylus, which is why moves outside the control
  // still reach it.
  platform::host::StylusDown(edge(1), y);
  EXPECT_EQ(GetCapture(), edit);
  platform::host::StylusMove(edge(4), y + 30);  // off the control: still dragging
  EXPECT_EQ(Selection(), (std::pair{1, 4}));
  // Left of the text the caret is held at 0 while the anchor stays at 1, so the selection flips to
  // {0, 1}.
  platform::host::StylusMove(edge(0) - 10, y);
  EXPECT_EQ(Selection(), (std::pair{0, 1}));
  // The release lies at another boundary on purpose: it ends the drag without moving the
  // selection.
  platform::host::StylusUp(edge(5), y);
  EXPECT_EQ(GetCapture(), nullptr);
  platform::host::StylusMove(edge(6), y);
  EXPECT_EQ(Selection(), (std::pair{0, 1}));  // the drag ended with the release
  platform::host::KeyDown(VK_SHIFT);
  // The anchor is still 1 from the finished drag, so the tap at 3 gives {1, 3}.
  Tap(edge(3), y);  // a tap with Shift extends from the anchor
  platform::host::KeyUp(VK_SHIFT);
  EXPECT_EQ(Selection(), (std::pair{1, 3}));
}

TEST_F(EditTest, LongTextScrollsToKeepTheCaretInside) {
  const std::u16string text = u"the quick brown fox jumps over the lazy dog";
  MakeEdit(text.c_str());
  SetFocus(edit);
  const RECT area = Area();
  const int width = area.right - area.left;
  const int full = TextSize(text).cx;
  // The checks need text that runs well past both edges; with shorter text nothing would have to
  // scroll as computed.
  ASSERT_GT(full, 2 * width);
  const int y = (box.top + box.bottom) / 2;
  // Measured from the start of the text, not from the screen; subtract the scroll and add
  // area.left to get a screen x.
  auto edge = [&](int i) { return TextSize(text.substr(0, static_cast<std::size_t>(i))).cx; };
  // The boundary nearest to a text x.
  auto nearest = [&](int x) {
    int best = 0;
    for (int i = 1; i <= static_cast<int>(text.size()); ++i) {
      // The strict comparison keeps the lower boundary when two are equally near.
      if (std::abs(edge(i) - x) < std::abs(edge(best) - x)) best = i;
    }
    return best;
  };
  // The caret column: a bar one pixel wide and one line high in the text colour.
  auto caretAt = [&](int x) {
    // A fresh capture on each call, so the answer follows the latest painting. One row that is not
    // black is enough to fail, which tells the full-height caret from a shorter stroke of a
    // letter.
    const Screen screen;
    for (int row = LineTop(); row < LineTop() + TextSize(u"x").cy; ++row) {
      if (screen.At(x, row) != kBlack) return false;
    }
    return true;
  };

  platform::host::Key(VK_END);  // scrolled so that the caret ends at the right edge
  // The extra 1 is the caret's own column. With text 300 wide in an area of 94, the scroll is 207
  // and the caret at 300 shows in column 93, the last one.
  int scroll = full + 1 - width;
  EXPECT_TRUE(caretAt(area.right - 1));
  Tap(area.left, y);
  // The offset is checked through the stylus: a tap in the first column must land on the boundary
  // nearest to the text x at that offset.
  EXPECT_EQ(Selection().first, nearest(scroll));

  // Moving left inside the shown part does not scroll; past its left edge
  // scrolls just far enough.
  const int shownFrom = Selection().first;
  // Right and the first Left cancel out; the second Left steps to the boundary before the tapped
  // one.
  platform::host::Key(VK_RIGHT);
  platform::host::Key(VK_LEFT);
  platform::host::Key(VK_LEFT);
  // If that boundary lies left of the shown part, it becomes the new offset and the caret stands
  // in the first column. Otherwise the offset stays.
  if (edge(shownFrom - 1) < scroll) scroll = edge(shownFrom - 1);
  EXPECT_TRUE(caretAt(area.left + edge(shownFrom - 1) - scroll));
  Tap(area.right - 1, y);
  // The last column shows the text x scroll + width - 1, so this tap confirms the offset tracked
  // so far.
  EXPECT_EQ(Selection().first, nearest(scroll + width - 1));

  platform::host::Key(VK_HOME);
  EXPECT_TRUE(caretAt(area.left));
  Tap(area.right - 2, y);
  // Home brought the offset back to 0, so here the column is the text x itself.
  EXPECT_EQ(Selection().first, nearest(width - 2));

  // Deleting from the end pulls the text back: no room is left after it.
  platform::host::Key(VK_END);
  // Selects everything after the first ten characters, so the deletion leaves a short text while
  // the view is still scrolled to the far end.
  SendMessage(edit, EM_SETSEL, 10, static_cast<LPARAM>(text.size()));
  platform::host::Key(VK_DELETE);
  const int rest = edge(10);
  // If the rest fits, the caret stands right after it with no scroll left; if not, it stands in
  // the last column.
  EXPECT_TRUE(caretAt(std::min(area.left + rest, area.right - 1)));

  SetWindowText(edit, text.c_str());  // new text starts unscrolled
  platform::host::RunUntilIdle();
  EXPECT_TRUE(caretAt(area.left));
}

TEST_F(EditTest, DrawsFrameTextCaretAndSelection) {
  MakeEdit(u"Wqxy");
  const RECT area = Area();
  const int top = LineTop();
  const int height = TextSize(u"x").cy;
  {
    const Screen screen;
    for (int x = box.left; x < box.right; ++x) {
      EXPECT_EQ(screen.At(x, box.top), kBlack);
      EXPECT_EQ(screen.At(x, box.bottom - 1), kBlack);
    }
    // The frame is left out, so the box holds only the glyphs, which must stay within the measured
    // width and the one centred line.
    const RECT ink =
        Bounds(screen.With(RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, kBlack));
    EXPECT_GE(ink.left, area.left);
    EXPECT_LE(ink.right, area.left + TextSize(u"Wqxy").cx);
    EXPECT_GE(ink.top, top);
    EXPECT_LE(ink.bottom, top + height);
    // The bottom row of the first column is where a caret at 0 would show black.
    EXPECT_EQ(screen.At(area.left, top + height - 1), kWhite);  // no caret without the focus
  }
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 1, 3);
  platform::host::RunUntilIdle();
  const Screen screen;
  const int from = area.left + TextSize(u"W").cx;
  const int to = area.left + TextSize(u"Wqx").cx;
  const RECT selected{from, top, to, top + height};
  // The set must match exactly: each pixel of the selected part has either the highlight colour or
  // its text colour, with no white gaps.
  EXPECT_EQ(screen.Colors(selected),
            (std::set<COLORREF>{GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)}));
  // The caret stands at the selection's moving end (3).
  for (int row = top; row < top + height; ++row) EXPECT_EQ(screen.At(to, row), kBlack);
  // The "W" before the selection must carry no highlight.
  EXPECT_THAT(screen.With(RECT{area.left, top, from, top + height}, GetSysColor(COLOR_HIGHLIGHT)),
              IsEmpty());
}

TEST_F(EditTest, SelectionShowsOnlyWithTheFocusUnlessNoHideSel) {
  // The edit is never given the focus here, so only the style decides whether the selection shows.
  for (DWORD style : {DWORD{WS_BORDER}, DWORD{WS_BORDER | ES_NOHIDESEL}}) {
    MakeEdit(u"abc", style);
    SendMessage(edit, EM_SETSEL, 0, 3);
    platform::host::RunUntilIdle();
    EXPECT_EQ(Screen().With(Area(), GetSysColor(COLOR_HIGHLIGHT)).empty(),
              (style & ES_NOHIDESEL) == 0);
    DestroyWindow(edit);
  }
}

TEST_F(EditTest, AlignmentPlacesTextThatFits) {
  struct Case {
    DWORD style;
    int left;  // of the text, from the area's left edge
  };
  const int width = kBox.right - kBox.left - 6;
  const int text = TextSize(u"ab").cx;
  // Right alignment keeps one column free for the caret. In the 94-wide area, text 20 wide starts
  // at 37 when centred and at 73 when right-aligned, which puts the caret at 93, the last column.
  const Case cases[] = {
      {ES_LEFT, 0}, {ES_CENTER, (width - text) / 2}, {ES_RIGHT, width - text - 1}};
  for (const Case& c : cases) {
    MakeEdit(u"ab", WS_BORDER | c.style);
    SetFocus(edit);
    platform::host::Key(VK_END);
    // The caret after the last character.
    const Screen screen;
    // The caret stands where the text ends, so its column proves where the text starts; the white
    // column after it shows that it is one pixel wide.
    EXPECT_EQ(screen.At(Area().left + c.left + text, LineTop()), kBlack) << c.style;
    EXPECT_EQ(screen.At(Area().left + c.left + text + 1, LineTop()), kWhite) << c.style;
    DestroyWindow(edit);
  }
}

TEST_F(EditTest, ColoursComeFromTheParentAndGreyWhenDisabled) {
  const HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
  // Answers only the edit's colour request: it sets the colours on the context from wParam and
  // returns the brush for the background. Other messages leave handled false and go on to
  // DefWindowProc.
  parentHook = [&](HWND, UINT m, WPARAM wp, LPARAM, bool* handled) -> LRESULT {
    if (m != WM_CTLCOLOREDIT) return 0;
    SetTextColor(reinterpret_cast<HDC>(wp), RGB(0, 0, 255));
    SetBkColor(reinterpret_cast<HDC>(wp), RGB(255, 255, 0));
    *handled = true;
    return reinterpret_cast<LRESULT>(yellow);
  };
  MakeEdit(u"Text");
  platform::host::RunUntilIdle();
  const RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  // Exactly two colours inside the frame: the margins take the brush as well, and no default white
  // is left.
  EXPECT_EQ(Screen().Colors(inside), (std::set<COLORREF>{RGB(255, 255, 0), RGB(0, 0, 255)}));

  log.clear();
  SendMessage(edit, EM_SETREADONLY, TRUE, 0);  // read-only asks as a label does
  platform::host::RunUntilIdle();
  EXPECT_THAT(Lines("CTLCOLOR"), ElementsAre("CTLCOLORSTATIC 21"));
  // The hook does not answer the label request, so the default colours come back.
  EXPECT_EQ(Screen().Colors(inside), (std::set<COLORREF>{kWhite, kBlack}));
  // Made writable again first, so that the grey text and the label request below come from
  // disabling alone.
  SendMessage(edit, EM_SETREADONLY, FALSE, 0);
  EnableWindow(edit, FALSE);
  log.clear();
  platform::host::RunUntilIdle();
  EXPECT_THAT(Lines("CTLCOLOR"), ElementsAre("CTLCOLORSTATIC 21"));
  EXPECT_EQ(Screen().Colors(inside), (std::set<COLORREF>{kWhite, GetSysColor(COLOR_GRAYTEXT)}));
  // The hook refers to the local brush, so it is removed before the brush is deleted and the test
  // returns.
  parentHook = nullptr;
  DeleteObject(yellow);
}

TEST_F(EditTest, FrameAndCaretDoubleOnAVgaScreen) {
  // Replaces the screen and parent that SetUp made. The edit has to be created after this, as a
  // child of the new parent.
  Boot({.screenWidth = 480, .screenHeight = 640});
  const RECT r{20, 20, 220, 70};
  MakeEdit(u"", WS_BORDER, r);
  SetFocus(edit);
  platform::host::RunUntilIdle();
  const Screen screen;
  // The second column still belongs to the frame and the third does not, so the frame is two
  // pixels thick.
  EXPECT_EQ(screen.At(r.left + 1, r.top + 20), kBlack);
  EXPECT_EQ(screen.At(r.left + 2, r.top + 20), kWhite);
  // The caret: two columns from the area's left edge (frame 2 and margin 4),
  // one line of the 24-pixel font high.
  const RECT caret =
      Bounds(screen.With(RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, kBlack));
  // With the left side at 20 the caret fills columns 26 and 27; the right bound of 28 is
  // exclusive.
  EXPECT_EQ(caret.left, r.left + 6);
  EXPECT_EQ(caret.right, r.left + 8);
  EXPECT_EQ(caret.bottom - caret.top, TextSize(u"x").cy);
  EXPECT_GT(caret.bottom - caret.top, 24);
}

TEST_F(EditTest, AParentMayDestroyTheEditWhileItReportsAChange) {
  MakeEdit(u"abc");
  parentHook = [&](HWND, UINT m, WPARAM wp, LPARAM, bool*) -> LRESULT {
    // Destroys the edit while it is still inside its own notification, so the control must not
    // touch its state once the call returns.
    if (m == WM_COMMAND && HIWORD(wp) == EN_UPDATE) DestroyWindow(edit);
    return 0;
  };
  SetFocus(edit);
  platform::host::Text(u"x");
  EXPECT_FALSE(IsWindow(edit));
  // The parent logs before it calls the hook, so update is recorded. The change that normally
  // follows must not come from a destroyed window.
  EXPECT_THAT(Codes(), ElementsAre("setfocus", "update"));
  parentHook = nullptr;
}

}  // namespace
}  // namespace controls_test
