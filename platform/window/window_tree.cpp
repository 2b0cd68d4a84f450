// Creating and destroying windows, and walking the tree.
#include <algorithm>

#include "platform/base/error.h"
#include "platform/window/gdi_bridge.h"
#include "platform/window/window_state.h"

namespace platform::window {
namespace {

constexpr DWORD kErrorCannotFindClass = 1407;
constexpr DWORD kErrorChildWithoutParent = 1406;

// Climbs from hwnd itself, so a top-level window answers with its own handle.
HWND TopLevelOf(HWND hwnd) {
  for (Window* w = Find(hwnd); w != nullptr; w = Find(w->parent)) {
    if (IsTopLevel(*w)) return w->handle;
  }
  return nullptr;
}

// Index in a top-level list where a window that is not topmost goes on top.
std::size_t TopIndex(const std::vector<HWND>& siblings, bool topmost) {
  if (topmost) return 0;
  std::size_t i = 0;
  // Counts the leading run of topmost windows, so it relies on that run being unbroken: [T1, T2,
  // A] gives 2, and an empty list gives 0.
  while (i < siblings.size()) {
    const Window* w = Find(siblings[i]);
    if (w == nullptr || (w->exStyle & WS_EX_TOPMOST) == 0) break;
    ++i;
  }
  return i;
}

// Each window is listed before its children, so the reverse order meets children before parents.
// Entry 0 is hwnd itself, even when no such window exists, which is why EnumChildWindows starts at
// 1.
void CollectPreOrder(HWND hwnd, std::vector<HWND>* out) {
  out->push_back(hwnd);
  const Window* w = Find(hwnd);
  if (w == nullptr) return;
  for (HWND child : w->children) CollectPreOrder(child, out);
}

// Removes the window's record along with its timers, posted messages and links. The erase from
// s.windows comes last because w is read up to there, and the Destroyed notice goes out while the
// handle can still be found.
void Remove(HWND hwnd) {
  State& s = GetState();
  Window* w = Find(hwnd);
  if (w == nullptr) return;
  KillWindowTimers(hwnd);
  std::erase_if(s.queue, [hwnd](const QueueEntry& e) {
    return e.kind == QueueEntry::Kind::Posted && e.msg.hwnd == hwnd;
  });
  if (Window* parent = Find(w->parent)) std::erase(parent->children, hwnd);
  for (const auto& entry : s.windows) {
    if (entry.second->owner == hwnd) entry.second->owner = nullptr;
  }
  if (w->windowClass) --w->windowClass->windowCount;
  Notify(host::WindowEvent::Destroyed, hwnd);
  s.windows.erase(reinterpret_cast<std::uintptr_t>(hwnd));
}

// Where a new window goes: a child under its parent, any other window under
// the desktop. Answers false, the error set, when the parent given will not do.
bool PlaceNewWindow(DWORD style, HWND parent, HWND* parentHandle, HWND* owner) {
  State& s = GetState();
  *parentHandle = s.desktop;
  *owner = nullptr;
  if ((style & WS_CHILD) != 0) {
    const Window* p = FindOrFail(parent);
    if (parent == nullptr) SetLastError(kErrorChildWithoutParent);
    // A parent already being destroyed is refused, as DestroyWindow has collected its subtree and
    // would miss a child added now.
    if (p == nullptr || p->destroying) return false;
    *parentHandle = parent;
  } else if (parent != nullptr && parent != s.desktop) {
    if (FindOrFail(parent) == nullptr) return false;
    // A popup is owned by the top-level window of whatever it was given.
    *owner = TopLevelOf(parent);
  }
  return true;
}

// Gives the window its handle and enters it among its parent's children: a
// child last, any other window on top of the windows of its layer.
HWND AddWindow(std::unique_ptr<Window> w) {
  State& s = GetState();
  const HWND hwnd = reinterpret_cast<HWND>(s.nextHandle);
  s.nextHandle += 4;
  w->handle = hwnd;
  ++w->windowClass->windowCount;
  const bool child = (w->style & WS_CHILD) != 0;
  const bool topmost = (w->exStyle & WS_EX_TOPMOST) != 0;
  const HWND parent = w->parent;
  s.windows.emplace(reinterpret_cast<std::uintptr_t>(hwnd), std::move(w));
  // The parent must exist, as Find is dereferenced directly; the handles PlaceNewWindow gives meet
  // this.
  auto& siblings = Find(parent)->children;
  if (child) {
    siblings.push_back(hwnd);
  } else {
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(TopIndex(siblings, topmost)),
                    hwnd);
  }
  return hwnd;
}

// WM_CREATE, then the first WM_SIZE and WM_MOVE, and WS_VISIBLE shows the
// window; answers whether it still exists after all that.
bool AnnounceNewWindow(HWND hwnd, CREATESTRUCT& cs) {
  const LRESULT created = SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
  if (created == -1) {
    DestroyWindow(hwnd);
    return false;
  }
  if (Find(hwnd) == nullptr) return false;
  SendMessage(
      hwnd, WM_SIZE, SIZE_RESTORED,
      MAKELPARAM(static_cast<WORD>(std::max(cs.cx, 0)), static_cast<WORD>(std::max(cs.cy, 0))));
  // Each coordinate keeps its low 16 bits, so x = -5 travels as 0xFFFB and must be read back as
  // signed.
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(cs.x), static_cast<WORD>(cs.y)));
  if (Find(hwnd) == nullptr) return false;
  Notify(platform::host::WindowEvent::Created, hwnd);
  // Tested on cs.style, since the window's own style was stored without WS_VISIBLE.
  if ((static_cast<DWORD>(cs.style) & WS_VISIBLE) != 0) ShowWindow(hwnd, SW_SHOW);
  return Find(hwnd) != nullptr;
}

}  // namespace

