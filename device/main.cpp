// pmdevice: the simulated Pocket PC. See UsageText() and README-scripts.md.
#include <cstdio>
#include <cstdlib>

#include "device/desktop_window.h"
#include "device/device_folder.h"
#include "device/device_session.h"
#include "device/installer.h"
#include "device/options.h"
#include "device/script.h"
#include "device/script_file.h"
#include "device/script_player.h"
#include "platform/headless/host.h"

namespace {

using namespace device;

// Exit codes: 2 means the options or the script could not be read or parsed, found before a device
// boots; 1 means a boot, a script run or an installer run failed.
constexpr int kUsageError = 2;
constexpr int kFailed = 1;

Package BuiltPackage() {
  return FindPackage(BuildLibraryFolder(),
                     std::filesystem::path(PM_SOURCE_DIR) / "setup" / "Icons");
}

// Prints the reason for a failed boot, so callers only choose how to leave. Only RunDesktopDevice
// passes true for `realClock`; InstallOrRefresh and the create command also pass false for
// `withShell`.
bool BootOrSay(DeviceSession& session, bool realClock, bool withShell) {
  std::string error;
  if (session.Boot(realClock, withShell, &error)) return true;
  std::fprintf(stderr, "pmdevice: %s\n", error.c_str());
  return false;
}

// Plays `commands` on a headless device; `what` names the script in errors.
int PlayHeadless(const DeviceOptions& options, std::vector<ScriptCommand> commands,
                 const std::string& what, bool listShots, bool watch) {
  // Declared ahead of the session, which is given its address: locals are destroyed in reverse
  // order, so the log is still there while the session goes.
  EventLog log(stdout);
  DeviceSession session(options, &log);
  if (!BootOrSay(session, false, true)) return kFailed;
  if (watch) session.WatchConfiguration();
  ScriptPlayer player(std::move(commands), &log);
  bool ok = player.Play();
  session.Shutdown();
  if (listShots)
    for (const std::string& file : player.Shots()) std::printf("screenshot: %s\n", file.c_str());
  // Out before the sanitizers' exit report, which skips the buffers.
  std::fflush(stdout);
  if (!ok) std::fprintf(stderr, "%s:%s\n", what.c_str(), player.Error().c_str());
  return ok ? 0 : kFailed;
}

int PlayScript(const DeviceOptions& options) {
  std::string text;
  std::string error;
  if (!ReadScriptFile(options.scriptFile, &text, &error)) {
    std::fprintf(stderr, "pmdevice: %s\n", error.c_str());
    return kUsageError;
  }
  // The whole script is parsed before a device boots, so a mistake in its last line also keeps its
  // first command from running.
  ScriptParse parse = ParseScript(text);
  if (parse.errorLine) {
    std::fprintf(stderr, "%s\n", FormatScriptError(options.scriptFile, parse).c_str());
    return kUsageError;
  }
  return PlayHeadless(options, std::move(parse.commands), options.scriptFile, false, false);
}

int RunInstaller(const DeviceOptions& options, bool install) {
  EventLog log(stdout);
  DeviceSession session(options, &log);
  if (!BootOrSay(session, false, true)) return kFailed;
  HWND parent = session.Shell() ? session.Shell()->Desktop() : nullptr;
  // Must be in place before the hooks run, since it answers their Yes/No boxes with No; the
  // presenter is reset when it leaves scope.
  KeepUserFiles keep;
  InstallResult result =
      install ? Install(BuiltPackage(), parent, &log) : Uninstall(BuiltPackage(), parent, &log);
  platform::host::RunUntilIdle();
  session.Shutdown();
  return result.ok ? 0 : kFailed;
}

int RunDesktopDevice(const DeviceOptions& options) {
  EventLog log(stdout);
  DeviceSession session(options, &log);
  if (!BootOrSay(session, true, true)) return kFailed;
  if (options.watch) session.WatchConfiguration();
  return RunDesktop(session);
}

// First use installs Pelmora; later runs renew the product files a rebuild
// changed, so `make run` always shows the build it just made.
void InstallOrRefresh(const DeviceOptions& options) {
  // Runs in a session of its own that is shut down before the caller boots the next one. It
  // reports nothing back: after a failed boot the message is printed and the caller carries on to
  // its own boot.
  Package package = BuiltPackage();
  EventLog log(stdout);
  DeviceSession session(options, &log);
  if (!BootOrSay(session, false, false)) return;
  if (package.plugin.empty()) {
    std::printf("pmdevice: the build has no Pelmora.dll yet; the device runs without it\n");
  } else if (!IsInstalled()) {
    KeepUserFiles keep;
    Install(package, nullptr, &log);
  } else {
    for (const std::string& file : RefreshInstalledFiles(package))
      std::printf("pmdevice: renewed %s\n", file.c_str());
  }
  session.Shutdown();
}

// The demo: the Today screen, a slide across the launcher to the next tab,
// the date item's tap starting the clock, and back.
std::string DemoScript(const std::filesystem::path& shots, const DeviceOptions& options) {
  ShellGeometry g = ComputeShellGeometry(options.screenWidth, options.screenHeight);
  // Positions are written for a screen 240 pixels wide and multiplied up: at 480, s is 2 and the
  // drag runs from 400,300 to 80,300. The division drops the remainder, so a width of 320 still
  // gives 1.
  const int s = options.screenWidth / 240;
  auto n = [&](int v) { return std::to_string(v * s); };
  auto shot = [&](const char* name) { return "shot " + (shots / name).string() + "\n"; };
  // The top of the items comes from the geometry of the actual screen size, so only the offset of
  // 10 into the row is scaled.
  const std::string dateY = std::to_string(g.items.top + 10 * s);
  return "wait 2000\n" + shot("today.png") +  //
         "drag " + n(200) + " " + n(150) + " " + n(40) + " " + n(150) + "\nwait 1000\n" +
         shot("slide.png") +                                                   //
         "tap " + n(120) + " " + dateY + "\nwait 100\n" + shot("clock.png") +  //
         "tap " + n(120) + " " + n(160) + "\nwait 2000\n" + shot("today-again.png");
}

int Run(const DeviceOptions& options) {
  InstallOrRefresh(options);
  // A variable that is set but empty counts as not set, so an empty DISPLAY still leads to the
  // headless demo.
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  if (set("DISPLAY") || set("WAYLAND_DISPLAY")) return RunDesktopDevice(options);
  std::filesystem::path root =
      options.root.empty() ? DefaultDeviceRoot() : std::filesystem::path(options.root);
  // The pictures go beside the device folder, not into it: a root of /tmp/dev/root gives
  // /tmp/dev/screenshots. The path is made absolute first, so a bare relative root has a parent
  // too.
  std::filesystem::path shots = std::filesystem::absolute(root).parent_path() / "screenshots";
  std::error_code ec;
  std::filesystem::create_directories(shots, ec);
  std::printf("pmdevice: no display; playing a short demo headless\n");
  return PlayHeadless(options, ParseScript(DemoScript(shots, options)).commands, "demo", true,
                      options.watch);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "pmdevice: %s\n%s", parsed.error.c_str(), UsageText().c_str());
    return kUsageError;
  }
  const DeviceOptions& options = parsed.options;
  switch (options.command) {
    case Command::Help:
      std::printf("%s", UsageText().c_str());
      return 0;
    case Command::Script:
      return PlayScript(options);
    case Command::Install:
      return RunInstaller(options, true);
    case Command::Uninstall:
      return RunInstaller(options, false);
    // Booting is all this command does before it prints the session's root; it needs neither the
    // Today screen nor the product files.
    case Command::Create: {
      EventLog quiet;
      DeviceSession session(options, &quiet);
      if (!BootOrSay(session, false, false)) return kFailed;
      std::printf("pmdevice: device folder %s\n", session.Root().string().c_str());
      return 0;
    }
    case Command::Boot:
      return RunDesktopDevice(options);
    case Command::Run:
      return Run(options);
  }
  return 0;
}
