// The "Today-Plugin" page: which installed Today item the tab hosts, and
// how the tab hands the stylus to it.
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/page_controls.h"
#include "config/tab_dialog.h"
#include "config/today_plugin_page_adapter.h"
#include "model/values.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"

namespace {

constexpr WCHAR kTodayItemsKey[] = TEXT("Software\\Microsoft\\Today\\Items\\");
// This product's own item, which cannot host itself.
constexpr WCHAR kOwnItem[] = TEXT("Pelmora");
// What the Today screen assumes of an item whose key has no Type.
constexpr DWORD kUnknownType = 7;
// Items of lower types are the Today screen's own rows, not custom items.
constexpr DWORD kFirstCustomType = 4;
// Entry data: the key's name is in double quotes, which the list leaves out.
constexpr LPARAM kQuotedName = 1;

struct TodayPlugInPage {
  TodayPlugInPageAdapter* tab;
  NumberField delay{IDC_PLUGIN_DELAY, IDC_PLUGIN_DELAY_SPIN, 100, 4000};
};

// Answers the item's Type, or kUnknownType when the key cannot be opened or the value is missing,
// not a DWORD or of the wrong size. As 7 is not below 4, such an item is still listed.
DWORD ItemType(HKEY items, const WCHAR* name) {
  HKEY key = nullptr;
  if (RegOpenKeyEx(items, name, 0, 0, &key) != ERROR_SUCCESS) return kUnknownType;
  DWORD value = 0;
  DWORD type = 0;
  DWORD size = sizeof value;
  const LONG result =
      RegQueryValueEx(key, TEXT("Type"), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return kUnknownType;
  return value;
}

// Lists the installed custom items and selects the one whose key name equals `chosen`, case
// included. If the registry key cannot be opened the list stays empty.
void FillItemList(HWND page, const WCHAR* chosen) {
  HWND list = GetDlgItem(page, IDC_PLUGIN_LIST);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  HKEY items = nullptr;
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kTodayItemsKey, 0, 0, &items) != ERROR_SUCCESS) return;
  for (DWORD index = 0;; ++index) {
    WCHAR name[MAX_PATH] = {};
    // Set anew on each pass, because RegEnumKeyEx overwrites it with the length of the name it
    // found.
    DWORD length = MAX_PATH;
    const LONG result =
        RegEnumKeyEx(items, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    // A name too long to be hosted is passed over; the items after it are
    // still listed.
    if (result == ERROR_MORE_DATA) continue;
    if (result != ERROR_SUCCESS) break;
    if (ItemType(items, name) < kFirstCustomType || lstrcmp(name, kOwnItem) == 0) continue;
    WCHAR shown[MAX_PATH] = {};
    LPARAM data = 0;
    if (name[0] == TEXT('"')) {
      const int count = TextLength(name);
      // The third argument is the room with the terminator. For "Clock" in quotes, count is 7, so
      // copying from the second character with room for 6 gives Clock and drops the closing quote.
      // A lone quote gives an empty text.
      CopyString(name + 1, shown, count >= 2 ? count - 1 : 1);
      data = kQuotedName;
    } else {
      CopyString(name, shown, MAX_PATH);
    }
    const LRESULT entry = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown));
    if (entry < 0) continue;
    SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(entry), data);
    // Compared with the full key name, quotes included, as that is the form Apply hands to
    // SetPlugIn.
    if (chosen != nullptr && lstrcmp(chosen, name) == 0) {
      SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    }
  }
  RegCloseKey(items);
}

void Initialize(HWND page, TodayPlugInPage& state) {
  TodayPlugInPageAdapter& tab = *state.tab;
  FillItemList(page, tab.PlugInName());
  // The box says "no gestures", the field the opposite, so it is inverted here and again in Apply.
  SetTicked(page, IDC_PLUGIN_NO_GESTURES, !tab.subclassInput);
  SetTicked(page, IDC_PLUGIN_PRELOAD, tab.preload);
  SetTicked(page, IDC_PLUGIN_UNLOAD, tab.unload);
  state.delay.Show(page, static_cast<std::int32_t>(tab.inputDelay));
}

// Rebuilds the key's name from the selected entry and stores it with the other settings.
void Apply(HWND page, TodayPlugInPage& state) {
  TodayPlugInPageAdapter& tab = *state.tab;
  HWND list = GetDlgItem(page, IDC_PLUGIN_LIST);
  const LRESULT selected = SendMessage(list, LB_GETCURSEL, 0, 0);
  // Without a selection the tab keeps its old name, so an item that is not installed at the moment
  // is not lost by pressing OK.
  if (selected >= 0) {
    WCHAR shown[MAX_PATH] = {};
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0);
    // LB_GETTEXT takes no buffer size, so the length is checked first; it leaves out the
    // terminator and must stay below MAX_PATH.
    if (length >= 0 && length < static_cast<LRESULT>(MAX_PATH)) {
      SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(shown));
    }
    // Room for the longest case: 259 characters, two quotes and the terminator make 262, which is
    // MAX_PATH + 2.
    WCHAR name[MAX_PATH + 2] = {};
    if (SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(selected), 0) == kQuotedName) {
      wnsprintf(name, MAX_PATH + 2, TEXT("\"%s\""), shown);
    } else {
      CopyString(shown, name, MAX_PATH);
    }
    tab.SetPlugIn(name);
  }
  tab.subclassInput = !IsTicked(page, IDC_PLUGIN_NO_GESTURES);
  tab.preload = IsTicked(page, IDC_PLUGIN_PRELOAD);
  tab.unload = IsTicked(page, IDC_PLUGIN_UNLOAD);
  tab.inputDelay =
      static_cast<DWORD>(state.delay.Read(page, static_cast<std::int32_t>(tab.inputDelay)));
}

// The state is made at WM_INITDIALOG, attached to the page window and detached at WM_DESTROY. In
// between only WM_PAGE_APPLY is handled, so ticks and selections stay in the controls until then.
INT_PTR CALLBACK TodayPlugInPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto state = std::make_unique<TodayPlugInPage>();
    state->tab = reinterpret_cast<TodayPlugInPageAdapter*>(lParam);
    Initialize(page, AttachPageState(page, std::move(state)));
    return TRUE;
  }
  if (message == WM_DESTROY) {
    DetachPageState<TodayPlugInPage>(page);
    return FALSE;
  }
  TodayPlugInPage* state = PageState<TodayPlugInPage>(page);
  // Messages can arrive before WM_INITDIALOG, when no state is attached yet.
  if (state == nullptr || message != WM_PAGE_APPLY) return FALSE;
  Apply(page, *state);
  return TRUE;
}

}  // namespace

void AddTodayPlugInPage(TabDialog& dialog, TodayPlugInPageAdapter& tab) {
  AddEditorPage(dialog, IDS_PAGE_TODAY_PLUGIN, IDD_TODAY_PLUGIN_PAGE, TodayPlugInPageProc, &tab);
}