// Takes capture, focus and activation away from hwnd and its descendants. DestroyWindow calls it
// once the subtree is marked as destroying but still exists, so handlers run from here can still
// look the windows up.
void ForgetWindow(HWND hwnd) {
  State& s = GetState();
  if (s.capture != nullptr && IsInSubtree(s.capture, hwnd)) {
    const HWND old = s.capture;
    // Cleared before the message, so a handler of WM_CAPTURECHANGED already finds the capture
    // gone.
    s.capture = nullptr;
    SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  }
  if (s.focus != nullptr && IsInSubtree(s.focus, hwnd)) {
    const Window* w = Find(hwnd);
    // Only a child hands focus to its parent; for a top-level window focus is left null here, and
    // the activation step below follows.
    const Window* parent = w != nullptr && !IsTopLevel(*w) ? Find(w->parent) : nullptr;
    s.focus = nullptr;
    if (parent != nullptr && !parent->destroying) SetFocus(parent->handle);
  }
  if (s.active != nullptr && IsInSubtree(s.active, hwnd)) ActivateNextTopLevel(hwnd);
}

}  // namespace platform::window

using namespace platform::window;

// Class and parent are checked before anything is built, so a failure there leaves no window
// behind. The record enters the tree before WM_CREATE, which is sent by handle. A null result can
// also mean that a handler destroyed the window during creation.
HWND CreateWindowEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param) {
  EnsureDesktop();
  const auto windowClass = FindClassForCreate(className, instance);
  if (windowClass == nullptr) {
    SetLastError(kErrorCannotFindClass);
    return nullptr;
  }
  HWND parentHandle = nullptr;
  HWND owner = nullptr;
  if (!PlaceNewWindow(style, parent, &parentHandle, &owner)) return nullptr;

  const bool child = (style & WS_CHILD) != 0;
  // A default x overrides y as well, whatever the caller passed.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) {
    // A default width replaces the height too. On a screen 240 wide, a window that is not a child
    // at x = 20 gets 220, reaching the right edge.
    width = child ? 0 : ScreenWidth() - x;
    height = child ? 0 : ScreenHeight() - y;
  }

  auto w = std::make_unique<Window>();
  w->windowClass = windowClass;
  w->proc = windowClass->wc.lpfnWndProc;
  // WS_VISIBLE is held back until AnnounceNewWindow calls ShowWindow, so creation starts with a
  // hidden window.
  w->style = style & ~WS_VISIBLE;
  w->exStyle = exStyle;
  w->instance = instance;
  w->id = reinterpret_cast<LONG_PTR>(menu);
  w->parent = parentHandle;
  w->owner = owner;
  w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  if (windowName != nullptr) w->text = windowName;
  w->extra.assign(static_cast<std::size_t>(windowClass->wc.cbWndExtra), 0);
  const HWND hwnd = AddWindow(std::move(w));

  CREATESTRUCT cs{
      param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
      windowName, className, exStyle};
  return AnnounceNewWindow(hwnd, cs) ? hwnd : nullptr;
}

