#include "device/installer.h"

#include <system_error>

#include "device/device_folder.h"
#include "device/event_log.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/headless/host.h"
#include "platform/installer/installer.h"
#include "platform/modules/modules.h"
#include "platform/registry/registry.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "platform/ui/messagebox.h"
#include "platform/window/window.h"

namespace device {
namespace {

namespace fs = std::filesystem;
using platform::text::ToUtf8;

constexpr char16_t kPluginName[] = u"Pelmora.dll";
constexpr char16_t kConfigName[] = u"PelmoraConfig.exe";
constexpr char16_t kIconsName[] = u"Icons";
// The installer keeps the setup library where the cabinet would unpack it.
constexpr char16_t kSetupFolder[] = u"\\Windows\\Installer";
constexpr char16_t kSetupCopy[] = u"\\Windows\\Installer\\PMSetup.dll";

// Each step is kept and, for a person watching, printed as it happens.
struct InstallReport {
  std::vector<std::string>& lines;
  EventLog* log;
  void Add(std::string line) {
    if (log) log->Write("installer: " + line);
    lines.push_back(std::move(line));
  }
};

fs::path FindModule(const fs::path& folder, const std::string& name, const std::string& ext) {
  for (const std::string& file : {name + ext, name + ".so", "lib" + name + ".so"}) {
    std::error_code ec;
    if (fs::is_regular_file(folder / file, ec)) return folder / file;
  }
  return {};
}

std::u16string Join(std::u16string_view folder, std::u16string_view name) {
  return std::u16string(folder) + u"\\" + std::u16string(name);
}

struct CopyCounts {
  WORD dirs = 0;
  WORD files = 0;
};

// A file the product ships: its host source and its device destination.
struct Shipped {
  fs::path source;
  std::u16string dest;
};

std::vector<Shipped> ShippedFiles(const Package& p) {
  std::vector<Shipped> files;
  if (!p.plugin.empty()) files.push_back({p.plugin, Join(kInstallDir, kPluginName)});
  if (!p.config.empty()) files.push_back({p.config, Join(kInstallDir, kConfigName)});
  std::error_code ec;
  if (!p.icons.empty() && fs::is_directory(p.icons, ec)) {
    std::vector<fs::path> icons;
    for (const auto& entry : fs::directory_iterator(p.icons, ec))
      if (entry.is_regular_file()) icons.push_back(entry.path());
    std::sort(icons.begin(), icons.end());
    for (const fs::path& icon : icons)
      files.push_back({icon, Join(Join(kInstallDir, kIconsName),
                                  platform::text::FromUtf8(icon.filename().string()))});
  }
  return files;
}

// Host files enter the device by copy: the device keeps its own, as a real
// one would after installing from a cabinet. The copy is written beside the
// file and renamed over it, so a library the Today screen has loaded keeps
// its old file to run from instead of having it rewritten under it. The
// copy keeps the source's time, which tells later whether the build has
// changed the file.
//
// Nothing is written through a link: a link on the way to the file would
// take the copy outside the device, and a leftover `.new` (of a copy that
// was killed, or a link someone put there) is removed as what it is first.
bool CopyIn(const fs::path& source, std::u16string_view dest) {
  if (platform::host::LinkOnTheWay(dest)) return false;
  std::error_code ec;
  fs::path target = platform::host::HostPath(dest);
  fs::path fresh = target;
  fresh += ".new";
  fs::remove(fresh, ec);
  ec.clear();
  fs::copy_file(source, fresh, fs::copy_options::none, ec);
  if (!ec) fs::last_write_time(fresh, fs::last_write_time(source, ec), ec);
  if (!ec) fs::rename(fresh, target, ec);
  if (ec) {
    fs::remove(fresh, ec);
    return false;
  }
  return true;
}

CopyCounts CopyFiles(const Package& p, InstallReport& report) {
  CopyCounts counts;
  for (const std::u16string& dir : {std::u16string(kInstallDir), Join(kInstallDir, kIconsName)}) {
    if (!CreateDirectory(dir.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
      ++counts.dirs;
      report.Add("failed to create " + ToUtf8(dir));
    }
  }
  for (const Shipped& f : ShippedFiles(p)) {
    if (CopyIn(f.source, f.dest)) {
      report.Add("copied " + ToUtf8(f.dest));
    } else {
      ++counts.files;
      report.Add("failed to copy " + ToUtf8(f.dest));
    }
  }
  return counts;
}

void RemoveFiles(const Package& p, InstallReport& report) {
  std::vector<Shipped> files = ShippedFiles(p);
  // What the installer copied, whatever the package holds now.
  files.push_back({{}, Join(kInstallDir, kPluginName)});
  files.push_back({{}, Join(kInstallDir, kConfigName)});
  for (const Shipped& f : files) {
    // Through the device's own calls, which never pass through a link.
    if (DeleteFile(f.dest.c_str())) report.Add("removed " + ToUtf8(f.dest));
    DeleteFile((f.dest + u".new").c_str());  // left by a copy that was killed
  }
  RemoveDirectory(Join(kInstallDir, kIconsName).c_str());
}

// The installer runs beside the Today screen on a device: what a hook set
// off there (the items-changed broadcast unloading the plug-in before its
// files go) happens before the installer's next step.
void LetTheDeviceCatchUp() { platform::host::RunUntilIdle(); }

// The setup library, loaded from the device as the installer would.
class SetupLibrary {
 public:
  explicit SetupLibrary(const fs::path& file) {
    if (file.empty()) return;
    CreateDirectory(kSetupFolder, nullptr);
    if (!CopyIn(file, kSetupCopy)) return;
    module_ = LoadLibrary(kSetupCopy);
  }
  ~SetupLibrary() {
    if (module_) FreeLibrary(module_);
    DeleteFile(kSetupCopy);
    RemoveDirectory(kSetupFolder);
  }
  SetupLibrary(const SetupLibrary&) = delete;
  SetupLibrary& operator=(const SetupLibrary&) = delete;

  bool loaded() const { return module_ != nullptr; }
  template <typename F>
  F Hook(const char16_t* name) const {
    return module_
               ? reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(module_, name)))
               : nullptr;
  }

