// The drop-down list combo box: its messages, the list opening, choosing and
// closing by stylus and keys, where the list opens, and its drawing.
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/controls/recording_fixture.h"

namespace controls_test {
namespace {

using ::testing::ElementsAre;

constexpr int kId = 300;
constexpr int kButton = 13;  // SM_CXVSCROLL on a 240-pixel screen
// The tests count on this order: "Slide" at 2 and "Stripes" at 5 share a first letter for the
// typing test, and six entries are more than the usual room can show at once.
const char16_t* const kKinds[] = {u"-None-", u"Blend", u"Slide", u"Cube", u"Turn", u"Stripes"};

class ComboBoxTest : public RecordingTest {
 protected:
  // The selection field: a text line, 2 pixels above and below, a 1-pixel frame.
  static int FieldHeight() { return SystemLineHeight() + 6; }
  // An entry of the open list.
  static int EntryHeight() { return SystemLineHeight() + 2; }

  // The height of r is not the height of the window. It covers the field plus the room for the
  // open list, and the control keeps just the field for itself.
  HWND MakeCombo(RECT r, DWORD style = CBS_DROPDOWNLIST | WS_VSCROLL) {
    return MakeControl(WC_COMBOBOX, style, r, kId);
  }
  // Nothing is selected afterwards; a test that needs a selection sets it itself.
  static void AddKinds(HWND combo) {
    for (const char16_t* kind : kKinds) SendMessage(combo, CB_ADDSTRING, 0, Text(kind));
    platform::host::RunUntilIdle();
  }
  // The list is a top-level window, not a child of the combo box, so it is looked up by class
  // alone. This finds the right one as long as a single combo box exists at a time, and it also
  // finds the list while hidden.
  static HWND DropList() { return FindWindow(u"ComboLBox", nullptr); }
  static int Selection(HWND combo) {
    return static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0));
  }
  static bool Dropped(HWND combo) { return SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }
  static RECT ScreenRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
  }
  // Drops ids and senders and keeps the order, because the order of the notifications is what most
  // tests compare.
  std::vector<int> Codes() const {
    std::vector<int> out;
    for (const Command& c : commands) out.push_back(c.code);
    return out;
  }
};

