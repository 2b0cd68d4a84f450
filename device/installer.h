// The device's cabinet installer, played for Pelmora: the setup library's
// hooks in the installer's order with the product's files copied between
// them, each step reported on one line.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace device {

class EventLog;

inline constexpr char16_t kInstallDir[] = u"\\Program Files\\Pelmora";

// Where the product's files come from: a build's library folder and the
// source tree's icons.
struct Package {
  std::filesystem::path plugin;  // becomes Pelmora.dll; empty: not built
  std::filesystem::path config;  // becomes PelmoraConfig.exe; empty: not built
  std::filesystem::path setup;   // the hooks; empty: register directly
  std::filesystem::path icons;   // folder copied as Icons; empty: none
};

// Looks for the product in `libraryFolder` (Pelmora.dll, libPelmora.so ...)
// and for the icons in `iconsFolder`.
Package FindPackage(const std::filesystem::path& libraryFolder,
                    const std::filesystem::path& iconsFolder);

struct InstallResult {
  bool ok = false;
  std::vector<std::string> report;  // one line per step
};

// Both run on a booted device (the Today screen, if any, hears the hooks'
// broadcast). `parent` owns the hooks' message boxes. Each step is also
// written to `log` as `installer: STEP`.
InstallResult Install(const Package& package, HWND parent, EventLog* log = nullptr);
InstallResult Uninstall(const Package& package, HWND parent, EventLog* log = nullptr);

// While it lives, a Yes/No question is answered No: nobody sits at a
// headless device to answer, and a question whether to replace or delete the
// user's files must then keep them. Other boxes keep their usual answer.
class KeepUserFiles {
 public:
  KeepUserFiles();
  ~KeepUserFiles();
  KeepUserFiles(const KeepUserFiles&) = delete;
  KeepUserFiles& operator=(const KeepUserFiles&) = delete;
};

// True when Pelmora's files are on the device.
bool IsInstalled();
// Copies the product files that differ from the installed ones (a rebuilt
// plug-in, another build's) over them, and adds those not installed yet,
// without running hooks; returns the files renewed.
std::vector<std::string> RefreshInstalledFiles(const Package& package);

}  // namespace device
