// The list box: its messages, notifications, owner drawing, scrolling and
// drawing.
#include <string>
#include <vector>

#include "tests/platform/controls/recording_fixture.h"

namespace controls_test {
namespace {

using ::testing::ElementsAre;

constexpr int kId = 100;
constexpr int kBar = 13;  // SM_CXVSCROLL on a 240-pixel screen

class ListBoxTest : public RecordingTest {
 protected:
  // The default entry height: one line of the system font and 2 pixels.
  static int EntryHeight() { return SystemLineHeight() + 2; }

  HWND MakeList(DWORD style, int rows, int extra = 0, int width = 120) {
    return MakeControl(WC_LISTBOX, style,
                       RECT{10, 20, 10 + width, 20 + rows * EntryHeight() + 2 + extra}, kId);
  }
  static void Fill(HWND list, int count) {
    for (int i = 0; i < count; ++i) {
      const std::u16string text = u"Entry " + std::u16string(1, static_cast<char16_t>(u'A' + i));
      SendMessage(list, LB_ADDSTRING, 0, Text(text.c_str()));
    }
    platform::host::RunUntilIdle();
  }
  static int Selection(HWND list) {
    return static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
  }
  static int Top(HWND list) { return static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0)); }
};

TEST_F(ListBoxTest, MessagesAnswerAsTheDeviceDoes) {
  const HWND list = MakeList(LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | WS_BORDER, 4);
  ASSERT_NE(list, nullptr);
  struct Step {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT expected;
  };
  const WPARAM none = static_cast<WPARAM>(-1);
  const Step steps[] = {
      {LB_GETCOUNT, 0, 0, 0},
      {LB_GETCURSEL, 0, 0, LB_ERR},
      {LB_ADDSTRING, 0, Text(u"Delta"), 0},
      {LB_ADDSTRING, 0, Text(u"alpha"), 0},
      {LB_ADDSTRING, 0, Text(u"Charlie"), 1},
      {LB_ADDSTRING, 0, Text(u"bravo"), 1},    // case-insensitive order
      {LB_INSERTSTRING, 1, Text(u"echo"), 1},  // inserting keeps the place asked for
      {LB_INSERTSTRING, none, Text(u"foxtrot"), 5},
      {LB_INSERTSTRING, 7, Text(u"x"), LB_ERR},
      {LB_GETCOUNT, 0, 0, 6},
      {LB_GETTEXTLEN, 3, 0, 7},
      {LB_GETTEXTLEN, 6, 0, LB_ERR},
      {LB_FINDSTRING, none, Text(u"ch"), 3},
      {LB_FINDSTRING, 3, Text(u"ch"), 3},  // the search wraps round to the start entry
      {LB_FINDSTRING, 3, Text(u""), 4},
      {LB_FINDSTRING, none, Text(u"zz"), LB_ERR},
      {LB_FINDSTRINGEXACT, none, Text(u"CHARLIE"), 3},
      {LB_FINDSTRINGEXACT, none, Text(u"Char"), LB_ERR},
      {LB_SETCURSEL, 2, 0, 2},
      {LB_GETCURSEL, 0, 0, 2},
      {LB_SETCURSEL, 9, 0, LB_ERR},
      {LB_GETCURSEL, 0, 0, 2},
      {LB_DELETESTRING, 0, 0, 5},
      {LB_GETCURSEL, 0, 0, 1},  // the selection follows its entry
      {LB_DELETESTRING, 1, 0, 4},
      {LB_GETCURSEL, 0, 0, LB_ERR},
      {LB_DELETESTRING, 4, 0, LB_ERR},
      {LB_SETITEMDATA, 0, 77, TRUE},
      {LB_GETITEMDATA, 0, 0, 77},
      {LB_GETITEMDATA, 1, 0, 0},
      {LB_GETITEMDATA, 4, 0, LB_ERR},
      {LB_SETITEMDATA, 4, 1, LB_ERR},
      {LB_SETCURSEL, 3, 0, 3},
      {LB_SETCURSEL, none, 0, LB_ERR},  // clears, and answers LB_ERR as the device does
      {LB_GETCURSEL, 0, 0, LB_ERR},
      {LB_GETTEXT, 9, Text(u""), LB_ERR},
      {LB_SETITEMHEIGHT, 0, 300, LB_ERR},
      {LB_SETITEMHEIGHT, 0, 20, LB_OKAY},
      {LB_GETITEMHEIGHT, 0, 0, 20},
      {LB_RESETCONTENT, 0, 0, TRUE},
      {LB_GETCOUNT, 0, 0, 0},
      {LB_GETTOPINDEX, 0, 0, 0},
      {LB_FINDSTRING, none, Text(u"a"), LB_ERR},
  };
  std::vector<std::u16string> afterInserts;
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << std::hex << "message 0x" << s.message << std::dec
                                    << " wParam " << static_cast<INT_PTR>(s.wParam));
    EXPECT_EQ(SendMessage(list, s.message, s.wParam, s.lParam), s.expected);
    if (s.message == LB_GETCOUNT && s.expected == 6) {
      for (int i = 0; i < 6; ++i) afterInserts.push_back(TextOf(list, i));
    }
  }
  EXPECT_THAT(afterInserts,
              ElementsAre(u"alpha", u"echo", u"bravo", u"Charlie", u"Delta", u"foxtrot"));
  // Nothing of that was the user's doing: no selection notifications.
  EXPECT_TRUE(commands.empty());
}