TEST_F(ComboBoxTest, MessagesAnswerAsTheDeviceDoes) {
  const HWND combo = MakeCombo(RECT{10, 20, 130, 120});
  ASSERT_NE(combo, nullptr);
  struct Step {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT expected;
  };
  // The same -1 has three uses in the table: append when inserting, search from the start when
  // finding, and clear the selection when selecting.
  const WPARAM none = static_cast<WPARAM>(-1);
  // The steps run in order on one control, each building on the last. After the inserts the list
  // is Turn, -None-, Blend, Slide, Cube, Stripes with Slide selected at 3. Deleting entry 0 moves
  // the selection to 2, and deleting entry 2 then removes the selected one, leaving none. Clearing
  // the selection with -1 answers CB_ERR although it works.
  const Step steps[] = {
      {CB_GETCOUNT, 0, 0, 0},
      {CB_GETCURSEL, 0, 0, CB_ERR},
      {CB_ADDSTRING, 0, Text(u"-None-"), 0},
      {CB_ADDSTRING, 0, Text(u"Blend"), 1},
      {CB_ADDSTRING, 0, Text(u"Slide"), 2},
      {CB_ADDSTRING, 0, Text(u"Cube"), 3},
      {CB_SETCURSEL, 2, 0, 2},
      {CB_GETCURSEL, 0, 0, 2},
      {CB_INSERTSTRING, 0, Text(u"Turn"), 0},
      {CB_GETCURSEL, 0, 0, 3},  // the selection follows its entry
      {CB_INSERTSTRING, none, Text(u"Stripes"), 5},
      {CB_INSERTSTRING, 9, Text(u"x"), CB_ERR},
      {CB_GETCURSEL, 0, 0, 3},
      {CB_GETCOUNT, 0, 0, 6},
      {CB_GETLBTEXTLEN, 3, 0, 5},
      {CB_GETLBTEXTLEN, 9, 0, CB_ERR},
      {CB_FINDSTRINGEXACT, none, Text(u"cube"), 4},
      {CB_FINDSTRINGEXACT, none, Text(u"Cub"), CB_ERR},
      {CB_FINDSTRING, none, Text(u"s"), 3},
      {CB_SETITEMDATA, 4, 9, TRUE},
      {CB_GETITEMDATA, 4, 0, 9},
      {CB_GETITEMDATA, 6, 0, CB_ERR},
      {CB_DELETESTRING, 0, 0, 5},
      {CB_GETCURSEL, 0, 0, 2},
      {CB_DELETESTRING, 2, 0, 4},
      {CB_GETCURSEL, 0, 0, CB_ERR},
      {CB_DELETESTRING, 4, 0, CB_ERR},
      {CB_SETCURSEL, 7, 0, CB_ERR},
      {CB_SETCURSEL, 1, 0, 1},
      {CB_SETCURSEL, none, 0, CB_ERR},
      {CB_GETCURSEL, 0, 0, CB_ERR},
      {CB_SETCURSEL, 1, 0, 1},
      {CB_SETCURSEL, 8, 0, CB_ERR},  // out of range clears the selection
      {CB_GETCURSEL, 0, 0, CB_ERR},
      {CB_GETDROPPEDSTATE, 0, 0, FALSE},
      {CB_GETDROPPEDWIDTH, 0, 0, 120},
      {CB_SETDROPPEDWIDTH, 160, 0, 160},
      {CB_GETDROPPEDWIDTH, 0, 0, 160},
      {CB_SETDROPPEDWIDTH, 50, 0, 120},  // never narrower than the combo box
      {CB_RESETCONTENT, 0, 0, CB_OKAY},
      {CB_GETCOUNT, 0, 0, 0},
      {CB_GETCURSEL, 0, 0, CB_ERR},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << std::hex << "message 0x" << s.message << std::dec
                                    << " wParam " << static_cast<INT_PTR>(s.wParam));
    EXPECT_EQ(SendMessage(combo, s.message, s.wParam, s.lParam), s.expected);
  }
  // Changes made by message are silent; notifications are kept for what the user does.
  EXPECT_TRUE(commands.empty());
}

TEST_F(ComboBoxTest, WindowTextIsTheSelectedEntry) {
  const HWND combo = MakeCombo(RECT{10, 20, 130, 120});
  AddKinds(combo);
  EXPECT_EQ(GetWindowTextLength(combo), 0);
  SendMessage(combo, CB_SETCURSEL, 3, 0);
  WCHAR text[16] = {};
  // The returned length leaves out the terminating null.
  EXPECT_EQ(GetWindowText(combo, text, 16), 4);
  EXPECT_EQ(std::u16string(text), u"Cube");
  EXPECT_EQ(TextOf(combo, 1, CB_GETLBTEXTLEN, CB_GETLBTEXT), u"Blend");
  // Setting the text of a drop-down list means choosing the entry with that text, regardless of
  // case. A text that matches no entry is refused and leaves the selection as it was.
  EXPECT_EQ(SendMessage(combo, WM_SETTEXT, 0, Text(u"turn")), TRUE);
  EXPECT_EQ(Selection(combo), 4);
  EXPECT_EQ(SendMessage(combo, WM_SETTEXT, 0, Text(u"Spin")), CB_ERR);
  EXPECT_EQ(Selection(combo), 4);
  EXPECT_TRUE(commands.empty());
}

