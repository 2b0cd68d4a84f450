/*
 * Implements a Today item that journals the shell's calls and messages and answers them as its
 * registry values say. InitializeCustomItem is the entry: it journals the call and creates a
 * window run by TestItemProc, which keeps the item's record from WM_CREATE on. The values are read
 * anew whenever a message needs them, so a test can change the behaviour of a living window. All
 * copies of the item write to one journal in order of arrival, told apart by name.
 */
#include "tests/device/test_item/test_item.h"

#include <string>

#include "device/today_item_module.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"
#include "platform/today/today.h"
#include "platform/ui/menu.h"
#include "platform/window/window.h"

namespace {

constexpr char16_t kClassName[] = u"ShellTestItem";
// Nothing here empties it. Appending can move the events, so a pointer to one of them does not
// outlast the next message.
std::vector<TestItemEvent> g_journal;

// A missing key or value reads as 0, which leaves the switches off and asks for a height of 0.
DWORD Setting(const char16_t* item, const char16_t* name) {
  std::u16string path = std::u16string(u"Software\\Microsoft\\Today\\Items\\") + item;
  HKEY key = nullptr;
  DWORD value = 0, size = sizeof value, type = 0;
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, 0, &key) != ERROR_SUCCESS) return 0;
  if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
      ERROR_SUCCESS)
    value = 0;
  RegCloseKey(key);
  return value;
}

void Record(const char16_t* name, UINT message, WPARAM wParam, LPARAM lParam) {
  TestItemEvent e{};
  lstrcpyn(e.name, name, MAX_PATH);
  e.message = message;
  e.wParam = wParam;
  e.lParam = lParam;
  g_journal.push_back(e);
}

LRESULT TestItemProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
    // The record's address goes into the window's extra bytes at offset 0, for which kTestItem
    // gives the size of one pointer.
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    return 0;
  }
  auto* record = reinterpret_cast<TODAYLISTITEM*>(GetWindowLongPtr(hwnd, 0));
  // Messages sent before WM_CREATE find no record yet.
  if (!record) return DefWindowProc(hwnd, message, wParam, lParam);
  const char16_t* name = record->szName;
  switch (message) {
    case WM_TODAYCUSTOM_QUERYREFRESHCACHE: {
      Record(name, message, wParam, lParam);
      auto* r = reinterpret_cast<TODAYLISTITEM*>(wParam);
      DWORD wanted = Setting(name, u"TestHeight");
      // TRUE reports a change. With TestHeight 40 and a cyp of 0, the first query stores 40 and
      // answers TRUE, the next one FALSE.
      if (r->cyp == wanted) return FALSE;
      r->cyp = wanted;
      return TRUE;
    }
    case WM_TODAYCUSTOM_RECEIVEDSELECTION:
      Record(name, message, wParam, lParam);
      return Setting(name, u"TestAccept") == 1;
    case WM_TODAYCUSTOM_USERNAVIGATION:
      Record(name, message, wParam, lParam);
      return Setting(name, u"TestNavigate") == 1;
    case WM_LBUTTONDOWN:
      Record(name, message, GetTickCount(), lParam);
      if (Setting(name, u"TestHoldLoop") == 1) {
        // Like a tap-and-hold recogniser: the press is followed inside its
        // own loop until the stylus comes up.
        SetCapture(hwnd);
        MSG msg{};
        while (GetMessage(&msg, nullptr, 0, 0)) {
          // The release is taken here and not dispatched; otherwise the WM_LBUTTONUP case below
          // would journal it again.
          if (msg.message == WM_LBUTTONUP && msg.hwnd == hwnd) {
            Record(name, WM_LBUTTONUP, GetTickCount(), msg.lParam);
            break;
          }
          TranslateMessage(&msg);
          DispatchMessage(&msg);
        }
        ReleaseCapture();
      }
      if (Setting(name, u"TestMenu") == 1) {
        HMENU menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, 1, u"One");
        AppendMenu(menu, MF_STRING, 2, u"Two");
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hwnd, &at);
        // TPM_RETURNCMD makes the call return the chosen identifier, or 0 if the menu is
        // dismissed, and send no WM_COMMAND. It expects screen coordinates, hence the conversion
        // above.
        BOOL chosen = TrackPopupMenuEx(menu, TPM_RETURNCMD, at.x, at.y, hwnd, nullptr);
        Record(name, kTestItemMenu, static_cast<WPARAM>(chosen), 0);
        DestroyMenu(menu);
      }
      return 0;
    case WM_TODAYCUSTOM_CLEARCACHE:
    case WM_TODAYCUSTOM_LOSTSELECTION:
    case WM_TODAYCUSTOM_ACTION:
    case WM_LBUTTONUP:
    case WM_DESTROY:
      Record(name, message, wParam, lParam);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

constexpr device::TodayItemClass kTestItem{kClassName, TestItemProc, sizeof(TODAYLISTITEM*)};

HWND InitializeCustomItem(TODAYLISTITEM* record, HWND parent) {
  // Journaled before TestNoWindow is looked at, so an entry that makes no window still leaves a
  // trace.
  Record(record->szName, kTestItemEntry, reinterpret_cast<WPARAM>(parent),
         reinterpret_cast<LPARAM>(record));
  if (Setting(record->szName, u"TestNoWindow") == 1) return nullptr;
  return device::CreateTodayItemWindow(kTestItem, record, parent);
}

}  // namespace

PM_TODAY_ITEM_MODULE(kTestItem, InitializeCustomItem);

PM_EXPORT std::vector<TestItemEvent>* TestItem_Journal() { return &g_journal; }
