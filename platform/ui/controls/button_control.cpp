// The look, with s = ControlScale():
// - push button: the window colour in a COLOR_WINDOWFRAME frame s wide
//   (2s for the default button), the text centred on one line; pushed, face
//   and text swap colours; focused, a focus frame on the line s inside the
//   frame.
// - check box and radio button: the parent's WM_CTLCOLORSTATIC brush behind
//   everything, a box of side min(12s, height) vertically centred at the
//   left (at the right with BS_LEFTTEXT), the text 4s beside it. The check
//   box is a window-colour square in a frame s wide; its tick lies inside the
//   square less 2s on each side. The radio button is a circle; checked, a
//   dot fills the circle of the box less 3s on each side. Marks are in the
//   window-text colour, grey when disabled or indeterminate. Focused, a focus
//   frame lies s outside the text.
// - group box: a frame s wide from half a text line down, its text 6s from
//   the left over the parent's brush; the inside is left to what lies below
//   (the box is WS_EX_TRANSPARENT and lets taps through).
#include "platform/ui/controls/button_control.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/ui/controls/control_window.h"

namespace platform::ui {
namespace {

struct ButtonState {
  HFONT font = nullptr;
  WPARAM check = BST_UNCHECKED;
  bool pushed = false;    // BST_PUSHED: drawn pressed
  bool focused = false;   // BST_FOCUS
  bool tracking = false;  // the stylus went down on the button and holds the capture
  bool spaceDown = false;
};

ControlStates<ButtonState>& States() {
  static ControlStates<ButtonState> states;
  return states;
}

DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }
DWORD Type(HWND hwnd) { return Style(hwnd) & BS_TYPEMASK; }

bool IsCheckBox(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
         type == BS_AUTO3STATE;
}
bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
bool Checkable(DWORD type) { return IsCheckBox(type) || IsRadio(type); }
bool ThreeState(DWORD type) { return type == BS_3STATE || type == BS_AUTO3STATE; }

LRESULT DialogCode(DWORD type) {
  switch (type) {
    case BS_PUSHBUTTON:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

UINT HorizontalFormat(DWORD style, UINT fallback) {
  switch (style & BS_CENTER) {
    case BS_LEFT:
      return DT_LEFT;
    case BS_RIGHT:
      return DT_RIGHT;
    case BS_CENTER:
      return DT_CENTER;
    default:
      return fallback;
  }
}

// Draws the text in `box`, vertically centred; answers where it went.
RECT DrawLabel(HDC dc, const std::u16string& text, RECT box, DWORD style, UINT horizontal) {
  UINT format = horizontal;
  if (style & BS_MULTILINE) {
    format |= DT_WORDBREAK;
  } else {
    format |= DT_SINGLELINE;
  }
  RECT measure{0, 0, box.right - box.left, 0};
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &measure, format | DT_CALCRECT);
  const int height = measure.bottom - measure.top;
  const int width = measure.right - measure.left;
  RECT placed{box.left, box.top + (box.bottom - box.top - height) / 2, box.right, 0};
  placed.bottom = placed.top + height;
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &placed, format);
  int left = box.left;
  if (format & DT_CENTER) left = box.left + (box.right - box.left - width) / 2;
  if (format & DT_RIGHT) left = box.right - width;
  return RECT{left, placed.top, left + width, placed.bottom};
}

void PaintPush(HWND hwnd, HDC dc, const ButtonState& state, const std::u16string& text) {
  const DWORD style = Style(hwnd);
  const int s = ControlScale();
  const int frame = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? 2 * s : s;
  // Asked as on the device; a push button's face is the device's own.
  ControlColors(hwnd, dc, WM_CTLCOLORBTN);
  RECT client;
  GetClientRect(hwnd, &client);
  const COLORREF face = GetSysColor(state.pushed ? COLOR_WINDOWTEXT : COLOR_WINDOW);
  COLORREF ink = GetSysColor(state.pushed ? COLOR_WINDOW : COLOR_WINDOWTEXT);
  if (!IsWindowEnabled(hwnd)) ink = GetSysColor(COLOR_GRAYTEXT);
  FillColor(dc, client, face);
  DrawFrame(dc, client, frame, GetSysColor(COLOR_WINDOWFRAME));
  const RECT inner{client.left + frame, client.top + frame, client.right - frame,
                   client.bottom - frame};
  SetTextColor(dc, ink);
  SetBkMode(dc, TRANSPARENT);
  DrawLabel(dc, text, inner, style, HorizontalFormat(style, DT_CENTER));
  if (state.focused) {
    DrawFocusFrame(dc, RECT{inner.left + s, inner.top + s, inner.right - s, inner.bottom - s}, ink);
  }
}

void DrawTick(HDC dc, const RECT& inner, COLORREF color) {
  const int pen = 2 * ControlScale();
  const int lo = (pen - 1) / 2;
  const int hiX = (inner.right - inner.left) - 1 - pen / 2;
  const int hiY = (inner.bottom - inner.top) - 1 - pen / 2;
  if (hiX <= lo || hiY <= lo) return;
  const POINT points[] = {
      {inner.left + lo, inner.top + (inner.bottom - inner.top - 1) / 2},
      {inner.left + lo + (hiX - lo) / 3, inner.top + hiY},
      {inner.left + hiX, inner.top + lo},
  };
  const HPEN tick = CreatePen(PS_SOLID, pen, color);
  {
    SelectedObject selected(dc, tick);
    Polyline(dc, points, 3);
    // Polyline leaves out its last point.
    MoveToEx(dc, points[2].x, points[2].y, nullptr);
    LineTo(dc, points[2].x + 1, points[2].y);
  }
  DeleteObject(tick);
}

void DrawDisc(HDC dc, const RECT& box, COLORREF fill, COLORREF outline, int width) {
  const HPEN pen = CreatePen(PS_SOLID, width, outline);
  const HBRUSH brush = CreateSolidBrush(fill);
  {
    SelectedObject selectedPen(dc, pen);
    SelectedObject selectedBrush(dc, brush);
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
  }
  DeleteObject(pen);
  DeleteObject(brush);
}

void PaintCheck(HWND hwnd, HDC dc, const ButtonState& state, const std::u16string& text) {
  const DWORD style = Style(hwnd);
  const DWORD type = style & BS_TYPEMASK;
  const int s = ControlScale();
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, ControlColors(hwnd, dc, WM_CTLCOLORSTATIC));
  const int side = std::max(0, std::min<int>(12 * s, client.bottom - client.top));
  const bool leftText = (style & BS_LEFTTEXT) != 0;
  const int boxLeft = leftText ? client.right - side : client.left;
  const int boxTop = client.top + (client.bottom - client.top - side) / 2;
  const RECT box{boxLeft, boxTop, boxLeft + side, boxTop + side};
  const bool enabled = IsWindowEnabled(hwnd) != FALSE;
  const COLORREF mark =
      GetSysColor(enabled && state.check != BST_INDETERMINATE ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  if (IsRadio(type)) {
    DrawDisc(dc, box, GetSysColor(COLOR_WINDOW), frame, s);
    if (state.check != BST_UNCHECKED) {
      DrawDisc(dc, RECT{box.left + 3 * s, box.top + 3 * s, box.right - 3 * s, box.bottom - 3 * s},
               mark, mark, 1);
    }
  } else {
    FillColor(dc, box, GetSysColor(COLOR_WINDOW));
    DrawFrame(dc, box, s, frame);
    if (state.check != BST_UNCHECKED) {
      DrawTick(dc, RECT{box.left + 2 * s, box.top + 2 * s, box.right - 2 * s, box.bottom - 2 * s},
               mark);
    }
  }
  const int gap = 4 * s;
  const RECT textBox = leftText ? RECT{client.left, client.top, box.left - gap, client.bottom}
                                : RECT{box.right + gap, client.top, client.right, client.bottom};
  const COLORREF ink = GetTextColor(dc);
  const RECT placed = DrawLabel(dc, text, textBox, style, HorizontalFormat(style, DT_LEFT));
  if (state.focused && !text.empty()) {
    DrawFocusFrame(dc,
                   RECT{std::max<LONG>(placed.left - s, client.left),
                        std::max<LONG>(placed.top - s, client.top),
                        std::min<LONG>(placed.right + s, client.right),
                        std::min<LONG>(placed.bottom + s, client.bottom)},
                   ink);
  }
}

void PaintGroup(HWND hwnd, HDC dc, const std::u16string& text) {
  const int s = ControlScale();
  RECT client;
  GetClientRect(hwnd, &client);
  const HBRUSH brush = ControlColors(hwnd, dc, WM_CTLCOLORSTATIC);
  const int line = LineHeight(dc);
  DrawFrame(dc, RECT{client.left, client.top + line / 2, client.right, client.bottom}, s,
            GetSysColor(COLOR_WINDOWFRAME));
  if (text.empty()) return;
  RECT label{client.left + 6 * s, client.top, client.right - 6 * s, client.top + line};
  RECT measure = label;
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &measure,
           DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
  label.right = std::min(label.right, measure.right);
  FillRect(dc, &label, brush);
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &label, DT_LEFT | DT_SINGLELINE);
}

