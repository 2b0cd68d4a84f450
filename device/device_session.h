// One run of the simulated device: the platform booted with the run's
// settings, the device folder, the Today screen shell and the program
// runner, and the log of what the device shows the user.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "device/event_log.h"
#include "device/ini_watcher.h"
#include "device/options.h"
#include "device/program_runner.h"
#include "device/today_shell.h"
#include "device/wallpaper.h"
#include "platform/clock/clock.h"

namespace device {

SYSTEMTIME ToSystemTime(const DeviceTime& time);
Theme ThemeFor(const DeviceOptions& options);

class DeviceSession {
 public:
  DeviceSession(const DeviceOptions& options, EventLog* log);
  ~DeviceSession();  // Shutdown
  DeviceSession(const DeviceSession&) = delete;
  DeviceSession& operator=(const DeviceSession&) = delete;

  // Boots the platform, prepares the device folder and, with `withShell`,
  // starts the Today screen. `realClock` for a person at a desktop window.
  bool Boot(bool realClock, bool withShell, std::string* error);
  // Unloads the items and the programs and saves the registry.
  void Shutdown();
  // From now on the plug-in reads Pelmora.ini again whenever it is saved,
  // at the loop's idle moments. False when there is nothing to watch.
  bool WatchConfiguration();

  TodayShell* Shell() { return shell.get(); }
  ProgramRunner* Runner() { return runner.get(); }
  const std::filesystem::path& Root() const { return root; }
  EventLog* Log() { return log; }

 private:
  // Locks and prepares the device folder; its problems go to stderr.
  bool OpenDeviceFolder(std::string* error);
  bool LoadWallpaper(std::string* error);
  void WatchBoxesAndMenus();
  void WatchDialogs();

  DeviceOptions options;
  EventLog* log;
  std::filesystem::path root;
  Wallpaper wallpaper;
  std::unique_ptr<ProgramRunner> runner;
  std::unique_ptr<TodayShell> shell;
  std::unique_ptr<IniWatcher> watcher;
  bool booted = false;
  std::set<HWND> dialogsShown;  // logged as open, so their closing is logged too
};

}  // namespace device
