// The library Pelmora.dll: its two long-lived objects, its attach and
// detach, the Today item entry and its string table.
#include <vector>

#include "items/item_strings.h"
#include "model/string_module.h"
#include "model/strings.h"
#include "platform/modules/exports.h"
#include "plugin/karvel.h"
#include "pages/page_makers.h"
#include "plugin/plugin_strings.h"
#include "plugin/today_screen.h"

namespace {

// The controller first: the screen attaches to it when constructed.
Karvel karvel;
TodayScreen todayScreen(karvel, TEXT("Pelmora.Class"));

const std::vector<PmString>& StringTable() {
  static const std::vector<PmString> table = [] {
    std::vector<PmString> all;
    for (auto part : {PluginStrings(), GermanItemStrings(), GermanParserStrings()}) {
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }();
  return table;
}

HWND InitializeCustomItem(TODAYLISTITEM* record, HWND parent) {
  return todayScreen.CreateItemWindow(record, parent);
}

}  // namespace

PM_EXPORT_ORDINAL(240, InitializeCustomItem);

PM_EXPORT const PmStringTable pm_string_table = {StringTable().data(), StringTable().size()};

PM_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      SetStringModule(instance);
      RegisterPageMakers(karvel);
      return todayScreen.RegisterWindowClass(instance) ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
      // A thread-less timer would otherwise call into an unloaded library.
      karvel.KillReturnTimer();
      // Hosted Today items are windows and libraries of their own: they go
      // while the platform can still destroy and unload them.
      karvel.ClearPages();
      todayScreen.UnregisterWindowClass(instance);
      return TRUE;
    default:
      return FALSE;
  }
}