void PaintOwnerDrawn(HWND hwnd, HDC dc, const ButtonState& state) {
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  item.itemAction = ODA_DRAWENTIRE;
  if (state.pushed) item.itemState |= ODS_SELECTED;
  if (state.focused) item.itemState |= ODS_FOCUS;
  if (!IsWindowEnabled(hwnd)) item.itemState |= ODS_DISABLED;
  item.hwndItem = hwnd;
  item.hDC = dc;
  GetClientRect(hwnd, &item.rcItem);
  if (const HWND parent = GetParent(hwnd)) {
    SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
  }
}

void Paint(HWND hwnd) {
  const ButtonState copy = *States().Find(hwnd);
  const std::u16string text = WindowText(hwnd);
  const DWORD type = Type(hwnd);
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  {
    SelectedObject font(dc, ControlFont(copy.font));
    if (type == BS_OWNERDRAW) {
      PaintOwnerDrawn(hwnd, dc, copy);
    } else if (type == BS_GROUPBOX) {
      PaintGroup(hwnd, dc, text);
    } else if (Checkable(type)) {
      PaintCheck(hwnd, dc, copy, text);
    } else {
      PaintPush(hwnd, dc, copy, text);
    }
  }
  EndPaint(hwnd, &ps);
}

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

void SetPushed(HWND hwnd, ButtonState& state, bool pushed) {
  if (state.pushed == pushed) return;
  state.pushed = pushed;
  Redraw(hwnd);
}