TEST_F(ComboBoxTest, WindowIsAsHighAsItsFieldAndTheRestIsRoomForTheList) {
  const HWND combo = MakeCombo(RECT{10, 20, 130, 120});
  RECT r;
  GetClientRect(combo, &r);
  EXPECT_EQ(r, (RECT{0, 0, 120, FieldHeight()}));
  // Index -1 asks for the field instead of an entry. The answer excludes the frame, one pixel
  // above and one below, hence the minus 2.
  EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), FieldHeight() - 2);
  EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0), EntryHeight());
  EXPECT_EQ(SendMessage(combo, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
  // No font has been set, and the control reports that as 0 instead of naming the system font it
  // draws with.
  EXPECT_EQ(SendMessage(combo, WM_GETFONT, 0, 0), 0);

  // A later size asks for room again; a new field height keeps that room.
  MoveWindow(combo, 10, 20, 100, FieldHeight() + 2 + 2 * EntryHeight(), TRUE);
  GetClientRect(combo, &r);
  EXPECT_EQ(r, (RECT{0, 0, 100, FieldHeight()}));
  AddKinds(combo);
  SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
  // The new size left room for two entries and the frame, so two of the six are shown.
  EXPECT_EQ(ScreenRect(DropList()).bottom - ScreenRect(DropList()).top, 2 * EntryHeight() + 2);
  SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_EQ(SendMessage(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 30), CB_OKAY);
  GetClientRect(combo, &r);
  // The 30 is the height without the frame, so the window becomes 32 high. The list below must
  // still get its two entries: the room is remembered apart from the field and not recomputed from
  // the window.
  EXPECT_EQ(r.bottom, 32);
  SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_EQ(ScreenRect(DropList()).bottom - ScreenRect(DropList()).top, 2 * EntryHeight() + 2);
}

TEST_F(ComboBoxTest, TapOpensTheListAndATapOnAnEntryChoosesIt) {
  const HWND combo = MakeCombo(RECT{10, 20, 130, 120});
  AddKinds(combo);
  SendMessage(combo, CB_SETCURSEL, 1, 0);
  const int f = FieldHeight(), h = EntryHeight();
  Tap(30, 20 + f / 2);
  ASSERT_TRUE(Dropped(combo));
  EXPECT_EQ(GetFocus(), combo);
  // The focus comes first, so the parent hears CBN_SETFOCUS before CBN_DROPDOWN.
  EXPECT_THAT(Codes(), ElementsAre(CBN_SETFOCUS, CBN_DROPDOWN));
  const HWND list = DropList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(IsWindowVisible(list));
  // The list holds the capture while open. That is how it learns of a tap outside itself and can
  // close.
  EXPECT_EQ(GetCapture(), list);
  // Below the combo box, as wide, as many entries as the room holds.
  const int rows = std::min(6, (100 - f - 2) / h);
  // The taps below aim at the third row, and the worked positions assume at least four.
  ASSERT_GE(rows, 4);
  EXPECT_EQ(ScreenRect(list), (RECT{10, 20 + f, 130, 20 + f + rows * h + 2}));
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 1);  // the selection at the top

  ClearRecords();
  // Skips the list's one-pixel frame and two rows, then aims at the middle of the third. The list
  // starts at entry 1, so this is entry 3.
  Tap(30, 20 + f + 1 + 2 * h + h / 2);
  EXPECT_FALSE(Dropped(combo));
  // The list is hidden, not destroyed: the same handle is used again after the next opening.
  EXPECT_FALSE(IsWindowVisible(list));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Selection(combo), 3);
  // CBN_SELCHANGE comes last, once the list is closed, so a parent handling it finds the control
  // already at rest.
  EXPECT_THAT(Codes(), ElementsAre(CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE));
  for (const Command& c : commands) {
    EXPECT_EQ(c.id, kId);
    // The sender is the combo box even though the tap landed on the list, so the parent never has
    // to know the inner window.
    EXPECT_EQ(c.from, combo);
  }

  // Choosing the entry already selected changes nothing. With 6 entries and
  // room for 4 the list shows entries 2 to 5.
  Tap(30, 20 + f / 2);
  // Entry 3 cannot be at the top, because the list never scrolls past its last entry: with 4 rows
  // the top stops at 6 - 4 = 2.
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 6 - rows);
  ClearRecords();
  // Turns an entry into a row by subtracting the top index: with 4 rows, entry 3 is in row 3 - 2 =
  // 1.
  Tap(30, 20 + f + 1 + (3 - (6 - rows)) * h + h / 2);
  EXPECT_THAT(Codes(), ElementsAre(CBN_SELENDOK, CBN_CLOSEUP));

  // Pressing on the combo box, dragging into the list and lifting there chooses too.
  ClearRecords();
  platform::host::StylusDown(30, 20 + f / 2);
  platform::host::StylusMove(30, 20 + f + 1 + h / 2);
  // While the stylus is held down the list's highlight follows it. The first row shows the top
  // entry, so its index equals the top index.
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 6 - rows);
  platform::host::StylusMove(30, 20 + f + 1 + 2 * h + h / 2);
  platform::host::StylusUp(30, 20 + f + 1 + 2 * h + h / 2);
  EXPECT_FALSE(Dropped(combo));
  // The release chooses the entry under the stylus, two rows below the top: entry 4 when four rows
  // fit.
  EXPECT_EQ(Selection(combo), 6 - rows + 2);
  EXPECT_THAT(Codes(), ElementsAre(CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE));
}

