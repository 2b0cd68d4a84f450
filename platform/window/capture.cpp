// Stylus capture and hit testing.
#include <vector>

#include "platform/window/window_state.h"

namespace platform::window {
namespace {

// Descends to the deepest visible child under a client point; a disabled
// child stops the stylus at its parent, a transparent one (a group box, a
// label) passes it on to what lies below. `screen` is the point for
// WM_NCHITTEST.
HWND Descend(HWND hwnd, POINT p, POINT screen) {
  // A copy: the hit-test answers may create or destroy windows.
  const std::vector<HWND> children = Find(hwnd)->children;
  for (HWND child : children) {
    const Window* c = Find(child);
    if (c == nullptr || (c->style & WS_VISIBLE) == 0 || !Contains(c->rect, p)) continue;
    if ((c->style & WS_DISABLED) != 0) return hwnd;
    const POINT inner{p.x - c->rect.left, p.y - c->rect.top};
    const LRESULT hit =
        SendMessage(child, WM_NCHITTEST, 0,
                    MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    if (hit == HTTRANSPARENT || Find(child) == nullptr) continue;
    if (Find(hwnd) == nullptr) return nullptr;
    return Descend(child, inner, screen);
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
  const std::vector<HWND> tops = Find(desktop)->children;
  for (HWND top : tops) {
    const Window* w = Find(top);
    if (w == nullptr || (w->style & WS_VISIBLE) == 0 || !Contains(w->rect, p)) continue;
    // A disabled window (the owner of a modal dialog) swallows the stylus.
    if ((w->style & WS_DISABLED) != 0) return nullptr;
    return Descend(top, POINT{p.x - w->rect.left, p.y - w->rect.top}, p);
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
