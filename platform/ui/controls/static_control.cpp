/*
 * Runs a static control as a window procedure over a small per-window state holding the font and
 * icon. The state is made at WM_CREATE, looked up for each later message and dropped at
 * WM_NCDESTROY. Text and style stay with the window and are read afresh when needed. Setters store
 * a value and invalidate, and WM_PAINT then draws background, border and content in one pass.
 * Parent notifications are sent only with SS_NOTIFY.
 */
#include "platform/ui/controls/static_control.h"

#include "platform/ui/controls.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/ui/controls/control_window.h"

namespace platform::ui {
namespace {

struct StaticState {
  HFONT font = nullptr;
  HICON icon = nullptr;  // SS_ICON; the caller's
};

ControlStates<StaticState>& States() {
  static ControlStates<StaticState> states;
  return states;
}

DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

// Turns the style into DrawText flags; plain left-aligned text takes the default case and wraps.
// SS_CENTERIMAGE is applied last because it must remove the word break set above: DT_VCENTER works
// only with DT_SINGLELINE. SS_CENTER with SS_CENTERIMAGE thus ends as DT_CENTER, DT_VCENTER and
// DT_SINGLELINE.
UINT TextFormat(DWORD style) {
  UINT format = DT_EXPANDTABS;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER:
      format |= DT_CENTER | DT_WORDBREAK;
      break;
    case SS_RIGHT:
      format |= DT_RIGHT | DT_WORDBREAK;
      break;
    case SS_LEFTNOWORDWRAP:
      break;
    default:
      format |= DT_WORDBREAK;
      break;
  }
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_VCENTER | DT_SINGLELINE;
  return format;
}

// A null icon, or one whose information cannot be read, counts as 0 x 0.
SIZE IconSize(HICON icon) {
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return SIZE{};
  BITMAP bitmap{};
  SIZE size;
  if (GetObject(info.hbmColor, sizeof bitmap, &bitmap) != 0)
    size = {bitmap.bmWidth, bitmap.bmHeight};
  // GetIconInfo creates both bitmaps for its caller, so they are deleted here; otherwise each call
  // would leak two. The icon itself is untouched.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return size;
}

void Paint(HWND hwnd, const StaticState& state) {
  const DWORD style = Style(hwnd);
  const HFONT font = ControlFont(state.font);
  const HICON icon = state.icon;
  const std::u16string text = WindowText(hwnd);
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  {
    // The font is selected for this block only, so it is out of the DC again before EndPaint
    // releases it.
    SelectedObject selected(dc, font);
    FillRect(dc, &client, ControlColors(hwnd, dc, WM_CTLCOLORSTATIC));
    RECT inner = client;
    if (style & WS_BORDER) {
      // The border is drawn within the client area and the content shrinks by it: with t = 2, a
      // 100 x 20 client leaves {2, 2, 98, 18}.
      const int t = ControlScale();
      DrawFrame(dc, client, t, GetSysColor(COLOR_WINDOWFRAME));
      inner = RECT{client.left + t, client.top + t, client.right - t, client.bottom - t};
    }
    if ((style & SS_TYPEMASK) == SS_ICON) {
      if (icon != nullptr) {
        const SIZE size = IconSize(icon);
        int x = inner.left, y = inner.top;
        if (style & SS_CENTERIMAGE) {
          // A 32-pixel icon in a 40-pixel width moves right by 4. One of 48 pixels moves left by
          // 4, so it sticks out equally on both sides.
          x += (inner.right - inner.left - size.cx) / 2;
          y += (inner.bottom - inner.top - size.cy) / 2;
        }
        // Zero width and height without DI_DEFAULTSIZE draw the icon at its own size, which
        // matches the size used for centring.
        DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
      }
    } else if ((style & SS_TYPEMASK) <= SS_RIGHT || (style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP) {
      // Other static types get no text, just the background and any border.
      DrawText(dc, text.c_str(), static_cast<int>(text.size()), &inner, TextFormat(style));
    }
  }
  EndPaint(hwnd, &ps);
}

// An icon static takes the icon's size unless it centres the icon in itself.
void SetIcon(HWND hwnd, StaticState& state, HICON icon) {
  state.icon = icon;
  const DWORD style = Style(hwnd);
  // Clearing the icon keeps the current size.
  if (icon != nullptr && (style & SS_CENTERIMAGE) == 0) {
    const SIZE size = IconSize(icon);
    SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Needed even after the resize, since a new icon of the same size changes no bounds.
  InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    States().Create(hwnd);
    return 0;
  }
  StaticState* state = States().Find(hwnd);
  // Messages that arrive before WM_CREATE, such as WM_NCCREATE, have no state yet and take the
  // default path.
  if (state == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_NCDESTROY:
      // The state pointer is dead after this, so the case returns without touching it.
      States().Destroy(hwnd);
      return 0;
    case WM_NCHITTEST:
      // Plain labels let taps through to what lies below, as on the device.
      return (Style(hwnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills the whole control
    case WM_PAINT:
      Paint(hwnd, *state);
      return 0;
    case WM_SETTEXT: {
      // The default procedure stores the text that Paint reads back, so it runs before the repaint
      // is requested.
      const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    case WM_SETFONT:
      state->font = reinterpret_cast<HFONT>(wParam);
      // The low word of lParam tells whether to redraw now. The font stays the caller's and is not
      // deleted here.
      if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state->font);
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      // The notification comes last and the state is not used after it, so the parent's handler
      // may change or destroy the control.
      if (Style(hwnd) & SS_NOTIFY) NotifyCommand(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
      return 0;
    case WM_LBUTTONDOWN:
      if (Style(hwnd) & SS_NOTIFY) NotifyCommand(hwnd, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (Style(hwnd) & SS_NOTIFY) NotifyCommand(hwnd, STN_DBLCLK);
      return 0;
    case STM_SETICON: {
      // Saved before SetIcon overwrites it; the sender gets the old handle back and remains its
      // owner.
      const HICON previous = state->icon;
      SetIcon(hwnd, *state, reinterpret_cast<HICON>(wParam));
      return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON:
      return reinterpret_cast<LRESULT>(state->icon);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterStaticClass() {
  // No background brush is set, because the procedure answers WM_ERASEBKGND itself and paints the
  // whole client area.
  WNDCLASS wc{};
  wc.style = CS_GLOBALCLASS;
  wc.lpfnWndProc = StaticProc;
  wc.lpszClassName = WC_STATIC;
  RegisterClass(&wc);
}

}  // namespace platform::ui