TEST_F(ComboBoxTest, TapOutsideClosesTheListWithoutChoosingAndGoesNoFurther) {
  const HWND combo = MakeCombo(RECT{10, 20, 130, 120});
  AddKinds(combo);
  SendMessage(combo, CB_SETCURSEL, 2, 0);
  // The list box lies under the first tap of the table. It would select its entry if the closing
  // tap were passed on.
  const HWND other = MakeControl(WC_LISTBOX, WS_BORDER | LBS_NOTIFY, RECT{10, 200, 230, 300}, 301);
  SendMessage(other, LB_ADDSTRING, 0, Text(u"Elsewhere"));
  const int f = FieldHeight(), h = EntryHeight();
  struct Case {
    const char* what;
    POINT tap{};
  };
  const Case cases[] = {
      {"another control", {40, 205}},
      {"the combo box itself", {30, 20 + f / 2}},
      {"beside the list", {200, 20 + f + 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tap(30, 20 + f / 2);
    ASSERT_TRUE(Dropped(combo));
    // The stylus points at another entry before it leaves.
    platform::host::StylusDown(30, 20 + f + 1 + 3 * h + h / 2);
    platform::host::StylusMove(200, 300);
    platform::host::StylusUp(200, 300);
    EXPECT_TRUE(Dropped(combo));
    ClearRecords();
    Tap(c.tap.x, c.tap.y);
    EXPECT_FALSE(Dropped(combo));
    // The selection stays at 2 although the highlight had moved, so cancelling must not copy the
    // list's highlight back.
    EXPECT_EQ(Selection(combo), 2);
    EXPECT_THAT(Codes(), ElementsAre(CBN_SELENDCANCEL, CBN_CLOSEUP));
    // The closing tap is used up. The other list box selects nothing and does not take the focus.
    EXPECT_EQ(SendMessage(other, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(GetFocus(), combo);
  }
}

TEST_F(ComboBoxTest, KeysChangeTheSelectionAndCloseAnOpenList) {
  const HWND combo = MakeCombo(RECT{10, 20, 130, 120});
  AddKinds(combo);
  SetFocus(combo);
  ClearRecords();
  // Closed: the arrows select at once, each change told.
  struct Case {
    UINT key;
    int selection;
  };
  // From no selection the first Down goes to entry 0. At either end the arrows stop without
  // wrapping round, and VK_RIGHT leaves entry 0 selected.
  const Case cases[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_UP, 0},   {VK_UP, 0},
                        {VK_END, 5},  {VK_DOWN, 5}, {VK_HOME, 0}, {VK_RIGHT, 0}};
  int changes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key);
    const int before = Selection(combo);
    platform::host::Key(c.key);
    EXPECT_EQ(Selection(combo), c.selection);
    // Keys that change nothing must not notify, so only real changes count. Of the eight keys here
    // five change the selection: to 0, 1, 0, 5 and 0.
    if (c.selection != before) ++changes;
  }
  EXPECT_EQ(Codes(), std::vector<int>(static_cast<std::size_t>(changes), CBN_SELCHANGE));
  EXPECT_FALSE(Dropped(combo));
  // A typed letter looks for the next match after the current entry, so repeating it steps through
  // the entries that share it.
  platform::host::Text(u"s");
  EXPECT_EQ(Selection(combo), 2);  // "Slide"
  platform::host::Text(u"s");
  EXPECT_EQ(Selection(combo), 5);  // "Stripes", the next one

  // Open: the arrows move within the list; Enter chooses, Escape does not.
  SendMessage(combo, CB_SETCURSEL, 1, 0);
  SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
  const HWND list = DropList();
  // A dialog asks with the key message itself whether the control wants it. While the list is open
  // Enter must go to the combo box, otherwise it would press the dialog's default button; once
  // closed, the control lets Enter go again.
  MSG enter{};
  enter.hwnd = combo;
  enter.message = WM_KEYDOWN;
  enter.wParam = VK_RETURN;
  EXPECT_EQ(SendMessage(combo, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
                DLGC_WANTMESSAGE,
            DLGC_WANTMESSAGE);
  ClearRecords();
  platform::host::Key(VK_DOWN);
  platform::host::Key(VK_DOWN);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);
  // The highlight in the open list and the selection of the combo box are separate until the user
  // decides. The list has moved from 1 to 3 and the parent has heard nothing.
  EXPECT_EQ(Selection(combo), 1);
  EXPECT_TRUE(commands.empty());
  platform::host::Key(VK_RETURN);
  EXPECT_FALSE(Dropped(combo));
  EXPECT_EQ(Selection(combo), 3);
  EXPECT_THAT(Codes(), ElementsAre(CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE));
  EXPECT_EQ(SendMessage(combo, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
                DLGC_WANTMESSAGE,
            0);

  SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
  ClearRecords();
  platform::host::Key(VK_UP);
  platform::host::Key(VK_ESCAPE);
  EXPECT_FALSE(Dropped(combo));
  // Up had moved the highlight to 2; Escape throws that away.
  EXPECT_EQ(Selection(combo), 3);
  EXPECT_THAT(Codes(), ElementsAre(CBN_SELENDCANCEL, CBN_CLOSEUP));

  // Losing the focus closes the list too.
  SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
  ClearRecords();
  SetFocus(parent);
  EXPECT_FALSE(Dropped(combo));
  // The list closes before the parent hears of the lost focus, so CBN_KILLFOCUS is the last of the
  // three.
  EXPECT_THAT(Codes(), ElementsAre(CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS));
}

TEST_F(ComboBoxTest, ListOpensWhereTheScreenHasRoom) {
  const int f = FieldHeight(), h = EntryHeight();
  // A width of 0 leaves the dropped width unset, so the list is as wide as the combo box.
  struct Case {
    const char* what;
    RECT combo{};  // as created: the height includes the room for the list
    int width;     // dropped width
    int entries;
    RECT list{};  // where it opens, screen coordinates
  };
  // Each rectangle is written out from the field and entry heights, so the table holds for any
  // font size that fits the screen. In the width case 150 + 160 passes the right edge at 240, so
  // the list moves left to 80. In the last case a field of 22 and entries of 18 leave 196 pixels
  // below, cut to 10 entries.
  const int room = 2 + 6 * h;  // six entries and the frame
  const Case cases[] = {
      {"below", {10, 20, 130, 20 + f + room}, 0, 6, {10, 20 + f, 130, 20 + f + room}},
      {"fewer entries than room",
       {10, 20, 130, 20 + f + room},
       0,
       3,
       {10, 20 + f, 130, 20 + f + 2 + 3 * h}},
      {"empty: one entry high",
       {10, 20, 130, 20 + f + room},
       0,
       0,
       {10, 20 + f, 130, 20 + f + 2 + h}},
      {"above when below is short",
       {10, 300 - f, 130, 300 + room},
       0,
       6,
       {10, 300 - f - room, 130, 300 - f}},
      {"dropped width, kept on the screen",
       {150, 20, 230, 20 + f + room},
       160,
       6,
       {80, 20 + f, 240, 20 + f + room}},
      {"neither side: the larger one, cut to whole entries",
       {10, 100, 130, 100 + f + 40 * h},
       0,
       40,
       {10, 100 + f, 130, 100 + f + 2 + (320 - 100 - f - 2) / h * h}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting the screen afresh for each case removes the previous combo box, so the lookup by
    // class finds this case's list.
    BootScreen(240, 320);
    const HWND combo = MakeCombo(c.combo);
    for (int i = 0; i < c.entries; ++i) SendMessage(combo, CB_ADDSTRING, 0, Text(u"Entry"));
    if (c.width != 0) SendMessage(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(c.width), 0);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    platform::host::RunUntilIdle();
    EXPECT_EQ(ScreenRect(DropList()), c.list);
  }
}

TEST_F(ComboBoxTest, LongListScrollsToTheSelection) {
  const int f = FieldHeight(), h = EntryHeight();
  const HWND combo = MakeCombo(RECT{10, 20, 130, 20 + f + 2 + 5 * h});
  for (int i = 0; i < 20; ++i) SendMessage(combo, CB_ADDSTRING, 0, Text(u"Entry"));
  SendMessage(combo, CB_SETCURSEL, 12, 0);
  Tap(30, 20 + f / 2);
  const HWND list = DropList();
  // Entry 12 can stand at the top because all five rows from 12 to 16 exist.
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 12);
  // The list has its scroll bar: entries end before it.
  RECT r;
  SendMessage(list, LB_GETITEMRECT, 12, reinterpret_cast<LPARAM>(&r));
  // The rectangle is in the list's own coordinates and starts inside its frame. It ends at 107,
  // where the 13-pixel scroll bar begins.
  EXPECT_EQ(r, (RECT{1, 1, 120 - kButton, 1 + h}));
  // Its arrows scroll without closing it.
  Tap(128 - 6, 20 + f + 5);
  EXPECT_TRUE(Dropped(combo));
  // One tap on the upper arrow scrolls by one entry. The tap on the first row below therefore
  // chooses 11, not 12.
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 11);
  Tap(30, 20 + f + 1 + h / 2);
  EXPECT_EQ(Selection(combo), 11);
  // Near the end the list shows its last entries.
  SendMessage(combo, CB_SETCURSEL, 18, 0);
  SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
  // Entry 18 would leave empty rows under it, so the top stops at 20 - 5 = 15.
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 15);
}

