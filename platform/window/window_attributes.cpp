// Per-window data: text, the long values and extra bytes, properties, the
// enabled state and the keyboard focus.
#include <algorithm>
#include <cstring>

#include "platform/base/error.h"
#include "platform/window/window_state.h"

namespace platform::window {
namespace {

// Reads and changes the data attached to a window. GetLong and SetLong do the work behind the four
// window-long calls, which differ in value width and in the indexes they accept; a style write
// then goes through StyleChanged, which repaints, shifts activation, capture and focus, and sends
// WM_STYLECHANGED. The text calls keep nothing here and forward messages to the window procedure.
// The focus is a handle in the shared State, stored before messages go out so that handlers
// already see the new one. A handler may destroy windows, so handles are looked up again where a
// message may have run.
constexpr DWORD kErrorInvalidIndex = 1413;

// Extra bytes hold values of `size` bytes at any offset that fits.
bool ExtraFits(const Window& w, int index, std::size_t size) {
  // The sign test comes first because the cast would turn a negative index into a huge offset.
  // With 8 extra bytes, a 4-byte value fits at index 4 (4 + 4 = 8), while an 8-byte value there
  // would end at 12 and is refused.
  return index >= 0 && static_cast<std::size_t>(index) + size <= w.extra.size();
}

template <typename T>
T ReadExtra(const Window& w, int index) {
  T value;
  // The offset may be unaligned for T, so the bytes are copied instead of being read through a T
  // pointer.
  std::memcpy(&value, w.extra.data() + index, sizeof value);
  return value;
}

template <typename T>
void WriteExtra(Window& w, int index, T value) {
  std::memcpy(w.extra.data() + index, &value, sizeof value);
}

// Indexes from zero up address the extra bytes, negative ones select a field. Failure shows only
// in *ok, because 0 is also a legal value.
LONG_PTR GetLong(Window& w, int index, bool pointerSized, bool* ok) {
  *ok = true;
  if (index >= 0) {
    if (pointerSized && ExtraFits(w, index, sizeof(LONG_PTR))) return ReadExtra<LONG_PTR>(w, index);
    if (!pointerSized && ExtraFits(w, index, sizeof(LONG))) return ReadExtra<LONG>(w, index);
    *ok = false;
    return 0;
  }
  switch (index) {
    case GWL_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w.proc);
    case GWL_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w.instance);
    case GWL_HWNDPARENT:
      // A top-level window's parent is the desktop, so its owner is reported instead.
      return reinterpret_cast<LONG_PTR>(IsTopLevel(w) ? w.owner : w.parent);
    case GWL_ID:
      return w.id;
    case GWL_STYLE:
      // Going through the signed LONG makes a style with the top bit set negative: 0x80000000
      // reads as -2147483648. Casting back to DWORD restores the same bits, which the StyleChanged
      // calls depend on.
      return static_cast<LONG>(w.style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(w.exStyle);
    case GWL_USERDATA:
      return w.userData;
    default:
      *ok = false;
      return 0;
  }
}

LONG_PTR SetLong(Window& w, int index, LONG_PTR value, bool pointerSized, bool* ok) {
  // This read fetches the previous value and also validates the index. The writes below have no
  // bounds check or default case of their own, so it must stay ahead of them.
  const LONG_PTR previous = GetLong(w, index, pointerSized, ok);
  if (!*ok) return 0;
  if (index >= 0) {
    if (pointerSized) {
      WriteExtra<LONG_PTR>(w, index, value);
    } else {
      WriteExtra<LONG>(w, index, static_cast<LONG>(value));
    }
    return previous;
  }
  switch (index) {
    case GWL_WNDPROC:
      w.proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWL_HINSTANCE:
      w.instance = reinterpret_cast<HINSTANCE>(value);
      break;
    case GWL_HWNDPARENT:
      // Only an owner can be replaced here; for a child the stored parent stays as it is and the
      // call still succeeds.
      if (IsTopLevel(w)) w.owner = reinterpret_cast<HWND>(value);
      break;
    case GWL_ID:
      w.id = value;
      break;
    case GWL_STYLE:
      w.style = static_cast<DWORD>(value);
      break;
    case GWL_EXSTYLE:
      w.exStyle = static_cast<DWORD>(value);
      break;
    case GWL_USERDATA:
      w.userData = value;
      break;
  }
  return previous;
}

// The 32-bit forms cannot carry the pointer-valued entries of a 64-bit
// process; they fail as a 64-bit device build would, rather than truncate.
bool PointerOnly(int index) {
  return index == GWL_WNDPROC || index == GWL_HINSTANCE || index == GWL_HWNDPARENT;
}

// What a new style changes beyond the bits.
void StyleChanged(HWND hwnd, int index, DWORD before, DWORD after) {
  // Writing the same bits again has no side effects and sends no message.
  if (before == after) return;
  State& s = GetState();
  Window* w = Find(hwnd);
  if (index == GWL_STYLE && w != nullptr) {
    const DWORD changed = before ^ after;
    if ((changed & WS_VISIBLE) != 0) {
      if ((after & WS_VISIBLE) != 0) {
        // SetLong has already stored the new style, so this test includes the window's own bit.
        // Under a hidden ancestor there is nothing on screen to repaint.
        if (IsVisibleWithAncestors(hwnd)) InvalidateTree(hwnd, true);
        Notify(platform::host::WindowEvent::Shown, hwnd);
      } else {
        const Window* parent = Find(w->parent);
        // The window itself already counts as hidden, so the parent is asked whether the area was
        // on screen.
        if (parent != nullptr && IsVisibleWithAncestors(parent->handle))
          ExposeInParent(hwnd, w->rect);
        if (s.active == hwnd) ActivateNextTopLevel(hwnd);
        Notify(platform::host::WindowEvent::Hidden, hwnd);
      }
    }
    // The mask keeps a bit only if it went from 0 to 1, so clearing WS_DISABLED leaves capture and
    // focus alone.
    if ((changed & after & WS_DISABLED) != 0) {
      if (s.capture != nullptr && IsInSubtree(s.capture, hwnd)) ReleaseCapture();
      if (s.focus != nullptr && IsInSubtree(s.focus, hwnd)) SetFocus(nullptr);
    }
  }
  // Moving the activation or the focus sends messages, and a handler may have destroyed the window
  // by now.
  if (Find(hwnd) == nullptr) return;
  STYLESTRUCT change{before, after};
  SendMessage(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  if (IsVisibleWithAncestors(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
}

// A linear search that ignores case through NamesEqual. The iterator points into w.properties and
// is invalid once an entry is added or erased.
auto FindProperty(Window& w, std::u16string_view key) {
  return std::find_if(w.properties.begin(), w.properties.end(),
                      [&](const auto& p) { return NamesEqual(p.first, key); });
}

}  // namespace
}  // namespace platform::window

using namespace platform::window;

BOOL SetWindowText(HWND hwnd, LPCWSTR text) {
  if (FindOrFail(hwnd) == nullptr) return FALSE;
  // The window procedure decides what the text means and whether setting it worked; a zero result
  // becomes FALSE.
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPWSTR buffer, int maxCount) {
  // A buffer without room for even one character is refused before the procedure sees it.
  if (FindOrFail(hwnd) == nullptr || buffer == nullptr || maxCount <= 0) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                      reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  if (FindOrFail(hwnd) == nullptr) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

LONG GetWindowLong(HWND hwnd, int index) {
  Window* w = FindOrFail(hwnd);
  if (w == nullptr) return 0;
  bool ok = !PointerOnly(index);
  // Pointer-valued indexes are turned away before GetLong runs, because GetLong itself would
  // accept them.
  const LONG_PTR value = ok ? GetLong(*w, index, false, &ok) : 0;
  if (!ok) SetLastError(kErrorInvalidIndex);
  return static_cast<LONG>(value);
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  Window* w = FindOrFail(hwnd);
  if (w == nullptr) return 0;
  bool ok = !PointerOnly(index);
  const LONG_PTR previous = ok ? SetLong(*w, index, value, false, &ok) : 0;
  if (!ok) SetLastError(kErrorInvalidIndex);
  if (ok && (index == GWL_STYLE || index == GWL_EXSTYLE)) {
    // Both values are cut back to 32 bits, so the comparison in StyleChanged sees plain style bits
    // whatever the sign extension did.
    StyleChanged(hwnd, index, static_cast<DWORD>(previous), static_cast<DWORD>(value));
  }
  return static_cast<LONG>(previous);
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = FindOrFail(hwnd);
  if (w == nullptr) return 0;
  bool ok;
  const LONG_PTR value = GetLong(*w, index, true, &ok);
  if (!ok) SetLastError(kErrorInvalidIndex);
  return value;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = FindOrFail(hwnd);
  if (w == nullptr) return 0;
  bool ok;
  const LONG_PTR previous = SetLong(*w, index, value, true, &ok);
  // The last error is written only on failure. A returned 0 can be a real value, so a caller who
  // must tell the two apart has to clear the error beforehand.
  if (!ok) SetLastError(kErrorInvalidIndex);
  if (ok && (index == GWL_STYLE || index == GWL_EXSTYLE)) {
    StyleChanged(hwnd, index, static_cast<DWORD>(previous), static_cast<DWORD>(value));
  }
  return previous;
}

BOOL SetProp(HWND hwnd, LPCWSTR name, HANDLE data) {
  Window* w = FindOrFail(hwnd);
  if (w == nullptr) return FALSE;
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Atoms and strings share one list: atom 5 becomes the key "#5", the same key as the string
  // "#5".
  const std::u16string key = NameKey(name);
  const auto it = FindProperty(*w, key);
  if (it != w->properties.end()) {
    // Replacing in place keeps one entry per name, so RemoveProp needs to erase just one.
    it->second = data;
  } else {
    w->properties.emplace_back(key, data);
  }
  return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCWSTR name) {
  // Find, unlike the FindOrFail in SetProp, leaves the last error untouched for a bad handle.
  Window* w = Find(hwnd);
  if (w == nullptr || name == nullptr) return nullptr;
  const auto it = FindProperty(*w, NameKey(name));
  return it == w->properties.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hwnd, LPCWSTR name) {
  Window* w = Find(hwnd);
  if (w == nullptr || name == nullptr) return nullptr;
  const auto it = FindProperty(*w, NameKey(name));
  if (it == w->properties.end()) return nullptr;
  // The value is taken out first, since erasing invalidates the iterator.
  const HANDLE data = it->second;
  w->properties.erase(it);
  return data;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = FindOrFail(hwnd);
  if (w == nullptr) return FALSE;
  const bool wasDisabled = (w->style & WS_DISABLED) != 0;
  // Nothing to change: enabling an enabled window compares false with false and returns FALSE
  // without sending WM_ENABLE. The result is the earlier disabled state, not success.
  if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
  State& s = GetState();
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    // A disabled window takes no input: it loses the stylus and the keys.
    if (s.capture != nullptr && IsInSubtree(s.capture, hwnd)) ReleaseCapture();
    // Focus on a descendant is dropped too, since disabling a window cuts off its whole subtree.
    if (s.focus != nullptr && IsInSubtree(s.focus, hwnd)) SetFocus(nullptr);
  }
  if (Find(hwnd) != nullptr) SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  const Window* w = FindOrFail(hwnd);
  // Looks at the window's own bit only; a disabled ancestor does not count.
  return w != nullptr && (w->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

HWND SetFocus(HWND hwnd) {
  State& s = GetState();
  if (hwnd != nullptr) {
    const Window* w = FindOrFail(hwnd);
    if (w == nullptr || w->destroying) return nullptr;
  }
  // A stored handle whose window is gone counts as no focus, so no message is sent to it.
  const HWND old = Find(s.focus) != nullptr ? s.focus : nullptr;
  if (old == hwnd) return old;
  // Stored before any message, so a handler that calls GetFocus sees the new window, and one that
  // sets the same focus again returns early.
  s.focus = hwnd;
  // Focus inside another top-level window activates it; its WM_ACTIVATE then
  // finds the focus already placed.
  if (hwnd != nullptr) SetActiveWindow(hwnd);
  if (old != nullptr && !Find(old)->destroying) {
    SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  }
  // Handlers run above may have moved the focus on or destroyed the window; WM_SETFOCUS goes out
  // only if this call's choice still stands.
  if (hwnd != nullptr && s.focus == hwnd && Find(hwnd) != nullptr) {
    SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  }
  if (s.focusObserver && hwnd != nullptr && s.focus == hwnd) {
    // The copy keeps the function alive if it replaces s.focusObserver while running.
    const auto observer = s.focusObserver;
    observer(hwnd);
  }
  return old;
}

HWND GetFocus() {
  const HWND focus = GetState().focus;
  return Find(focus) != nullptr ? focus : nullptr;
}
