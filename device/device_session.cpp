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
  SYSTEMTIME s;
  s.wYear = static_cast<WORD>(t.year);
  s.wMonth = static_cast<WORD>(t.month);
  s.wDayOfWeek = static_cast<WORD>(DayOfWeek(t.year, t.month, t.day));
  s.wDay = static_cast<WORD>(t.day);
  s.wHour = static_cast<WORD>(t.hour);
  s.wMinute = static_cast<WORD>(t.minute);
  s.wSecond = static_cast<WORD>(t.second);
  return s;
}

Theme ThemeFor(const DeviceOptions& options) {
  Theme theme;
  if (options.textColor) theme.text = *options.textColor;
  if (options.backColor) theme.background = *options.backColor;
  return theme;
}

DeviceSession::DeviceSession(const DeviceOptions& options, EventLog* log)
    : options_(options),
      log_(log),
      root_(options.root.empty() ? DefaultDeviceRoot() : std::filesystem::path(options.root)) {}

DeviceSession::~DeviceSession() { Shutdown(); }

bool DeviceSession::Boot(bool realClock, bool withShell, std::string* error) {
  platform::host::BootOptions boot;
  boot.screenWidth = options_.screenWidth;
  boot.screenHeight = options_.screenHeight;
  if (options_.time) boot.localTime = ToSystemTime(*options_.time);
  boot.realClock = realClock;
  platform::host::Boot(boot);
  booted_ = true;

  if (options_.batteryPercent) {
    platform::host::BatteryState battery;
    battery.lifePercent = static_cast<BYTE>(*options_.batteryPercent);
    platform::host::SetSimulatedBattery(battery);
  } else if (realClock) {
    platform::host::UseHostBattery();
  } else {
    platform::host::ResetPowerStatus();
  }

  // The folder is ours alone before anything in it is read or written.
  std::error_code made;
  if (std::filesystem::create_directories(root_, made), !made) {
    std::string busy;
    if (!ProcessDeviceLock().Acquire(root_, &busy)) {
      if (error) *error = busy;
      return false;
    }
  }
  DeviceFolderResult folder = PrepareDeviceFolder(root_, BuildLibraryFolder());
  if (!folder.ready) {
    // Without its folder the device would write into whatever folder it was
    // started from.
    if (error) *error = folder.problems.empty() ? "no device folder" : folder.problems.front();
    return false;
  }
  for (const std::string& problem : folder.problems)
    std::fprintf(stderr, "pmdevice: %s\n", problem.c_str());
  platform::host::SetMainProgramPath(u"\\Windows\\explorer.exe");

  platform::host::ClearMessageBoxAnswers();
  platform::host::SetMessageBoxObserver([this](const platform::host::MessageBoxRecord& box) {
    if (log_)
      log_->Write(MessageBoxLine(
          box.caption, box.text,
          platform::text::FromUtf8(platform::host::MessageBoxButtonName(box.answer))));
  });
  platform::host::ClearMenuAnswers();
  platform::host::SetMenuObserver([this](const platform::host::MenuRecord& menu) {
    if (log_) log_->Write(MenuLine(menu.entries, menu.chosen));
  });
  WatchDialogs();
  runner_ = std::make_unique<ProgramRunner>(log_);
  if (!withShell) return true;

  if (!LoadWallpaper(error)) return false;
  shell_ = std::make_unique<TodayShell>(ThemeFor(options_), wallpaper_, log_);
  if (!shell_->Start()) {
    if (error) *error = "the Today screen could not be started";
    return false;
  }
  return true;
}

// Dialog windows, not the pages a dialog shows inside itself.
void DeviceSession::WatchDialogs() {
  dialogsShown_.clear();
  platform::host::DialogEvents events;
  events.opened = [this](HWND dialog, const std::u16string& title) {
    if (GetWindowLong(dialog, GWL_STYLE) & WS_CHILD) return;
    dialogsShown_.insert(dialog);
    if (log_) log_->Write(DialogOpenLine(title));
    if (shell_) shell_->DialogsChanged();
  };
  events.closed = [this](HWND dialog, const std::u16string& title, INT_PTR result) {
    if (!dialogsShown_.erase(dialog)) return;
    if (log_) log_->Write(DialogClosedLine(title, static_cast<long long>(result)));
    if (shell_) shell_->DialogsChanged();
  };
  platform::host::SetDialogObserver(std::move(events));
}

bool DeviceSession::LoadWallpaper(std::string* error) {
  const int w = options_.screenWidth, h = options_.screenHeight;
  if (options_.wallpaper && options_.wallpaper->png.empty())
    return wallpaper_.SetColor(w, h, options_.wallpaper->color);
  platform::host::Image image;
  if (options_.wallpaper) {
    if (!platform::host::ReadPng(options_.wallpaper->png, &image)) {
      if (error) *error = "cannot read the wallpaper " + options_.wallpaper->png;
      return false;
    }
  } else if (!platform::host::ReadPng(platform::host::HostPath(kWallpaperPath), &image)) {
    image = DefaultWallpaperImage(480, 640);  // the device's own file went missing
  }
  return wallpaper_.SetImage(image, w, h);
}

bool DeviceSession::WatchConfiguration() {
  auto watcher = std::make_unique<IniWatcher>(log_);
  if (!watcher->Start()) return false;
  watcher_ = std::move(watcher);
  platform::host::SetIdleHook([this] { return watcher_->Poll(); });
  return true;
}

void DeviceSession::Shutdown() {
  if (!booted_) return;
  booted_ = false;
  platform::host::SetIdleHook(nullptr);
  watcher_.reset();
  shell_.reset();
  runner_.reset();
  // Whatever the items left queued (paints, destroy notices) is handled
  // before the device goes away.
  platform::host::RunUntilIdle();
  platform::host::SetMessageBoxObserver(nullptr);
  platform::host::SetMenuObserver(nullptr);
  platform::host::SetDialogObserver({});
  platform::host::SaveRegistry();
}

}  // namespace device