TEST_F(ComboBoxTest, OpenListWorksInsideAModalLoop) {
  // A window of its own over the disabled parent, as a modal dialog is.
  EnableWindow(parent, FALSE);
  // The dialog uses the same window class as the fixture's parent, so its commands land in the
  // same record. It starts at y = 100, which puts the combo box at 110 on the screen.
  const HWND dialog = CreateWindowEx(0, u"ControlTestParent", u"dialog", WS_POPUP | WS_VISIBLE, 0,
                                     100, 240, 200, parent, nullptr, nullptr, nullptr);
  const HWND combo =
      CreateWindowEx(0, WC_COMBOBOX, nullptr, WS_CHILD | WS_VISIBLE, 10, 10, 120, 100, dialog,
                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(kId)), nullptr, nullptr);
  AddKinds(combo);
  const int f = FieldHeight(), h = EntryHeight();
  // The loop below blocks this function, so the user's actions are prepared here and played from
  // the idle handler, one each time the queue runs empty. The check in the middle thus runs after
  // the first tap has been fully handled.
  std::vector<std::function<void()>> script = {
      [&] { Tap(30, 110 + f / 2); },
      [&] { EXPECT_TRUE(Dropped(combo)); },
      [&] { Tap(30, 110 + f + 1 + 2 * h + h / 2); },
  };
  std::size_t next = 0;
  // Returning true says that something was done and there may be new messages; false says the
  // script is at its end.
  platform::host::SetIdleHandler([&] {
    if (next == script.size()) return false;
    script[next++]();
    return true;
  });
  bool closed = false;
  // Setting the flag is not enough, since GetMessage would go on waiting on an empty queue. The
  // posted WM_NULL wakes it so that the loop can test the flag.
  onCommand = [&](const Command& c) {
    if (c.code != CBN_CLOSEUP) return;
    closed = true;
    PostMessage(dialog, WM_NULL, 0, 0);
  };
  MSG msg{};
  while (!closed && GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // The handler refers to locals of this test, so it is removed before they go away.
  platform::host::SetIdleHandler(nullptr);
  EXPECT_EQ(next, script.size());
  EXPECT_EQ(Selection(combo), 2);
  EXPECT_THAT(Codes(),
              ElementsAre(CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE));
}

