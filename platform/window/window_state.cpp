/*
 * Holds the shared window-manager state and the visibility, clipping and invalidation rules built
 * on it. Handles are keys into the window table, and parent handles form a tree that ends at the
 * desktop, whose own parent is null; the ancestor walks stop there. Repainting is recorded, not
 * performed: AddUpdate grows one rectangle per window in that window's client coordinates and
 * spreads it to children, while InvalidateTree and ExposeInParent choose where it starts. The name
 * helpers give atoms and strings one comparable form.
 */
#include "platform/window/window_state.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/window/gdi_bridge.h"

namespace platform::window {

State& GetState() {
  // Built on the first call, so code that runs during static initialization can use it too.
  static State state;
  return state;
}

Window* Find(HWND hwnd) {
  auto& windows = GetState().windows;
  const auto it = windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
  // The table owns the window, so the pointer is good only until the entry is erased. Adding other
  // windows does not move it.
  return it == windows.end() ? nullptr : it->second.get();
}

Window* FindOrFail(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

void EnsureDesktop() {
  State& s = GetState();
  if (s.desktop != nullptr) return;
  auto w = std::make_unique<Window>();
  w->handle = reinterpret_cast<HWND>(s.nextHandle);
  s.nextHandle += 4;
  w->proc = DefWindowProc;
  // The desktop must carry WS_VISIBLE, because IsVisibleWithAncestors checks it at the end of each
  // walk that reaches it.
  w->style = WS_VISIBLE;
  w->rect = RECT{0, 0, ScreenWidth(), ScreenHeight()};
  // Saved before the move below, which leaves w empty.
  s.desktop = w->handle;
  s.windows.emplace(reinterpret_cast<std::uintptr_t>(w->handle), std::move(w));
}

bool IsTopLevel(const Window& w) { return w.parent == GetState().desktop; }

RECT ClientRect(const Window& w) {
  return RECT{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
}

bool IsInSubtree(HWND hwnd, HWND root) {
  // The walk starts at hwnd itself, so a window is in its own subtree.
  for (Window* w = Find(hwnd); w != nullptr; w = Find(w->parent)) {
    if (w->handle == root) return true;
  }
  return false;
}

bool IsVisibleWithAncestors(HWND hwnd) {
  for (Window* w = Find(hwnd); w != nullptr; w = Find(w->parent)) {
    if ((w->style & WS_VISIBLE) == 0) return false;
  }
  // For a null or unknown handle the loop never runs, and this test makes the answer false.
  return hwnd != nullptr && Find(hwnd) != nullptr;
}

POINT ClientOrigin(HWND hwnd) {
  POINT p{};
  // Each rect is relative to its parent, so the sum up the chain is the screen position: a child
  // at (10, 5) in a window at (100, 50) starts at (110, 55).
  for (Window* w = Find(hwnd); w != nullptr; w = Find(w->parent)) {
    p.x += w->rect.left;
    p.y += w->rect.top;
  }
  return p;
}

RECT VisibleClientRect(HWND hwnd) {
  if (!IsVisibleWithAncestors(hwnd)) return RECT{};
  const POINT origin = ClientOrigin(hwnd);
  const Window* w = Find(hwnd);
  RECT visible = Offset(ClientRect(*w), origin.x, origin.y);
  // Each round clips by the parent and by the siblings above w, then moves up, so whatever covers
  // an ancestor also covers this window.
  for (; w != nullptr && !IsEmpty(visible); w = Find(w->parent)) {
    const Window* parent = Find(w->parent);
    if (parent == nullptr) {
      // The desktop: the screen itself.
      visible = Intersect(visible, w->rect);
      break;
    }
    const POINT parentOrigin = ClientOrigin(parent->handle);
    const RECT parentClient = Offset(ClientRect(*parent), parentOrigin.x, parentOrigin.y);
    visible = Intersect(visible, parentClient);
    // Siblings above cover it; windows are opaque unless WS_EX_TRANSPARENT
    // says they paint only over what lies below them (a group box).
    for (HWND sibling : parent->children) {
      // The list runs from the top down, so the siblings after w lie below it and cannot cover it.
      if (sibling == w->handle) break;
      const Window* above = Find(sibling);
      if (above == nullptr || (above->style & WS_VISIBLE) == 0 ||
          (above->exStyle & WS_EX_TRANSPARENT) != 0)
        continue;
      visible = SubtractBand(visible, Offset(above->rect, parentOrigin.x, parentOrigin.y));
    }
  }
  return visible;
}

void AddUpdate(HWND hwnd, const RECT& rect, bool erase) {
  Window* w = Find(hwnd);
  if (w == nullptr || w->destroying) return;
  const RECT client = ClientRect(*w);
  const RECT r = Intersect(rect, client);
  if (IsEmpty(r)) return;
  // One bounding rectangle stands for the whole region: (0, 0, 10, 10) joined with (90, 90, 100,
  // 100) becomes (0, 0, 100, 100), including the space between.
  w->update = w->hasUpdate ? Union(w->update, r) : r;
  w->hasUpdate = true;
  w->erasePending = w->erasePending || erase;
  if ((w->style & WS_CLIPCHILDREN) != 0) return;
  // Without WS_CLIPCHILDREN the parent's painting covers its children, which
  // must paint again on top.
  const std::vector<HWND> children = w->children;
  for (HWND child : children) {
    const Window* c = Find(child);
    if (c == nullptr || (c->style & WS_VISIBLE) == 0) continue;
    // With r (10, 10, 50, 50) and a child at (30, 30, 80, 80), the overlap is (30, 30, 50, 50),
    // which the child receives as (0, 0, 20, 20).
    const RECT overlap = Intersect(r, c->rect);
    if (!IsEmpty(overlap)) AddUpdate(child, Offset(overlap, -c->rect.left, -c->rect.top), erase);
  }
}

void InvalidateTree(HWND hwnd, bool erase) {
  Window* w = Find(hwnd);
  if (w == nullptr) return;
  AddUpdate(hwnd, ClientRect(*w), erase);
  const std::vector<HWND> children = w->children;
  // Children are visited directly because AddUpdate stops at a window with WS_CLIPCHILDREN.
  for (HWND child : children) InvalidateTree(child, erase);
}

void ClearUpdate(Window& w) {
  w.hasUpdate = false;
  w.erasePending = false;
  w.update = RECT{};
}

void ExposeInParent(HWND hwnd, const RECT& rect) {
  const Window* w = Find(hwnd);
  if (w == nullptr) return;
  const Window* parent = Find(w->parent);
  if (parent == nullptr) return;
  // Callers first store the new position or clear WS_VISIBLE, so the spreading to children works
  // with the state after the change.
  AddUpdate(parent->handle, rect, true);
  if ((parent->style & WS_CLIPCHILDREN) == 0) return;  // the parent's update reached them
  // Siblings that the window covered show again, whatever the parent clips.
  const std::vector<HWND> siblings = parent->children;
  for (HWND sibling : siblings) {
    const Window* s = Find(sibling);
    if (sibling == hwnd || s == nullptr || (s->style & WS_VISIBLE) == 0) continue;
    const RECT overlap = Intersect(rect, s->rect);
    if (!IsEmpty(overlap)) AddUpdate(sibling, Offset(overlap, -s->rect.left, -s->rect.top), true);
  }
}

void Notify(host::WindowEvent event, HWND hwnd) {
  // A copy: the observer may replace itself.
  auto observer = GetState().observer;
  if (observer) observer(event, hwnd);
}

bool IsAtomName(LPCWSTR name) { return reinterpret_cast<std::uintptr_t>(name) < 0x10000; }

std::u16string NameKey(LPCWSTR name) {
  // Null must be caught before the atom test, which it would pass as atom 0.
  if (name == nullptr) return {};
  if (IsAtomName(name)) {
    const auto atom = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name));
    std::u16string key = u"#";
    for (char c : std::to_string(atom)) key.push_back(static_cast<char16_t>(c));
    return key;
  }
  return std::u16string(name);
}

namespace {
char16_t Fold(char16_t c) {
  // Folding covers single characters by fixed ranges, so the result does not depend on a locale.
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  // Latin-1 letters fold too; the device compares names this way.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  return c;
}
}  // namespace

bool NamesEqual(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char16_t x, char16_t y) { return Fold(x) == Fold(y); });
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Each empty result becomes the same all-zero rectangle, even when the inputs lie far apart.
  return IsEmpty(r) ? RECT{} : r;
}

