// The list box: single selection, sorted or in insertion order, drawn by
// itself or by its owner (fixed or per-entry heights), with a vertical
// scroll bar of its own when the entries do not fit.
//
// Layout (t = ControlScale()): a WS_BORDER (or WS_EX_CLIENTEDGE) list has a
// frame of t pixels in COLOR_WINDOWFRAME on its client's edge. The entries
// fill the area inside it; with the scroll bar shown (WS_VSCROLL and more
// entries than fit, or LBS_DISABLENOSCROLL) the bar takes the rightmost
// SM_CXVSCROLL columns of the client, over the frame, and the entries end at
// its left edge. An entry is one text line and 2t pixels high unless its
// owner measures it. A drawn entry is filled with the brush the parent
// answers to WM_CTLCOLORLISTBOX (COLOR_WINDOW) and written in its text colour
// (COLOR_WINDOWTEXT, COLOR_GRAYTEXT while disabled), or COLOR_HIGHLIGHT with
// COLOR_HIGHLIGHTTEXT when selected; its text starts 2t pixels in and is
// centred vertically. While the list has the focus the focus entry carries a
// focus frame (DrawFocusFrame) in its text colour.
#include "platform/ui/controls/list_box.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/ui/controls/control_window.h"
#include "platform/ui/controls/text_line.h"
#include "platform/ui/controls/vertical_scroll_bar.h"
#include "platform/window/window.h"

namespace platform::ui {
namespace {

// Measure clamps an owner's answer to this limit, while SetItemHeight refuses a larger value with
// LB_ERR.
constexpr int kMaxItemHeight = 255;  // as the device's list boxes

// What an entry holds depends on the style. With HasStrings() the added value is copied into text
// and data stays 0 until LB_SETITEMDATA. Otherwise the added value itself becomes data and text
// stays empty.
struct Entry {
  std::u16string text;
  ULONG_PTR data = 0;
  int height = 0;  // per-entry heights only
};

// What the current press acts on. Bar covers the arrows and the channel, where moving the stylus
// does nothing more. Thumb and Entries follow the stylus.
enum class Drag { None, Entries, Bar, Thumb };

// The state and behaviour of one list window, shared by the plain list box and the drop-down list,
// which differ through dropList. Whatever changes the entries, their heights or the window's size
// must bring top back to at most MaxTop() and invalidate. Messages to the owner or parent run
// foreign code that may destroy the window, so code that goes on afterwards checks IsWindow or
// touches only members.
class ListBox {
 public:
  HWND hwnd = nullptr;
  HWND notify = nullptr;  // the parent, or the combo box of a drop-down list
  bool dropList = false;
  std::vector<Entry> entries;
  // The selected entry, or -1 for none. As LB_ERR is also -1, LB_GETCURSEL can return it
  // unchanged.
  int selection = -1;
  // Follows the selection but survives its clearing, so that the next arrow key starts from here.
  // It is 0 in an empty list, so check it before using it as an index.
  int caret = 0;  // the entry that shows the focus
  int top = 0;
  // Must stay at least 1, because MaxTop, PageFrom and FitHeight divide by it.
  int itemHeight = 1;
  HFONT font = nullptr;
  bool focused = false;
  Drag drag = Drag::None;
  ScrollBarPart pressedPart = ScrollBarPart::None;
  // Distance from the thumb's top to the point where the stylus took hold of it.
  int grabOffset = 0;
  bool tracking = false;  // drop-down: the stylus is down and picks
  // The height last asked for from outside, before rounding to whole entries. FitHeight starts
  // from this again whenever the entry height changes.
  int requestedHeight = 0;
  // Set while FitHeight resizes the window, so that Resized doesn't take the rounded height for a
  // new request.
  bool adjusting = false;