TEST_F(ListBoxTest, TextsAndDataAreCopiedOut) {
  const HWND list = MakeList(WS_BORDER, 4);
  SendMessage(list, LB_ADDSTRING, 0, Text(u"first"));
  SendMessage(list, LB_ADDSTRING, 0, Text(u"second"));
  WCHAR buffer[16] = {u'#', u'#', u'#', u'#', u'#', u'#', u'#', u'#'};
  EXPECT_EQ(SendMessage(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 6);
  EXPECT_EQ(std::u16string(buffer), u"second");
  EXPECT_EQ(TextOf(list, 0), u"first");
  EXPECT_EQ(SendMessage(list, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);

  // Without strings an entry is its data, which LB_GETTEXT copies out.
  const HWND data = MakeControl(WC_LISTBOX, LBS_OWNERDRAWFIXED, RECT{130, 20, 230, 100}, kId + 1);
  EXPECT_EQ(SendMessage(data, LB_ADDSTRING, 0, 0x1234), 0);
  EXPECT_EQ(SendMessage(data, LB_GETITEMDATA, 0, 0), 0x1234);
  ULONG_PTR copied = 0;
  EXPECT_EQ(SendMessage(data, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(&copied)),
            static_cast<LRESULT>(sizeof(ULONG_PTR) / sizeof(WCHAR)));
  EXPECT_EQ(copied, 0x1234u);
  EXPECT_EQ(SendMessage(data, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), 0x1234), 0);
}

TEST_F(ListBoxTest, FontIsKeptAndSetsTheEntryHeight) {
  const HWND list = MakeList(WS_BORDER | LBS_NOINTEGRALHEIGHT, 4);
  EXPECT_EQ(SendMessage(list, WM_GETFONT, 0, 0), 0);
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), EntryHeight());
  LOGFONT lf{};
  lf.lfHeight = -20;
  const HFONT big = CreateFontIndirect(&lf);
  SendMessage(list, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
  EXPECT_EQ(SendMessage(list, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(big));
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, big);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  DeleteDC(dc);
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), tm.tmHeight + 2);
  DestroyWindow(list);
  DeleteObject(big);
}

