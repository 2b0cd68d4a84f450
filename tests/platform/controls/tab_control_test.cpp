// The tab control: its items, notifications, geometry along the bottom,
// scrolling with seven captions on a 240-pixel screen, and its drawing.
#include <numeric>
#include <string>
#include <vector>

#include "tests/platform/controls/recording_fixture.h"

namespace controls_test {
namespace {

using ::testing::ElementsAre;

constexpr int kId = 1004;
constexpr int kArrow = 13;  // SM_CXVSCROLL on a 240-pixel screen
const char16_t* const kCaptions[] = {u"Tabs",     u"Display", u"Animation",      u"Headers",
                                     u"Behavior", u"Font",    u"XP-Icon options"};

class TabControlTest : public RecordingTest {
 protected:
  // The row: a text line, 2 pixels above and below, a line on top and one below.
  static int RowHeight(int scale = 1) { return SystemLineHeight() + 6 * scale; }
  // A tab: its caption and 4 pixels on either side.
  static int TabWidth(const char16_t* caption, int scale = 1) {
    return TextWidth(caption) + 8 * scale;
  }

  HWND MakeTabs(RECT r = RECT{0, 0, 240, 300}) { return MakeControl(WC_TABCONTROL, 0, r, kId); }
  static LRESULT Insert(HWND tabs, int at, const char16_t* caption, LPARAM param = 0) {
    TCITEM item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<LPWSTR>(caption);
    item.lParam = param;
    return SendMessage(tabs, TCM_INSERTITEM, static_cast<WPARAM>(at),
                       reinterpret_cast<LPARAM>(&item));
  }
  static void InsertAll(HWND tabs) {
    for (int i = 0; i < 7; ++i) Insert(tabs, i, kCaptions[i]);
    platform::host::RunUntilIdle();
  }
  static std::u16string Caption(HWND tabs, int i, LPARAM* param = nullptr) {
    WCHAR buffer[32] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = buffer;
    item.cchTextMax = 32;
    if (!SendMessage(tabs, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)))
      return u"<none>";
    if (param != nullptr) *param = item.lParam;
    return buffer;
  }
  static RECT ItemRect(HWND tabs, int i) {
    RECT r{-1, -1, -1, -1};
    SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
    return r;
  }
  static int Selection(HWND tabs) {
    return static_cast<int>(SendMessage(tabs, TCM_GETCURSEL, 0, 0));
  }
  std::vector<UINT> Codes() const {
    std::vector<UINT> out;
    for (const NMHDR& n : notices) out.push_back(n.code);
    return out;
  }
};

TEST_F(TabControlTest, ItemsAndSelectionAnswerAsTheDeviceDoes) {
  const HWND tabs = MakeTabs();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(Selection(tabs), -1);
  struct Step {
    const char* what;
    std::function<LRESULT()> call;
    LRESULT answer;
    int selection;  // afterwards
  };
  const Step steps[] = {
      {"first insert selects it", [&] { return Insert(tabs, 0, u"A", 10); }, 0, 0},
      {"append", [&] { return Insert(tabs, 1, u"B", 20); }, 1, 0},
      {"past the end appends", [&] { return Insert(tabs, 9, u"C", 30); }, 2, 0},
      {"negative place", [&] { return Insert(tabs, -1, u"D"); }, -1, 0},
      {"before the selection", [&] { return Insert(tabs, 0, u"Z", 40); }, 0, 1},
      {"count", [&] { return SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0); }, 4, 1},
      {"set answers the previous", [&] { return SendMessage(tabs, TCM_SETCURSEL, 3, 0); }, 1, 3},
      {"set out of range", [&] { return SendMessage(tabs, TCM_SETCURSEL, 4, 0); }, -1, 3},
      {"set -1", [&] { return SendMessage(tabs, TCM_SETCURSEL, static_cast<WPARAM>(-1), 0); }, -1,
       3},
      {"focus is the selection", [&] { return SendMessage(tabs, TCM_GETCURFOCUS, 0, 0); }, 3, 3},
      {"delete before", [&] { return SendMessage(tabs, TCM_DELETEITEM, 0, 0); }, TRUE, 2},
      {"delete the selected", [&] { return SendMessage(tabs, TCM_DELETEITEM, 2, 0); }, TRUE, -1},
      {"delete missing", [&] { return SendMessage(tabs, TCM_DELETEITEM, 2, 0); }, FALSE, -1},
      {"get missing",
       [&] {
         TCITEM item{};
         return SendMessage(tabs, TCM_GETITEM, 5, reinterpret_cast<LPARAM>(&item));
       },
       FALSE, -1},
      {"rect of missing",
       [&] {
         RECT r;
         return SendMessage(tabs, TCM_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&r));
       },
       FALSE, -1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(s.call(), s.answer);
    EXPECT_EQ(Selection(tabs), s.selection);
  }
  LPARAM param = 0;
  EXPECT_EQ(Caption(tabs, 0, &param), u"A");
  EXPECT_EQ(param, 10);
  EXPECT_EQ(Caption(tabs, 1, &param), u"B");
  EXPECT_EQ(param, 20);

