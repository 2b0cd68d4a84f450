#include "platform/ui/menu_hold.h"

#include "platform/window/window.h"

namespace {

// The timer that marks the end of the hold delay; one recogniser runs at a
// time because it runs inside the press handler of the one UI thread.
UINT_PTR holdTimer = 0;
bool holdElapsed = false;

void OnHoldTimer(HWND, UINT, UINT_PTR id, DWORD) {
  if (id == holdTimer) holdElapsed = true;
}

POINT ScreenPoint(HWND hwnd, POINT p) {
  ClientToScreen(hwnd, &p);
  return p;
}

}  // namespace

DWORD SHRecognizeGesture(SHRGINFO* info) {
  if (!info || info->cbSize != sizeof(SHRGINFO) || !IsWindow(info->hwndClient) || holdTimer != 0) {
    return 0;
  }
  const POINT down = ScreenPoint(info->hwndClient, info->ptDown);
  const DWORD delay = (info->dwFlags & SHRG_LONGDELAY) ? 2 * kTapAndHoldDelay : kTapAndHoldDelay;
  holdElapsed = false;
  holdTimer = SetTimer(nullptr, 0, delay, OnHoldTimer);
  if (holdTimer == 0) return 0;

  bool held = false;
  MSG msg{};
  for (;;) {
    if (holdElapsed) {
      held = true;
      break;
    }
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    const bool stylus =
        msg.message == WM_LBUTTONUP || msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONDOWN;
    if (stylus) {
      const POINT at =
          ScreenPoint(msg.hwnd, POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
      if (msg.message == WM_MOUSEMOVE && at == down) continue;  // still held in place
      // The press handler that called us decides first; the event then
      // reaches its window as if we had never looked.
      PostMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
      break;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  KillTimer(nullptr, holdTimer);
  holdTimer = 0;
  return held ? GN_CONTEXTMENU : 0;
}