void SetCheck(HWND hwnd, ButtonState& state, WPARAM check) {
  const DWORD type = Type(hwnd);
  if (!Checkable(type)) return;
  check = std::min<WPARAM>(check, ThreeState(type) ? BST_INDETERMINATE : BST_CHECKED);
  // The checked radio button of a group is the one Tab reaches.
  if (IsRadio(type)) {
    const DWORD style = Style(hwnd);
    SetWindowLong(hwnd, GWL_STYLE,
                  static_cast<LONG>(check ? style | WS_TABSTOP : style & ~WS_TABSTOP));
  }
  if (state.check == check) return;
  state.check = check;
  Redraw(hwnd);
}

// The auto radio buttons among the siblings from the previous WS_GROUP
// control to the next, all but `hwnd`.
void UncheckGroup(HWND hwnd) {
  HWND first = hwnd;
  while ((Style(first) & WS_GROUP) == 0) {
    const HWND previous = GetWindow(first, GW_HWNDPREV);
    if (previous == nullptr) break;
    first = previous;
  }
  std::vector<HWND> group;
  for (HWND h = first; h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
    if (h != first && (Style(h) & WS_GROUP) != 0) break;
    group.push_back(h);
  }
  for (HWND h : group) {
    if (h == hwnd || !IsWindow(h)) continue;
    if ((SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0 &&
        Type(h) == BS_AUTORADIOBUTTON) {
      SendMessage(h, BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
}

// A completed press: the automatic kinds change their state first, then the
// parent hears of the click.
void Click(HWND hwnd) {
  const ButtonState* state = States().Find(hwnd);
  if (state == nullptr) return;
  switch (Type(hwnd)) {
    case BS_AUTOCHECKBOX:
      SendMessage(hwnd, BM_SETCHECK, state->check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED,
                  0);
      break;
    case BS_AUTO3STATE:
      SendMessage(hwnd, BM_SETCHECK, (state->check + 1) % 3, 0);
      break;
    case BS_AUTORADIOBUTTON:
      SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
      UncheckGroup(hwnd);
      break;
    default:
      break;
  }
  if (IsWindow(hwnd)) NotifyCommand(hwnd, BN_CLICKED);
}

bool Inside(HWND hwnd, LPARAM lParam) {
  RECT client;
  GetClientRect(hwnd, &client);
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

LRESULT Create(HWND hwnd) {
  States().Create(hwnd);
  // The controls a group box frames lie below it; they must show through.
  if (Type(hwnd) == BS_GROUPBOX) {
    SetWindowLong(hwnd, GWL_EXSTYLE, GetWindowLong(hwnd, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
  }
  return 0;
}

// The text and the font, as every window is asked for them.
LRESULT HandleText(HWND hwnd, ButtonState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    case WM_SETFONT:
      state.font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) Redraw(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state.font);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void GainFocus(HWND hwnd, ButtonState& state) {
  state.focused = true;
  Redraw(hwnd);
  if (Style(hwnd) & BS_NOTIFY) NotifyCommand(hwnd, BN_SETFOCUS);
}

// Losing the focus lets go of a press, by key or by stylus, without a click.
void LoseFocus(HWND hwnd, ButtonState& state) {
  state.focused = false;
  state.spaceDown = false;
  SetPushed(hwnd, state, false);
  const bool release = state.tracking;
  state.tracking = false;
  if (release && GetCapture() == hwnd) ReleaseCapture();
  Redraw(hwnd);
  if (Style(hwnd) & BS_NOTIFY) NotifyCommand(hwnd, BN_KILLFOCUS);
}

// A tap presses the button and holds the capture; it shows pressed while the
// stylus stays on it and clicks when lifted there.
void HandleStylus(HWND hwnd, ButtonState& state, DWORD type, UINT message, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (type == BS_GROUPBOX) return;
      if (GetFocus() != hwnd) SetFocus(hwnd);
      ButtonState* focused = States().Find(hwnd);
      if (focused == nullptr) return;
      SetCapture(hwnd);
      focused->tracking = true;
      SetPushed(hwnd, *focused, true);
      return;
    }
    case WM_MOUSEMOVE:
      if (state.tracking) SetPushed(hwnd, state, Inside(hwnd, lParam));
      return;
    case WM_LBUTTONUP: {
      if (!state.tracking) return;
      state.tracking = false;
      const bool clicked = state.pushed && Inside(hwnd, lParam);
      SetPushed(hwnd, state, false);
      if (GetCapture() == hwnd) ReleaseCapture();
      if (clicked) Click(hwnd);
      return;
    }
    case WM_CAPTURECHANGED:
      if (state.tracking) {
        state.tracking = false;
        SetPushed(hwnd, state, false);
      }
      return;
    default:
      return;
  }
}

// Space presses the button unless the stylus holds it; released, it clicks.
void SpaceDown(HWND hwnd, ButtonState& state, DWORD type) {
  if (type == BS_GROUPBOX || state.tracking) return;
  state.spaceDown = true;
  SetPushed(hwnd, state, true);
}

void SpaceUp(HWND hwnd, ButtonState& state) {
  if (!state.spaceDown) return;
  state.spaceDown = false;
  const bool clicked = state.pushed;
  SetPushed(hwnd, state, false);
  if (clicked) Click(hwnd);
}

LRESULT HandleButtonMessage(HWND hwnd, ButtonState& state, DWORD type, UINT message, WPARAM wParam,
                            LPARAM lParam) {
  switch (message) {
    case BM_GETCHECK:
      return Checkable(type) ? static_cast<LRESULT>(state.check) : 0;
    case BM_SETCHECK:
      SetCheck(hwnd, state, wParam);
      return 0;
    case BM_GETSTATE:
      return static_cast<LRESULT>(state.check) | (state.pushed ? BST_PUSHED : 0) |
             (state.focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
      SetPushed(hwnd, state, wParam != 0);
      return 0;
    case BM_SETSTYLE: {
      const DWORD style = Style(hwnd);
      SetWindowLong(hwnd, GWL_STYLE,
                    static_cast<LONG>((style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK)));
      if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) Redraw(hwnd);
      return 0;
    }
    case BM_CLICK:
      // As a tap on the button would: focus, press, release inside.
      if (IsWindowEnabled(hwnd) && type != BS_GROUPBOX) {
        SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessage(hwnd, WM_LBUTTONUP, 0, 0);
      }
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return Create(hwnd);
  ButtonState* state = States().Find(hwnd);
  if (state == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
  const DWORD type = Type(hwnd);
  switch (message) {
    case WM_NCDESTROY:
      States().Destroy(hwnd);
      return 0;
    case WM_NCHITTEST:
      return type == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
    case WM_GETDLGCODE:
      return DialogCode(type);
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_GETFONT:
      return HandleText(hwnd, *state, message, wParam, lParam);
    case WM_ENABLE:
      Redraw(hwnd);
      return 0;
    case WM_SETFOCUS:
      GainFocus(hwnd, *state);
      return 0;
    case WM_KILLFOCUS:
      LoseFocus(hwnd, *state);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      HandleStylus(hwnd, *state, type, message, lParam);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) SpaceDown(hwnd, *state, type);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE) SpaceUp(hwnd, *state);
      return 0;
    case BM_GETCHECK:
    case BM_SETCHECK:
    case BM_GETSTATE:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case BM_CLICK:
      return HandleButtonMessage(hwnd, *state, type, message, wParam, lParam);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterButtonClass() {
  WNDCLASS wc{};
  wc.style = CS_GLOBALCLASS;
  wc.lpfnWndProc = ButtonProc;
  wc.lpszClassName = WC_BUTTON;
  RegisterClass(&wc);
}

}  // namespace platform::ui
