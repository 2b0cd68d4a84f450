// Reload on save: the device watches the installed Pelmora.ini on the host
// and, when it was written and closed or renamed into place, posts the
// plug-in's window the reload request its configuration program sends after
// saving, so that an edit shows at once.
//
// The watch is the kernel's (inotify) on the file's folder, read without
// waiting at the loop's idle moments on the device's one thread. Only a
// finished write counts: a file still open for writing is not read until it
// is closed (also when an earlier save's close came just before), and the
// events that arrived since the last look give one reload.
#pragma once

#include <string>

#include "device/event_log.h"
#include "platform/base/types.h"

namespace device {

inline constexpr char16_t kInstalledIniPath[] = u"\\Program Files\\Pelmora\\Pelmora.ini";

class IniWatcher {
 public:
  explicit IniWatcher(EventLog* log);
  ~IniWatcher();
  IniWatcher(const IniWatcher&) = delete;
  IniWatcher& operator=(const IniWatcher&) = delete;

  // Starts watching the folder of the installed file. False when there is
  // none (Pelmora is not installed) or the host refuses a watch.
  bool Start();
  bool Watching() const { return fd >= 0; }

  // Takes what the kernel reported since the last call, never waiting. When
  // the file changed, posts the reload request (logged `reload "FILE"`) and
  // answers true; false when nothing was posted.
  bool Poll();

 private:
  void Stop();

  EventLog* log;
  int fd = -1;
  int watch = -1;
  bool changed = false;  // saved since the last reload
  bool writing = false;  // written to since its last close
};

// The plug-in's window as its configuration program finds it: the first
// window of class "Pelmora.Class" below the Today screen's desktop window,
// depth first; null when there is none.
HWND FindPelmoraWindow();

}  // namespace device