 private:
  HMODULE module_ = nullptr;
};

}  // namespace

Package FindPackage(const fs::path& libraryFolder, const fs::path& iconsFolder) {
  Package p;
  p.plugin = FindModule(libraryFolder, "Pelmora", ".dll");
  p.config = FindModule(libraryFolder, "PelmoraConfig", ".exe");
  p.setup = FindModule(libraryFolder, "PMSetup", ".dll");
  std::error_code ec;
  if (fs::is_directory(iconsFolder, ec)) p.icons = iconsFolder;
  return p;
}

KeepUserFiles::KeepUserFiles() {
  platform::host::SetMessageBoxPresenter(
      [](const platform::host::MessageBoxRecord& box) -> std::optional<int> {
        if ((box.type & MB_TYPEMASK) == MB_YESNO) return IDNO;
        return std::nullopt;
      });
}

KeepUserFiles::~KeepUserFiles() { platform::host::SetMessageBoxPresenter(nullptr); }

// From the installation's own record: the Today item's key, the library and
// the configuration. Anything less is a half-made or half-removed
// installation, which the next install completes.
bool IsInstalled() {
  HKEY key = nullptr;
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"Software\\Microsoft\\Today\\Items\\Pelmora", 0, KEY_READ,
                   &key) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  for (const char16_t* name : {kPluginName, u"Pelmora.ini"}) {
    if (GetFileAttributes(Join(kInstallDir, name).c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  }
  return true;
}

InstallResult Install(const Package& package, HWND parent, EventLog* log) {
  InstallResult result;
  InstallReport report{result.report, log};
  if (package.plugin.empty()) {
    report.Add("the build has no Pelmora.dll: nothing to install");
    return result;
  }
  const bool previouslyInstalled = IsInstalled();
  SetupLibrary setup(package.setup);
  auto init = setup.Hook<PFN_Install_Init>(u"Install_Init");
  auto exit = setup.Hook<PFN_Install_Exit>(u"Install_Exit");
  if (!init || !exit) {
    report.Add("the build has no setup library with Install_Init and Install_Exit");
    return result;
  }
  codeINSTALL_INIT start = init(parent, TRUE, previouslyInstalled, kInstallDir);
  LetTheDeviceCatchUp();
  report.Add(std::string("Install_Init -> ") +
             (start == codeINSTALL_INIT_CONTINUE ? "continue" : "cancel"));
  if (start != codeINSTALL_INIT_CONTINUE) {
    report.Add("installation cancelled");
    return result;
  }
  CopyCounts failed = CopyFiles(package, report);
  codeINSTALL_EXIT end = exit(parent, kInstallDir, failed.dirs, failed.files, 0, 0, 0);
  LetTheDeviceCatchUp();
  report.Add(std::string("Install_Exit -> ") +
             (end == codeINSTALL_EXIT_DONE ? "done" : "uninstall"));
  result.ok = failed.dirs == 0 && failed.files == 0 && end == codeINSTALL_EXIT_DONE;
  report.Add(result.ok ? "Pelmora installed" : "Pelmora not installed completely");
  return result;
}

InstallResult Uninstall(const Package& package, HWND parent, EventLog* log) {
  InstallResult result;
  InstallReport report{result.report, log};
  SetupLibrary setup(package.setup);
  auto init = setup.Hook<PFN_Uninstall_Init>(u"Uninstall_Init");
  auto exit = setup.Hook<PFN_Uninstall_Exit>(u"Uninstall_Exit");
  if (!init || !exit) {
    report.Add("the build has no setup library with Uninstall_Init and Uninstall_Exit");
    return result;
  }
  codeUNINSTALL_INIT start = init(parent, kInstallDir);
  LetTheDeviceCatchUp();
  report.Add(std::string("Uninstall_Init -> ") +
             (start == codeUNINSTALL_INIT_CONTINUE ? "continue" : "cancel"));
  if (start != codeUNINSTALL_INIT_CONTINUE) return result;
  RemoveFiles(package, report);
  exit(parent);
  LetTheDeviceCatchUp();
  report.Add("Uninstall_Exit -> done");
  result.ok = true;
  report.Add("Pelmora removed");
  return result;
}

std::vector<std::string> RefreshInstalledFiles(const Package& package) {
  std::vector<std::string> renewed;
  for (const Shipped& f : ShippedFiles(package)) {
    std::error_code ec;
    fs::path dest = platform::host::HostPath(f.dest);
    bool present = fs::exists(dest, ec);
    // Icons may be the user's own by now; the program files are the build's.
    if (present && f.dest.find(kIconsName) != std::u16string::npos) continue;
    if (present && fs::last_write_time(f.source, ec) == fs::last_write_time(dest, ec) &&
        fs::file_size(f.source, ec) == fs::file_size(dest, ec)) {
      continue;
    }
    if (CopyIn(f.source, f.dest)) renewed.push_back(ToUtf8(f.dest));
  }
  return renewed;
}

}  // namespace device
