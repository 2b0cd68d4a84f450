// The library Pelmora.dll: its two long-lived objects, its attach and
// detach and the Today item entry. Its texts are in Pelmora.rc.
#include "model/string_module.h"
#include "pages/page_makers.h"
#include "platform/modules/exports.h"
#include "plugin/karvel.h"
#include "plugin/today_screen.h"

namespace {

// The controller first: the screen attaches to it when constructed.
Karvel karvel;
TodayScreen todayScreen(karvel, TEXT("Pelmora.Class"));

}  // namespace

// A C name, so that Pelmora.def can give it its ordinal on Windows.
extern "C" HWND CALLBACK InitializeCustomItem(TODAYLISTITEM* record, HWND parent) {
  return todayScreen.CreateItemWindow(record, parent);
}

PM_EXPORT_ORDINAL(240, InitializeCustomItem);

PM_EXPORT BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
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
