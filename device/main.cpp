// pmdevice: the simulated Pocket PC. See UsageText() and README-scripts.md.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "device/desktop_window.h"
#include "device/device_folder.h"
#include "device/device_session.h"
#include "device/installer.h"
#include "device/options.h"
#include "device/script.h"
#include "device/script_player.h"
#include "platform/headless/host.h"

namespace {

using namespace device;

constexpr int kUsageError = 2;

Package BuiltPackage() {
  return FindPackage(BuildLibraryFolder(),
                     std::filesystem::path(PM_SOURCE_DIR) / "setup" / "Icons");
}

int PlayScript(const DeviceOptions& options) {
  std::ifstream in(options.scriptFile, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "pmdevice: cannot read %s\n", options.scriptFile.c_str());
    return kUsageError;
  }
  std::stringstream text;
  text << in.rdbuf();
  ScriptParse parse = ParseScript(text.str());
  if (parse.errorLine) {
    std::fprintf(stderr, "%s\n", FormatScriptError(options.scriptFile, parse).c_str());
    return kUsageError;
  }
  EventLog log(stdout);
  DeviceSession session(options, &log);
  std::string error;
  if (!session.Boot(false, true, &error)) {
    std::fprintf(stderr, "pmdevice: %s\n", error.c_str());
    return 1;
  }
  ScriptPlayer player(std::move(parse.commands));
  bool ok = player.Play();
  session.Shutdown();
  if (!ok) {
    std::fprintf(stderr, "%s:%s\n", options.scriptFile.c_str(), player.error().c_str());
    return 1;
  }
  return 0;
}

int RunInstaller(const DeviceOptions& options, bool install) {
  EventLog log(stdout);
  DeviceSession session(options, &log);
  std::string error;
  if (!session.Boot(false, true, &error)) {
    std::fprintf(stderr, "pmdevice: %s\n", error.c_str());
    return 1;
  }
  HWND parent = session.shell() ? session.shell()->desktop() : nullptr;
  KeepUserFiles keep;
  InstallResult result =
      install ? Install(BuiltPackage(), parent, &log) : Uninstall(BuiltPackage(), parent, &log);
  platform::host::RunUntilIdle();
  session.Shutdown();
  return result.ok ? 0 : 1;
}

// First use installs Pelmora; later runs renew the product files a rebuild
// changed, so `make run` always shows the build it just made.
void InstallOrRefresh(const DeviceOptions& options) {
  Package package = BuiltPackage();
  EventLog quiet;
  DeviceSession session(options, &quiet);
  if (!session.Boot(false, false, nullptr)) return;
  if (package.plugin.empty()) {
    std::printf("pmdevice: the build has no Pelmora.dll yet; the device runs without it\n");
  } else if (!IsInstalled()) {
    EventLog log(stdout);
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
  const int s = options.screenWidth / 240;
  auto n = [&](int v) { return std::to_string(v * s); };
  auto shot = [&](const char* name) { return "shot " + (shots / name).string() + "\n"; };
  const std::string dateY = std::to_string(g.items.top + 10 * s);
  return "wait 2000\n" + shot("today.png") +  //
         "drag " + n(200) + " " + n(150) + " " + n(40) + " " + n(150) + "\nwait 1000\n" +
         shot("slide.png") +                                                   //
         "tap " + n(120) + " " + dateY + "\nwait 100\n" + shot("clock.png") +  //
         "tap " + n(120) + " " + n(160) + "\nwait 2000\n" + shot("today-again.png");
}

int Run(const DeviceOptions& options) {
  InstallOrRefresh(options);
  const char* display = std::getenv("DISPLAY");
  if (display && *display) {
    EventLog log(stdout);
    DeviceSession session(options, &log);
    std::string error;
    if (!session.Boot(true, true, &error)) {
      std::fprintf(stderr, "pmdevice: %s\n", error.c_str());
      return 1;
    }
    return RunDesktop(session);
  }
  std::filesystem::path root =
      options.root.empty() ? DefaultDeviceRoot() : std::filesystem::path(options.root);
  std::filesystem::path shots = std::filesystem::absolute(root).parent_path() / "screenshots";
  std::error_code ec;
  std::filesystem::create_directories(shots, ec);
  ScriptParse parse = ParseScript(DemoScript(shots, options));
  std::printf("pmdevice: no display; playing a short demo headless\n");
  EventLog log(stdout);
  DeviceSession session(options, &log);
  std::string error;
  if (!session.Boot(false, true, &error)) {
    std::fprintf(stderr, "pmdevice: %s\n", error.c_str());
    return 1;
  }
  ScriptPlayer player(std::move(parse.commands));
  bool ok = player.Play();
  session.Shutdown();
  for (const std::string& file : player.shots()) std::printf("screenshot: %s\n", file.c_str());
  std::fflush(stdout);
  if (!ok) std::fprintf(stderr, "pmdevice: %s\n", player.error().c_str());
  return ok ? 0 : 1;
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
    case Command::Create: {
      EventLog quiet;
      DeviceSession session(options, &quiet);
      if (!session.Boot(false, false, nullptr)) return 1;
      std::printf("pmdevice: device folder %s\n", session.root().string().c_str());
      return 0;
    }
    case Command::Boot: {
      EventLog log(stdout);
      DeviceSession session(options, &log);
      std::string error;
      if (!session.Boot(true, true, &error)) {
        std::fprintf(stderr, "pmdevice: %s\n", error.c_str());
        return 1;
      }
      return RunDesktop(session);
    }
    case Command::Run:
      return Run(options);
  }
  return 0;
}