  TCITEM change{};
  change.mask = TCIF_TEXT;
  change.pszText = const_cast<LPWSTR>(u"Renamed");
  EXPECT_EQ(SendMessage(tabs, TCM_SETITEM, 1, reinterpret_cast<LPARAM>(&change)), TRUE);
  EXPECT_EQ(Caption(tabs, 1, &param), u"Renamed");
  EXPECT_EQ(param, 20);  // untouched without TCIF_PARAM
  EXPECT_EQ(SendMessage(tabs, TCM_SETITEM, 7, reinterpret_cast<LPARAM>(&change)), FALSE);
  // A short buffer gets what fits.
  WCHAR shortBuffer[4] = {u'#', u'#', u'#', u'#'};
  TCITEM item{};
  item.mask = TCIF_TEXT;
  item.pszText = shortBuffer;
  item.cchTextMax = 4;
  SendMessage(tabs, TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(std::u16string(shortBuffer), u"Ren");

  EXPECT_EQ(SendMessage(tabs, TCM_DELETEALLITEMS, 0, 0), TRUE);
  EXPECT_EQ(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(Selection(tabs), -1);
  EXPECT_TRUE(notices.empty());  // nothing of that was the user's
  EXPECT_EQ(SendMessage(tabs, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

TEST_F(TabControlTest, AdjustRectConvertsBetweenWindowAndDisplay) {
  const HWND tabs = MakeTabs();
  const int below = RowHeight() + 1;  // the row and a pixel above it
  struct Case {
    RECT window{};
    RECT display{};
  };
  const Case cases[] = {
      {{0, 0, 240, 300}, {0, 0, 240, 300 - below}},
      {{5, 7, 100, 200}, {5, 7, 100, 200 - below}},
  };
  for (const Case& c : cases) {
    RECT r = c.window;
    SendMessage(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r, c.display);
    SendMessage(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r, c.window);
  }
  // The same without tabs as with them.
  Insert(tabs, 0, u"Tabs");
  RECT r{0, 0, 240, 300};
  SendMessage(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  EXPECT_EQ(r, (RECT{0, 0, 240, 300 - below}));
}

TEST_F(TabControlTest, TabsLieAlongTheBottomAsWideAsTheirCaptions) {
  const HWND tabs = MakeTabs();
  Insert(tabs, 0, u"Tabs");
  Insert(tabs, 1, u"Display");
  const int top = 300 - RowHeight();
  const int w0 = TabWidth(u"Tabs"), w1 = TabWidth(u"Display");
  EXPECT_EQ(ItemRect(tabs, 0), (RECT{0, top, w0, 300}));
  EXPECT_EQ(ItemRect(tabs, 1), (RECT{w0, top, w0 + w1, 300}));
  // A new caption widens its tab and moves the ones after it.
  TCITEM change{};
  change.mask = TCIF_TEXT;
  change.pszText = const_cast<LPWSTR>(u"Manage tabs");
  SendMessage(tabs, TCM_SETITEM, 0, reinterpret_cast<LPARAM>(&change));
  EXPECT_EQ(ItemRect(tabs, 1).left, TabWidth(u"Manage tabs"));
}

TEST_F(TabControlTest, TapsAndKeysSelectWithNotifications) {
  const HWND tabs = MakeTabs();
  Insert(tabs, 0, u"Tabs");
  Insert(tabs, 1, u"Display");
  Insert(tabs, 2, u"Font");
  platform::host::RunUntilIdle();
  const int y = 300 - RowHeight() / 2;
  const RECT second = ItemRect(tabs, 1);
  Tap(second.left + 3, y);
  EXPECT_EQ(Selection(tabs), 1);
  EXPECT_THAT(Codes(), ElementsAre(TCN_SELCHANGING, TCN_SELCHANGE));
  for (const NMHDR& n : notices) {
    EXPECT_EQ(n.hwndFrom, tabs);
    EXPECT_EQ(n.idFrom, static_cast<UINT_PTR>(kId));
  }
  EXPECT_NE(GetFocus(), tabs);  // a tap does not take the focus

  // Nothing for the selected tab, the display area, or the row past the tabs.
  ClearRecords();
  Tap(second.left + 3, y);
  Tap(120, 100);
  Tap(230, y);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(Selection(tabs), 1);

  // The owner may refuse a change.
  answerNotice = [](const NMHDR& n) { return n.code == TCN_SELCHANGING ? TRUE : FALSE; };
  Tap(ItemRect(tabs, 2).left + 3, y);
  EXPECT_EQ(Selection(tabs), 1);
  EXPECT_THAT(Codes(), ElementsAre(TCN_SELCHANGING));
  answerNotice = nullptr;

  // With the focus, left and right move the selection.
  SetFocus(tabs);
  ClearRecords();
  platform::host::Key(VK_RIGHT);
  EXPECT_EQ(Selection(tabs), 2);
  platform::host::Key(VK_RIGHT);  // the last: nothing
  platform::host::Key(VK_LEFT);
  platform::host::Key(VK_LEFT);
  platform::host::Key(VK_LEFT);  // the first: nothing
  EXPECT_EQ(Selection(tabs), 0);
  EXPECT_THAT(Codes(), ElementsAre(TCN_SELCHANGING, TCN_SELCHANGE, TCN_SELCHANGING, TCN_SELCHANGE,
                                   TCN_SELCHANGING, TCN_SELCHANGE));
  // TCM_SETCURSEL tells nobody.
  ClearRecords();
  SendMessage(tabs, TCM_SETCURSEL, 2, 0);
  EXPECT_TRUE(notices.empty());
}

TEST_F(TabControlTest, SevenCaptionsScrollWithArrowsAndKeepTheSelectionInView) {
  const HWND tabs = MakeTabs();
  InsertAll(tabs);
  std::vector<int> widths;
  for (const char16_t* c : kCaptions) widths.push_back(TabWidth(c));
  ASSERT_GT(std::accumulate(widths.begin(), widths.end(), 0), 240);
  // The tabs end where the left arrow begins.
  const int visible = 240 - 2 * kArrow + 1;
  const int y = 300 - RowHeight() / 2;
  // The first tab shown lets the last fit from there: whole tabs counted from the end.
  int maxFirst = 7, sum = 0;
  while (maxFirst > 0 && sum + widths[maxFirst - 1] <= visible) sum += widths[--maxFirst];
  ASSERT_GT(maxFirst, 0);
  EXPECT_EQ(ItemRect(tabs, 0).left, 0);

  // The right arrow shows one tab more each tap, up to the last.
  const int rightArrowX = 240 - kArrow / 2, leftArrowX = 240 - kArrow - kArrow / 2 + 1;
  for (int first = 1; first <= maxFirst + 1; ++first) {
    Tap(rightArrowX, y);
    const int expected = std::min(first, maxFirst);
    EXPECT_EQ(ItemRect(tabs, expected).left, 0);
  }
  EXPECT_LE(ItemRect(tabs, 6).right, visible);
  EXPECT_EQ(Selection(tabs), 0);  // scrolling selects nothing
  EXPECT_TRUE(notices.empty());
  Tap(leftArrowX, y);
  EXPECT_EQ(ItemRect(tabs, maxFirst - 1).left, 0);

  // A selection out of view scrolls it in, by as few tabs as it takes.
  SendMessage(tabs, TCM_SETCURSEL, 0, 0);
  EXPECT_EQ(ItemRect(tabs, 0).left, 0);
  SendMessage(tabs, TCM_SETCURSEL, 4, 0);
  const RECT fourth = ItemRect(tabs, 4);
  EXPECT_LE(fourth.right, visible);
  int shown = 0;
  while (shown < 7 && ItemRect(tabs, shown).left != 0) ++shown;
  ASSERT_LT(shown, 7);
  if (shown > 0) {
    EXPECT_GT(fourth.right + widths[shown - 1], visible);  // scrolled by as few as it takes
  }
  // Keys move it on and the view follows; a tap on a tab cut off at the arrows selects it too.
  SetFocus(tabs);
  platform::host::Key(VK_RIGHT);
  platform::host::Key(VK_RIGHT);
  EXPECT_EQ(Selection(tabs), 6);
  EXPECT_LE(ItemRect(tabs, 6).right, visible);
  EXPECT_EQ(ItemRect(tabs, maxFirst).left, 0);
  for (int i = 0; i < 6; ++i) platform::host::Key(VK_LEFT);
  EXPECT_EQ(Selection(tabs), 0);
  EXPECT_EQ(ItemRect(tabs, 0).left, 0);
  int cut = 0;
  while (cut < 7 && ItemRect(tabs, cut).right <= visible) ++cut;
  ASSERT_LT(cut, 7);
  ASSERT_LT(ItemRect(tabs, cut).left, visible - 2);
  Tap(ItemRect(tabs, cut).left + 2, y);
  EXPECT_EQ(Selection(tabs), cut);
  EXPECT_LE(ItemRect(tabs, cut).right, visible);
}

// TCM_HITTEST names the tab a tap at a point would select: none above the
// row, behind the arrows, or beyond the last tab.
TEST_F(TabControlTest, HitTestNamesTheTabATapThereSelects) {
  const HWND tabs = MakeTabs();
  InsertAll(tabs);
  const int visible = 240 - 2 * kArrow + 1;
  const int y = 300 - RowHeight() / 2;
  auto hit = [&](int x, int atY, UINT* flags = nullptr) {
    TCHITTESTINFO info{{x, atY}, 0};
    const LRESULT index = SendMessage(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
    if (flags != nullptr) *flags = info.flags;
    return static_cast<int>(index);
  };
  int cut = 0;
  while (cut < 7 && ItemRect(tabs, cut).right <= visible) ++cut;
  ASSERT_LT(cut, 7);
  ASSERT_GT(ItemRect(tabs, cut).right, visible);  // reaches in under the arrows
  UINT flags = 0;
  for (int i = 0; i <= cut; ++i) {
    const RECT r = ItemRect(tabs, i);
    EXPECT_EQ(hit(r.left, y, &flags), i);
    EXPECT_EQ(flags, TCHT_ONITEMLABEL);
    EXPECT_EQ(hit(std::min<int>(r.right, visible) - 1, r.bottom - 1), i);
  }
  EXPECT_EQ(hit(visible, y, &flags), -1);  // the arrows
  EXPECT_EQ(flags, TCHT_NOWHERE);
  EXPECT_EQ(hit(239, y), -1);
  EXPECT_EQ(hit(ItemRect(tabs, 0).left, ItemRect(tabs, 0).top - 1), -1);  // the display area
  EXPECT_EQ(hit(ItemRect(tabs, 0).left, 300), -1);                        // below the control
  EXPECT_EQ(hit(-1, y), -1);
  EXPECT_EQ(SendMessage(tabs, TCM_HITTEST, 0, 0), -1);
  // Scrolled on, the first tabs are under no point and the next ones are.
  Tap(240 - kArrow / 2, y);
  EXPECT_EQ(hit(0, y), 1);
  for (int i = 0; i < 7; ++i) {
    const RECT r = ItemRect(tabs, i);
    if (r.right <= 0 || r.left >= visible) {
      EXPECT_NE(hit(std::clamp<int>(r.left, 0, 239), y), i);
    } else {
      EXPECT_EQ(hit(std::max<int>(r.left, 0), y), i);
    }
  }
  EXPECT_EQ(Selection(tabs), 0);  // asking selects nothing
}

// Pixels against the rules: the row's lines, the tabs' insides, captions.
TEST_F(TabControlTest, DrawsTheRowTabsAndCaptions) {
  const HWND tabs = MakeTabs();
  Insert(tabs, 0, u"Tabs");
  Insert(tabs, 1, u"Display");
  platform::host::RunUntilIdle();
  const int r = RowHeight(), top = 300 - r;
  const int w0 = TabWidth(u"Tabs"), w1 = TabWidth(u"Display");
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The line along the top of the row, open over the selected tab.
  for (int x = 0; x < 240; ++x) {
    SCOPED_TRACE(x);
    const bool open = x >= 1 && x < w0 - 1;
    EXPECT_EQ(ScreenAt(x, top), open ? window : frame);
  }
  // The side lines and the bottom line under the tabs only.
  for (int yy = top; yy < 300; ++yy) {
    for (int x : {0, w0 - 1, w0, w0 + w1 - 1}) EXPECT_EQ(ScreenAt(x, yy), frame);
  }
  for (int x = 0; x < w0 + w1; ++x) EXPECT_EQ(ScreenAt(x, 299), frame);
  EXPECT_EQ(ScreenAt(w0 + w1 + 5, 299), window);
  EXPECT_EQ(ScreenAt(120, top - 1), window);  // the display area

  // Each caption centred in its tab's inside on the inside's colour.
  struct Expected {
    const char16_t* caption;
    int left, width;
    COLORREF fill, ink;
  };
  const Expected cases[] = {
      {u"Tabs", 0, w0, window, GetSysColor(COLOR_WINDOWTEXT)},
      {u"Display", w0, w1, face, GetSysColor(COLOR_BTNTEXT)},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(std::string(e.caption, e.caption + 4));
    const int width = e.width - 2, height = r - 2;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    const HBRUSH brush = CreateSolidBrush(e.fill);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, e.ink);
    DrawText(dc, e.caption, -1, &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    int differences = 0, inked = 0;
    for (int yy = 0; yy < height; ++yy) {
      for (int x = 0; x < width; ++x) {
        if (GetPixel(dc, x, yy) == e.ink) ++inked;
        if (GetPixel(dc, x, yy) != ScreenAt(e.left + 1 + x, top + 1 + yy)) ++differences;
      }
    }
    EXPECT_GT(inked, 10);
    EXPECT_EQ(differences, 0);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }

  // With the focus, a focus frame 1 pixel inside the selected tab's inside.
  SetFocus(tabs);
  platform::host::RunUntilIdle();
  const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
  for (int x = 2; x < w0 - 2; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(ScreenAt(x, top + 2), (x + top + 2) % 2 == 0 ? ink : window);
  }
}

TEST_F(TabControlTest, DrawsTheScrollArrows) {
  const HWND tabs = MakeTabs();
  InsertAll(tabs);
  const int r = RowHeight(), top = 300 - r;
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  const int leftBox = 240 - 2 * kArrow + 1, rightBox = 240 - kArrow;
  for (int yy = top; yy < 300; ++yy) {
    EXPECT_EQ(ScreenAt(leftBox, yy), frame);
    EXPECT_EQ(ScreenAt(rightBox, yy), frame);  // the frames share this column
    EXPECT_EQ(ScreenAt(239, yy), frame);
  }
  // Inside each frame (11 x r-2): depth 3, centred on row (r-3)/2 of it;
  // the tip column 4 columns in for Left, 6 for Right.
  const int cy = top + 1 + (r - 3) / 2;
  auto arrow = [&](int box, bool left, COLORREF color) {
    const int tip = box + 1 + (left ? 4 : 6), base = box + 1 + (left ? 6 : 4);
    EXPECT_EQ(ScreenAt(tip, cy), color);
    EXPECT_EQ(ScreenAt(tip, cy - 1), window);
    EXPECT_EQ(ScreenAt(base, cy - 2), color);
    EXPECT_EQ(ScreenAt(base, cy + 2), color);
    EXPECT_EQ(ScreenAt(base, cy + 3), window);
  };
  {
    SCOPED_TRACE("at the start");
    arrow(leftBox, true, grey);
    arrow(rightBox, false, ink);
  }
  // The tabs stop at the left arrow.
  EXPECT_EQ(ScreenAt(leftBox - 1, top), frame);
  SendMessage(tabs, TCM_SETCURSEL, 6, 0);
  platform::host::RunUntilIdle();
  {
    SCOPED_TRACE("at the end");
    arrow(leftBox, true, ink);
    arrow(rightBox, false, grey);
  }
}

TEST_F(TabControlTest, ScalesWithTheScreen) {
  BootScreen(480, 640);
  const HWND tabs = MakeTabs(RECT{0, 0, 480, 600});
  Insert(tabs, 0, u"Tabs");
  platform::host::RunUntilIdle();
  const int r = RowHeight(2);
  EXPECT_EQ(ItemRect(tabs, 0), (RECT{0, 600 - r, TabWidth(u"Tabs", 2), 600}));
  RECT display{0, 0, 480, 600};
  SendMessage(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  EXPECT_EQ(display.bottom, 600 - r - 2);
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  EXPECT_EQ(ScreenAt(1, 600 - r / 2), frame);
  EXPECT_EQ(ScreenAt(2, 600 - r / 2), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(ScreenAt(300, 600 - r), frame);
  EXPECT_EQ(ScreenAt(300, 600 - r + 1), frame);
  EXPECT_EQ(ScreenAt(300, 600 - r + 2), GetSysColor(COLOR_WINDOW));
}

}  // namespace
}  // namespace controls_test
