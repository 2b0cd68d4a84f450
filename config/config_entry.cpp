// The program PelmoraConfig.exe: its entry. Its texts and dialogs are in
// PelmoraConfig.rc.
#include "config/karvel_config.h"
#include "config/today_windows.h"
#include "model/string_module.h"
#include "platform/modules/exports.h"

// The command line is not looked at, and a second instance is not looked
// for: the program is the one dialog it shows.
PM_EXPORT int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  SetStringModule(instance);
  INT_PTR result = 0;
  {
    KarvelConfig config(instance);
    config.Load(instance);
    config.AddMainPages();
    result = config.Run(nullptr);
  }
  // OK means the file is saved: the plug-in may read it now.
  if (result == IDOK) PostReloadRequest();
  return 0;
}
