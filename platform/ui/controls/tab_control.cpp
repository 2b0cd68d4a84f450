// The tab control: one row of tabs along the bottom of the window, the rest
// (the display rectangle) for the pages its owner places there.
//
// Layout (t = ControlScale(), W x H the client): the row is a text line with
// 2t pixels above and below plus two lines of t, R = line + 6t high, from
// H - R to H. A tab is as wide as its caption plus 4t on either side; tabs
// follow each other from the left edge, the first shown being `first`. When
// the tabs are wider together than W, two arrow buttons SM_CXVSCROLL wide
// take the right end of the row (left button, then right button, their
// frames on one line) and the tabs are cut off at the left button; an
// arrow is grey when there is nothing more that way. The display rectangle
// is the window's without the row and t pixels above it.
//
// Drawing: the display area COLOR_WINDOW; along the top of the row a line of
// t in COLOR_WINDOWFRAME; each tab framed t on its left, right and bottom
// sides, its inside COLOR_BTNFACE with the caption centred in
// COLOR_BTNTEXT, and the selected tab's inside COLOR_WINDOW, open to the
// display area (no line above it), its caption in COLOR_WINDOWTEXT; captions
// COLOR_GRAYTEXT while the control is disabled. With the focus, the
// selected tab's inside carries a focus frame t pixels in.
#include "platform/ui/controls/tab_control.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/ui/controls/control_window.h"
#include "platform/ui/controls/text_line.h"
#include "platform/window/window.h"

namespace platform::ui {
namespace {

struct Tab {
  std::u16string text;
  LPARAM param = 0;
  int image = -1;
  int width = 0;  // measured when the caption or the font changes
};

enum class Arrow { None, Left, Right };

class TabControl {
 public:
  HWND hwnd = nullptr;
  std::vector<Tab> tabs;
  int selection = -1;
  int first = 0;  // the first tab shown
  HFONT font = nullptr;
  int rowHeight = 0;
  bool focused = false;
  Arrow pressed = Arrow::None;

