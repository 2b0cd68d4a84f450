// The paint cycle: update regions, WM_PAINT and the device contexts of windows.
#include "platform/base/error.h"
#include "platform/window/gdi_bridge.h"
#include "platform/window/window_state.h"

namespace platform::window {
namespace {

// Our contexts clip to one rectangle, so a window drawing under a partly
// overlapping window above it draws over that window too; those windows
// then paint again (painting runs bottom to top).
void RepaintAbove(HWND hwnd, const RECT& screenArea) {
  // Climbs from the window towards the root: first the siblings above hwnd itself, then those
  // above its parent, and so on, since any of them can overlap the drawn area.
  for (const Window* w = Find(hwnd); w != nullptr; w = Find(w->parent)) {
    const Window* parent = Find(w->parent);
    if (parent == nullptr) return;
    const POINT origin = ClientOrigin(parent->handle);
    const std::vector<HWND> siblings = parent->children;
    for (HWND sibling : siblings) {
      // Siblings are listed top first, so reaching the window itself ends the ones above it.
      if (sibling == w->handle) break;
      const Window* above = Find(sibling);
      if (above == nullptr || (above->style & WS_VISIBLE) == 0) continue;
      const RECT screenRect = Offset(above->rect, origin.x, origin.y);
      const RECT overlap = Intersect(screenArea, screenRect);
      // The overlap is turned from screen into the sibling's own coordinates: with the sibling at
      // (100, 50), an overlap of (120, 60, 150, 90) becomes (20, 10, 50, 40).
      if (!IsEmpty(overlap))
        AddUpdate(sibling, Offset(overlap, -screenRect.left, -screenRect.top), true);
    }
  }
}

// Painter's order: a parent before its children, lower siblings first.
HWND FirstToPaint(HWND hwnd, HWND filter) {
  const Window* w = Find(hwnd);
  if (w == nullptr || (w->style & WS_VISIBLE) == 0) return nullptr;
  // A filter matches that one window only, not its children. The search still comes down through
  // its ancestors, so a hidden ancestor keeps it from being found.
  if (w->hasUpdate && (filter == nullptr || filter == hwnd)) return hwnd;
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
    if (HWND found = FirstToPaint(*it, filter)) return found;
  }
  return nullptr;
}

// Lists the visible subtree in the order FirstToPaint uses. UpdateWindow takes the whole list in
// advance because paint handlers can change the tree while it works.
void CollectPaintOrder(HWND hwnd, std::vector<HWND>* out) {
  const Window* w = Find(hwnd);
  if (w == nullptr || (w->style & WS_VISIBLE) == 0) return;
  out->push_back(hwnd);
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) CollectPaintOrder(*it, out);
}

}  // namespace

// The update is left in place, so a window whose handler neither calls BeginPaint nor validates is
// found again on the next call.
HWND NextWindowToPaint(HWND filter) {
  EnsureDesktop();
  return FirstToPaint(GetState().desktop, filter);
}

}  // namespace platform::window

using namespace platform::window;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (hwnd == nullptr) {
    // Without a window the rectangle is ignored and the invalidation starts at the desktop.
    InvalidateTree(GetDesktopWindow(), erase != 0);
    return TRUE;
  }
  const Window* w = FindOrFail(hwnd);
  if (w == nullptr) return FALSE;
  const RECT client = ClientRect(*w);
  AddUpdate(hwnd, rect != nullptr ? *rect : client, erase != 0);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = FindOrFail(hwnd);
  if (w == nullptr) return FALSE;
  if (!w->hasUpdate) return TRUE;
  const RECT rest = rect == nullptr ? RECT{} : SubtractBand(w->update, *rect);
  if (IsEmpty(rest)) {
    // hasUpdate, not the rectangle, decides whether FirstToPaint picks a window, so an empty rest
    // has to clear the update; merely stored, it would keep bringing up WM_PAINT.
    ClearUpdate(*w);
  } else {
    w->update = rest;
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  Window* w = FindOrFail(hwnd);
  if (w == nullptr) return FALSE;
  if (!w->hasUpdate) {
    if (rect != nullptr) *rect = RECT{};
    return FALSE;
  }
  if (rect != nullptr) *rect = w->update;
  if (erase && w->erasePending) {
    const POINT origin = ClientOrigin(hwnd);
    const RECT clip = Intersect(VisibleClientRect(hwnd), Offset(w->update, origin.x, origin.y));
    const HDC dc = platform::window::CreateScreenDC(origin, clip);
    const LRESULT erased = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    platform::window::DeleteDC(dc);
    // The handler may have destroyed the window, so w can no longer be relied on and the handle is
    // looked up again. An answer of 0 leaves the erase pending for BeginPaint.
    if (Window* still = Find(hwnd); still != nullptr && erased != 0) still->erasePending = false;
  }
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  if (FindOrFail(hwnd) == nullptr) return FALSE;
  if (!IsVisibleWithAncestors(hwnd)) return TRUE;
  std::vector<HWND> order;
  CollectPaintOrder(hwnd, &order);
  for (HWND h : order) {
    const Window* w = Find(h);
    // Checked again for each window, as an earlier WM_PAINT may have destroyed, hidden or
    // validated it.
    if (w != nullptr && w->hasUpdate && IsVisibleWithAncestors(h)) SendMessage(h, WM_PAINT, 0, 0);
  }
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  Window* w = FindOrFail(hwnd);
  if (w == nullptr || paint == nullptr) return nullptr;
  const RECT update = w->hasUpdate ? w->update : RECT{};
  const bool erase = w->erasePending;
  // The update is copied, then cleared before WM_ERASEBKGND goes out, so whatever a handler
  // invalidates while painting survives as a new update instead of being wiped.
  ClearUpdate(*w);
  const POINT origin = ClientOrigin(hwnd);
  const RECT clip = Intersect(VisibleClientRect(hwnd), Offset(update, origin.x, origin.y));
  const HDC dc = platform::window::CreateScreenDC(origin, clip);
  if (!IsEmpty(clip)) RepaintAbove(hwnd, clip);
  *paint = PAINTSTRUCT{};
  paint->hdc = dc;
  paint->rcPaint = update;
  paint->fErase = FALSE;
  if (erase) {
    const LRESULT erased = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    paint->fErase = erased == 0 ? TRUE : FALSE;
  }
  return dc;
}

// BeginPaint has already cleared the update; what is left is to free its context.
BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (paint != nullptr) platform::window::DeleteDC(paint->hdc);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  if (hwnd == nullptr || hwnd == GetDesktopWindow()) {
    return platform::window::CreateScreenDC(
        POINT{}, RECT{0, 0, platform::window::ScreenWidth(), platform::window::ScreenHeight()});
  }
  if (FindOrFail(hwnd) == nullptr) return nullptr;
  const RECT clip = VisibleClientRect(hwnd);
  // What is drawn now lands before the loop turns again, so the windows above
  // repaint over it in time.
  if (!IsEmpty(clip)) RepaintAbove(hwnd, clip);
  return platform::window::CreateScreenDC(ClientOrigin(hwnd), clip);
}

HDC GetWindowDC(HWND hwnd) { return GetDC(hwnd); }

int ReleaseDC(HWND, HDC dc) {
  if (dc == nullptr) return 0;
  platform::window::DeleteDC(dc);
  return 1;
}
