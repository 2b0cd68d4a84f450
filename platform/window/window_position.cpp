// Showing, hiding, placing, stacking and activating windows.
#include <algorithm>

#include "platform/base/error.h"
#include "platform/window/gdi_bridge.h"
#include "platform/window/window_state.h"

namespace platform::window {
namespace {

// Changes where windows are, whether they show, how they stack and which one is active.
// MoveWindow, BringWindowToTop and a maximizing ShowWindow go through SetWindowPos, which stores
// the new rectangle first, then marks areas for repainting, and sends WM_MOVE and WM_SIZE last.
// Restack edits the parent's child list, which is the z-order with the top first. Activation lives
// in State as active and foreground, set together by SetActiveWindow; hiding the active window
// passes it on through ActivateNextTopLevel. The coordinate calls add or subtract the screen
// origin found by ClientOrigin.
bool IsTopmost(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w != nullptr && (w->exStyle & WS_EX_TOPMOST) != 0;
}

// Moves a window within its siblings; answers whether the order changed.
bool Restack(Window& w, HWND insertAfter) {
  Window* parent = Find(w.parent);
  // The desktop has no parent and so no order to change.
  if (parent == nullptr) return false;
  auto& siblings = parent->children;
  // The copy serves the comparison at the end and also remembers the old place for an insertAfter
  // that is not a sibling.
  const std::vector<HWND> before = siblings;
  if (insertAfter == HWND_TOPMOST) w.exStyle |= WS_EX_TOPMOST;
  if (insertAfter == HWND_NOTOPMOST) w.exStyle &= ~WS_EX_TOPMOST;
  std::erase(siblings, w.handle);
  std::size_t index = 0;
  if (insertAfter == HWND_BOTTOM) {
    index = siblings.size();
  } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST ||
             insertAfter == HWND_NOTOPMOST) {
    // A window without WS_EX_TOPMOST goes below the topmost ones. With A and B topmost in A, B, C,
    // D, raising D skips two entries and gives A, B, D, C.
    if ((w.exStyle & WS_EX_TOPMOST) == 0) {
      while (index < siblings.size() && IsTopmost(siblings[index])) ++index;
    }
  } else {
    const auto it = std::find(siblings.begin(), siblings.end(), insertAfter);
    // An unknown insertAfter puts the window back at its old index, so the order counts as
    // unchanged. Otherwise it goes directly below the sibling found.
    index = it == siblings.end()
                ? static_cast<std::size_t>(std::find(before.begin(), before.end(), w.handle) -
                                           before.begin())
                : static_cast<std::size_t>(it - siblings.begin()) + 1;
  }
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), w.handle);
  return siblings != before;
}

bool CanActivate(const Window& w) {
  return !w.destroying && (w.style & WS_VISIBLE) != 0 && (w.style & WS_DISABLED) == 0 &&
         (w.exStyle & WS_EX_NOACTIVATE) == 0 && IsTopLevel(w);
}

}  // namespace

void ActivateNextTopLevel(HWND leaving) {
  State& s = GetState();
  const Window* w = Find(leaving);
  // A closing dialog hands the activation back to its owner.
  if (w != nullptr) {
    const Window* owner = Find(w->owner);
    // An owner that is hidden, disabled or being destroyed is passed over, and the search goes on
    // among the other top-level windows.
    if (owner != nullptr && CanActivate(*owner)) {
      SetActiveWindow(owner->handle);
      return;
    }
  }
  const Window* desktop = Find(s.desktop);
  if (desktop != nullptr) {
    for (HWND h : desktop->children) {
      const Window* candidate = Find(h);
      if (h != leaving && candidate != nullptr && CanActivate(*candidate)) {
        // SetActiveWindow reorders the very list this loop walks, so the return must follow at
        // once.
        SetActiveWindow(h);
        return;
      }
    }
  }
  // With no candidate left, nothing is active.
  s.active = nullptr;
  s.foreground = nullptr;
}

}  // namespace platform::window

using namespace platform::window;

