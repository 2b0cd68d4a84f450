/*
 * Runs one simulated device from boot to teardown. Boot starts the platform with the run's
 * settings, claims and prepares the device folder, connects the log to message boxes, menus and
 * dialogs, then creates the program runner and, when asked, the Today shell. The observers and the
 * idle hook are lambdas that capture the session and read its members, so Shutdown has to take
 * them back before the session dies. WatchConfiguration belongs after Boot, because Shutdown does
 * nothing for a session that was not booted and would leave the hook set.
 */
#include "device/device_session.h"

#include <cstdio>

#include "device/date_item/date_plan.h"
#include "device/device_folder.h"
#include "device/device_lock.h"
#include "platform/files/host.h"
#include "platform/gdi/host.h"
#include "platform/headless/host.h"
#include "platform/modules/host.h"
#include "platform/power/host.h"
#include "platform/registry/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/dialog_host.h"
#include "platform/ui/host.h"
#include "platform/ui/menu_host.h"
#include "platform/window/window.h"

namespace device {

SYSTEMTIME ToSystemTime(const DeviceTime& t) {
  SYSTEMTIME s{};
  s.wYear = static_cast<WORD>(t.year);
  s.wMonth = static_cast<WORD>(t.month);
  // SYSTEMTIME carries the weekday beside the date, so it is worked out here; wMilliseconds stays
  // 0 from the initialiser.
  s.wDayOfWeek = static_cast<WORD>(DayOfWeek(t.year, t.month, t.day));
  s.wDay = static_cast<WORD>(t.day);
  s.wHour = static_cast<WORD>(t.hour);
  s.wMinute = static_cast<WORD>(t.minute);
  s.wSecond = static_cast<WORD>(t.second);
  return s;
}

Theme ThemeFor(const DeviceOptions& options) {
  Theme theme;
  // A colour that was not given leaves Theme's default in place.
  if (options.textColor) theme.text = *options.textColor;
  if (options.backColor) theme.background = *options.backColor;
  return theme;
}

namespace {

// A given percentage wins even with the real clock. Without one, the real clock brings in the
// host's battery, and a simulated time resets the power status.
void SetBattery(const DeviceOptions& options, bool realClock) {
  if (options.batteryPercent) {
    platform::host::BatteryState battery;
    battery.lifePercent = static_cast<BYTE>(*options.batteryPercent);
    platform::host::SetSimulatedBattery(battery);
  } else if (realClock) {
    platform::host::UseHostBattery();
  } else {
    platform::host::ResetPowerStatus();
  }
}

}  // namespace

// An empty root option selects the default folder. The log is borrowed and must outlive the
// session, because Shutdown can still write to it; the observers accept a null log.
DeviceSession::DeviceSession(const DeviceOptions& options, EventLog* log)
    : options(options),
      log(log),
      root(options.root.empty() ? DefaultDeviceRoot() : std::filesystem::path(options.root)) {}

DeviceSession::~DeviceSession() { Shutdown(); }

bool DeviceSession::Boot(bool realClock, bool withShell, std::string* error) {
  platform::host::BootOptions boot;
  boot.screenWidth = options.screenWidth;
  boot.screenHeight = options.screenHeight;
  if (options.time) boot.localTime = ToSystemTime(*options.time);
  boot.realClock = realClock;
  platform::host::Boot(boot);
  // Set before the steps that can fail, so that after a false return Shutdown still takes down
  // what was started.
  booted = true;
  SetBattery(options, realClock);
  if (!OpenDeviceFolder(error)) return false;
  platform::host::SetMainProgramPath(u"\\Windows\\explorer.exe");
  // The observers go in before the runner and the shell exist, so that what the shell shows while
  // it starts is logged as well.
  WatchBoxesAndMenus();
  WatchDialogs();
  runner = std::make_unique<ProgramRunner>(log);
  if (!withShell) return true;

  if (!LoadWallpaper(error)) return false;
  shell = std::make_unique<TodayShell>(ThemeFor(options), wallpaper, log);
  if (!shell->Start()) {
    if (error) *error = "the Today screen could not be started";
    return false;
  }
  return true;
}

bool DeviceSession::OpenDeviceFolder(std::string* error) {
  // The folder is ours alone before anything in it is read or written.
  std::error_code made;
  // create_directories also returns false for a folder that already exists, so the error code is
  // what tells success from failure.
  if (std::filesystem::create_directories(root, made), !made) {
    std::string busy;
    if (!ProcessDeviceLock().Acquire(root, &busy)) {
      if (error) *error = busy;
      return false;
    }
  }
  DeviceFolderResult folder = PrepareDeviceFolder(root, BuildLibraryFolder());
  if (!folder.ready) {
    // Without its folder the device would write into whatever folder it was
    // started from.
    if (error) *error = folder.problems.empty() ? "no device folder" : folder.problems.front();
    return false;
  }
  // The folder is usable at this point, so what is left in the list is reported as a warning and
  // the boot goes on.
  for (const std::string& problem : folder.problems)
    std::fprintf(stderr, "pmdevice: %s\n", problem.c_str());
  return true;
}

void DeviceSession::WatchBoxesAndMenus() {
  platform::host::ClearMessageBoxAnswers();
  platform::host::SetMessageBoxObserver([this](const platform::host::MessageBoxRecord& box) {
    if (log)
      log->Write(MessageBoxLine(
          box.caption, box.text,
          platform::text::FromUtf8(platform::host::MessageBoxButtonName(box.answer))));
  });
  platform::host::ClearMenuAnswers();
  platform::host::SetMenuObserver([this](const platform::host::MenuRecord& menu) {
    if (log) log->Write(MenuLine(menu.entries, menu.chosen));
  });
}

// Dialog windows, not the pages a dialog shows inside itself.
void DeviceSession::WatchDialogs() {
  dialogsShown.clear();
  platform::host::DialogEvents events;
  events.opened = [this](HWND dialog, const std::u16string& title) {
    // A page is neither logged nor remembered, which is also why its closing is passed over below.
    if (GetWindowLong(dialog, GWL_STYLE) & WS_CHILD) return;
    dialogsShown.insert(dialog);
    if (log) log->Write(DialogOpenLine(title));
    if (shell) shell->DialogsChanged();
  };
  events.closed = [this](HWND dialog, const std::u16string& title, INT_PTR result) {
    // erase returns 0 for a window that was not recorded as open. For a recorded one it also frees
    // the handle value, which a later dialog may get again.
    if (!dialogsShown.erase(dialog)) return;
    if (log) log->Write(DialogClosedLine(title, static_cast<long long>(result)));
    if (shell) shell->DialogsChanged();
  };
  platform::host::SetDialogObserver(std::move(events));
}

bool DeviceSession::LoadWallpaper(std::string* error) {
  const int w = options.screenWidth, h = options.screenHeight;
  // A wallpaper option without a PNG path means a plain colour.
  if (options.wallpaper && options.wallpaper->png.empty())
    return wallpaper.SetColor(w, h, options.wallpaper->color);
  platform::host::Image image;
  if (options.wallpaper) {
    // A picture named in the options must load or the boot fails; the device's own picture has a
    // built-in replacement instead.
    if (!platform::host::ReadPng(options.wallpaper->png, &image)) {
      if (error) *error = "cannot read the wallpaper " + options.wallpaper->png;
      return false;
    }
  } else if (!platform::host::ReadPng(platform::host::HostPath(kWallpaperPath), &image)) {
    image = DefaultWallpaperImage(480, 640);  // the device's own file went missing
  }
  return wallpaper.SetImage(image, w, h);
}

bool DeviceSession::WatchConfiguration() {
  auto started = std::make_unique<IniWatcher>(log);
  if (!started->Start()) return false;
  // Replaced after a successful start, so a failed call leaves an earlier watcher in place. The
  // hook uses this member without testing it, so it must be set first.
  watcher = std::move(started);
  platform::host::SetIdleHook([this] { return watcher->Poll(); });
  return true;
}

void DeviceSession::Shutdown() {
  if (!booted) return;
  booted = false;
  // The hook dereferences watcher, and the loop runs once more below, so the hook goes before the
  // watcher does.
  platform::host::SetIdleHook(nullptr);
  watcher.reset();
  // reset empties the pointer before it destroys the shell, so a dialog closed during the teardown
  // is still logged but finds no shell to notify.
  shell.reset();
  runner.reset();
  // Whatever the items left queued (paints, destroy notices) is handled
  // before the device goes away.
  platform::host::RunUntilIdle();
  // The observers stay until the queue is drained, so that late dialog closings still reach the
  // log.
  platform::host::SetMessageBoxObserver(nullptr);
  platform::host::SetMenuObserver(nullptr);
  platform::host::SetDialogObserver({});
  platform::host::SaveRegistry();
}

}  // namespace device