// Works in phases: owned popups, marking, hiding, releasing input, then the two messages. Handlers
// run in between and may destroy windows themselves, so handles are looked up again after them.
BOOL DestroyWindow(HWND hwnd) {
  State& s = GetState();
  Window* w = FindOrFail(hwnd);
  if (w == nullptr) return FALSE;
  if (hwnd == s.desktop) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  // A handler calling back for a window under destruction gets TRUE, and the outer call finishes
  // the work.
  if (w->destroying) return TRUE;

  // Owned popups go first, as their owner's end takes them along; so do the
  // popups of its children (a page made a child after it took a soft-key
  // bar, say).
  std::vector<HWND> owned;
  // Handles are gathered first because destroying a popup erases from s.windows, which would upset
  // this loop.
  for (const auto& entry : s.windows) {
    const HWND owner = entry.second->owner;
    if (owner != nullptr && IsInSubtree(owner, hwnd)) owned.push_back(entry.second->handle);
  }
  for (HWND popup : owned) DestroyWindow(popup);
  // The popups' handlers may have destroyed hwnd, leaving the old w dangling.
  w = Find(hwnd);
  if (w == nullptr || w->destroying) return TRUE;

  std::vector<HWND> subtree;
  CollectPreOrder(hwnd, &subtree);
  const bool wasShowing = IsVisibleWithAncestors(hwnd);
  // Marking the whole subtree up front stops nested DestroyWindow calls on it and bars new
  // children under it.
  for (HWND h : subtree) Find(h)->destroying = true;
  if (wasShowing) {
    w->style &= ~WS_VISIBLE;
    ExposeInParent(hwnd, w->rect);
  }
  ForgetWindow(hwnd);

  // WM_DESTROY goes from the parent down: for A with children B and C the order is A, B, C, and
  // the children still exist when A hears of it.
  for (HWND h : subtree) {
    if (Find(h) != nullptr) SendMessage(h, WM_DESTROY, 0, 0);
  }
  // WM_NCDESTROY and removal go the other way, C, B, A, so a parent's record is still there when
  // its child is taken off its list.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    if (Find(*it) == nullptr) continue;
    SendMessage(*it, WM_NCDESTROY, 0, 0);
    Remove(*it);
  }
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr ? TRUE : FALSE; }

HWND GetDesktopWindow() {
  EnsureDesktop();
  return GetState().desktop;
}

HWND GetParent(HWND hwnd) {
  const Window* w = FindOrFail(hwnd);
  if (w == nullptr) return nullptr;
  if (IsTopLevel(*w)) return w->owner;
  return w->parent;
}