TEST_F(ListBoxTest, UserChangesNotifyTheParentAndProgramChangesDoNot) {
  const HWND list = MakeList(LBS_NOTIFY | WS_BORDER, 4);
  Fill(list, 3);
  const int h = EntryHeight();
  SetFocus(list);
  EXPECT_THAT(commands, ElementsAre(Command{kId, LBN_SETFOCUS, list}));
  ClearRecords();

  SendMessage(list, LB_SETCURSEL, 0, 0);
  platform::host::Key(VK_DOWN);
  EXPECT_EQ(Selection(list), 1);
  platform::host::Key(VK_UP);
  platform::host::Key(VK_UP);   // at the first entry: no change, no notice
  Tap(20, 21 + 2 * h + h / 2);  // entry 2
  Tap(20, 21 + 2 * h + h / 2);  // the same again
  EXPECT_EQ(Selection(list), 2);
  EXPECT_THAT(commands,
              ElementsAre(Command{kId, LBN_SELCHANGE, list}, Command{kId, LBN_SELCHANGE, list},
                          Command{kId, LBN_SELCHANGE, list}));

  // A tap below the last entry selects nothing.
  ClearRecords();
  Tap(20, 21 + 3 * h + 2);
  EXPECT_EQ(Selection(list), 2);
  EXPECT_TRUE(commands.empty());

  // The selection follows the stylus while it is down.
  platform::host::StylusDown(20, 21 + h / 2);
  platform::host::StylusMove(20, 21 + h + h / 2);
  platform::host::StylusMove(20, 21 + h + h / 2 + 1);
  EXPECT_EQ(Selection(list), 1);
  EXPECT_EQ(GetCapture(), list);
  platform::host::StylusUp(20, 21 + h + h / 2);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_THAT(commands,
              ElementsAre(Command{kId, LBN_SELCHANGE, list}, Command{kId, LBN_SELCHANGE, list}));

  // Focus leaving is told; without LBS_NOTIFY selections are not.
  ClearRecords();
  const HWND quiet = MakeControl(WC_LISTBOX, WS_BORDER, RECT{130, 20, 230, 120}, kId + 1);
  Fill(quiet, 3);
  Tap(140, 21 + h / 2);
  EXPECT_EQ(GetFocus(), quiet);
  EXPECT_EQ(Selection(quiet), 0);
  EXPECT_THAT(commands, ElementsAre(Command{kId, LBN_KILLFOCUS, list},
                                    Command{kId + 1, LBN_SETFOCUS, quiet}));
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndKeepItVisible) {
  const HWND list = MakeList(WS_BORDER | WS_VSCROLL, 5);
  Fill(list, 10);
  SetFocus(list);
  struct Case {
    UINT key;
    int selection;
    int top;
  };
  const Case cases[] = {
      {VK_DOWN, 0, 0},  // no selection yet: the focus entry
      {VK_DOWN, 1, 0},  {VK_DOWN, 2, 0},  {VK_DOWN, 3, 0}, {VK_DOWN, 4, 0},
      {VK_DOWN, 5, 1},  // one step below the view scrolls one entry
      {VK_NEXT, 9, 5},  // from the last visible entry a page on
      {VK_UP, 8, 5},    {VK_HOME, 0, 0},  {VK_NEXT, 4, 0},  // first to the last visible entry
      {VK_NEXT, 8, 4},  {VK_PRIOR, 4, 4},                   // back to the first visible
      {VK_PRIOR, 0, 0}, {VK_UP, 0, 0},    {VK_END, 9, 5},  {VK_LEFT, 9, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " to " << c.selection);
    platform::host::Key(c.key);
    EXPECT_EQ(Selection(list), c.selection);
    EXPECT_EQ(Top(list), c.top);
  }
  // Typing a letter selects the next entry that starts with it.
  SendMessage(list, LB_SETCURSEL, 0, 0);
  platform::host::Text(u"e");
  EXPECT_EQ(Selection(list), 1);
}

