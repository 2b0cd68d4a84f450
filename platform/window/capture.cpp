// Stylus capture and hit testing.
#include "platform/window/window_state.h"

namespace platform::window {
namespace {

// Descends to the deepest visible child under a client point; a disabled
// child stops the stylus at its parent.
HWND Descend(HWND hwnd, POINT p) {
  const Window* w = Find(hwnd);
  for (HWND child : w->children) {
    const Window* c = Find(child);
    if (c == nullptr || (c->style & WS_VISIBLE) == 0 || !Contains(c->rect, p)) continue;
    if ((c->style & WS_DISABLED) != 0) return hwnd;
    return Descend(child, POINT{p.x - c->rect.left, p.y - c->rect.top});
  }
  return hwnd;
}

}  // namespace
}  // namespace platform::window

using namespace platform::window;

HWND SetCapture(HWND hwnd) {
  State& s = GetState();
  const HWND old = Find(s.capture) != nullptr ? s.capture : nullptr;
  if (hwnd == nullptr) {
    ReleaseCapture();
    return old;
  }
  if (FindOrFail(hwnd) == nullptr || old == hwnd) return old;
  s.capture = hwnd;
  if (old != nullptr) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  State& s = GetState();
  const HWND old = s.capture;
  s.capture = nullptr;
  if (Find(old) != nullptr) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  const HWND capture = GetState().capture;
  return Find(capture) != nullptr ? capture : nullptr;
}

HWND WindowFromPoint(POINT p) {
  const HWND desktop = GetDesktopWindow();
  for (HWND top : Find(desktop)->children) {
    const Window* w = Find(top);
    if (w == nullptr || (w->style & WS_VISIBLE) == 0 || !Contains(w->rect, p)) continue;
    // A disabled window (the owner of a modal dialog) swallows the stylus.
    if ((w->style & WS_DISABLED) != 0) return nullptr;
    return Descend(top, POINT{p.x - w->rect.left, p.y - w->rect.top});
  }
  return desktop;
}

HWND ChildWindowFromPoint(HWND parent, POINT p) {
  const Window* w = FindOrFail(parent);
  if (w == nullptr) return nullptr;
  if (!Contains(ClientRect(*w), p)) {
    return nullptr;
  }
  for (HWND child : w->children) {
    const Window* c = Find(child);
    if (c != nullptr && (c->style & WS_VISIBLE) != 0 && Contains(c->rect, p)) return child;
  }
  return parent;
}
