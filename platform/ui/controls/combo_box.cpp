// The combo box keeps its entries in a drop-down list (a list box of its own
// class, a hidden pop-up owned by the combo box's top-level window) and its
// selection itself: the list's selection is what the stylus or the keys
// point at while it is open, and becomes the combo box's only when chosen.
// The open list is modeless; it holds the stylus capture and the combo box
// keeps the keys, so it works inside whatever message loop is running.
//
// Layout (t = ControlScale()): the window is as high as the selection field,
// a line of text with 2t pixels above and below inside a frame of t pixels
// in COLOR_WINDOWFRAME; the height asked for at creation (or by a later
// resize) beyond that is the room for the open list. The drop-down button
// is an arrow button (DrawArrowButton, pressed while the list is open)
// SM_CXVSCROLL wide at the right end, its frame on the field's. The text
// area is the rest inside the frame: the WM_CTLCOLORLISTBOX brush and text
// colour, or COLOR_HIGHLIGHT and COLOR_HIGHLIGHTTEXT while the combo box has
// the focus and its list is closed; the text starts 2t pixels in.
//
// The open list shows as many entries as the room allows and no more than
// there are (at least one), framed t pixels, as wide as the combo box or the
// dropped width when that is larger; it opens below the combo box when it
// fits on the screen there, else above, else on the side with more room,
// cut to whole entries; it is moved left as far as needed to stay on the
// screen. It opens scrolled to show the selected entry at its top, as far as
// the entries below it allow.
//
// Notifications on closing: CBN_SELENDOK (an entry was chosen) or
// CBN_SELENDCANCEL, then CBN_CLOSEUP, then CBN_SELCHANGE when the chosen
// entry differs from the selection before.
#include "platform/ui/controls/combo_box.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/ui/controls/control_window.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/text_line.h"
#include "platform/window/window.h"

namespace platform::ui {
namespace {

class ComboBox {
 public:
  HWND hwnd = nullptr;
  HWND list = nullptr;
  int selection = -1;
  bool dropped = false;
  int droppedWidth = 0;
  int listRoom = 0;  // the height asked for beyond the selection field
  int fieldHeight = 0;
  HFONT font = nullptr;
  bool focused = false;
  bool resizing = false;