  int Count() const { return static_cast<int>(tabs.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  RECT Client() const {
    RECT r;
    GetClientRect(hwnd, &r);
    return r;
  }
  int RowHeight() const { return rowHeight; }
  int RowTop() const { return Client().bottom - RowHeight(); }
  int TabWidth(int i) const { return tabs[i].width; }
  void Measure() {
    rowHeight = FontLineHeight(font) + 6 * ControlScale();
    for (Tab& tab : tabs) tab.width = FontTextWidth(font, tab.text) + 8 * ControlScale();
  }
  int TotalWidth() const {
    int sum = 0;
    for (int i = 0; i < Count(); ++i) sum += TabWidth(i);
    return sum;
  }
  bool Arrows() const { return TotalWidth() > Client().right; }
  int ArrowWidth() const { return GetSystemMetrics(SM_CXVSCROLL); }
  RECT RightArrow() const {
    const RECT c = Client();
    return RECT{c.right - ArrowWidth(), RowTop(), c.right, c.bottom};
  }
  RECT LeftArrow() const {
    const RECT right = RightArrow();
    const int t = ControlScale();
    return RECT{right.left - ArrowWidth() + t, right.top, right.left + t, right.bottom};
  }
  // Where the tabs may show.
  int VisibleWidth() const { return Arrows() ? LeftArrow().left : Client().right; }
  int MaxFirst() const {
    const int visible = VisibleWidth();
    int f = Count();
    int sum = 0;
    while (f > 0 && sum + TabWidth(f - 1) <= visible) sum += TabWidth(--f);
    return std::min(f, std::max(Count() - 1, 0));
  }
  RECT TabRect(int i) const {
    int x = 0;
    if (i >= first) {
      for (int k = first; k < i; ++k) x += TabWidth(k);
    } else {
      for (int k = i; k < first; ++k) x -= TabWidth(k);
    }
    return RECT{x, RowTop(), x + TabWidth(i), Client().bottom};
  }
  RECT Row() const {
    const RECT c = Client();
    return RECT{0, RowTop(), c.right, c.bottom};
  }

  void InvalidateRow() {
    const RECT row = Row();
    InvalidateRect(hwnd, &row, FALSE);
  }

  void Relayout() {
    Measure();
    first = std::clamp(first, 0, MaxFirst());
    KeepSelectionInView();
    InvalidateRow();
  }

  void KeepSelectionInView() {
    if (!Valid(selection)) return;
    if (selection < first) first = selection;
    while (first < selection && TabRect(selection).right > VisibleWidth()) ++first;
    first = std::clamp(first, 0, MaxFirst());
  }

  LRESULT Notify(UINT code) {
    NMHDR header{};
    return NotifyParent(hwnd, &header, code);
  }

  // A change the user asked for: the owner may refuse it.
  void SelectByUser(int i) {
    if (!Valid(i) || i == selection) return;
    if (Notify(TCN_SELCHANGING) != 0 || !IsWindow(hwnd)) return;
    selection = i;
    KeepSelectionInView();
    InvalidateRow();
    Notify(TCN_SELCHANGE);
  }

  int TabAt(POINT p) const {
    if (p.y < RowTop() || p.x < 0 || p.x >= VisibleWidth()) return -1;
    for (int i = first; i < Count(); ++i) {
      const RECT r = TabRect(i);
      if (p.x >= r.left && p.x < r.right) return i;
    }
    return -1;
  }

  static bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
  }

  void StylusDown(POINT p) {
    if (Arrows()) {
      if (Inside(LeftArrow(), p)) {
        if (first > 0) {
          --first;
          pressed = Arrow::Left;
          SetCapture(hwnd);
        }
        InvalidateRow();
        return;
      }
      if (Inside(RightArrow(), p)) {
        if (first < MaxFirst()) {
          ++first;
          pressed = Arrow::Right;
          SetCapture(hwnd);
        }
        InvalidateRow();
        return;
      }
    }
    SelectByUser(TabAt(p));
  }

  void EndPress() {
    if (pressed == Arrow::None) return;
    pressed = Arrow::None;
    InvalidateRow();
  }

  // --- Drawing ----------------------------------------------------------------

  void PaintTab(HDC dc, int i, int visible, bool enabled) {
    const int t = ControlScale();
    const RECT r = TabRect(i);
    if (r.right <= 0 || r.left >= visible) return;
    const bool selected = i == selection;
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    const RECT inside{r.left + t, r.top + (selected ? 0 : t), r.right - t, r.bottom - t};
    FillColor(dc, inside, GetSysColor(selected ? COLOR_WINDOW : COLOR_BTNFACE));
    FillColor(dc, RECT{r.left, r.top, r.left + t, r.bottom}, frame);
    FillColor(dc, RECT{r.right - t, r.top, r.right, r.bottom}, frame);
    FillColor(dc, RECT{r.left, r.bottom - t, r.right, r.bottom}, frame);
    const int ink = !enabled ? COLOR_GRAYTEXT : selected ? COLOR_WINDOWTEXT : COLOR_BTNTEXT;
    const RECT caption{r.left + t, r.top + t, r.right - t, r.bottom - t};
    DrawTextLine(dc, font, tabs[i].text, caption, GetSysColor(ink), DT_CENTER);
    if (selected && focused) {
      DrawFocusFrame(dc,
                     RECT{caption.left + t, caption.top + t, caption.right - t, caption.bottom - t},
                     GetSysColor(ink));
    }
  }

  void Paint(HDC dc) {
    const int t = ControlScale();
    const RECT client = Client();
    const int rowTop = RowTop();
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    FillColor(dc, RECT{0, 0, client.right, rowTop}, GetSysColor(COLOR_WINDOW));
    const int visible = VisibleWidth();
    {
      const int saved = SaveDC(dc);
      IntersectClipRect(dc, 0, rowTop, visible, client.bottom);
      FillColor(dc, RECT{0, rowTop, visible, client.bottom}, GetSysColor(COLOR_WINDOW));
      FillColor(dc, RECT{0, rowTop, visible, rowTop + t}, GetSysColor(COLOR_WINDOWFRAME));
      for (int i = first; i < Count(); ++i) PaintTab(dc, i, visible, enabled);
      RestoreDC(dc, saved);
    }
    if (Arrows()) {
      const bool left = enabled && first > 0;
      const bool right = enabled && first < MaxFirst();
      DrawArrowButton(dc, LeftArrow(), ArrowDirection::Left, left && pressed == Arrow::Left, left);
      DrawArrowButton(dc, RightArrow(), ArrowDirection::Right, right && pressed == Arrow::Right,
                      right);
    }
  }

  // --- Items --------------------------------------------------------------------

  static void Apply(const TCITEM& item, Tab* tab) {
    if ((item.mask & TCIF_TEXT) != 0) tab->text = item.pszText != nullptr ? item.pszText : u"";
    if ((item.mask & TCIF_PARAM) != 0) tab->param = item.lParam;
    if ((item.mask & TCIF_IMAGE) != 0) tab->image = item.iImage;
  }

  LRESULT Insert(int index, const TCITEM* item) {
    if (item == nullptr || index < 0) return -1;
    index = std::min(index, Count());
    Tab tab;
    Apply(*item, &tab);
    tabs.insert(tabs.begin() + index, std::move(tab));
    if (selection >= index) {
      ++selection;
    } else if (selection < 0 && Count() == 1) {
      selection = 0;
    }
    Relayout();
    return index;
  }

  LRESULT Get(int index, TCITEM* item) const {
    if (item == nullptr || !Valid(index)) return FALSE;
    const Tab& tab = tabs[index];
    if ((item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
      const int n = std::min(static_cast<int>(tab.text.size()), item->cchTextMax - 1);
      std::copy_n(tab.text.begin(), n, item->pszText);
      item->pszText[n] = 0;
    }
    if ((item->mask & TCIF_PARAM) != 0) item->lParam = tab.param;
    if ((item->mask & TCIF_IMAGE) != 0) item->iImage = tab.image;
    return TRUE;
  }

  LRESULT Delete(int index) {
    if (!Valid(index)) return FALSE;
    tabs.erase(tabs.begin() + index);
    if (selection == index) {
      selection = -1;
    } else if (selection > index) {
      --selection;
    }
    Relayout();
    return TRUE;
  }

  LRESULT AdjustRect(bool larger, RECT* rect) const {
    if (rect == nullptr) return 0;
    const int below = RowHeight() + ControlScale();
    rect->bottom += larger ? below : -below;
    return 0;
  }

  // --- Messages -----------------------------------------------------------------

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
      case TCM_GETITEMCOUNT:
        return Count();
      case TCM_INSERTITEM:
        return Insert(index, reinterpret_cast<const TCITEM*>(lParam));
      case TCM_GETITEM:
        return Get(index, reinterpret_cast<TCITEM*>(lParam));
      case TCM_SETITEM: {
        const auto* item = reinterpret_cast<const TCITEM*>(lParam);
        if (item == nullptr || !Valid(index)) return FALSE;
        Apply(*item, &tabs[index]);
        Relayout();
        return TRUE;
      }
      case TCM_DELETEITEM:
        return Delete(index);
      case TCM_DELETEALLITEMS:
        tabs.clear();
        selection = -1;
        first = 0;
        InvalidateRow();
        return TRUE;
      case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect == nullptr || !Valid(index)) return FALSE;
        *rect = TabRect(index);
        return TRUE;
      }
      case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
        if (info == nullptr) return -1;
        const RECT c = Client();
        const int at = info->pt.y < c.bottom ? TabAt(info->pt) : -1;
        info->flags = at >= 0 ? TCHT_ONITEMLABEL : TCHT_NOWHERE;  // tabs carry no icons
        return at;
      }
      case TCM_GETCURSEL:
      case TCM_GETCURFOCUS:
        return selection;
      case TCM_SETCURSEL: {
        if (!Valid(index)) return -1;
        const int previous = selection;
        selection = index;
        KeepSelectionInView();
        InvalidateRow();
        return previous;
      }
      case TCM_SETCURFOCUS:
        SelectByUser(index);
        return 0;
      case TCM_ADJUSTRECT:
        return AdjustRect(wParam != 0, reinterpret_cast<RECT*>(lParam));
      default:
        return HandleWindowMessage(message, wParam, lParam);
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
        return 1;
      case WM_SIZE:
        Relayout();
        return 0;
      case WM_SETFONT:
        font = reinterpret_cast<HFONT>(wParam);
        Measure();
        first = std::clamp(first, 0, MaxFirst());
        KeepSelectionInView();
        if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font);
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_ENABLE:
        InvalidateRow();
        return 0;
      case WM_SETFOCUS:
        focused = true;
        InvalidateRow();
        return 0;
      case WM_KILLFOCUS:
        focused = false;
        InvalidateRow();
        return 0;
      case WM_KEYDOWN:
        if (wParam == VK_LEFT) SelectByUser(selection < 0 ? 0 : selection - 1);
        if (wParam == VK_RIGHT) SelectByUser(selection < 0 ? 0 : selection + 1);
        return 0;
      case WM_LBUTTONDOWN:
        StylusDown(p);
        return 0;
      case WM_LBUTTONUP:
        EndPress();
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
      case WM_CAPTURECHANGED:
        EndPress();
        return 0;
      default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
  }
};

// Shared ownership: a handler keeps its control alive while the
// notifications it sends run, even when one of them destroys the window.
ControlStates<std::shared_ptr<TabControl>>& TabControls() {
  static ControlStates<std::shared_ptr<TabControl>> controls;
  return controls;
}

LRESULT CALLBACK TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    const auto control = std::make_shared<TabControl>();
    TabControls().Create(hwnd) = control;
    control->hwnd = hwnd;
    control->Measure();
    return 0;
  }
  return DispatchToObject(TabControls(), hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterTabControlClass() {
  WNDCLASS wc{};
  wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
  wc.lpfnWndProc = TabControlProc;
  wc.lpszClassName = WC_TABCONTROL;
  RegisterClass(&wc);
}

}  // namespace platform::ui