// Pixels against the rules: frame, text area, text placement, the button.
TEST_F(ComboBoxTest, DrawsFieldTextAndButton) {
  const HWND combo = MakeCombo(RECT{10, 20, 130, 120});
  AddKinds(combo);
  SendMessage(combo, CB_SETCURSEL, 1, 0);
  platform::host::RunUntilIdle();
  const int f = FieldHeight(), left = 10, top = 20, width = 120;
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  for (int x = left; x < left + width; ++x) {
    EXPECT_EQ(ScreenAt(x, top), frame);
    EXPECT_EQ(ScreenAt(x, top + f - 1), frame);
  }
  for (int y = top; y < top + f; ++y) {
    EXPECT_EQ(ScreenAt(left, y), frame);
    EXPECT_EQ(ScreenAt(left + width - 1, y), frame);
    // The button takes the right 13 of the 120 columns, so its left frame line stands at x = 117
    // and the text area covers columns 11 to 116.
    EXPECT_EQ(ScreenAt(left + width - kButton, y), frame);  // the button's own frame
  }
  // The text area against the rule: fill, then the text 2 pixels in, centred.
  auto expectTextArea = [&](COLORREF fill, COLORREF ink) {
    const int areaWidth = width - kButton - 1, areaHeight = f - 2;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = areaWidth;
    // A negative height makes row 0 the top row, matching the screen.
    info.bmiHeader.biHeight = -areaHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    const HBRUSH brush = CreateSolidBrush(fill);
    RECT all{0, 0, areaWidth, areaHeight};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ink);
    RECT r{2, 0, areaWidth - 2, areaHeight};
    DrawText(dc, u"Blend", -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    int differences = 0, inked = 0;
    for (int y = 0; y < areaHeight; ++y) {
      for (int x = 0; x < areaWidth; ++x) {
        const COLORREF want = GetPixel(dc, x, y);
        if (want == ink) ++inked;
        if (want != ScreenAt(left + 1 + x, top + 1 + y)) ++differences;
      }
    }
    // Guards the comparison itself: if the text were missing from the expected picture too, two
    // empty areas would agree.
    EXPECT_GT(inked, 10);
    EXPECT_EQ(differences, 0);
    // The old objects go back first, because a bitmap must not be deleted while it is selected
    // into a device context.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
  };
  {
    SCOPED_TRACE("without the focus");
    expectTextArea(window, text);
  }
  SetFocus(combo);
  platform::host::RunUntilIdle();
  {
    SCOPED_TRACE("with the focus");
    expectTextArea(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT));
  }

  // The button's arrow inside its frame (11 x f-2): depth 3, pointing down,
  // its base (5 pixels) on row (f-2)/2 - 1 of the inside, centred on column 5.
  const int cx = left + width - kButton + 1 + 5, base = top + 1 + (f - 2) / 2 - 1;
  // Probes the outline of the triangle: both ends of its base, the tip two rows below, and the
  // pixels just outside them, which must show the face. A larger, shifted or inverted arrow fails
  // at least one of these.
  auto expectArrow = [&](COLORREF face, COLORREF ink) {
    EXPECT_EQ(ScreenAt(cx - 2, base), ink);
    EXPECT_EQ(ScreenAt(cx + 2, base), ink);
    EXPECT_EQ(ScreenAt(cx - 3, base), face);
    EXPECT_EQ(ScreenAt(cx, base + 2), ink);
    EXPECT_EQ(ScreenAt(cx - 1, base + 2), face);
    EXPECT_EQ(ScreenAt(cx, base + 3), face);
    EXPECT_EQ(ScreenAt(cx, base - 1), face);
  };
  {
    SCOPED_TRACE("closed");
    expectArrow(window, text);
  }
  // Open: the button shows pressed, the field loses its highlight, and the
  // list (a framed list box) shows the selection.
  SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
  platform::host::RunUntilIdle();
  {
    SCOPED_TRACE("open");
    // Pressed means that face and ink are swapped, so the same probes are used with the two
    // colours exchanged.
    expectArrow(text, window);
    expectTextArea(window, text);
  }
  const int h = EntryHeight();
  // The list's top frame line follows the field directly, with no gap and no overlap.
  EXPECT_EQ(ScreenAt(left, top + f), frame);
  EXPECT_EQ(ScreenAt(left + 1, top + f), frame);
  // x = 90 is meant to lie right of the entry's text, so the probe reads the bar's background. The
  // selected entry is in the first row, and the row below it has the plain window colour.
  EXPECT_EQ(ScreenAt(left + 80, top + f + 1 + h / 2), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(ScreenAt(left + 80, top + f + 1 + h + h / 2), window);

  EnableWindow(combo, FALSE);
  platform::host::RunUntilIdle();
  // Disabling the combo box also closes its open list, which otherwise would go on taking taps for
  // a control that no longer accepts them.
  EXPECT_FALSE(Dropped(combo));
  {
    SCOPED_TRACE("disabled");
    expectArrow(window, GetSysColor(COLOR_GRAYTEXT));
    expectTextArea(window, GetSysColor(COLOR_GRAYTEXT));
  }
}

TEST_F(ComboBoxTest, ScalesWithTheScreen) {
  BootScreen(480, 640);
  const HWND combo = MakeCombo(RECT{20, 40, 260, 240});
  RECT r;
  GetClientRect(combo, &r);
  // The 4 pixels of space and 2 of frame around the text line double to 12, while the line height
  // comes from the larger font.
  EXPECT_EQ(r.bottom, SystemLineHeight() + 12);
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  EXPECT_EQ(ScreenAt(20 + 1, 40 + 5), frame);
  EXPECT_EQ(ScreenAt(20 + 2, 40 + 5), GetSysColor(COLOR_WINDOW));
  // The button is 26 pixels wide here, so its frame covers x = 234 and 235 and the face starts at
  // 236. Row 45 is near the top of the field, clear of the arrow.
  EXPECT_EQ(ScreenAt(20 + 240 - 26, 40 + 5), frame);
  EXPECT_EQ(ScreenAt(20 + 240 - 26 + 1, 40 + 5), frame);
  EXPECT_EQ(ScreenAt(20 + 240 - 26 + 2, 40 + 5), GetSysColor(COLOR_WINDOW));
}

}  // namespace
}  // namespace controls_test