BOOL ShowWindow(HWND hwnd, int command) {
  Window* w = FindOrFail(hwnd);
  if (w == nullptr || hwnd == GetState().desktop) return FALSE;
  // Taken before any message, since the return value reports the earlier visibility and not
  // success.
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  if (command == SW_HIDE || command == SW_MINIMIZE) {
    if (!wasVisible) return FALSE;
    SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window, so the old pointer must not be
    // used.
    w = Find(hwnd);
    if (w == nullptr) return TRUE;
    // Read before the bit is cleared; afterwards the answer would be false and the uncovered area
    // would not be repainted.
    const bool wasShowing = IsVisibleWithAncestors(hwnd);
    w->style &= ~WS_VISIBLE;
    if (wasShowing) ExposeInParent(hwnd, w->rect);
    if (GetState().active == hwnd) ActivateNextTopLevel(hwnd);
    Notify(platform::host::WindowEvent::Hidden, hwnd);
    return TRUE;
  }
  if (command == SW_SHOWMAXIMIZED && IsTopLevel(*w)) {
    // The size is set before the window becomes visible, so its first painting already has the
    // full screen.
    SetWindowPos(hwnd, nullptr, 0, 0, ScreenWidth(), ScreenHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
    w = Find(hwnd);
    if (w == nullptr) return FALSE;
  }
  if (!wasVisible) {
    SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
    w = Find(hwnd);
    if (w == nullptr) return FALSE;
    w->style |= WS_VISIBLE;
    if (IsVisibleWithAncestors(hwnd)) InvalidateTree(hwnd, true);
    Notify(platform::host::WindowEvent::Shown, hwnd);
  }
  // The observer told just above may have destroyed the window.
  w = Find(hwnd);
  if (w != nullptr && IsTopLevel(*w) && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
      (w->exStyle & WS_EX_NOACTIVATE) == 0) {
    SetActiveWindow(hwnd);
  }
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) { return IsVisibleWithAncestors(hwnd) ? TRUE : FALSE; }

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = FindOrFail(hwnd);
  if (w == nullptr || hwnd == GetState().desktop) return FALSE;
  const RECT old = w->rect;
  RECT r = old;
  // Offset moves both corners, so the size survives a pure move. The resize below starts from the
  // moved corner.
  if ((flags & SWP_NOMOVE) == 0) r = Offset(r, x - r.left, y - r.top);
  if ((flags & SWP_NOSIZE) == 0) {
    // A negative width or height becomes zero, so right never falls left of left.
    r.right = r.left + std::max(cx, 0);
    r.bottom = r.top + std::max(cy, 0);
  }
  const bool moved = r.left != old.left || r.top != old.top;
  const bool sized =
      r.right - r.left != old.right - old.left || r.bottom - r.top != old.bottom - old.top;
  // With SWP_NOZORDER the right side is not evaluated, and insertAfter is ignored.
  const bool restacked = (flags & SWP_NOZORDER) == 0 && Restack(*w, insertAfter);
  const bool redraw = (flags & SWP_NOREDRAW) == 0;
  // Visibility from before the show and hide flags below, used to decide what must be repainted.
  const bool showing = IsVisibleWithAncestors(hwnd);
  w->rect = r;
  // The new rectangle is already stored, so the old area is exposed with the window in its new
  // place.
  if (showing && redraw && (moved || sized)) ExposeInParent(hwnd, old);
  if (showing && redraw && (moved || sized || restacked)) InvalidateTree(hwnd, true);
  // When both flags are given, hiding wins for a visible window.
  if ((flags & SWP_HIDEWINDOW) != 0 && (w->style & WS_VISIBLE) != 0) {
    w->style &= ~WS_VISIBLE;
    if (showing) ExposeInParent(hwnd, r);
    if (GetState().active == hwnd) ActivateNextTopLevel(hwnd);
    Notify(platform::host::WindowEvent::Hidden, hwnd);
  } else if ((flags & SWP_SHOWWINDOW) != 0 && (w->style & WS_VISIBLE) == 0) {
    w->style |= WS_VISIBLE;
    if (IsVisibleWithAncestors(hwnd)) InvalidateTree(hwnd, true);
    Notify(platform::host::WindowEvent::Shown, hwnd);
  }
  if (moved)
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(r.left), static_cast<WORD>(r.top)));
  // The WM_MOVE handler may have destroyed the window.
  if (sized && Find(hwnd) != nullptr) {
    SendMessage(
        hwnd, WM_SIZE, SIZE_RESTORED,
        MAKELPARAM(static_cast<WORD>(r.right - r.left), static_cast<WORD>(r.bottom - r.top)));
  }
  if ((moved || sized) && Find(hwnd) != nullptr) Notify(platform::host::WindowEvent::Moved, hwnd);
  return TRUE;
}