TEST_F(ListBoxTest, ProgramScrollingKeepsTheRangeAndTheSelectionInView) {
  const HWND list = MakeList(WS_BORDER | WS_VSCROLL, 5);
  Fill(list, 10);
  const int h = EntryHeight();
  struct Case {
    UINT message;
    WPARAM wParam;
    LRESULT answer;
    int top;
  };
  const Case cases[] = {
      {LB_SETCURSEL, 8, 8, 4},         {LB_SETCURSEL, 2, 2, 2},
      {LB_SETTOPINDEX, 9, LB_OKAY, 5}, {LB_SETTOPINDEX, 1, LB_OKAY, 1},
      {LB_SETTOPINDEX, 10, LB_ERR, 1}, {LB_SETCURSEL, 0, 0, 0},
      {LB_DELETESTRING, 9, 9, 0},      {LB_SETTOPINDEX, 8, LB_OKAY, 4},
      {LB_DELETESTRING, 0, 8, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "message " << c.message << " " << c.wParam);
    EXPECT_EQ(SendMessage(list, c.message, c.wParam, 0), c.answer);
    EXPECT_EQ(Top(list), c.top);
  }
  // Entry rectangles count from the top entry, above it too.
  RECT r;
  ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&r)), TRUE);
  EXPECT_EQ(r, (RECT{1, 1 + h, 120 - kBar, 1 + 2 * h}));
  ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)), TRUE);
  EXPECT_EQ(r, (RECT{1, 1 - 2 * h, 120 - kBar, 1 - h}));
  EXPECT_EQ(SendMessage(list, LB_GETITEMRECT, 8, reinterpret_cast<LPARAM>(&r)), LB_ERR);
}

TEST_F(ListBoxTest, HeightIsCutToWholeEntriesUnlessAskedNotTo) {
  const int h = EntryHeight();
  const HWND cut = MakeList(WS_BORDER, 5, h - 1);
  RECT r;
  GetClientRect(cut, &r);
  EXPECT_EQ(r.bottom, 5 * h + 2);
  const HWND kept = MakeControl(WC_LISTBOX, WS_BORDER | LBS_NOINTEGRALHEIGHT,
                                RECT{130, 20, 230, 20 + 5 * h + 2 + h - 1}, kId + 1);
  GetClientRect(kept, &r);
  EXPECT_EQ(r.bottom, 6 * h + 1);
  // Without a border the entries alone count.
  const HWND bare = MakeControl(WC_LISTBOX, 0, RECT{10, 200, 100, 200 + 3 * h + 4}, kId + 2);
  GetClientRect(bare, &r);
  EXPECT_EQ(r.bottom, 3 * h);
}