HWND SetParent(HWND child, HWND newParent) {
  EnsureDesktop();
  State& s = GetState();
  Window* w = FindOrFail(child);
  if (w == nullptr || child == s.desktop) return nullptr;
  if (newParent == nullptr) newParent = s.desktop;
  Window* p = FindOrFail(newParent);
  // Moving a window under itself or a descendant would close a loop, and the climbs along parent
  // would not end.
  if (p == nullptr || IsInSubtree(newParent, child)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const HWND oldParent = w->parent;
  const bool wasShowing = IsVisibleWithAncestors(child);
  // Done while the window still hangs under its old parent, whose area is the one uncovered.
  if (wasShowing) ExposeInParent(child, w->rect);
  if (Window* old = Find(oldParent)) std::erase(old->children, child);
  // The front of the list, ahead of its new siblings, unlike a new child, which AddWindow appends.
  p->children.insert(p->children.begin(), child);
  w->parent = newParent;
  if (IsVisibleWithAncestors(child)) InvalidateTree(child, true);
  return oldParent == s.desktop ? s.desktop : oldParent;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  const Window* w = FindOrFail(hwnd);
  if (w == nullptr) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->owner;
  const Window* parent = Find(w->parent);
  if (parent == nullptr) return nullptr;
  const auto& siblings = parent->children;
  const auto it = std::find(siblings.begin(), siblings.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      return it == siblings.end() || it + 1 == siblings.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return it == siblings.begin() || it == siblings.end() ? nullptr : *(it - 1);
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

BOOL IsChild(HWND parent, HWND hwnd) {
  if (Find(parent) == nullptr || hwnd == parent) return FALSE;
  // The climb stops at a top-level window, so a popup is no child of its owner or of the desktop.
  for (Window* w = Find(hwnd); w != nullptr && !IsTopLevel(*w); w = Find(w->parent)) {
    if (w->parent == parent) return TRUE;
  }
  return FALSE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  if (proc == nullptr) return FALSE;
  if (parent == nullptr) parent = GetDesktopWindow();
  if (FindOrFail(parent) == nullptr) return FALSE;
  // A snapshot: the callback may create or destroy windows.
  std::vector<HWND> all;
  CollectPreOrder(parent, &all);
  for (std::size_t i = 1; i < all.size(); ++i) {
    if (Find(all[i]) == nullptr) continue;
    if (!proc(all[i], lParam)) return FALSE;
  }
  return TRUE;
}

namespace {

// A null class or window name matches anything; with both null, the first window not being
// destroyed fits.
bool WindowMatches(const Window& w, LPCWSTR className, LPCWSTR windowName) {
  if (w.destroying) return false;
  if (className != nullptr) {
    if (!w.windowClass) return false;
    if (IsAtomName(className)) {
      if (w.windowClass->atom != static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(className)))
        return false;
    } else if (!NamesEqual(w.windowClass->name, className)) {
      return false;
    }
  }
  return windowName == nullptr || NamesEqual(w.text, windowName);
}

}  // namespace

HWND FindWindow(LPCWSTR className, LPCWSTR windowName) {
  return FindWindowEx(nullptr, nullptr, className, windowName);
}

HWND FindWindowEx(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName) {
  if (parent == nullptr) parent = GetDesktopWindow();
  const Window* p = FindOrFail(parent);
  if (p == nullptr) return nullptr;
  auto it = p->children.begin();
  if (childAfter != nullptr) {
    // childAfter must be a direct child of parent, or the search fails. Passing each result back
    // in walks through the matches.
    it = std::find(p->children.begin(), p->children.end(), childAfter);
    if (it == p->children.end()) return nullptr;
    ++it;
  }
  for (; it != p->children.end(); ++it) {
    const Window* w = Find(*it);
    if (w != nullptr && WindowMatches(*w, className, windowName)) return *it;
  }
  return nullptr;
}

HWND GetDlgItem(HWND dialog, int id) {
  const Window* p = FindOrFail(dialog);
  if (p == nullptr) return nullptr;
  // Looks at direct children only; with duplicate ids the first in list order wins.
  for (HWND child : p->children) {
    const Window* w = Find(child);
    if (w != nullptr && w->id == id) return child;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  const Window* w = FindOrFail(hwnd);
  return w == nullptr ? 0 : static_cast<int>(w->id);
}
