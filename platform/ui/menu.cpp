/*
 * Keeps popup menus and runs them modally, with hooks that let a host answer in place of the user.
 * TrackPopupMenuEx takes the next queued answer, or else has RunInteractive open a window and pump
 * messages until Tracking::Finish is called by the stylus, a key or the host. The single MenuState
 * links these parts: its tracking pointer is how PopupProc and the host functions find the open
 * menu. The outcome is an entry index, or -1 for none, which is recorded and then returned or
 * posted to the owner as a command.
 */
#include "platform/ui/menu.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/error.h"
#include "platform/gdi/gdi.h"
#include "platform/text/text.h"
#include "platform/ui/menu_host.h"
#include "platform/window/window.h"

struct MenuEntry {
  UINT flags = 0;
  UINT_PTR id = 0;
  std::u16string text;

  bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
  // Either flag alone blocks an entry; hit testing, keys, queued answers and painting all rely on
  // this one test.
  bool CanChoose() const { return !IsSeparator() && (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
};

// A handle is followed directly as a pointer to this record, so the public functions ask IsLive
// first.
struct HMENU__ {
  std::vector<MenuEntry> entries;
};

namespace {

constexpr LPCWSTR kPopupClass = u"PlatformPopupMenu";
constexpr int kEntryPadding = 3;  // above and below a text
constexpr int kTextIndent = 8;    // left and right of a text
constexpr int kSeparatorHeight = 7;

struct MenuState {
  // Every live menu, owned here; its handle is the address of its record.
  std::unordered_map<HMENU, std::unique_ptr<HMENU__>> live;
  std::deque<std::optional<std::u16string>> answers;  // nullopt: dismiss
  std::vector<platform::host::MenuRecord> records;
  std::function<void(const platform::host::MenuRecord&)> observer;
  // Points at a local of TrackPopupMenuEx while that call tracks a menu; null means another menu
  // may be opened.
  struct Tracking* tracking = nullptr;
};

MenuState& State() {
  static MenuState state;
  return state;
}

// Looks the pointer up by value without following it, so a destroyed menu's handle is simply not
// found.
bool IsLive(HMENU menu) { return menu && State().live.count(menu) != 0; }

// One open menu: its window, layout and the answer once it is known.
struct Tracking {
  HMENU menu = nullptr;
  HWND popup = nullptr;
  HFONT font = nullptr;
  std::vector<RECT> rows;  // per entry, client coordinates
  int hot = -1;            // highlighted entry
  bool pressed = false;    // the stylus went down inside this menu
  bool done = false;
  // Index into the menu's entries; -1 when dismissed.
  int chosen = -1;

  // Takes an entry index, or -1 to dismiss. The window stays up until the loop in RunInteractive
  // next tests done.
  void Finish(int index) {
    chosen = index;
    done = true;
    // Wakes a loop that is waiting for something to hand out.
    if (popup) PostMessage(popup, WM_NULL, 0, 0);
  }
  // Gives -1 for the border, separators and disabled entries as well as for points outside. Right
  // and bottom edges are excluded, so with rows 1 to 20 and 20 to 39 a point at y 20 belongs to
  // the second.
  int Hit(POINT p) const {
    for (size_t i = 0; i < rows.size(); ++i) {
      const RECT& r = rows[i];
      if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
        return menu->entries[i].CanChoose() ? static_cast<int>(i) : -1;
      }
    }
    return -1;
  }
  // Moves the highlight to the next entry that can be chosen, wrapping at the ends. At most n
  // entries are tried, so a menu with nothing to choose keeps its highlight and an empty one never
  // reaches the modulo.
  void MoveHot(int step) {
    const int n = static_cast<int>(menu->entries.size());
    int i = hot;
    for (int tries = 0; tries < n; ++tries) {
      // With no highlight, down starts at the first entry and up at the last. Adding n keeps the
      // remainder from going negative: of 3 entries, up from 0 gives (0 - 1 + 3) % 3 = 2.
      i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
      if (menu->entries[i].CanChoose()) {
        hot = i;
        InvalidateRect(popup, nullptr, FALSE);
        return;
      }
    }
  }
};

// The text must match exactly; a disabled entry with the same text is passed over in favour of a
// later one that can be chosen.
int FindChoosable(HMENU menu, std::u16string_view text) {
  for (size_t i = 0; i < menu->entries.size(); ++i) {
    if (menu->entries[i].CanChoose() && menu->entries[i].text == text) return static_cast<int>(i);
  }
  return -1;
}

// Positions count separators, while a search by id skips them and takes the first match. The
// pointer goes into the vector, so it must not be kept across an AppendMenu.
MenuEntry* FindEntry(HMENU menu, UINT item, UINT flags) {
  if (flags & MF_BYPOSITION) {
    return item < menu->entries.size() ? &menu->entries[item] : nullptr;
  }
  for (MenuEntry& e : menu->entries) {
    if (!e.IsSeparator() && e.id == item) return &e;
  }
  return nullptr;
}

void Paint(Tracking& t, HDC dc) {
  RECT client;
  GetClientRect(t.popup, &client);
  // Covers the whole client area, because PopupProc suppresses the separate background erase.
  FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
  HGDIOBJ oldFont = SelectObject(dc, t.font);
  SetBkMode(dc, TRANSPARENT);
  HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ oldPen = SelectObject(dc, shadow);
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const MenuEntry& e = t.menu->entries[i];
    RECT r = t.rows[i];
    if (e.IsSeparator()) {
      const int y = (r.top + r.bottom) / 2;
      MoveToEx(dc, r.left + 2, y, nullptr);
      LineTo(dc, r.right - 2, y);
      continue;
    }
    COLORREF text = GetSysColor(COLOR_MENUTEXT);
    if (!e.CanChoose()) {
      text = GetSysColor(COLOR_GRAYTEXT);
    } else if (static_cast<int>(i) == t.hot) {
      FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
      text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    SetTextColor(dc, text);
    r.left += kTextIndent;
    r.right -= kTextIndent;
    // DT_NOPREFIX draws an ampersand as it is, which agrees with the width Layout measured.
    DrawText(dc, e.text.c_str(), -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  HPEN frame = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
  SelectObject(dc, frame);
  // The hollow brush lets the frame be drawn last without filling over the entries.
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, client.left, client.top, client.right, client.bottom);
  SelectObject(dc, oldBrush);
  // The original pen goes back first, since a pen must not be deleted while it is selected into a
  // DC.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldFont);
  DeleteObject(frame);
  DeleteObject(shadow);
}

// A tap outside the menu closes it; inside, it lights the entry under it.
void StylusDown(Tracking& t, POINT p) {
  RECT client;
  GetClientRect(t.popup, &client);
  // The popup holds the capture, so taps elsewhere arrive here too, with coordinates that may be
  // negative.
  if (p.x < 0 || p.y < 0 || p.x >= client.right || p.y >= client.bottom) {
    t.Finish(-1);
    return;
  }
  // Set even when the tap lands on a separator, so the stylus can slide from there to an entry and
  // choose it on lifting.
  t.pressed = true;
  t.hot = t.Hit(p);
  InvalidateRect(t.popup, nullptr, FALSE);
}

void StylusMove(Tracking& t, POINT p) {
  if (!t.pressed) return;
  const int hit = t.Hit(p);
  if (hit == t.hot) return;
  t.hot = hit;
  InvalidateRect(t.popup, nullptr, FALSE);
}

// The lift that ends the hold which opened the menu chooses nothing.
void StylusUp(Tracking& t, POINT p) {
  if (!t.pressed) return;
  t.pressed = false;
  const int hit = t.Hit(p);
  // Lifting where nothing can be chosen leaves the menu open for another tap.
  if (hit >= 0) t.Finish(hit);
}

void Key(Tracking& t, WPARAM vk) {
  switch (vk) {
    case VK_UP:
      t.MoveHot(-1);
      break;
    case VK_DOWN:
      t.MoveHot(1);
      break;
    case VK_RETURN:
      if (t.hot >= 0) t.Finish(t.hot);
      break;
    case VK_ESCAPE:
      t.Finish(-1);
      break;
    default:
      break;
  }
}

LRESULT PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Tracking* t = State().tracking;
  // During CreateWindowEx the popup field is still null, so the creation messages take the default
  // path.
  if (!t || t->popup != hwnd) return DefWindowProc(hwnd, message, wParam, lParam);
  const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      Paint(*t, dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
      StylusDown(*t, p);
      return 0;
    case WM_MOUSEMOVE:
      StylusMove(*t, p);
      return 0;
    case WM_LBUTTONUP:
      StylusUp(*t, p);
      return 0;
    case WM_KEYDOWN:
      Key(*t, wParam);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void EnsurePopupClass() {
  WNDCLASS wc{};
  // The class outlives each popup, so later menus find it here and skip the registration.
  if (GetClassInfo(nullptr, kPopupClass, &wc)) return;
  wc = WNDCLASS{};
  wc.lpfnWndProc = PopupProc;
  wc.lpszClassName = kPopupClass;
  RegisterClass(&wc);
}

// Lays the entries out in one column wide enough for the longest text.
SIZE Layout(Tracking& t) {
  // The screen's DC serves for measuring because the popup does not exist yet; its size depends on
  // this result.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, t.font);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  const int rowHeight = tm.tmHeight + 2 * kEntryPadding;
  int width = 0;
  for (const MenuEntry& e : t.menu->entries) {
    if (e.IsSeparator()) continue;
    SIZE s;
    GetTextExtentPoint32(dc, e.text.c_str(), static_cast<int>(e.text.size()), &s);
    width = std::max<int>(width, s.cx);
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // A text 60 pixels wide gives 60 + 16 + 2 = 78: the indents plus one pixel of frame at each
  // side.
  width += 2 * kTextIndent + 2;
  int y = 1;
  for (const MenuEntry& e : t.menu->entries) {
    const int h = e.IsSeparator() ? kSeparatorHeight : rowHeight;
    // One row per entry, separators included, so that an index into rows is also an index into
    // entries.
    t.rows.push_back(RECT{1, y, width - 1, y + h});
    y += h;
  }
  // With a text height of 13, two texts and a separator end at 1 + 19 + 19 + 7 = 46, and the last
  // frame pixel makes 47.
  return SIZE{width, y + 1};
}

int RunInteractive(Tracking& t, UINT flags, int x, int y, HWND owner) {
  EnsurePopupClass();
  LOGFONT lf{};
  lf.lfWeight = FW_NORMAL;
  t.font = CreateFontIndirect(&lf);
  const SIZE size = Layout(t);
  if (flags & TPM_RIGHTALIGN) {
    x -= size.cx;
  } else if (flags & TPM_CENTERALIGN) {
    x -= size.cx / 2;
  }
  if (flags & TPM_BOTTOMALIGN) {
    y -= size.cy;
  } else if (flags & TPM_VCENTERALIGN) {
    y -= size.cy / 2;
  }
  // Pulls the menu back onto the screen: at x 200, 80 wide on a 240 pixel screen, it moves to 160.
  // Zero is applied last, so a menu wider than the screen still shows its left edge.
  x = std::max(0, std::min<int>(x, GetSystemMetrics(SM_CXSCREEN) - size.cx));
  y = std::max(0, std::min<int>(y, GetSystemMetrics(SM_CYSCREEN) - size.cy));

  t.popup = CreateWindowEx(WS_EX_TOPMOST, kPopupClass, nullptr, WS_POPUP | WS_VISIBLE, x, y,
                           size.cx, size.cy, owner, nullptr, nullptr, nullptr);
  if (!t.popup) {
    DeleteObject(t.font);
    return -1;
  }
  const HWND previousCapture = GetCapture();
  // Without the capture a tap outside the popup would go to another window and StylusDown could
  // not close the menu.
  SetCapture(t.popup);
  const HWND previousFocus = SetFocus(t.popup);
  UpdateWindow(t.popup);
  MSG msg{};
  // The loop hands out messages for the thread's other windows too, so their handlers can run
  // while the menu is open and may call back into these functions.
  while (!t.done) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      // Leave the quit request for the loop that owns it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      t.chosen = -1;
      break;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  ReleaseCapture();
  // A handler run by the loop may have destroyed the earlier capture or focus window, hence the
  // IsWindow tests.
  if (previousCapture && IsWindow(previousCapture)) SetCapture(previousCapture);
  DestroyWindow(t.popup);
  // From here IsMenuOpen reports false and the host functions refuse to answer.
  t.popup = nullptr;
  if (previousFocus && IsWindow(previousFocus)) SetFocus(previousFocus);
  DeleteObject(t.font);
  return t.chosen;
}

}  // namespace

HMENU CreatePopupMenu() {
  auto menu = std::make_unique<HMENU__>();
  // Taken before the move below, which leaves the unique_ptr empty.
  HMENU handle = menu.get();
  State().live.emplace(handle, std::move(menu));
  return handle;
}

BOOL DestroyMenu(HMENU menu) {
  // A menu being tracked is refused as well, because the Tracking record still points at its
  // entries.
  if (!IsLive(menu) || (State().tracking && State().tracking->menu == menu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  State().live.erase(menu);
  return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text) {
  if (!IsLive(menu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  MenuEntry e;
  e.flags = flags;
  e.id = id;
  // The text is copied, so the caller's buffer may go away; a null text leaves the entry empty.
  if (!(flags & MF_SEPARATOR) && text) e.text = text;
  menu->entries.push_back(std::move(e));
  return TRUE;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  if (!IsLive(menu)) return 0xFFFFFFFF;
  // The enable argument carries both the way to look up the item, MF_BYPOSITION or by id, and the
  // new state. MF_BYPOSITION | MF_GRAYED with item 2 grays the third entry.
  MenuEntry* e = FindEntry(menu, item, enable);
  if (!e) return 0xFFFFFFFF;
  const UINT previous = e->flags & (MF_GRAYED | MF_DISABLED);
  e->flags = (e->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return previous;
}

int GetMenuItemCount(HMENU menu) {
  return IsLive(menu) ? static_cast<int>(menu->entries.size()) : -1;
}

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPVOID) {
  MenuState& state = State();
  if (!IsLive(menu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  // One menu at a time: a handler that tries to open another from inside the loop gets FALSE.
  if (state.tracking) return FALSE;

  Tracking t;
  t.menu = menu;
  // Must be set before RunInteractive, since PopupProc reaches this record through the state.
  state.tracking = &t;
  int chosen = -1;
  if (!state.answers.empty()) {
    const std::optional<std::u16string> answer = std::move(state.answers.front());
    // The answer is used up even if it names no entry that can be chosen; that counts as a
    // dismissal.
    state.answers.pop_front();
    if (answer) chosen = FindChoosable(menu, *answer);
  } else {
    chosen = RunInteractive(t, flags, x, y, owner);
  }
  // The record is a local, so the pointer must be cleared before this function returns.
  state.tracking = nullptr;

  platform::host::MenuRecord record;
  record.owner = owner;
  for (const MenuEntry& e : menu->entries) {
    // Separators are left out of the record, so its positions can differ from the menu's; chosen
    // still indexes the menu's own entries.
    if (e.IsSeparator()) continue;
    record.entries.push_back(e.text);
    record.enabled.push_back(e.CanChoose());
  }
  if (chosen >= 0) record.chosen = menu->entries[chosen].text;
  state.records.push_back(record);
  if (state.observer) state.observer(state.records.back());

  const UINT_PTR id = chosen >= 0 ? menu->entries[chosen].id : 0;
  // The id itself is the result here and no command is posted; 0 stands for nothing chosen.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(id);
  // Posted rather than sent, so the owner handles the command from its message queue later, not
  // inside this call.
  if (chosen >= 0 && !(flags & TPM_NONOTIFY) && owner) PostMessage(owner, WM_COMMAND, id, 0);
  return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

namespace platform::host {

// Answers are used in the order queued, one per tracked menu, and the text is compared only when
// that menu is tracked.
void QueueMenuAnswer(std::u16string_view entry) {
  State().answers.emplace_back(std::u16string(entry));
}
void QueueMenuDismiss() { State().answers.emplace_back(std::nullopt); }
void ClearMenuAnswers() { State().answers.clear(); }
std::size_t PendingMenuAnswers() { return State().answers.size(); }

// A menu answered from the queue never has a window, so it does not count as open.
bool IsMenuOpen() { return State().tracking && State().tracking->popup; }

bool ChooseOpenMenuEntry(std::u16string_view entry) {
  Tracking* t = State().tracking;
  // Once an answer is in, done stays set until the loop ends, so a second one cannot replace it.
  if (!t || !t->popup || t->done) return false;
  const int index = FindChoosable(t->menu, entry);
  if (index < 0) return false;
  t->Finish(index);
  return true;
}

bool DismissOpenMenu() {
  Tracking* t = State().tracking;
  if (!t || !t->popup || t->done) return false;
  // Ends the menu just as the Escape key does.
  t->Finish(-1);
  return true;
}

// Refers to the live list, so its elements may move when the next menu is recorded.
const std::vector<MenuRecord>& Menus() { return State().records; }
void ClearMenus() { State().records.clear(); }
void SetMenuObserver(std::function<void(const MenuRecord&)> observer) {
  State().observer = std::move(observer);
}

}  // namespace platform::host