TEST_F(ListBoxTest, StylusScrollsWithTheBar) {
  const HWND list = MakeList(WS_BORDER | WS_VSCROLL, 5);
  Fill(list, 10);
  const int h = EntryHeight();
  const int height = 5 * h + 2;
  const int barX = 10 + 120 - kBar;  // screen column of the bar's left edge
  const int upY = 20 + kBar / 2;
  const int downY = 20 + height - 1 - kBar / 2;
  // Track from one row above the lower end of the up button to one row below
  // the down button's top; the thumb covers page / (max + page) of it.
  const int trackTop = kBar - 1;
  const int trackLength = (height - kBar + 1) - trackTop;
  const int thumbLength = std::max(kBar / 2, trackLength * 5 / 10);
  const int free = trackLength - thumbLength;

  Tap(barX + 6, downY);
  EXPECT_EQ(Top(list), 1);
  Tap(barX + 6, downY);
  Tap(barX + 6, upY);
  EXPECT_EQ(Top(list), 1);
  // The thumb now starts free * 1 / 5 rows into the track; below it pages.
  const int thumbTop = trackTop + free * 1 / 5;
  Tap(barX + 6, 20 + thumbTop + thumbLength + 1);
  EXPECT_EQ(Top(list), 5);
  Tap(barX + 6, 20 + trackTop + 2);  // above the thumb at the end
  EXPECT_EQ(Top(list), 0);
  EXPECT_EQ(Selection(list), LB_ERR);  // scrolling selects nothing
  EXPECT_EQ(GetFocus(), list);

  // Dragging the thumb: half the free rows is half the range (rounded).
  const int grabY = 20 + trackTop + thumbLength / 2;
  platform::host::StylusDown(barX + 6, grabY);
  platform::host::StylusMove(barX + 6, grabY + free / 2);
  EXPECT_EQ(Top(list), (free / 2 * 5 + free / 2) / free);
  platform::host::StylusMove(barX + 6, grabY + 1000);
  EXPECT_EQ(Top(list), 5);
  platform::host::StylusMove(barX + 6, 0);
  EXPECT_EQ(Top(list), 0);
  platform::host::StylusUp(barX + 6, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(std::none_of(commands.begin(), commands.end(),
                           [](const Command& c) { return c.code == LBN_SELCHANGE; }));
}

TEST_F(ListBoxTest, FixedOwnerDrawIsMeasuredOnceAndDrawnPerEntry) {
  measure = [](MEASUREITEMSTRUCT* mis) { mis->itemHeight = 18; };
  const HWND list = MakeControl(
      WC_LISTBOX, WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
      RECT{10, 20, 130, 100}, kId);
  ASSERT_EQ(measures.size(), 1u);
  EXPECT_EQ(measures[0].CtlType, ODT_LISTBOX);
  EXPECT_EQ(measures[0].CtlID, static_cast<UINT>(kId));
  EXPECT_EQ(measures[0].itemID, 0u);
  EXPECT_EQ(measures[0].itemHeight, static_cast<UINT>(EntryHeight()));  // preset to the default
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 18);

  SendMessage(list, LB_ADDSTRING, 0, Text(u"one"));
  SendMessage(list, LB_ADDSTRING, 0, Text(u"two"));
  SendMessage(list, LB_SETITEMDATA, 1, 42);
  SendMessage(list, LB_SETCURSEL, 1, 0);
  ClearRecords();
  InvalidateRect(list, nullptr, TRUE);
  platform::host::RunUntilIdle();
  EXPECT_TRUE(measures.empty());
  ASSERT_EQ(draws.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const DRAWITEMSTRUCT& d = draws[static_cast<std::size_t>(i)];
    EXPECT_EQ(d.CtlType, ODT_LISTBOX);
    EXPECT_EQ(d.CtlID, static_cast<UINT>(kId));
    EXPECT_EQ(d.itemID, static_cast<UINT>(i));
    EXPECT_EQ(d.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(d.itemState, i == 1 ? ODS_SELECTED : 0u);
    EXPECT_EQ(d.hwndItem, list);
    EXPECT_EQ(d.rcItem, (RECT{1, 1 + 18 * i, 119, 19 + 18 * i}));
    EXPECT_EQ(d.itemData, i == 1 ? 42u : 0u);
  }
  EXPECT_EQ(TextOf(list, 1), u"two");

  // A new selection draws the entry that lost it and the one that gained it.
  ClearRecords();
  SetFocus(list);
  platform::host::RunUntilIdle();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].itemID, 1u);
  EXPECT_EQ(draws[0].itemAction, ODA_FOCUS);
  EXPECT_EQ(draws[0].itemState, ODS_SELECTED | ODS_FOCUS);
  ClearRecords();
  platform::host::Key(VK_UP);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].itemID, 1u);
  EXPECT_EQ(draws[0].itemAction, ODA_SELECT);
  EXPECT_EQ(draws[0].itemState, 0u);
  EXPECT_EQ(draws[1].itemID, 0u);
  EXPECT_EQ(draws[1].itemAction, ODA_SELECT);
  EXPECT_EQ(draws[1].itemState, ODS_SELECTED | ODS_FOCUS);

  // Disabling takes the focus away (drawn at once), then everything repaints.
  ClearRecords();
  EnableWindow(list, FALSE);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].itemAction, ODA_FOCUS);
  EXPECT_EQ(draws[0].itemState, ODS_SELECTED | ODS_DISABLED);
  ClearRecords();
  platform::host::RunUntilIdle();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].itemState, ODS_SELECTED | ODS_DISABLED);
  EXPECT_EQ(draws[1].itemState, ODS_DISABLED);
}

