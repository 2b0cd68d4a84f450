/*
 * Runs the Today screen through two window procedures that pass their messages to one TodayShell,
 * whose pointer sits in each window's extra bytes. Start makes the desktop window and its worker
 * child, loads the registered items as children of the worker and starts a timer. Each tick asks
 * the items for changes, and Layout stacks them by the heights in their records. A broadcast that
 * the items changed posts a message that runs Rebuild, which unloads what left the list and hands
 * the rest to LoadItems. The selection is an index into the item list and is dropped with it.
 */
#include "device/today_shell.h"

#include <algorithm>
#include <cstdio>

#include "device/event_log.h"
#include "device/today_items.h"
#include "platform/clock/clock.h"
#include "platform/gdi/gdi.h"
#include "platform/modules/modules.h"
#include "platform/shell/host.h"
#include "platform/shell/shell.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_host.h"
#include "platform/ui/messagebox.h"
#include "platform/window/window.h"

namespace device {
namespace {

constexpr UINT_PTR kRefreshTimerId = 1;
// Posted to itself on the items-changed broadcast: the list is rebuilt when
// the loop next turns, never while the sender (perhaps an item about to be
// unloaded) is still on the stack.
constexpr UINT kRebuildMessage = WM_USER + 1;
// Heights beyond the screen are cut there, so sums of heights stay small.
constexpr DWORD kMaxItemHeight = 0x7FFF;

// The creation parameter is stored at WM_CREATE and read back for later messages. A message that
// arrives before WM_CREATE finds zero there and gets null, so the window procedures pass it to
// DefWindowProc.
TodayShell* ShellOf(HWND hwnd, UINT message, LPARAM lParam) {
  if (message == WM_CREATE) {
    auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return reinterpret_cast<TodayShell*>(GetWindowLongPtr(hwnd, 0));
}

void Note(const std::u16string& item, const char* what) {
  std::fprintf(stderr, "pmdevice: Today item %s: %s\n", Quoted(item).c_str(), what);
}

// The dialog the title bar names: the dialog in use, or the dialog that
// shows it when that is a page. Null on the Today screen.
HWND TitledDialog() {
  HWND dialog = platform::host::TopmostDialog();
  while (dialog != nullptr && (GetWindowLong(dialog, GWL_STYLE) & WS_CHILD) != 0)
    dialog = GetParent(dialog);
  return dialog;
}

// The title the bar shows: the dialog's, else the Today screen's.
std::u16string TitleInUse() {
  const HWND dialog = TitledDialog();
  if (dialog == nullptr) return kTodayTitle;
  // The extra character is for the null GetWindowText writes, and the resize cuts the string to
  // the count copied: a title of 5 characters gets a buffer of 6 and ends at 5.
  std::u16string title(static_cast<std::size_t>(GetWindowTextLength(dialog)) + 1, u'\0');
  title.resize(static_cast<std::size_t>(
      GetWindowText(dialog, title.data(), static_cast<int>(title.size()))));
  return title;
}

// The text of a dialog's title bar button (platform::host::TitleBarButton).
LPCWSTR ButtonText(int button) {
  return button == IDOK ? u"ok" : button == IDCANCEL ? u"X" : nullptr;
}

bool Contains(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

// The theme is copied, but the wallpaper is held by reference and the log by pointer, so both must
// outlive the shell. With a null log, Layout writes no lines.
TodayShell::TodayShell(const Theme& theme, const Wallpaper& wallpaper, EventLog* log)
    : theme(theme), wallpaper(wallpaper), log(log) {}

// The items go while the desktop still stands, so each window can still be told to clear its cache
// before it is destroyed and its library freed. The classes go last, because a class cannot be
// unregistered while a window of it exists.
TodayShell::~TodayShell() {
  if (IsWindow(desktop)) KillTimer(desktop, kRefreshTimerId);
  UnloadItems();
  if (IsWindow(desktop)) DestroyWindow(desktop);
  if (classesRegistered) {
    UnregisterClass(kWorkerClass, nullptr);
    UnregisterClass(kDesktopClass, nullptr);
  }
}

bool TodayShell::Start() {
  geometry = ComputeShellGeometry(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  WNDCLASS desktopClass{};
  desktopClass.lpfnWndProc = DesktopProc;
  desktopClass.cbWndExtra = sizeof(TodayShell*);
  desktopClass.lpszClassName = kDesktopClass;
  WNDCLASS workerClass = desktopClass;
  workerClass.lpfnWndProc = WorkerProc;
  workerClass.lpszClassName = kWorkerClass;
  if (!RegisterClass(&desktopClass) || !RegisterClass(&workerClass)) {
    // classesRegistered is still false, so the destructor would leave the desktop class registered
    // if only the worker's registration failed.
    UnregisterClass(kDesktopClass, nullptr);
    return false;
  }
  classesRegistered = true;
  const RECT& screen = geometry.softKeys;
  desktop = CreateWindowEx(0, kDesktopClass, kDesktopTitle, WS_POPUP | WS_VISIBLE, 0, 0,
                           screen.right, screen.bottom, nullptr, nullptr, nullptr, this);
  if (!desktop) return false;
  const RECT& area = geometry.items;
  worker = CreateWindowEx(0, kWorkerClass, u"", WS_CHILD | WS_VISIBLE, area.left, area.top,
                          area.right - area.left, area.bottom - area.top, desktop, nullptr, nullptr,
                          this);
  if (!worker) return false;
  LoadItems(ItemsToShow(ReadTodayItems()), {});
  SetTimer(desktop, kRefreshTimerId, kRefreshInterval, nullptr);
  SetFocus(desktop);
  InvalidateRect(desktop, nullptr, TRUE);
  InvalidateRect(worker, nullptr, TRUE);
  return true;
}

// Appends to `items`, which both callers leave empty, in the order of `entries`. An entry whose
// library, entry point or window is not to be had is noted and skipped, so after the loop every
// listed item has a library and a window.
void TodayShell::LoadItems(const std::vector<TodayItemEntry>& entries,
                           std::vector<std::unique_ptr<Item>> staying) {
  for (const TodayItemEntry& entry : entries) {
    std::unique_ptr<Item> item = TakeStaying(staying, entry);
    if (!item) {
      HMODULE module = LoadLibrary(entry.dll.c_str());
      if (!module) {
        Note(entry.name, "its library does not load");
        continue;
      }
      item = std::make_unique<Item>();
      item->module = module;
    }
    auto initialize = reinterpret_cast<PFNCUSTOMINITIALIZEITEM>(reinterpret_cast<void (*)()>(
        GetProcAddress(item->module, MAKEINTRESOURCE(ORDINAL_INITIALIZECUSTOMITEM))));
    if (!initialize) {
      Note(entry.name, "its library has no entry at ordinal 240");
      // A staying item has already been moved out of `staying`, so the loop that frees the
      // leftovers would not reach its library.
      FreeLibrary(item->module);
      continue;
    }
    item->name = entry.name;
    item->selectability = entry.selectability;
    // Clearing the placement makes Layout position the new window even if its rectangle equals the
    // old one's.
    item->placed = RECT{};
    item->everPlaced = false;
    // A fresh record each time, as for an item seen for the first time; a
    // staying item keeps the address of its old one.
    TODAYLISTITEM& r = item->record;
    r = TODAYLISTITEM{};
    lstrcpyn(r.szName, entry.name.c_str(), MAX_ITEMNAME);
    r.tlit = static_cast<TODAYLISTITEMTYPE>(entry.type);
    r.dwOrder = entry.order;
    r.fEnabled = TRUE;
    r.fOptions = entry.options != 0;
    r.grfFlags = entry.flags;
    lstrcpyn(r.szDLLPath, entry.dll.c_str(), MAX_PATH);
    r.hinstDLL = item->module;
    items.push_back(std::move(item));
    Item& added = *items.back();
    // The item keeps the record's address. Each Item lives on the heap behind its unique_ptr, so
    // that address holds when the vector grows or Rebuild moves the pointers.
    added.record.hwndCustom = initialize(&added.record, worker);
    if (!added.record.hwndCustom) {
      Note(entry.name, "its entry made no window");
      FreeLibrary(added.module);
      items.pop_back();
    }
  }
  // Whatever was not taken is not shown any more.
  for (auto& item : staying) FreeLibrary(item->module);
  // Items learn their height from the first query; asking at once puts them
  // on the screen without waiting for the first tick.
  for (auto& item : items)
    SendMessage(item->Window(), WM_TODAYCUSTOM_QUERYREFRESHCACHE,
                reinterpret_cast<WPARAM>(&item->record), 0);
  // The answers to the query above can be ignored: everPlaced is false for every item here, so
  // Layout places them all.
  Layout();
}

// Moves the first match out and erases its slot, so each loaded library is taken at most once and
// what is left in `staying` is what LoadItems frees. Null tells the caller to load the library.
std::unique_ptr<TodayShell::Item> TodayShell::TakeStaying(
    std::vector<std::unique_ptr<Item>>& staying, const TodayItemEntry& entry) {
  for (auto it = staying.begin(); it != staying.end(); ++it) {
    if (Same(**it, entry)) {
      std::unique_ptr<Item> item = std::move(*it);
      staying.erase(it);
      return item;
    }
  }
  return nullptr;
}

// Case is ignored in both, so "Clock" with CLOCK.DLL matches "clock" with clock.dll. A change of
// order, options or flags alone leaves the registration the same, and LoadItems only writes a new
// record.
bool TodayShell::Same(const Item& item, const TodayItemEntry& entry) {
  return lstrcmpi(item.name.c_str(), entry.name.c_str()) == 0 &&
         lstrcmpi(item.record.szDLLPath, entry.dll.c_str()) == 0;
}

// The record must still be alive here, since the message carries its address; the caller drops the
// Item afterwards. If the window is already gone, only the library is freed.
void TodayShell::Unload(Item& item) {
  if (IsWindow(item.Window())) {
    SendMessage(item.Window(), WM_TODAYCUSTOM_CLEARCACHE, reinterpret_cast<WPARAM>(&item.record),
                0);
    DestroyWindow(item.Window());
  }
  // The window goes first: the library's detach unregisters its class.
  FreeLibrary(item.module);
}

// The list is emptied before any window is destroyed, so a message that reaches the worker
// meanwhile finds no half-unloaded item through IndexOf.
void TodayShell::UnloadItems() {
  selected = -1;
  std::vector<std::unique_ptr<Item>> loaded = std::move(items);
  items.clear();
  for (auto& item : loaded) Unload(*item);
}

// Sorts the loaded items by whether the new list still names them. With A, B and C loaded and a
// new list of C, A, D, B is unloaded, A and C lose only their windows, and LoadItems then makes
// windows for C and A and loads D, in the list's order.
void TodayShell::Rebuild() {
  const std::vector<TodayItemEntry> entries = ItemsToShow(ReadTodayItems());
  selected = -1;
  std::vector<std::unique_ptr<Item>> loaded = std::move(items);
  items.clear();
  std::vector<std::unique_ptr<Item>> staying;
  for (auto& item : loaded) {
    const bool listed = std::any_of(entries.begin(), entries.end(),
                                    [&](const TodayItemEntry& e) { return Same(*item, e); });
    if (!listed) {
      Unload(*item);
      continue;
    }
    // A library that stays in the list stays loaded and keeps its state, as
    // on the device: only its window is made again.
    if (IsWindow(item->Window())) DestroyWindow(item->Window());
    item->record.hwndCustom = nullptr;
    staying.push_back(std::move(item));
  }
  LoadItems(entries, std::move(staying));
  InvalidateRect(worker, nullptr, TRUE);
}

// An item answers nonzero when it changed, having put any new height in its record; one Layout
// after the loop serves them all. The size is checked again each round because the message runs
// the item's own code.
void TodayShell::QueryRefresh() {
  bool changed = false;
  for (size_t i = 0; i < items.size(); ++i) {
    Item& item = *items[i];
    if (SendMessage(item.Window(), WM_TODAYCUSTOM_QUERYREFRESHCACHE,
                    reinterpret_cast<WPARAM>(&item.record), 0)) {
      changed = true;
    }
  }
  if (changed) Layout();
  // The bar is repainted only when something differs from what PaintDesktop last recorded. With a
  // tick every 2000 ms, the clock follows a new minute about two seconds late at worst while the
  // loop runs.
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // A dialog in use may have changed its title since.
  if (now.wMinute != shownMinute || TitleInUse() != shownTitle ||
      platform::host::TitleBarButton(TitledDialog()) != shownButton)
    InvalidateRect(desktop, &geometry.title, FALSE);
}

// Each item starts where the one above ends. Heights 20, 0 and 40 give 0 to 20, 20 to 20 and 20 to
// 60, and the worker shows wallpaper from 60 down. If the last grows to 50, only it is moved,
// logged and repainted; if the first grows, all three are.
void TodayShell::Layout() {
  const int width = geometry.items.right - geometry.items.left;
  int y = 0;
  for (auto& item : items) {
    // The cut is made while the height is still unsigned: 0xFFFFFFFF becomes 0x7FFF, where a cast
    // first would make it -1.
    int height = static_cast<int>(std::min(item->record.cyp, kMaxItemHeight));
    RECT place{0, y, width, y + height};
    if (!item->everPlaced || place != item->placed) {
      SetWindowPos(item->Window(), nullptr, 0, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
      item->placed = place;
      item->everPlaced = true;
      if (log)
        log->Write(
            ItemLine(item->name, geometry.items.left, geometry.items.top + y, width, height));
      InvalidateRect(item->Window(), nullptr, TRUE);
    }
    y += height;
  }
  RECT below{0, y, width, geometry.items.bottom - geometry.items.top};
  InvalidateRect(worker, &below, TRUE);
}

LRESULT TodayShell::DesktopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  TodayShell* shell = ShellOf(hwnd, message, lParam);
  return shell ? shell->OnDesktopMessage(hwnd, message, wParam, lParam)
               : DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT TodayShell::WorkerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  TodayShell* shell = ShellOf(hwnd, message, lParam);
  return shell ? shell->OnWorkerMessage(hwnd, message, wParam, lParam)
               : DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT TodayShell::OnDesktopMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kRefreshTimerId) QueryRefresh();
      return 0;
    case WM_WININICHANGE:
      if (wParam == INI_TODAYITEMS_CHANGED) PostMessage(hwnd, kRebuildMessage, 0, 0);
      return 0;
    case kRebuildMessage:
      Rebuild();
      return 0;
    case WM_KEYDOWN:
      OnNavigationKey(static_cast<UINT>(wParam));
      return 0;
    // The press only notes what lies under it. The action waits for a release inside the same
    // rectangle, so sliding off cancels it.
    case WM_LBUTTONDOWN: {
      int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
      pressedSoftKey = Contains(geometry.leftKey, x, y)    ? -1
                       : Contains(geometry.rightKey, x, y) ? 1
                                                           : 0;
      pressedTitleButton = Contains(TitleButtonRect(geometry), x, y);
      return 0;
    }
    case WM_LBUTTONUP: {
      int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
      // A press that began on the title button is used up here wherever it ends, so it cannot also
      // start a soft key's file.
      if (pressedTitleButton) {
        pressedTitleButton = false;
        if (Contains(TitleButtonRect(geometry), x, y)) PressTitleButton();
        return 0;
      }
      int key = pressedSoftKey;
      pressedSoftKey = 0;
      // With key 0 this picks the right key's rectangle, but the key != 0 test below keeps it from
      // counting.
      const RECT& rect = key < 0 ? geometry.leftKey : geometry.rightKey;
      if (key != 0 && Contains(rect, x, y)) {
        SHELLEXECUTEINFO info{};
        info.cbSize = sizeof info;
        info.hwnd = hwnd;
        info.lpFile = key < 0 ? kLeftSoftKeyFile : kRightSoftKeyFile;
        info.nShow = SW_SHOW;
        ShellExecuteEx(&info);
      }
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the paint covers the bars; the worker covers the rest
    case WM_PAINT:
      PaintDesktop(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT TodayShell::OnWorkerMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case TODAYM_GETCOLOR:
      return GetColor(wParam);
    case TODAYM_DRAWWATERMARK:
      return DrawWatermark(reinterpret_cast<const TODAYDRAWWATERMARKINFO*>(lParam));
    case TODAYM_TOOKSELECTION: {
      // The window may lie deeper inside an item. One that belongs to no item gives -1 and changes
      // nothing.
      int index = IndexOf(reinterpret_cast<HWND>(wParam));
      if (index >= 0) TakeSelection(index);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      PaintWorker(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// The title bar button of the dialog in use sends it its command, unless
// something runs over the dialog (a message box) and keeps it disabled.
void TodayShell::PressTitleButton() {
  const HWND dialog = TitledDialog();
  const int button = platform::host::TitleBarButton(dialog);
  if (button == 0 || !IsWindowEnabled(dialog)) return;
  // Posted, so this mouse message is finished before the dialog acts, which may end it. The low
  // word is the button's id and the high word BN_CLICKED, as from a real button.
  PostMessage(dialog, WM_COMMAND, static_cast<WPARAM>(MAKELONG(button, BN_CLICKED)), 0);
}

void TodayShell::DialogsChanged() {
  if (IsWindow(desktop)) InvalidateRect(desktop, &geometry.title, FALSE);
}

// Keeps the minute, title and button it draws, because QueryRefresh compares against them to
// decide on the next repaint.
void TodayShell::PaintDesktop(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  SYSTEMTIME now{};
  GetLocalTime(&now);
  shownMinute = now.wMinute;
  shownTitle = TitleInUse();
  shownButton = platform::host::TitleBarButton(TitledDialog());
  PaintTitleBar(hdc, geometry, now, shownTitle.c_str(), ButtonText(shownButton));
  PaintSoftKeyBar(hdc, geometry);
  EndPaint(hwnd, &ps);
}

void TodayShell::PaintWorker(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  // Only the part no item covers: the items paint themselves, in whatever
  // order the paints are handed out.
  int covered = items.empty() ? 0 : static_cast<int>(items.back()->placed.bottom);
  // With items down to 60 and an invalid rectangle from 40 to 200, only 60 to 200 is drawn; when
  // the items cover it all, nothing is. The source point adds the worker's place on the screen,
  // since the wallpaper is in screen coordinates.
  RECT below{ps.rcPaint.left, std::max<LONG>(ps.rcPaint.top, covered), ps.rcPaint.right,
             ps.rcPaint.bottom};
  if (below.bottom > below.top && below.right > below.left)
    wallpaper.Paint(hdc, below, {geometry.items.left + below.left, geometry.items.top + below.top});
  EndPaint(hwnd, &ps);
}

LRESULT TodayShell::GetColor(WPARAM id) const {
  switch (id) {
    case TODAYCOLOR_TEXT:
      return theme.text;
    case TODAYCOLOR_BACKGROUND:
      return theme.background;
    case TODAYCOLOR_HIGHLIGHT:
      return theme.highlight;
    case TODAYCOLOR_HIGHLIGHTEDTEXT:
      return theme.highlightText;
    default:
      // Items may also ask for a system colour by its flagged index.
      if ((id & SYS_COLOR_INDEX_FLAG) != 0) return GetSysColor(static_cast<int>(id));
      return 0;
  }
}

// This is where a selected item of Selectability 1 gets its highlight: the selection code only
// invalidates its window, and the item receives the highlight colour when it asks for its
// background. Other items get wallpaper even when selected.
BOOL TodayShell::DrawWatermark(const TODAYDRAWWATERMARKINFO* info) const {
  if (!info || !info->hdc) return FALSE;
  int index = IndexOf(info->hwnd);
  if (index >= 0 && index == selected && items[index]->selectability == 1) {
    FillColor(info->hdc, info->rc, theme.highlight);
    return TRUE;
  }
  // The window's screen origin plus the rectangle's corner picks the part of the picture: a window
  // at (0, 46) asking for (10, 5) gets it from (10, 51). Without a valid window the rectangle is
  // taken as screen coordinates.
  POINT origin{0, 0};
  if (IsWindow(info->hwnd)) ClientToScreen(info->hwnd, &origin);
  wallpaper.Paint(info->hdc, info->rc, {origin.x + info->rc.left, origin.y + info->rc.top});
  return TRUE;
}

}  // namespace device
