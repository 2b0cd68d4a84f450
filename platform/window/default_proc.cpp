// The default answers to messages a window procedure leaves alone.
#include <algorithm>

#include "platform/window/gdi_bridge.h"
#include "platform/window/window_state.h"

using namespace platform::window;

namespace {}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      const HBRUSH brush = w->windowClass ? w->windowClass->wc.hbrBackground : nullptr;
      const RECT client = ClientRect(*w);
      return FillWithBrush(reinterpret_cast<HDC>(wParam), client, brush) ? 1 : 0;
    }
    case WM_SETTEXT:
      w->text = lParam != 0 ? std::u16string(reinterpret_cast<LPCWSTR>(lParam)) : std::u16string();
      return TRUE;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<LPWSTR>(lParam);
      const int max = static_cast<int>(wParam);
      if (buffer == nullptr || max <= 0) return 0;
      const int n = std::min(static_cast<int>(w->text.size()), max - 1);
      std::copy_n(w->text.begin(), n, buffer);
      buffer[n] = 0;
      return n;
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_ACTIVATE:
      // An activated window takes the keys unless they already go inside it.
      if (LOWORD(wParam) != WA_INACTIVE &&
          (GetFocus() == nullptr || !IsInSubtree(GetFocus(), hwnd))) {
        SetFocus(hwnd);
      }
      return 0;
    case WM_NCHITTEST:
      return HTCLIENT;  // windows have no frame: every point is client area
    case WM_CANCELMODE:
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_CONTEXTMENU:
      // Unhandled, the request travels up to the parent.
      if ((w->style & WS_CHILD) != 0) return SendMessage(w->parent, message, wParam, lParam);
      return 0;
    default:
      return 0;
  }
}