TEST_F(ListBoxTest, VariableOwnerDrawMeasuresEachEntry) {
  const UINT heights[] = {10, 20, 30};
  measure = [&](MEASUREITEMSTRUCT* mis) { mis->itemHeight = heights[mis->itemID]; };
  const HWND list =
      MakeControl(WC_LISTBOX, WS_BORDER | LBS_OWNERDRAWVARIABLE, RECT{10, 20, 130, 75}, kId);
  EXPECT_TRUE(measures.empty());
  RECT r;
  GetClientRect(list, &r);
  EXPECT_EQ(r.bottom, 55);  // per-entry heights never cut the list
  for (int i = 0; i < 3; ++i) SendMessage(list, LB_ADDSTRING, 0, 0x100 + i);
  ASSERT_EQ(measures.size(), 3u);
  for (UINT i = 0; i < 3; ++i) {
    EXPECT_EQ(measures[i].itemID, i);
    EXPECT_EQ(measures[i].itemData, 0x100u + i);
    EXPECT_EQ(measures[i].itemWidth, 118u);
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, i, 0), static_cast<LRESULT>(heights[i]));
  }
  ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r)), TRUE);
  EXPECT_EQ(r, (RECT{1, 31, 119, 61}));
  EXPECT_EQ(SendMessage(list, LB_SETITEMHEIGHT, 1, 5), LB_OKAY);
  ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r)), TRUE);
  EXPECT_EQ(r, (RECT{1, 16, 119, 46}));
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 3, 0), LB_ERR);

  // Entries 1 and 2 fit together; selecting 2 scrolls 1 to the top.
  SendMessage(list, LB_SETITEMHEIGHT, 1, 20);
  SendMessage(list, LB_SETCURSEL, 2, 0);
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 1);
  ClearRecords();
  UpdateWindow(list);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].rcItem, (RECT{1, 1, 119, 21}));
  EXPECT_EQ(draws[1].rcItem, (RECT{1, 21, 119, 51}));
  EXPECT_EQ(draws[1].itemData, 0x102u);
  EXPECT_EQ(draws[1].itemState, ODS_SELECTED);

  // Removing entries tells the owner which data went.
  ClearRecords();
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 2);
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0].itemID, 0u);
  EXPECT_EQ(deletes[0].itemData, 0x100u);
  EXPECT_EQ(deletes[0].hwndItem, list);
  DestroyWindow(list);
  ASSERT_EQ(deletes.size(), 3u);
  EXPECT_EQ(deletes[1].itemData, 0x101u);
  EXPECT_EQ(deletes[2].itemData, 0x102u);
}

TEST_F(ListBoxTest, EmptyOwnerDrawnListDrawsItsFocus) {
  const HWND list = MakeControl(WC_LISTBOX, WS_BORDER | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT,
                                RECT{10, 20, 130, 80});
  ClearRecords();
  SetFocus(list);
  platform::host::RunUntilIdle();
  ASSERT_FALSE(draws.empty());
  for (const DRAWITEMSTRUCT& d : draws) {
    EXPECT_EQ(d.itemID, static_cast<UINT>(-1));
    EXPECT_EQ(d.itemAction, ODA_FOCUS);
    EXPECT_EQ(d.itemState, ODS_FOCUS);
    EXPECT_EQ(d.rcItem, (RECT{1, 1, 119, 1 + EntryHeight()}));
  }
}