  int Count() const { return static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0)); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  RECT Client() const {
    RECT r;
    GetClientRect(hwnd, &r);
    return r;
  }
  int DefaultFieldHeight() const { return FontLineHeight(font) + 6 * ControlScale(); }
  int ListItemHeight() const { return static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0)); }
  int ListWidth() const { return std::max(droppedWidth, static_cast<int>(Client().right)); }
  // Entries the room for the list holds, at least one.
  int RoomRows() const {
    return std::max(1, (listRoom - 2 * ControlScale()) / std::max(1, ListItemHeight()));
  }
  RECT ButtonRect() const {
    const RECT c = Client();
    return RECT{c.right - GetSystemMetrics(SM_CXVSCROLL), 0, c.right, c.bottom};
  }

  void Invalidate() { InvalidateRect(hwnd, nullptr, FALSE); }
  // False when the notification's handler destroyed the combo box.
  bool Notify(WORD code) {
    NotifyCommand(hwnd, code);
    return IsWindow(hwnd) != FALSE;
  }

  std::u16string TextOf(int i) const {
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    if (length <= 0) return {};
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
  }

  // --- Size -------------------------------------------------------------------

  // Whatever height the window is given, it keeps the field's; a size given
  // from outside (takeRoom) leaves the rest as the room for its list.
  void FitField(bool takeRoom) {
    const RECT c = Client();
    if (resizing || c.bottom == fieldHeight) return;
    if (takeRoom && c.bottom > fieldHeight) listRoom = c.bottom - fieldHeight;
    resizing = true;
    SetWindowPos(hwnd, nullptr, 0, 0, c.right, fieldHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    resizing = false;
  }

  // Where the list opens, in screen coordinates.
  RECT DropRect() const {
    const int t = ControlScale();
    const int item = std::max(1, ListItemHeight());
    RECT combo;
    GetWindowRect(hwnd, &combo);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int rows = std::max(1, std::min(Count(), RoomRows()));
    int height = rows * item + 2 * t;
    int y = combo.bottom;
    if (combo.bottom + height > screenHeight) {
      if (combo.top - height >= 0) {
        y = combo.top - height;
      } else {
        const int below = screenHeight - combo.bottom;
        const int above = combo.top;
        rows = std::max(1, (std::max(below, above) - 2 * t) / item);
        height = rows * item + 2 * t;
        y = below >= above ? combo.bottom : combo.top - height;
      }
    }
    const int width = std::min(ListWidth(), screenWidth);
    const int x = std::max(0, std::min<int>(combo.left, screenWidth - width));
    return RECT{x, y, x + width, y + height};
  }

  // --- Opening and closing -------------------------------------------------

  void Open(bool stylusDown) {
    if (dropped) return;
    if (!Notify(CBN_DROPDOWN)) return;
    const RECT r = DropRect();
    SetWindowPos(list, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(std::max(selection, 0)), 0);
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
    dropped = true;
    SetCapture(list);
    SendMessage(list, kDropListStartTracking, stylusDown ? TRUE : FALSE, 0);
    Invalidate();
  }

  void Close(bool choose) {
    if (!dropped) return;
    dropped = false;
    const int chosen = choose ? static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0)) : -1;
    const bool changed = chosen >= 0 && chosen != selection;
    if (chosen >= 0) selection = chosen;
    if (GetCapture() == list) ReleaseCapture();
    ShowWindow(list, SW_HIDE);
    Invalidate();
    if (!Notify(chosen >= 0 ? CBN_SELENDOK : CBN_SELENDCANCEL)) return;
    if (!Notify(CBN_CLOSEUP)) return;
    if (changed) Notify(CBN_SELCHANGE);
  }

  // --- Selection ----------------------------------------------------------------

  void Select(int i) {
    selection = Valid(i) ? i : -1;
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
    Invalidate();
  }

  void SelectByUser(int i) {
    if (!Valid(i) || i == selection) return;
    Select(i);
    Notify(CBN_SELCHANGE);
  }

  void Key(UINT vk, LPARAM lParam) {
    if (dropped) {
      switch (vk) {
        case VK_RETURN:
          Close(true);
          return;
        case VK_ESCAPE:
          Close(false);
          return;
        default:
          SendMessage(list, WM_KEYDOWN, vk, lParam);
          return;
      }
    }
    const int n = Count();
    if (n == 0) return;
    const int page = std::max(1, RoomRows() - 1);
    const int from = selection;
    switch (vk) {
      case VK_DOWN:
        SelectByUser(from < 0 ? 0 : std::min(from + 1, n - 1));
        break;
      case VK_UP:
        SelectByUser(from < 0 ? 0 : std::max(from - 1, 0));
        break;
      case VK_HOME:
        SelectByUser(0);
        break;
      case VK_END:
        SelectByUser(n - 1);
        break;
      case VK_NEXT:
        SelectByUser(from < 0 ? 0 : std::min(from + page, n - 1));
        break;
      case VK_PRIOR:
        SelectByUser(from < 0 ? 0 : std::max(from - page, 0));
        break;
      default:
        break;
    }
  }

  void Char(WPARAM c, LPARAM lParam) {
    if (dropped) {
      SendMessage(list, WM_CHAR, c, lParam);
      return;
    }
    if (c < u' ') return;
    const WCHAR key[2] = {static_cast<WCHAR>(c), 0};
    const LRESULT found = SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(selection),
                                      reinterpret_cast<LPARAM>(key));
    if (found != LB_ERR) SelectByUser(static_cast<int>(found));
  }

  // --- Drawing ----------------------------------------------------------------

  void Paint(HDC dc) {
    const int t = ControlScale();
    const RECT client = Client();
    const RECT button = ButtonRect();
    const RECT area{t, t, button.left, client.bottom - t};
    const HBRUSH background = ControlColors(hwnd, dc, WM_CTLCOLORLISTBOX);
    if (!IsWindow(hwnd)) return;
    COLORREF ink = GetTextColor(dc);
    if (focused && !dropped && IsWindowEnabled(hwnd)) {
      FillColor(dc, area, GetSysColor(COLOR_HIGHLIGHT));
      ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else {
      FillRect(dc, &area, background);
    }
    if (selection >= 0) {
      DrawTextLine(dc, font, TextOf(selection),
                   RECT{area.left + 2 * t, area.top, area.right - 2 * t, area.bottom}, ink);
    }
    DrawFrame(dc, client, t, GetSysColor(COLOR_WINDOWFRAME));
    DrawArrowButton(dc, button, ArrowDirection::Down, dropped, IsWindowEnabled(hwnd) != FALSE);
  }

  // --- Messages -----------------------------------------------------------------

  LRESULT Forward(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(list, message, wParam, lParam);
  }

  // `at`: where the list put an added or inserted string, or an error; the
  // selection keeps its string.
  LRESULT Inserted(LRESULT at) {
    if (at < 0) return CB_ERR;
    if (selection >= at) ++selection;
    return at;
  }

  // `left`: the list's count after deleting the string at `index`, or an error.
  LRESULT Deleted(int index, LRESULT left) {
    if (left < 0) return CB_ERR;
    if (selection == index) {
      selection = -1;
      Invalidate();
    } else if (selection > index) {
      --selection;
    }
    return left;
  }

  // Index -1 is the field's height, any other the list's entries'.
  LRESULT SetItemHeight(int index, LPARAM lParam) {
    const int height = static_cast<int>(lParam);
    if (height < 1 || height > 255) return CB_ERR;
    if (index == -1) {
      fieldHeight = height + 2 * ControlScale();
      FitField(false);
      Invalidate();
      return CB_OKAY;
    }
    return Forward(LB_SETITEMHEIGHT, 0, lParam);
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
      case CB_ADDSTRING:
        return Inserted(Forward(LB_ADDSTRING, 0, lParam));
      case CB_INSERTSTRING:
        return Inserted(Forward(LB_INSERTSTRING, wParam, lParam));
      case CB_DELETESTRING:
        return Deleted(index, Forward(LB_DELETESTRING, wParam, 0));
      case CB_RESETCONTENT:
        Forward(LB_RESETCONTENT, 0, 0);
        selection = -1;
        Invalidate();
        return CB_OKAY;
      case CB_GETCOUNT:
        return Count();
      case CB_GETCURSEL:
        return selection;
      case CB_SETCURSEL:
        Select(index);
        return selection >= 0 ? selection : CB_ERR;
      case CB_GETLBTEXT:
        return Forward(LB_GETTEXT, wParam, lParam);
      case CB_GETLBTEXTLEN:
        return Forward(LB_GETTEXTLEN, wParam, 0);
      case CB_GETITEMDATA:
        return Forward(LB_GETITEMDATA, wParam, 0);
      case CB_SETITEMDATA:
        return Forward(LB_SETITEMDATA, wParam, lParam);
      case CB_FINDSTRING:
        return Forward(LB_FINDSTRING, wParam, lParam);
      case CB_FINDSTRINGEXACT:
        return Forward(LB_FINDSTRINGEXACT, wParam, lParam);
      case CB_SHOWDROPDOWN:
        if (wParam != 0) {
          Open(false);
        } else {
          Close(false);
        }
        return TRUE;
      case CB_GETDROPPEDSTATE:
        return dropped ? TRUE : FALSE;
      case CB_SETDROPPEDWIDTH:
        if (index < 0) return CB_ERR;
        droppedWidth = index;
        return ListWidth();
      case CB_GETDROPPEDWIDTH:
        return ListWidth();
      case CB_GETITEMHEIGHT:
        if (index == -1) return fieldHeight - 2 * ControlScale();
        return Forward(LB_GETITEMHEIGHT, 0, 0);
      case CB_SETITEMHEIGHT:
        return SetItemHeight(index, lParam);
      default:
        return HandleWindowMessage(message, wParam, lParam);
    }
  }

  // `fontParam` is WM_SETFONT's, which the list gets as well.
  void SetFont(WPARAM fontParam, bool redraw) {
    font = reinterpret_cast<HFONT>(fontParam);
    Forward(WM_SETFONT, fontParam, 0);
    fieldHeight = DefaultFieldHeight();
    FitField(false);
    if (redraw) Invalidate();
  }

  // Dropped down, Enter and Escape are the combo box's, not the dialog's.
  LRESULT DialogCode(const MSG* msg) const {
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (dropped && msg != nullptr && msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
      code |= DLGC_WANTMESSAGE;
    }
    return code;
  }

  // The window's text is the selected string.
  LRESULT CopyText(int max, LPWSTR buffer) const {
    if (buffer == nullptr || max <= 0) return 0;
    const std::u16string text = selection >= 0 ? TextOf(selection) : std::u16string();
    const int n = std::min(static_cast<int>(text.size()), max - 1);
    std::copy_n(text.begin(), n, buffer);
    buffer[n] = 0;
    return n;
  }

  // Setting the text selects the string that equals it, if there is one.
  LRESULT SelectText(LPARAM text) {
    const LRESULT found =
        text == 0 ? CB_ERR : Forward(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), text);
    if (found == LB_ERR) return CB_ERR;
    Select(static_cast<int>(found));
    return TRUE;
  }

  void GainFocus() {
    focused = true;
    Invalidate();
    Notify(CBN_SETFOCUS);
  }

  void LoseFocus() {
    focused = false;
    Invalidate();
    Close(false);
    if (IsWindow(hwnd)) Notify(CBN_KILLFOCUS);
  }

  // A tap focuses the combo box, which may end it, and drops the list down.
  void StylusDown() {
    if (GetFocus() != hwnd) {
      SetFocus(hwnd);
      if (!IsWindow(hwnd) || GetFocus() != hwnd) return;
    }
    Open(true);
  }

  // The drop list's word that the user chose or cancelled.
  void ListCommand(WORD code) {
    if (code == kDropListChosen) Close(true);
    if (code == kDropListCancelled) Close(false);
  }

  void Destroyed() {
    if (GetCapture() == list) ReleaseCapture();
    dropped = false;
    DestroyWindow(list);
    list = nullptr;
  }

  LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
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
        FitField(true);
        Invalidate();
        return 0;
      case WM_SETFONT:
        SetFont(wParam, LOWORD(static_cast<DWORD_PTR>(lParam)) != 0);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font);
      case WM_GETDLGCODE:
        return DialogCode(reinterpret_cast<const MSG*>(lParam));
      case WM_GETTEXT:
        return CopyText(static_cast<int>(wParam), reinterpret_cast<LPWSTR>(lParam));
      case WM_GETTEXTLENGTH:
        return selection >= 0 ? static_cast<LRESULT>(TextOf(selection).size()) : 0;
      case WM_SETTEXT:
        return SelectText(lParam);
      case WM_ENABLE:
        if (wParam == 0) Close(false);
        if (IsWindow(hwnd)) Invalidate();
        return 0;
      case WM_SETFOCUS:
        GainFocus();
        return 0;
      case WM_KILLFOCUS:
        LoseFocus();
        return 0;
      case WM_LBUTTONDOWN:
        StylusDown();
        return 0;
      case WM_KEYDOWN:
        Key(static_cast<UINT>(wParam), lParam);
        return 0;
      case WM_CHAR:
        Char(wParam, lParam);
        return 0;
      case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) == list) ListCommand(HIWORD(wParam));
        return 0;
      case WM_DESTROY:
        Destroyed();
        return 0;
      default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
  }

  bool Create(const CREATESTRUCT& cs) {
    RegisterDropListClass();
    DWORD listStyle = WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
    if ((static_cast<DWORD>(cs.style) & CBS_SORT) != 0) listStyle |= LBS_SORT;
    list = CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, kDropListClass, nullptr, listStyle, 0,
                          0, std::max(cs.cx, 1), 1, hwnd, nullptr, cs.hInstance, nullptr);
    if (list == nullptr) return false;
    fieldHeight = DefaultFieldHeight();
    listRoom = cs.cy - fieldHeight;
    FitField(false);
    return true;
  }
};

// Shared ownership: a handler keeps its combo box alive while the
// notifications it sends run, even when one of them destroys the window.
ControlStates<std::shared_ptr<ComboBox>>& Combos() {
  static ControlStates<std::shared_ptr<ComboBox>> combos;
  return combos;
}

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    const auto combo = std::make_shared<ComboBox>();
    Combos().Create(hwnd) = combo;
    combo->hwnd = hwnd;
    return combo->Create(*reinterpret_cast<const CREATESTRUCT*>(lParam)) ? 0 : -1;
  }
  return DispatchToObject(Combos(), hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterComboBoxClass() {
  WNDCLASS wc{};
  wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
  wc.lpfnWndProc = ComboBoxProc;
  wc.lpszClassName = WC_COMBOBOX;
  RegisterClass(&wc);
}

}  // namespace platform::ui