BOOL BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  const Window* w = FindOrFail(hwnd);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = ClientRect(*w);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  const Window* w = FindOrFail(hwnd);
  if (w == nullptr || rect == nullptr) return FALSE;
  // A window has no separate frame here: its client origin is also its top-left corner on screen.
  const POINT origin = ClientOrigin(hwnd);
  *rect = RECT{origin.x, origin.y, origin.x + w->rect.right - w->rect.left,
               origin.y + w->rect.bottom - w->rect.top};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  if (FindOrFail(hwnd) == nullptr || point == nullptr) return FALSE;
  const POINT origin = ClientOrigin(hwnd);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  if (FindOrFail(hwnd) == nullptr || point == nullptr) return FALSE;
  const POINT origin = ClientOrigin(hwnd);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  if ((from != nullptr && FindOrFail(from) == nullptr) ||
      (to != nullptr && FindOrFail(to) == nullptr)) {
    return 0;
  }
  // A null window stands for the screen, whose origin is (0, 0).
  const POINT a = from != nullptr ? ClientOrigin(from) : POINT{};
  const POINT b = to != nullptr ? ClientOrigin(to) : POINT{};
  // From origin (100, 50) to origin (30, 20) gives dx 70 and dy 30, so the point (5, 5) becomes
  // (75, 35).
  const int dx = a.x - b.x;
  const int dy = a.y - b.y;
  for (UINT i = 0; points != nullptr && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // The packed offset may be 0 for two windows with the same origin; a cleared error tells that
  // apart from failure.
  SetLastError(ERROR_SUCCESS);
  return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

HWND GetActiveWindow() {
  const HWND active = GetState().active;
  return Find(active) != nullptr ? active : nullptr;
}

HWND SetActiveWindow(HWND hwnd) {
  State& s = GetState();
  Window* w = FindOrFail(hwnd);
  if (w == nullptr) return nullptr;
  while (w != nullptr && !IsTopLevel(*w)) w = Find(w->parent);
  // The desktop itself cannot be activated, nor can a window whose parent chain never reaches it.
  if (w == nullptr || w->handle == s.desktop) return nullptr;
  hwnd = w->handle;
  const HWND old = Find(s.active) != nullptr ? s.active : nullptr;
  if (old == hwnd) return old;
  // Stored before the messages, so a handler that activates the same window again returns early
  // instead of recursing.
  s.active = hwnd;
  s.foreground = hwnd;
  if (Restack(*w, HWND_TOP) && IsVisibleWithAncestors(hwnd)) InvalidateTree(hwnd, true);
  if (old != nullptr && !Find(old)->destroying) {
    SendMessage(old, WM_ACTIVATE, MAKELONG(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
  }
  // The WA_INACTIVE handler may have activated another window or destroyed this one; then
  // WA_ACTIVE is not sent.
  if (s.active == hwnd && Find(hwnd) != nullptr) {
    SendMessage(hwnd, WM_ACTIVATE, MAKELONG(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(old));
  }
  return old;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

BOOL SetForegroundWindow(HWND hwnd) {
  if (FindOrFail(hwnd) == nullptr) return FALSE;
  SetActiveWindow(hwnd);
  return TRUE;
}