RECT Union(const RECT& a, const RECT& b) {
  // An empty rectangle must not take part, or its corner would stretch the result.
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

RECT Offset(const RECT& r, int dx, int dy) {
  return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

bool Contains(const RECT& r, POINT p) {
  // The right and bottom edges are outside, so a point on a shared edge belongs to one of two
  // adjoining rectangles.
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT SubtractBand(const RECT& a, const RECT& b) {
  const RECT overlap = Intersect(a, b);
  // The rest is one rectangle only if b spans a full side and touches an edge. From (0, 0, 100,
  // 100), taking (0, 0, 100, 30) leaves (0, 30, 100, 100); taking (0, 40, 100, 60) would leave two
  // pieces, so a comes back whole. The result may be too large but never loses a visible part.
  if (IsEmpty(overlap)) return a;
  const bool fullWidth = overlap.left == a.left && overlap.right == a.right;
  const bool fullHeight = overlap.top == a.top && overlap.bottom == a.bottom;
  if (fullWidth && fullHeight) return RECT{};
  if (fullWidth) {
    if (overlap.top == a.top) return RECT{a.left, overlap.bottom, a.right, a.bottom};
    if (overlap.bottom == a.bottom) return RECT{a.left, a.top, a.right, overlap.top};
  }
  if (fullHeight) {
    if (overlap.left == a.left) return RECT{overlap.right, a.top, a.right, a.bottom};
    if (overlap.right == a.right) return RECT{a.left, a.top, overlap.left, a.bottom};
  }
  return a;
}

}  // namespace platform::window
