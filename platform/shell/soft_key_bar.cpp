// The soft-key bar of a window: a topmost popup over the Today screen's
// soft keys, built from a menu resource, owned by the window it serves.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/headless/host.h"
#include "platform/modules/resource_lookup.h"
#include "platform/modules/resources.h"
#include "platform/shell/shell_bars.h"
#include "platform/shell/shell_dialogs.h"
#include "platform/shell/soft_key_link.h"
#include "platform/text/text.h"
#include "platform/ui/dialog_host.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_template.h"
#include "platform/window/window.h"

namespace platform::shell {
namespace {

// IsBar compares this name with a window's class through a 32-character buffer; at 18 characters
// it fits with its terminator.
constexpr char16_t kBarClass[] = u"PlatformSoftKeyBar";

// The state behind one bar window. The keys are copied from the menu when the bar is created, and
// `background` counts only while `colored` is set.
struct Bar {
  HWND window = nullptr;                             // the window the keys command
  std::vector<platform::ui::MenuTemplateItem> keys;  // left, then right
  bool colored = false;
  COLORREF background = kSoftKeyBarColor;
  // -1 between taps; set on stylus down and cleared on stylus up.
  int pressed = -1;  // the key the stylus went down on
};

// Per bar window; an entry is made when the bar is created (a handle that
// came back after a boot gets a fresh one) and dropped when it goes.
std::map<HWND, std::shared_ptr<Bar>>& Bars() {
  static std::map<HWND, std::shared_ptr<Bar>> bars;
  return bars;
}
// Hands the state from CreateBar to BarProc: WM_CREATE arrives while CreateWindowEx is still
// running, before the caller has a handle to file the state under.
std::shared_ptr<Bar>& PendingBar() {
  static std::shared_ptr<Bar> pending;
  return pending;
}

// The pointer is borrowed from the map and ends with the entry at WM_NCDESTROY; code that may run
// a message loop needs its own shared_ptr, as Press takes.
Bar* BarOf(HWND hwnd) {
  const auto it = Bars().find(hwnd);
  return it != Bars().end() ? it->second.get() : nullptr;
}

// Both tests must pass: the class name rules out another window under a handle still in the map,
// and the entry proves there is state to use.
bool IsBar(HWND hwnd) {
  WCHAR name[32];
  return GetClassName(hwnd, name, 32) > 0 && lstrcmpi(name, kBarClass) == 0 && BarOf(hwnd);
}

// The bar in its own coordinates.
ShellGeometry BarGeometry() {
  const ShellGeometry g =
      ComputeShellGeometry(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  // Moving the soft-key area to the origin makes the key rectangles match the client coordinates
  // of mouse messages. With the area at top 294, a key at y 294 comes to y 0.
  return OffsetGeometry(g, -g.softKeys.left, -g.softKeys.top);
}

RECT KeyRect(const ShellGeometry& g, int index) { return index == 0 ? g.leftKey : g.rightKey; }

// Right and bottom edges are outside, so a point on an edge shared by two keys belongs to one of
// them. Gives -1 off the keys or over a place with no key.
int KeyAt(const Bar& bar, POINT p) {
  const ShellGeometry g = BarGeometry();
  for (int i = 0; i < static_cast<int>(bar.keys.size()) && i < 2; ++i) {
    const RECT r = KeyRect(g, i);
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
  }
  return -1;
}

bool CanPress(const platform::ui::MenuTemplateItem& key) { return !key.grayed && !key.separator; }

// A popup entry opens its menu above the key and commands what is chosen.
void OpenPopup(HWND bar, const platform::ui::MenuTemplateItem& key, int index, HWND target) {
  const HMENU menu = CreatePopupMenu();
  for (const auto& item : key.items) {
    // Nested popups are left out, so the menu has a single level.
    if (item.separator) {
      AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!item.popup) {
      AppendMenu(menu, MF_STRING | (item.grayed ? MF_GRAYED : 0), item.id, item.text.c_str());
    }
  }
  RECT r = KeyRect(BarGeometry(), index);
  // With the bottom alignment below, the menu's lower edge sits on the key's top. The left key
  // lines up left edges and the right key right edges, so the menu grows inwards from either side.
  POINT corner{index == 0 ? r.left : r.right, r.top};
  ClientToScreen(bar, &corner);
  const UINT flags =
      TPM_BOTTOMALIGN | TPM_RETURNCMD | (index == 0 ? TPM_LEFTALIGN : TPM_RIGHTALIGN);
  const UINT id =
      static_cast<UINT>(TrackPopupMenuEx(menu, flags, corner.x, corner.y, target, nullptr));
  DestroyMenu(menu);
  // 0 means nothing was chosen. The menu runs its own message loop, in which the target may have
  // been destroyed, hence the second check.
  if (id != 0 && IsWindow(target))
    PostMessage(target, WM_COMMAND, MAKELONG(static_cast<WORD>(id), 0), 0);
}

// Answers whether the bar has that key.
bool Press(HWND hwnd, int index) {
  // The copied shared_ptr keeps the state alive if the bar is destroyed while a popup is open. The
  // count comes first because operator[] would add an empty entry for an unknown handle.
  const std::shared_ptr<Bar> bar = Bars().count(hwnd) ? Bars()[hwnd] : nullptr;
  if (!bar || index < 0 || index >= static_cast<int>(bar->keys.size()) || index > 1) return false;
  const auto key = bar->keys[static_cast<std::size_t>(index)];
  const HWND target = bar->window;
  // A modal dialog over the window holds its keys back too.
  if (!IsWindow(target) || !IsWindowEnabled(target) || !CanPress(key)) return true;
  if (key.popup) {
    OpenPopup(hwnd, key, index, target);
  } else {
    // Posted rather than sent, so the bar is done with the tap before the window acts on it. A
    // zero high word and lParam mark it as a menu command.
    PostMessage(target, WM_COMMAND, MAKELONG(static_cast<WORD>(key.id), 0), 0);
  }
  return true;
}

void Paint(HWND hwnd, const Bar& bar) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  // A place without a key keeps its default label.
  SoftKeyLabel labels[2];
  for (std::size_t i = 0; i < bar.keys.size() && i < 2; ++i) {
    labels[i] = SoftKeyLabel{bar.keys[i].text.c_str(), CanPress(bar.keys[i])};
  }
  PaintSoftKeyBar(dc, BarGeometry(), labels[0], labels[1],
                  bar.colored ? bar.background : kSoftKeyBarColor);
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK BarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Takes over the pending state. Messages sent before this one, such as WM_NCCREATE, find no
  // entry and fall to DefWindowProc.
  if (message == WM_CREATE) Bars()[hwnd] = std::move(PendingBar());
  Bar* bar = BarOf(hwnd);
  if (bar == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
  const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(hwnd, *bar);
      return 0;
    case WM_LBUTTONDOWN:
      bar->pressed = KeyAt(*bar, p);
      // With the capture, the stylus up reaches the bar even when the stylus has slid off it, so
      // `pressed` is reset.
      SetCapture(hwnd);
      return 0;
    case WM_LBUTTONUP: {
      const int key = bar->pressed;
      // Cleared before Press, which may open a menu and outlive the bar; `bar` is not touched
      // after that call.
      bar->pressed = -1;
      ReleaseCapture();
      // Down on the left key and up on the right one, or off the bar, commands nothing.
      if (key >= 0 && KeyAt(*bar, p) == key) Press(hwnd, key);
      return 0;
    }
    case kPressSoftKeyMessage:
      return Press(hwnd, static_cast<int>(wParam)) ? TRUE : FALSE;
    case WM_NCDESTROY:
      // Drops the map's share of the state, so `bar` must not be used from here on.
      Bars().erase(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void EnsureClass() {
  WNDCLASS wc{};
  // Registers the class on the first call only; later ones find it here.
  if (GetClassInfo(nullptr, kBarClass, &wc)) return;
  wc = WNDCLASS{};
  wc.lpfnWndProc = BarProc;
  wc.lpszClassName = kBarClass;
  RegisterClass(&wc);
}

HWND BarFor(HWND window) {
  for (const auto& [hwnd, bar] : Bars()) {
    if (bar && bar->window == window && IsBar(hwnd)) return hwnd;
  }
  return nullptr;
}

HWND CreateBar(HWND window, std::vector<platform::ui::MenuTemplateItem> keys, bool hidden,
               bool colored, COLORREF background) {
  EnsureClass();
  // A window has one bar at a time. Destroying the old one also removes its map entry through
  // WM_NCDESTROY.
  if (const HWND old = BarFor(window)) DestroyWindow(old);
  auto bar = std::make_shared<Bar>();
  bar->window = window;
  // Separators take no key.
  for (auto& key : keys) {
    if (!key.separator) bar->keys.push_back(std::move(key));
  }
  bar->colored = colored;
  bar->background = background;
  PendingBar() = bar;
  const ShellGeometry g =
      ComputeShellGeometry(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  const HWND hwnd = CreateWindowEx(
      WS_EX_TOPMOST | WS_EX_NOACTIVATE, kBarClass, nullptr, WS_POPUP | (hidden ? 0 : WS_VISIBLE),
      g.softKeys.left, g.softKeys.top, g.softKeys.right - g.softKeys.left,
      g.softKeys.bottom - g.softKeys.top, nullptr, nullptr, nullptr, nullptr);
  // Already empty if WM_CREATE took it; if creation failed earlier, this keeps the state from
  // reaching the next bar.
  PendingBar() = nullptr;
  // Owned by the window itself, even a child one, so that it goes with it.
  if (hwnd != nullptr) SetWindowLongPtr(hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(window));
  return hwnd;
}

}  // namespace

HWND TopmostSoftKeyBar() {
  // Walks the top-level windows from the top of the z-order down, so the first match is the one in
  // front.
  for (HWND top = GetWindow(GetDesktopWindow(), GW_CHILD); top != nullptr;
       top = GetWindow(top, GW_HWNDNEXT)) {
    if (IsWindowVisible(top) && IsBar(top)) return top;
  }
  return nullptr;
}

HWND CreateEmptyBar(HWND window) {
  // An existing bar is returned with its keys, unlike in CreateBar, which replaces it.
  if (const HWND existing = BarFor(window)) return existing;
  return CreateBar(window, {}, false, false, 0);
}

}  // namespace platform::shell

using namespace platform::shell;

BOOL SHCreateMenuBar(PSHMENUBARINFO info) {
  if (info == nullptr || info->cbSize != sizeof(SHMENUBARINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!IsWindow(info->hwndParent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // The keys are read before CreateBar is called, so a bad menu leaves the window's present bar in
  // place.
  std::vector<platform::ui::MenuTemplateItem> keys;
  if ((info->dwFlags & SHCMBF_EMPTYBAR) == 0) {
    DWORD error = ERROR_SUCCESS;
    const auto* menu = platform::modules::FindResourceEntry(
        info->hInstRes, MAKEINTRESOURCE(info->nToolBarId), RT_MENU, &error);
    if (menu != nullptr) error = platform::ui::ReadMenuTemplate(menu->data, menu->size, &keys);
    if (error != ERROR_SUCCESS) {
      SetLastError(error);
      return FALSE;
    }
  }
  const HWND bar =
      CreateBar(info->hwndParent, std::move(keys), (info->dwFlags & SHCMBF_HIDDEN) != 0,
                (info->dwFlags & SHCMBF_COLORBK) != 0, info->clrBk);
  if (bar == nullptr) return FALSE;
  info->hwndMB = bar;
  return TRUE;
}

namespace platform::host {

// Taps the middle of the key as stylus input instead of calling Press. True says that the key
// exists, even if it is grayed.
bool PressSoftKey(int index) {
  const HWND bar = platform::shell::TopmostSoftKeyBar();
  const platform::shell::Bar* state = bar != nullptr ? platform::shell::BarOf(bar) : nullptr;
  if (state == nullptr || index < 0 || index > 1 || index >= static_cast<int>(state->keys.size())) {
    return false;
  }
  RECT r = platform::shell::KeyRect(platform::shell::BarGeometry(), index);
  POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(bar, &middle);
  StylusDown(middle.x, middle.y);
  StylusUp(middle.x, middle.y);
  return true;
}

std::vector<std::u16string> SoftKeyLabels() {
  const HWND bar = platform::shell::TopmostSoftKeyBar();
  const platform::shell::Bar* state = bar != nullptr ? platform::shell::BarOf(bar) : nullptr;
  std::vector<std::u16string> labels;
  if (state == nullptr) return labels;
  // Grayed keys are listed too.
  for (std::size_t i = 0; i < state->keys.size() && i < 2; ++i)
    labels.push_back(state->keys[i].text);
  return labels;
}

}  // namespace platform::host