  DWORD Style() const { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }
  bool OwnerDraw() const { return (Style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
  bool Variable() const { return (Style() & LBS_OWNERDRAWVARIABLE) != 0; }
  bool HasStrings() const { return !OwnerDraw() || (Style() & LBS_HASSTRINGS) != 0; }
  bool Enabled() const { return IsWindowEnabled(hwnd) != FALSE; }
  int Count() const { return static_cast<int>(entries.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  int Border() const {
    const DWORD exStyle = static_cast<DWORD>(GetWindowLong(hwnd, GWL_EXSTYLE));
    return (Style() & WS_BORDER) != 0 || (exStyle & WS_EX_CLIENTEDGE) != 0 ? ControlScale() : 0;
  }
  int HeightOf(int i) const { return Variable() ? entries[i].height : itemHeight; }
  int DefaultItemHeight() const { return FontLineHeight(font) + 2 * ControlScale(); }

  RECT Client() const {
    RECT r;
    GetClientRect(hwnd, &r);
    return r;
  }
  // Entries area without the bar; the bar's presence depends only on that height.
  int AreaHeight() const { return std::max(0, static_cast<int>(Client().bottom) - 2 * Border()); }

  // The largest top that still fills the area, which is also the end of the scroll range. With
  // fixed heights, 10 entries of 30 pixels in an area of 100 give 10 - 3 = 7. With variable
  // heights it adds entries from the end while they fit: 20, 30 and 40 in an area of 75 take 40
  // and 30, giving 1.
  int MaxTop() const {
    const int n = Count();
    if (n == 0) return 0;
    const int area = AreaHeight();
    if (!Variable()) return std::max(0, n - std::max(1, area / itemHeight));
    int t = n;
    int sum = 0;
    while (t > 0 && sum + entries[t - 1].height <= area) sum += entries[--t].height;
    // When even the last entry is taller than the area, the loop stops at n. The last entry must
    // still be able to become the top one.
    return std::min(t, n - 1);
  }
  // Entries wholly visible from `from` on, at least one.
  int PageFrom(int from) const {
    const int area = AreaHeight();
    if (!Variable()) return std::max(1, area / itemHeight);
    int count = 0;
    int sum = 0;
    for (int i = from; i < Count() && sum + entries[i].height <= area; ++i) {
      sum += entries[i].height;
      ++count;
    }
    return std::max(1, count);
  }
  // With top 3 and four entries to a page this is entry 6. As PageFrom answers at least 1, a top
  // entry taller than the area counts as visible.
  int LastFullyVisible() const { return std::min(Count() - 1, top + PageFrom(top) - 1); }

  // Area() calls this to find its right edge, so it must not use Area() itself. MaxTop needs only
  // the height, which keeps the two from calling each other without end.
  bool BarShown() const {
    const DWORD style = Style();
    return (style & WS_VSCROLL) != 0 && (MaxTop() > 0 || (style & LBS_DISABLENOSCROLL) != 0);
  }
  RECT BarRect() const {
    const RECT c = Client();
    return RECT{c.right - GetSystemMetrics(SM_CXVSCROLL), 0, c.right, c.bottom};
  }
  // Built anew from the present scroll state at each use, so nothing has to be kept in step with
  // top or the entries.
  VerticalScrollBar Bar() const {
    return VerticalScrollBar(BarRect(), ScrollRange{top, MaxTop(), PageFrom(top)});
  }
  RECT Area() const {
    const RECT c = Client();
    const int b = Border();
    return RECT{b, b, BarShown() ? BarRect().left : c.right - b, c.bottom - b};
  }
  // Works for entries scrolled out of view too, by adding up heights from top in either direction.
  // With 20-pixel entries, top 3 and an area starting at 1, entry 5 starts at 41 and entry 1 at
  // -39. The result is not cut to the area. An index without an entry gets itemHeight, as the
  // focus of an empty list needs.
  RECT EntryRect(int i) const {
    const RECT area = Area();
    int y = area.top;
    if (i >= top) {
      for (int k = top; k < i; ++k) y += HeightOf(k);
    } else {
      for (int k = i; k < top; ++k) y -= HeightOf(k);
    }
    return RECT{area.left, y, area.right, y + (Valid(i) ? HeightOf(i) : itemHeight)};
  }
  // The entry under a client point of the entries area, or -1.
  int EntryAt(POINT p) const {
    const RECT area = Area();
    if (p.x < area.left || p.x >= area.right || p.y < area.top || p.y >= area.bottom) return -1;
    int y = area.top;
    for (int i = top; i < Count(); ++i) {
      y += HeightOf(i);
      if (p.y < y) return i;
    }
    // The point lies in the blank space below the last entry.
    return -1;
  }
  // While the stylus drags: the nearest visible entry.
  int NearestVisibleEntry(POINT p) const {
    if (Count() == 0) return -1;
    const RECT area = Area();
    // Above the area the answer is the top entry, and below it the last wholly visible one. A drag
    // that leaves the list therefore doesn't scroll it. The x coordinate is ignored.
    if (p.y < area.top) return top;
    const int last = std::max(top, LastFullyVisible());
    int y = area.top;
    for (int i = top; i <= last; ++i) {
      y += HeightOf(i);
      if (p.y < y) return i;
    }
    return last;
  }

  void Invalidate() { InvalidateRect(hwnd, nullptr, FALSE); }

  void SendCommand(WORD code) {
    // A drop list sends its own codes straight to its combo box, with 0 as the control id and its
    // window handle in lParam.
    if (!dropList) {
      NotifyCommand(hwnd, code);
      return;
    }
    SendMessage(notify, WM_COMMAND, static_cast<WPARAM>(MAKELONG(0, code)),
                reinterpret_cast<LPARAM>(hwnd));
  }
  void NotifySelectionChange() {
    // A drop list stays silent here, and its combo box learns of a choice through kDropListChosen.
    // Other lists report only when created with LBS_NOTIFY.
    if (!dropList && (Style() & LBS_NOTIFY) != 0) SendCommand(LBN_SELCHANGE);
  }

  // --- Contents -------------------------------------------------------------

  // index -1: the one height of a fixed-height list.
  void Measure(int index, LPARAM value) {
    // Asks the owner for a height through WM_MEASUREITEM. The structure goes out with the default
    // height filled in, so an owner that leaves it alone gets a text line plus padding. For the
    // common height of a fixed list, index -1 is sent as item 0.
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_LISTBOX;
    mis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    mis.itemID = static_cast<UINT>(std::max(index, 0));
    mis.itemWidth = static_cast<UINT>(Area().right - Area().left);
    mis.itemHeight = static_cast<UINT>(DefaultItemHeight());
    mis.itemData = static_cast<ULONG_PTR>(value);
    SendMessage(notify, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    const int height = std::clamp(static_cast<int>(mis.itemHeight), 1, kMaxItemHeight);
    if (index < 0) {
      itemHeight = height;
    } else {
      entries[index].height = height;
    }
  }

  // Steps past every entry that compares less or equal, ignoring case, so an equal text goes after
  // those already there. This relies on the entries being in order already: LB_INSERTSTRING puts
  // an entry where it is told and can break that order.
  int SortedPosition(std::u16string_view text) const {
    const std::u16string key(text);
    int i = 0;
    while (i < Count() && lstrcmpi(entries[i].text.c_str(), key.c_str()) <= 0) ++i;
    return i;
  }

  // Adds an entry and returns its final index. A negative index appends, and so does a sorted add
  // to a list without strings, since there is no text to compare. Only an index beyond Count() is
  // refused; one equal to it appends.
  LRESULT Insert(int index, LPARAM value, bool sorted) {
    Entry entry;
    if (HasStrings()) {
      const auto* text = reinterpret_cast<LPCWSTR>(value);
      if (text != nullptr) entry.text = text;
    } else {
      entry.data = static_cast<ULONG_PTR>(value);
    }
    if (sorted && HasStrings()) {
      index = SortedPosition(entry.text);
    } else if (index < 0) {
      index = Count();
    } else if (index > Count()) {
      return LB_ERR;
    }
    entries.insert(entries.begin() + index, std::move(entry));
    // Selection and focus stay on the same entries as these move down: with entry 2 selected,
    // inserting at 2 makes the selection 3. Count() already includes the new entry, so the first
    // one added leaves caret at 0.
    if (selection >= index) ++selection;
    if (caret >= index && Count() > 1) ++caret;
    // The entry must already be in the vector, because Measure stores the answer in it. The owner
    // receives the value as it was passed to the add message, which in a list with strings is the
    // text pointer.
    if (Variable()) Measure(index, value);
    top = std::min(top, MaxTop());
    Invalidate();
    return index;
  }

  void SendDeleteItem(int index) {
    // Only owner-drawn lists announce deletions, so that the owner can release what it attached to
    // an entry. The entry must still be in the vector, since its data goes with the message.
    if (!OwnerDraw()) return;
    DELETEITEMSTRUCT dis{};
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    dis.itemID = static_cast<UINT>(index);
    dis.hwndItem = hwnd;
    dis.itemData = entries[index].data;
    SendMessage(notify, WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
  }

  LRESULT Delete(int index) {
    if (!Valid(index)) return LB_ERR;
    SendDeleteItem(index);
    // The owner's handler for WM_DELETEITEM may have destroyed the window or removed entries, so
    // the index is checked again before erasing.
    if (!IsWindow(hwnd) || !Valid(index)) return LB_ERR;
    entries.erase(entries.begin() + index);
    if (selection == index) {
      selection = -1;
    } else if (selection > index) {
      --selection;
    }
    // A caret after the deleted entry moves up with its entry. One on the deleted entry stays in
    // place and so shows the next entry, unless the last was deleted. With three entries and caret
    // 2, deleting entry 2 gives 1.
    if (caret > index || caret >= Count()) caret = std::max(0, caret - 1);
    top = std::min(top, MaxTop());
    Invalidate();
    return Count();
  }

  void Reset() {
    for (int i = 0; i < Count(); ++i) SendDeleteItem(i);
    entries.clear();
    selection = -1;
    caret = 0;
    top = 0;
    Invalidate();
  }

  // Searches all entries once, starting after start and wrapping round, so start itself comes
  // last. With five entries and start 3 the order is 4, 0, 1, 2, 3. A start of -1 or out of range
  // begins at entry 0. Without strings the value is compared with each entry's data, and exact
  // makes no difference.
  LRESULT Find(int start, LPARAM value, bool exact) const {
    const int n = Count();
    if (n == 0) return LB_ERR;
    if (start < -1 || start >= n) start = -1;
    std::u16string key;
    if (HasStrings() && value != 0) key = reinterpret_cast<LPCWSTR>(value);
    for (int k = 1; k <= n; ++k) {
      const int i = (start + k) % n;
      if (!HasStrings()) {
        if (entries[i].data == static_cast<ULONG_PTR>(value)) return i;
        continue;
      }
      const std::u16string& text = entries[i].text;
      if (exact) {
        if (lstrcmpi(text.c_str(), key.c_str()) == 0) return i;
      } else if (text.size() >= key.size() &&
                 _wcsnicmp(text.c_str(), key.c_str(), key.size()) == 0) {
        return i;
      }
    }
    return LB_ERR;
  }

  // --- Selection and scrolling ----------------------------------------------

  void ScrollTo(int t) {
    t = std::clamp(t, 0, MaxTop());
    if (t == top) return;
    top = t;
    Invalidate();
  }

  // Answers whether the list scrolled.
  bool EnsureVisible(int i) {
    // Scrolls no further than needed. An entry above the view becomes the top one. One below
    // becomes the last wholly visible: with a page of 5, entry 12 gives top 12 - 5 + 1 = 8.
    // Variable heights have no such formula, so top moves down one entry at a time until the entry
    // fits.
    if (!Valid(i)) return false;
    const int before = top;
    if (i < top) {
      top = i;
    } else if (!Variable()) {
      top = std::max(top, i - PageFrom(top) + 1);
    } else {
      while (top < i && i > LastFullyVisible()) ++top;
    }
    top = std::clamp(top, 0, MaxTop());
    if (top == before) return false;
    Invalidate();
    return true;
  }

  // A change of selection draws the two entries at once (the owner gets
  // ODA_SELECT for each) unless the list scrolled and paints all again.
  void Select(int index, bool byUser) {
    if (!Valid(index)) index = -1;
    // Choosing the selected entry again only scrolls it into view. No notification is sent, so a
    // drag within one entry reports nothing more.
    if (index == selection) {
      EnsureVisible(index);
      return;
    }
    const int old = selection;
    // Must change before the redraws below, because StateOf reads it to tell the owner which entry
    // is selected now.
    selection = index;
    if (index >= 0) caret = index;
    if (!EnsureVisible(index)) {
      RedrawEntry(old, ODA_SELECT);
      RedrawEntry(index, ODA_SELECT);
    }
    // Comes last because the parent may do anything in answer, even destroy the window.
    if (byUser) NotifySelectionChange();
  }

  UINT StateOf(int i) const {
    UINT state = 0;
    if (i == selection && i >= 0) state |= ODS_SELECTED;
    // The focus state is left out for a drop list, just as DrawEntry leaves out its focus frame.
    if (focused && i == caret && !dropList) state |= ODS_FOCUS;
    if (!Enabled()) state |= ODS_DISABLED;
    return state;
  }

  void RedrawEntry(int i, UINT action) {
    if (!Valid(i)) return;
    // A list that draws itself just invalidates the entry and waits for WM_PAINT. An owner is
    // called at once, because a later WM_PAINT would tell it ODA_DRAWENTIRE instead of the action
    // that took place.
    if (!OwnerDraw()) {
      const RECT r = EntryRect(i);
      InvalidateRect(hwnd, &r, FALSE);
      return;
    }
    if (!IsWindowVisible(hwnd)) return;
    HDC dc = GetDC(hwnd);
    DrawOwnerEntry(dc, i, action);
    ReleaseDC(hwnd, dc);
  }

  // The focus of an empty owner-drawn list: entry -1 where the first would be.
  void RedrawFocus() {
    if (!OwnerDraw()) {
      Invalidate();
      return;
    }
    if (Count() == 0) {
      if (!IsWindowVisible(hwnd)) return;
      HDC dc = GetDC(hwnd);
      DrawOwnerEntry(dc, -1, ODA_FOCUS);
      ReleaseDC(hwnd, dc);
      return;
    }
    RedrawEntry(caret, ODA_FOCUS);
  }

  void DrawOwnerEntry(HDC dc, int i, UINT action) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    // For the focus of an empty list, -1 becomes the largest UINT, which owners recognise as no
    // entry. Its data is then 0 and its rectangle is that of the first entry's place.
    dis.itemID = static_cast<UINT>(i);
    dis.itemAction = action;
    dis.itemState = i >= 0 ? StateOf(i) : (focused ? ODS_FOCUS : 0);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = EntryRect(i < 0 ? top : i);
    dis.itemData = i >= 0 ? entries[i].data : 0;
    const RECT area = Area();
    // The owner may select its own font, colours or clip region into the DC. Saving and restoring
    // keeps these from reaching the next entry or the rest of Paint.
    const int saved = SaveDC(dc);
    // rcItem is passed at full size, even for an entry that is only partly visible. The clip keeps
    // the owner from drawing over the frame or the scroll bar.
    IntersectClipRect(dc, std::max(dis.rcItem.left, area.left), std::max(dis.rcItem.top, area.top),
                      std::min(dis.rcItem.right, area.right),
                      std::min(dis.rcItem.bottom, area.bottom));
    SelectObject(dc, ControlFont(font));
    SendMessage(notify, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    RestoreDC(dc, saved);
  }

  void DrawEntry(HDC dc, int i, HBRUSH background, COLORREF ink) {
    const RECT r = EntryRect(i);
    const bool selected = i == selection;
    if (selected) {
      FillColor(dc, r, GetSysColor(COLOR_HIGHLIGHT));
      ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else {
      FillRect(dc, &r, background);
    }
    const int pad = 2 * ControlScale();
    DrawTextLine(dc, font, entries[i].text, RECT{r.left + pad, r.top, r.right - pad, r.bottom},
                 ink);
    if (focused && i == caret && !dropList) DrawFocusFrame(dc, r, ink);
  }

  void Paint(HDC dc) {
    const RECT client = Client();
    const RECT area = Area();
    const HBRUSH background = ControlColors(hwnd, dc, WM_CTLCOLORLISTBOX);
    // Asking the parent for its colours runs its code, which may have destroyed this window.
    if (!IsWindow(hwnd)) return;
    const COLORREF ink = GetTextColor(dc);
    {
      const int saved = SaveDC(dc);
      // The last entry shown may reach below the area, so the entries are clipped. The clip has to
      // be undone before the frame and the bar, which lie outside the area.
      IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
      int y = area.top;
      for (int i = top; i < Count() && y < area.bottom; ++i) {
        if (OwnerDraw()) {
          DrawOwnerEntry(dc, i, ODA_DRAWENTIRE);
        } else {
          DrawEntry(dc, i, background, ink);
        }
        y += HeightOf(i);
      }
      const RECT rest{area.left, y, area.right, area.bottom};
      // WM_ERASEBKGND erases nothing, so the space below the last entry has to be filled here.
      if (y < area.bottom) FillRect(dc, &rest, background);
      if (OwnerDraw() && Count() == 0 && focused) DrawOwnerEntry(dc, -1, ODA_FOCUS);
      RestoreDC(dc, saved);
    }
    if (Border() != 0) DrawFrame(dc, client, Border(), GetSysColor(COLOR_WINDOWFRAME));
    // Drawn after the frame, because the bar covers the frame's right-hand side.
    if (BarShown()) Bar().Draw(dc, Enabled(), pressedPart);
  }

  // --- Size -----------------------------------------------------------------

  bool IntegralHeight() const {
    return (Style() & (LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWVARIABLE)) == 0;
  }
  // Rounds the window's height down to whole entries, but to one at least. A request of 100 with a
  // 1-pixel border and 15-pixel entries gives 98 / 15 = 6 rows, so 6 * 15 + 2 = 92 pixels.
  void FitHeight() {
    if (!IntegralHeight() || requestedHeight <= 0) return;
    const int b = 2 * Border();
    const int rows = std::max(1, (requestedHeight - b) / itemHeight);
    const int height = rows * itemHeight + b;
    const RECT c = Client();
    if (height == c.bottom) return;
    adjusting = true;
    SetWindowPos(hwnd, nullptr, 0, 0, c.right, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    adjusting = false;
  }

  // --- Input ----------------------------------------------------------------

  void Key(UINT vk) {
    const int n = Count();
    if (n == 0) return;
    const int from = selection;
    const int start = std::clamp(caret, 0, n - 1);
    int target = from;
    switch (vk) {
      case VK_DOWN:
        target = from < 0 ? start : from + 1;
        break;
      case VK_UP:
        target = from < 0 ? start : from - 1;
        break;
      case VK_HOME:
        target = 0;
        break;
      case VK_END:
        target = n - 1;
        break;
      case VK_NEXT: {
        const int last = LastFullyVisible();
        // The first press goes to the last wholly visible entry, and the next moves on by a page
        // less one. With top 0 and a page of 5, entry 2 leads to 4 and then to 8, and entry 4
        // stays in view as the new top. VK_PRIOR mirrors this.
        target = from < 0 ? start : from < last ? last : from + std::max(1, PageFrom(top) - 1);
        break;
      }
      case VK_PRIOR:
        target = from < 0 ? start : from > top ? top : from - std::max(1, PageFrom(top) - 1);
        break;
      default:
        return;
    }
    // The targets above may run past either end and are brought back here, so a step beyond the
    // last entry stays on it.
    Select(std::clamp(target, 0, n - 1), true);
  }

  void Char(WCHAR c) {
    if (!HasStrings() || Count() == 0 || c < u' ') return;
    const WCHAR key[2] = {c, 0};
    // The search starts after the selection, so typing a letter repeatedly goes round the entries
    // that begin with it. In Apple, Avocado, Banana with Apple selected, the letter a selects
    // Avocado and then Apple again.
    const LRESULT found = Find(selection, reinterpret_cast<LPARAM>(key), false);
    if (found != LB_ERR) Select(static_cast<int>(found), true);
  }

  // Acts once for each press on an arrow or the channel; the list has no timer to repeat it. The
  // caller handles the capture.
  void PressBar(POINT p) {
    const VerticalScrollBar bar = Bar();
    const int page = std::max(1, PageFrom(top));
    const ScrollBarPart part = bar.Hit(p);
    if (part == ScrollBarPart::UpArrow || part == ScrollBarPart::DownArrow) {
      pressedPart = part;
      InvalidateRect(hwnd, &bar.Bar(), FALSE);
    }
    switch (part) {
      case ScrollBarPart::UpArrow:
        ScrollTo(top - 1);
        break;
      case ScrollBarPart::DownArrow:
        ScrollTo(top + 1);
        break;
      case ScrollBarPart::PageUp:
        ScrollTo(top - page);
        break;
      case ScrollBarPart::PageDown:
        ScrollTo(top + page);
        break;
      case ScrollBarPart::Thumb:
        drag = Drag::Thumb;
        // A thumb with its top at 40 taken at 47 gives 7. When the stylus is at 60, StylusMove
        // asks for a thumb top of 53, so the thumb doesn't jump to the stylus. Returning here
        // keeps drag from being overwritten with Bar below.
        grabOffset = p.y - bar.Thumb().top;
        return;
      case ScrollBarPart::None:
        break;
    }
    drag = Drag::Bar;
  }

  bool InBar(POINT p) const {
    if (!BarShown()) return false;
    const RECT bar = BarRect();
    return p.x >= bar.left && p.x < bar.right && p.y >= bar.top && p.y < bar.bottom;
  }
  bool InClient(POINT p) const {
    const RECT c = Client();
    return p.x >= 0 && p.y >= 0 && p.x < c.right && p.y < c.bottom;
  }

  void StylusDown(POINT p) {
    if (dropList) {
      // While the drop list holds the capture, presses elsewhere arrive here too, and one outside
      // the client closes it without a choice.
      if (!InClient(p)) {
        SendCommand(kDropListCancelled);
        return;
      }
      if (InBar(p)) {
        PressBar(p);
        return;
      }
      tracking = true;
      // Only highlights the entry. The choice is made on release, in StylusUp.
      if (const int i = EntryAt(p); i >= 0) Select(i, false);
      return;
    }
    if (GetFocus() != hwnd) {
      SetFocus(hwnd);
      // The focus change notifies the parent, which may destroy the window in answer.
      if (!IsWindow(hwnd)) return;
    }
    if (InBar(p)) {
      PressBar(p);
      SetCapture(hwnd);
      return;
    }
    const int i = EntryAt(p);
    if (i < 0) return;
    // Set before Select, which notifies the parent and may not return to a living window.
    drag = Drag::Entries;
    SetCapture(hwnd);
    Select(i, true);
  }

  void StylusMove(POINT p) {
    switch (drag) {
      case Drag::Thumb:
        ScrollTo(Bar().PositionForThumbTop(p.y - grabOffset));
        return;
      case Drag::Entries:
        if (const int i = NearestVisibleEntry(p); i >= 0) Select(i, true);
        return;
      case Drag::Bar:
        return;
      case Drag::None:
        break;
    }
    if (dropList && tracking) {
      // Unlike a drag in a plain list, this needs the stylus to be over an entry. Elsewhere the
      // last highlight stays.
      if (const int i = EntryAt(p); i >= 0) Select(i, false);
    }
  }

  void ReleaseBar() {
    if (pressedPart == ScrollBarPart::None) return;
    pressedPart = ScrollBarPart::None;
    const RECT bar = BarRect();
    InvalidateRect(hwnd, &bar, FALSE);
  }

  void StylusUp(POINT p) {
    const Drag was = drag;
    // Cleared before the capture is released, so that the WM_CAPTURECHANGED this causes finds no
    // drag left to end.
    drag = Drag::None;
    ReleaseBar();
    if (dropList) {
      // The list keeps the capture until its combo box closes it.
      if (was != Drag::None || !tracking) return;
      tracking = false;
      // Lifting the stylus away from the entries chooses nothing and leaves the list open.
      if (EntryAt(p) >= 0) SendCommand(kDropListChosen);
      return;
    }
    if (was != Drag::None && GetCapture() == hwnd) ReleaseCapture();
  }

  // --- Messages ---------------------------------------------------------------

  LRESULT GetText(int index, LPWSTR buffer) const {
    if (!Valid(index) || buffer == nullptr) return LB_ERR;
    if (!HasStrings()) {
      const ULONG_PTR data = entries[index].data;
      // Without strings the data value itself is copied, with no terminator: 4 WCHARs where
      // ULONG_PTR has 8 bytes, 2 where it has 4. TextLength answers the same count.
      std::copy_n(reinterpret_cast<const WCHAR*>(&data), sizeof(data) / sizeof(WCHAR), buffer);
      return sizeof(data) / sizeof(WCHAR);
    }
    const std::u16string& text = entries[index].text;
    // The buffer's size is not known here. The caller must provide room for the LB_GETTEXTLEN
    // answer plus the terminator.
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = 0;
    return static_cast<LRESULT>(text.size());
  }

  LRESULT TextLength(int index) const {
    if (!Valid(index)) return LB_ERR;
    return HasStrings() ? static_cast<LRESULT>(entries[index].text.size())
                        : static_cast<LRESULT>(sizeof(ULONG_PTR) / sizeof(WCHAR));
  }

  // The height of the entry at `index` with LBS_OWNERDRAWVARIABLE, of every
  // entry otherwise.
  LRESULT SetItemHeight(int index, int height) {
    if (height < 1 || height > kMaxItemHeight) return LB_ERR;
    if (Variable()) {
      if (!Valid(index)) return LB_ERR;
      entries[index].height = height;
    } else {
      itemHeight = height;
      // A new common height changes how many rows fit, so the window is fitted again from
      // requestedHeight before top is limited.
      FitHeight();
    }
    top = std::min(top, MaxTop());
    Invalidate();
    return LB_OKAY;
  }

  LRESULT GetItemRect(int index, RECT* rect) const {
    if (rect == nullptr || !Valid(index)) return LB_ERR;
    *rect = EntryRect(index);
    return TRUE;
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // Cast through the signed type so that a wParam of -1 arrives as -1, which means append, no
    // selection or search from the start, depending on the message.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
      case LB_ADDSTRING:
        return Insert(-1, lParam, (Style() & LBS_SORT) != 0);
      case LB_INSERTSTRING:
        return Insert(index, lParam, false);
      case LB_DELETESTRING:
        return Delete(index);
      case LB_RESETCONTENT:
        Reset();
        return TRUE;
      case LB_GETCOUNT:
        return Count();
      case LB_GETCURSEL:
        return selection;
      case LB_SETCURSEL:
        if (index != -1 && !Valid(index)) return LB_ERR;
        Select(index, false);
        // Clearing the selection with -1 answers LB_ERR although it succeeds, as the list box
        // protocol has it.
        return index == -1 ? LB_ERR : index;
      case LB_GETTEXT:
        return GetText(index, reinterpret_cast<LPWSTR>(lParam));
      case LB_GETTEXTLEN:
        return TextLength(index);
      case LB_GETITEMDATA:
        return Valid(index) ? static_cast<LRESULT>(entries[index].data) : LB_ERR;
      case LB_SETITEMDATA:
        if (!Valid(index)) return LB_ERR;
        entries[index].data = static_cast<ULONG_PTR>(lParam);
        return TRUE;
      case LB_GETITEMHEIGHT:
        if (!Variable()) return itemHeight;
        return Valid(index) ? entries[index].height : LB_ERR;
      case LB_SETITEMHEIGHT:
        return SetItemHeight(index, static_cast<int>(LOWORD(static_cast<DWORD_PTR>(lParam))));
      case LB_GETITEMRECT:
        return GetItemRect(index, reinterpret_cast<RECT*>(lParam));
      case LB_GETTOPINDEX:
        return top;
      case LB_SETTOPINDEX:
        if (!Valid(index)) return LB_ERR;
        // ScrollTo limits the index to MaxTop(), so a valid entry near the end may not become the
        // top one.
        ScrollTo(index);
        return LB_OKAY;
      case LB_FINDSTRING:
        return Find(index, lParam, false);
      case LB_FINDSTRINGEXACT:
        return Find(index, lParam, true);
      case kDropListStartTracking:
        // Lets the combo box hand over a press that began in its own window: moves then highlight
        // entries and the release can choose one without a new press here.
        tracking = wParam != 0;
        return 0;
      default:
        return HandleWindowMessage(message, wParam, lParam);
    }
  }

  // The height asked for is kept; the list shows whole entries within it.
  void Resized(int height) {
    // A WM_SIZE caused by FitHeight itself skips this part. Otherwise the rounded height would
    // replace the request, and each change of entry height could shrink the list further.
    if (!adjusting) {
      requestedHeight = height;
      FitHeight();
    }
    top = std::min(top, MaxTop());
    Invalidate();
  }

  // An owner-drawn list keeps the entry height its owner gave.
  void SetFont(HFONT newFont, bool redraw) {
    // The handle is only borrowed: whoever sent WM_SETFONT keeps ownership, and the list never
    // deletes it.
    font = newFont;
    if (!OwnerDraw()) {
      itemHeight = DefaultItemHeight();
      FitHeight();
      top = std::min(top, MaxTop());
    }
    if (redraw) Invalidate();
  }

  // A drop list's focus is its combo box's: it tells no one.
  void FocusChanged(bool gained) {
    focused = gained;
    RedrawFocus();
    // Redrawing the focus may have called the owner, hence the check that the window still exists.
    if (!dropList && IsWindow(hwnd)) SendCommand(gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
  }

  // Ends any drag; a shown drop list losing it is cancelled.
  void CaptureLost() {
    drag = Drag::None;
    ReleaseBar();
    // A list that is already hidden has been closed, so losing the capture then reports no
    // cancellation.
    if (dropList && IsWindowVisible(hwnd)) {
      tracking = false;
      SendCommand(kDropListCancelled);
    }
  }

  LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        Paint(dc);
        EndPaint(hwnd, &ps);
        return 0;
      }
      case WM_ERASEBKGND:
        // Claims the background as erased, since Paint covers the whole client; erasing first
        // would only flicker.
        return 1;
      case WM_SIZE:
        Resized(HIWORD(static_cast<DWORD_PTR>(lParam)));
        return 0;
      case WM_SETFONT:
        SetFont(reinterpret_cast<HFONT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)) != 0);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font);
      case WM_GETDLGCODE:
        // Keeps a dialog from using the arrow keys and characters for its own navigation, so that
        // they reach Key and Char.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_ENABLE:
        Invalidate();
        return 0;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        FocusChanged(message == WM_SETFOCUS);
        return 0;
      case WM_KEYDOWN:
        Key(static_cast<UINT>(wParam));
        return 0;
      case WM_CHAR:
        Char(static_cast<WCHAR>(wParam));
        return 0;
      case WM_LBUTTONDOWN:
        StylusDown(p);
        return 0;
      case WM_MOUSEMOVE:
        StylusMove(p);
        return 0;
      case WM_LBUTTONUP:
        StylusUp(p);
        return 0;
      case WM_CAPTURECHANGED:
        CaptureLost();
        return 0;
      case WM_DESTROY:
        // The owner gets its WM_DELETEITEM messages while the window handle still works. Clearing
        // the entries afterwards leaves an empty list for any message that still follows.
        for (int i = 0; i < Count(); ++i) SendDeleteItem(i);
        entries.clear();
        return 0;
      default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
  }

  void Create(const CREATESTRUCT& cs) {
    notify = dropList ? cs.hwndParent : GetParent(hwnd);
    itemHeight = DefaultItemHeight();
    // Only remembered here. The height is first fitted on WM_SIZE, or when the font or the entry
    // height is set.
    requestedHeight = cs.cy;
    // A fixed-height list asks its owner once, at creation. With variable heights Insert asks for
    // each entry. notify and the default height must be set by now, as Measure uses both.
    if ((Style() & LBS_OWNERDRAWFIXED) != 0 && !Variable()) Measure(-1, 0);
  }
};

// Shared ownership: a handler keeps its list alive while the notifications
// it sends run, even when one of them destroys the window.
ControlStates<std::shared_ptr<ListBox>>& Lists() {
  static ControlStates<std::shared_ptr<ListBox>> lists;
  return lists;
}

LRESULT Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool dropList) {
  if (message == WM_CREATE) {
    const auto list = std::make_shared<ListBox>();
    Lists().Create(hwnd) = list;
    // hwnd and dropList must be set before Create, which reads the window's style and picks the
    // window to notify.
    list->hwnd = hwnd;
    list->dropList = dropList;
    list->Create(*reinterpret_cast<const CREATESTRUCT*>(lParam));
    return 0;
  }
  return DispatchToObject(Lists(), hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Procedure(hwnd, message, wParam, lParam, false);
}

LRESULT CALLBACK DropListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Procedure(hwnd, message, wParam, lParam, true);
}

void Register(LPCWSTR name, WNDPROC proc) {
  WNDCLASS wc{};
  wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  RegisterClass(&wc);
}

}  // namespace

void RegisterListBoxClass() { Register(WC_LISTBOX, ListBoxProc); }

void RegisterDropListClass() {
  // A second registration fails harmlessly.
  Register(kDropListClass, DropListProc);
}

}  // namespace platform::ui
