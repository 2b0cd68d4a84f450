#include "device/ini_watcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/files/host.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace device {
namespace {

constexpr UINT kReloadRequest = WM_APP + 1;  // wParam 1: read Pelmora.ini again
constexpr std::string_view kFileName = "pelmora.ini";

// The device's names do not care about case; the host's file may be
// written in any.
bool IsIniName(const char* name) {
  const std::string_view given(name);
  if (given.size() != kFileName.size()) return false;
  for (std::size_t i = 0; i < given.size(); ++i) {
    char c = given[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kFileName[i]) return false;
  }
  return true;
}

HWND FindClassBelow(HWND parent, std::u16string_view wanted) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    WCHAR name[65] = {};
    GetClassName(child, name, 65);
    if (wanted == name) return child;
    if (HWND found = FindClassBelow(child, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

HWND FindPelmoraWindow() {
  HWND desktop = FindWindow(u"DesktopExplorerWindow", u"Desktop");
  return desktop != nullptr ? FindClassBelow(desktop, u"Pelmora.Class") : nullptr;
}

IniWatcher::IniWatcher(EventLog* log) : log(log) {}

IniWatcher::~IniWatcher() { Stop(); }

void IniWatcher::Stop() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  watch = -1;
  changed = false;
  writing = false;
}

bool IniWatcher::Start() {
  Stop();
  std::u16string_view file(kInstalledIniPath);
  const std::filesystem::path folder =
      platform::host::HostPath(file.substr(0, file.find_last_of(u'\\')));
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return false;
  fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return false;
  // The folder, not the file: an editor that saves by renaming a new file
  // into place leaves a watch on the old file behind.
  watch = ::inotify_add_watch(fd, folder.c_str(),
                              IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_ONLYDIR);
  if (watch < 0) {
    Stop();
    return false;
  }
  return true;
}

bool IniWatcher::Poll() {
  if (fd < 0) return false;
  bool gone = false;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // EAGAIN: nothing more for now
    for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(got);) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      const char* name = buffer + at + sizeof event;
      // Events were lost: the file may have changed among them.
      if (event.mask & IN_Q_OVERFLOW) changed = true;
      if (event.mask & IN_IGNORED) gone = true;
      if (event.len > 0 && IsIniName(name)) {
        // A write begun after the last close: what is there now is not
        // the whole file yet, so the reload waits for its close.
        if (event.mask & IN_MODIFY) writing = true;
        if (event.mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) {
          writing = false;
          changed = true;
        }
      }
      at += sizeof event + event.len;
    }
  }
  const bool reload = changed && !writing;
  if (reload) changed = false;
  // The folder went away (the product was removed behind the device's back).
  if (gone) Stop();
  if (!reload) return false;
  HWND window = FindPelmoraWindow();
  if (window == nullptr) return false;
  if (log) log->Write(ReloadLine(kInstalledIniPath));
  return PostMessage(window, kReloadRequest, 1, 0) != FALSE;
}

}  // namespace device