// The screen's pixels of a list against the drawing rules: frame, entries,
// selection colours and text placement.
TEST_F(ListBoxTest, DrawsFrameEntriesAndSelection) {
  const int h = EntryHeight();
  const HWND list = MakeList(WS_BORDER, 4);
  SendMessage(list, LB_ADDSTRING, 0, Text(u"One"));
  SendMessage(list, LB_ADDSTRING, 0, Text(u"Two"));
  SendMessage(list, LB_SETCURSEL, 1, 0);
  platform::host::RunUntilIdle();
  const int left = 10, top = 20, width = 120, height = 4 * h + 2;
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  for (int x = left; x < left + width; ++x) {
    EXPECT_EQ(ScreenAt(x, top), frame);
    EXPECT_EQ(ScreenAt(x, top + height - 1), frame);
  }
  for (int y = top; y < top + height; ++y) {
    EXPECT_EQ(ScreenAt(left, y), frame);
    EXPECT_EQ(ScreenAt(left + width - 1, y), frame);
  }

  // Each entry as the rule draws it: its fill, then the text 2 pixels in,
  // centred on one line, in the entry's text colour.
  struct Expected {
    const char16_t* text;
    COLORREF fill;
    COLORREF ink;
  };
  const Expected rows[] = {
      {u"One", GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)},
      {u"Two", GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)},
      {u"", GetSysColor(COLOR_WINDOW), 0},
      {u"", GetSysColor(COLOR_WINDOW), 0},
  };
  const int innerWidth = width - 2;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = innerWidth;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    const HBRUSH brush = CreateSolidBrush(rows[row].fill);
    RECT all{0, 0, innerWidth, h};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, rows[row].ink);
    RECT text{2, 0, innerWidth - 2, h};
    DrawText(dc, rows[row].text, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    int differences = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < innerWidth; ++x) {
        if (GetPixel(dc, x, y) != ScreenAt(left + 1 + x, top + 1 + row * h + y)) ++differences;
      }
    }
    EXPECT_EQ(differences, 0);
  }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST_F(ListBoxTest, DrawsTheScrollBarOverTheFrame) {
  const int h = EntryHeight();
  const HWND list = MakeList(WS_BORDER | WS_VSCROLL, 4);
  Fill(list, 8);
  const int left = 10 + 120 - kBar, top = 20, height = 4 * h + 2, bottom = top + height;
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF face = GetSysColor(COLOR_WINDOW);
  const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  // Buttons: framed boxes kBar high at both ends; the entries end left of the bar.
  for (int y = top; y < bottom; ++y) EXPECT_EQ(ScreenAt(left, y), frame);
  for (int x = left; x < left + kBar; ++x) {
    EXPECT_EQ(ScreenAt(x, top + kBar - 1), frame);
    EXPECT_EQ(ScreenAt(x, bottom - kBar), frame);
  }
  EXPECT_EQ(ScreenAt(left - 1, top + h / 2), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(ScreenAt(left + 1, top + 1), face);
  // Arrows inside the frame (11 x 11): depth 3, tip row 11/2 - 3/2 = 4 rows
  // in, centred on column 5; grey where the list cannot go.
  const int d = 3, cx = left + 1 + 5, upTip = top + 1 + 4, downBase = bottom - kBar + 1 + 4;
  EXPECT_EQ(ScreenAt(cx, upTip), grey);
  EXPECT_EQ(ScreenAt(cx, upTip - 1), face);
  EXPECT_EQ(ScreenAt(cx - 1, upTip), face);
  EXPECT_EQ(ScreenAt(cx - d + 1, upTip + d - 1), grey);
  EXPECT_EQ(ScreenAt(cx + d - 1, upTip + d - 1), grey);
  EXPECT_EQ(ScreenAt(cx + d, upTip + d - 1), face);
  EXPECT_EQ(ScreenAt(cx - d + 1, downBase), ink);
  EXPECT_EQ(ScreenAt(cx, downBase + d - 1), ink);
  EXPECT_EQ(ScreenAt(cx - 1, downBase + d - 1), face);
  EXPECT_EQ(ScreenAt(cx, downBase + d), face);
  // The thumb at the track's top, half of it long; the track below it.
  const int trackLength = height - 2 * kBar + 2;
  const int thumbEnd = top + kBar - 1 + std::max(kBar / 2, trackLength * 4 / 8);
  EXPECT_EQ(ScreenAt(cx, thumbEnd - 1), frame);
  EXPECT_EQ(ScreenAt(cx, thumbEnd - 2), face);
  EXPECT_EQ(ScreenAt(left, thumbEnd - 2), frame);
  EXPECT_EQ(ScreenAt(cx, thumbEnd), GetSysColor(COLOR_SCROLLBAR));
  EXPECT_EQ(ScreenAt(cx, bottom - kBar - 1), GetSysColor(COLOR_SCROLLBAR));

  // Scrolled to the end, the arrows swap colours and the thumb sits on the
  // down button's frame.
  SendMessage(list, LB_SETTOPINDEX, 4, 0);
  platform::host::RunUntilIdle();
  EXPECT_EQ(ScreenAt(cx, upTip), ink);
  EXPECT_EQ(ScreenAt(cx, downBase + d - 1), grey);
  EXPECT_EQ(ScreenAt(cx, bottom - kBar - 1), face);
  EXPECT_EQ(ScreenAt(cx, top + kBar), GetSysColor(COLOR_SCROLLBAR));

  // Held down, an arrow button shows pressed: face and arrow swap colours.
  platform::host::StylusDown(cx, upTip);
  EXPECT_EQ(ScreenAt(cx, upTip), face);
  EXPECT_EQ(ScreenAt(cx - 1, upTip), ink);
  platform::host::StylusUp(cx, upTip);
  EXPECT_EQ(ScreenAt(cx - 1, upTip), face);
}

TEST_F(ListBoxTest, FocusEntryCarriesAFocusFrame) {
  const int h = EntryHeight();
  const HWND list = MakeList(WS_BORDER, 3);
  Fill(list, 3);
  SendMessage(list, LB_SETCURSEL, 1, 0);
  SetFocus(list);
  platform::host::RunUntilIdle();
  // Entry 1 spans client rows 1 + h .. 1 + 2h and columns 1 .. 119; its
  // frame dots sit where x + y is even (screen = client + (10, 20)).
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF dot = GetSysColor(COLOR_HIGHLIGHTTEXT);
  const int y = 20 + 1 + h;
  for (int x = 11; x < 129; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(ScreenAt(x, y), ((x - 10 + 1 + h) % 2 == 0) ? dot : highlight);
  }
  SetFocus(nullptr);
  platform::host::RunUntilIdle();
  for (int x = 11; x < 129; ++x) EXPECT_EQ(ScreenAt(x, y), highlight);
}

TEST_F(ListBoxTest, ScalesWithTheScreen) {
  BootScreen(480, 640);
  const HWND list = MakeControl(WC_LISTBOX, WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                                RECT{20, 40, 260, 240}, kId);
  for (int i = 0; i < 20; ++i) SendMessage(list, LB_ADDSTRING, 0, Text(u"Entry"));
  platform::host::RunUntilIdle();
  const int h = SystemLineHeight() + 4;  // 2 pixels, doubled
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), h);
  RECT r;
  SendMessage(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  EXPECT_EQ(r, (RECT{2, 2, 240 - 26, 2 + h}));
  // Frames two pixels wide: the list's and the bar's.
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  EXPECT_EQ(ScreenAt(21, 100), frame);
  EXPECT_EQ(ScreenAt(22, 100), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(ScreenAt(20 + 240 - 26, 40 + 5), frame);
  EXPECT_EQ(ScreenAt(20 + 240 - 26 + 1, 40 + 5), frame);
  EXPECT_EQ(ScreenAt(20 + 240 - 26 + 2, 40 + 5), GetSysColor(COLOR_WINDOW));
}

}  // namespace
}  // namespace controls_test
