/*
 * Builds a device's starting contents from the tables below and decides where the device folder
 * and the build's libraries lie. PrepareDeviceFolder first points the platform at the root,
 * because the steps after it use device paths that resolve against it. A missing \Windows marks a
 * new device, and only then are folders, programs, shortcuts, wallpaper and registry keys written.
 * One Builder passes through these steps and gathers their problems, so a failed step does not
 * stop the next. The library links are renewed in either case.
 */
#include "device/device_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "device/icon_file.h"
#include "device/messaging_item/message_counts.h"
#include "device/wallpaper.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/registry/registry.h"
#include "platform/shell/host.h"
#include "platform/text/utf8.h"

namespace device {
namespace {

using platform::text::ToUtf8;

// Pairs what StandInPrograms hands out with the icon design, which stays inside this file.
struct StandInDesign {
  StandInInfo info;
  IconDesign icon;
};

// Each file name needs an extension: PrepareDeviceFolder cuts it at the last dot to name the icon.
const std::vector<StandInDesign>& Designs() {
  static const std::vector<StandInDesign> designs = {
      {{u"fexplore.exe", u"File Explorer"}, {RGB(214, 160, 32), Emblem::Frame}},
      {{u"tmail.exe", u"Messaging"}, {RGB(32, 96, 192), Emblem::Bars}},
      {{u"ctlpnl.exe", u"Settings"}, {RGB(96, 96, 112), Emblem::Cross}},
      {{u"calendar.exe", u"Calendar"}, {RGB(192, 48, 48), Emblem::Grid}},
      {{u"poutlook.exe", u"Contacts"}, {RGB(48, 144, 80), Emblem::Disc}},
      {{u"iexplore.exe", u"Internet Explorer"}, {RGB(32, 128, 208), Emblem::Ring}},
      {{u"clock.exe", u"Clock & Alarms"}, {RGB(64, 64, 160), Emblem::Ring}},
      {{u"calc.exe", u"Calculator"}, {RGB(112, 112, 112), Emblem::Grid}},
      {{u"notes.exe", u"Notes"}, {RGB(200, 176, 48), Emblem::Bars}},
      {{u"tasks.exe", u"Tasks"}, {RGB(48, 160, 160), Emblem::Cross}},
      {{u"pword.exe", u"Word Mobile"}, {RGB(40, 80, 168), Emblem::Bars}},
      {{u"pxl.exe", u"Excel Mobile"}, {RGB(32, 128, 64), Emblem::Grid}},
      {{u"wmplayer.exe", u"Windows Media"}, {RGB(224, 112, 32), Emblem::Disc}},
      {{u"solitare.exe", u"Solitaire"}, {RGB(160, 32, 96), Emblem::Frame}},
      {{u"pimg.exe", u"Pictures & Videos"}, {RGB(128, 64, 176), Emblem::Frame}},
  };
  return designs;
}

// `parameters` is an empty string when there are none, never null, because ShortcutText reads its
// first character.
struct ShortcutInfo {
  const char16_t* path;
  const char16_t* target;
  const char16_t* parameters;
};
// Nine programs in Programs: as many as a launcher tab shows and one more.
constexpr ShortcutInfo kShortcuts[] = {
    {u"\\Windows\\Start Menu\\Contacts.lnk", u"\\Windows\\poutlook.exe", u""},
    {u"\\Windows\\Start Menu\\Calendar.lnk", u"\\Windows\\calendar.exe", u""},
    {u"\\Windows\\Start Menu\\Messaging.lnk", u"\\Windows\\tmail.exe", u""},
    {u"\\Windows\\Start Menu\\Internet Explorer.lnk", u"\\Windows\\iexplore.exe", u""},
    {u"\\Windows\\Start Menu\\Programs\\Calculator.lnk", u"\\Windows\\calc.exe", u""},
    {u"\\Windows\\Start Menu\\Programs\\Excel Mobile.lnk", u"\\Windows\\pxl.exe", u""},
    {u"\\Windows\\Start Menu\\Programs\\File Explorer.lnk", u"\\Windows\\fexplore.exe",
     u"\\My Documents"},
    {u"\\Windows\\Start Menu\\Programs\\Notes.lnk", u"\\Windows\\notes.exe", u""},
    {u"\\Windows\\Start Menu\\Programs\\Pictures & Videos.lnk", u"\\Windows\\pimg.exe", u""},
    {u"\\Windows\\Start Menu\\Programs\\Solitaire.lnk", u"\\Windows\\solitare.exe", u""},
    {u"\\Windows\\Start Menu\\Programs\\Tasks.lnk", u"\\Windows\\tasks.exe", u""},
    {u"\\Windows\\Start Menu\\Programs\\Windows Media.lnk", u"\\Windows\\wmplayer.exe", u""},
    {u"\\Windows\\Start Menu\\Programs\\Word Mobile.lnk", u"\\Windows\\pword.exe", u""},
};

// Parents stand before their children, since CreateDirectory makes only the last folder of a path.
constexpr const char16_t* kFolders[] = {
    u"\\Windows",
    u"\\Windows\\Icons",
    u"\\Windows\\Start Menu",
    u"\\Windows\\Start Menu\\Programs",
    u"\\My Documents",
    u"\\Program Files",
};

class Builder {
 public:
  std::vector<std::string> problems;

  void Folder(const char16_t* path) {
    if (!CreateDirectory(path, nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      Problem("cannot create folder", path);
  }

  // Replaces whatever the file held. A write that stores fewer bytes than asked counts as a
  // failure too.
  void File(const std::u16string& path, const std::string& bytes) {
    HANDLE file = CreateFile(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Problem("cannot create file", path);
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
      // Reported before the handle is closed, so that closing cannot change the error number that
      // Problem reads.
      Problem("cannot write file", path);
    }
    CloseHandle(file);
  }

  // Reads the last error itself, so call it straight after the step that failed, before another
  // call can replace the number.
  void Problem(const char* what, std::u16string_view path) {
    problems.push_back(std::string(what) + " " + ToUtf8(path) + " (error " +
                       std::to_string(GetLastError()) + ")");
  }
};

// `N#"target" parameters` or `N#target`: the target is quoted when it holds a
// blank or parameters follow it, and N counts the characters after '#'.
std::u16string ShortcutText(const ShortcutInfo& s) {
  std::u16string target = s.target;
  if (target.find(u' ') != std::u16string::npos || *s.parameters) target = u"\"" + target + u"\"";
  std::u16string rest = target;
  if (*s.parameters) {
    rest += u' ';
    rest += s.parameters;
  }
  // The count includes the quotes and the blank. The File Explorer shortcut becomes
  // 37#"\Windows\fexplore.exe" \My Documents (23 + 1 + 13), and the Calculator one
  // 17#\Windows\calc.exe.
  return platform::text::FromUtf8(std::to_string(rest.size())) + u"#" + rest;
}

void SetString(HKEY key, const char16_t* name, std::u16string_view value, Builder& b) {
  // A string_view need not end in a null, so the value is copied to get one. The size is in bytes
  // and counts the terminator: the 21 characters of \Windows\DateItem.dll are stored as 44 bytes.
  std::u16string v(value);
  if (RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.c_str()),
                    static_cast<DWORD>((v.size() + 1) * sizeof(char16_t))) != ERROR_SUCCESS)
    b.Problem("cannot write registry value", name);
}

void SetDword(HKEY key, const char16_t* name, DWORD value, Builder& b) {
  if (RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) !=
      ERROR_SUCCESS)
    b.Problem("cannot write registry value", name);
}

// Registers the date item switched on and with Order 0, ahead of the messaging item's 1. If the
// key cannot be made, the values are skipped and the problem is noted.
void RegisterDateItem(Builder& b) {
  std::u16string path = std::u16string(kTodayItemsKey) + u"\\" + kDateItemName;
  HKEY key = nullptr;
  if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    return b.Problem("cannot create registry key", path);
  }
  SetString(key, u"DLL", kDateItemPath, b);
  SetDword(key, u"Type", 4, b);
  SetDword(key, u"Enabled", 1, b);
  SetDword(key, u"Order", 0, b);
  SetDword(key, u"Options", 0, b);
  SetDword(key, u"Selectability", 1, b);
  RegCloseKey(key);
}

// Installed but switched off in the Today screen's list, so only a host such
// as Pelmora shows it; it keeps its own keyboard selection.
void RegisterMessagingItem(Builder& b) {
  std::u16string path = std::u16string(kTodayItemsKey) + u"\\" + kMessagingItemName;
  HKEY key = nullptr;
  if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    return b.Problem("cannot create registry key", path);
  }
  SetString(key, u"DLL", kMessagingItemPath, b);
  SetDword(key, u"Type", 4, b);
  SetDword(key, u"Enabled", 0, b);
  SetDword(key, u"Order", 1, b);
  SetDword(key, u"Options", 0, b);
  SetDword(key, u"Selectability", 2, b);
  RegCloseKey(key);
}

// Written to a new device only, so counts edited later survive the next start.
constexpr char kSampleMessageCounts[] = "Text Messages=2\r\nOutlook E-mail=5\r\n";

// A device library is a link to the build's file; the link is renewed so a
// device folder made by one build runs with another.
void LinkLibrary(const std::u16string& devicePath, const std::filesystem::path& hostFile,
                 Builder& b) {
  std::filesystem::path link = platform::host::HostPath(devicePath);
  std::error_code ec;
  // Removes the link itself, not the library it points to. A link that is not there is no error,
  // and one that cannot be removed makes create_symlink fail below, which is reported.
  std::filesystem::remove(link, ec);
  // Tested after the removal, so a build without the library leaves no link to an older one.
  if (!std::filesystem::exists(hostFile)) {
    b.problems.push_back("the build has no " + hostFile.string());
    return;
  }
  // The target is made absolute because a relative one would be resolved from the link's own
  // folder, not from the current directory.
  std::filesystem::create_symlink(std::filesystem::absolute(hostFile), link, ec);
  if (ec) b.problems.push_back("cannot link " + link.string() + ": " + ec.message());
}

}  // namespace

const std::vector<StandInInfo>& StandInPrograms() {
  // Built once, on the first call, in the order of Designs, so the returned reference stays valid
  // for later callers.
  static const std::vector<StandInInfo> list = [] {
    std::vector<StandInInfo> out;
    for (const StandInDesign& d : Designs()) out.push_back(d.info);
    return out;
  }();
  return list;
}

std::filesystem::path DefaultDeviceRoot() {
  // A variable that is set but empty counts as unset, here and below. Without HOME the path starts
  // at the current directory.
  if (const char* own = std::getenv("PELMORA_DEVICE"); own && *own) return own;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::filesystem::path(data) / "pelmora" / "device";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "pelmora" /
         "device";
}

std::filesystem::path BuildLibraryFolder() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "lib";
  // Two steps up from the program file: /build/bin/pmdevice gives /build/lib. If the link cannot
  // be read, a `lib` relative to the current directory is used.
  return self.parent_path().parent_path() / "lib";
}

DeviceFolderResult PrepareDeviceFolder(const std::filesystem::path& root,
                                       const std::filesystem::path& libraryFolder) {
  DeviceFolderResult result;
  Builder b;
  std::error_code ec;
  std::filesystem::create_directories(root, ec);
  // An existing folder is not an error. This is the only failure that returns with `ready` still
  // false; later ones are just listed in `problems`.
  if (ec) {
    result.problems.push_back("cannot create " + root.string() + ": " + ec.message());
    return result;
  }
  // Must come before the first device path is used, or the test for \Windows would not look in
  // this folder.
  platform::host::SetDeviceRoot(std::filesystem::absolute(root));
  result.ready = true;
  result.created = GetFileAttributes(u"\\Windows") == INVALID_FILE_ATTRIBUTES;
  if (result.created) {
    for (const char16_t* folder : kFolders) b.Folder(folder);
    for (const StandInDesign& d : Designs()) {
      std::u16string stem(d.info.file);
      stem.resize(stem.rfind(u'.'));
      std::u16string icon = u"\\Windows\\Icons\\" + stem + u".ico";
      b.File(icon, IcoFile(d.icon, {16, 32, 64}));
      b.File(u"\\Windows\\" + std::u16string(d.info.file),
             platform::host::StandInProgramText({d.info.name, icon}));
    }
    for (const ShortcutInfo& s : kShortcuts)
      b.File(s.path, platform::text::ToUtf8(ShortcutText(s)));
    if (!WriteDefaultWallpaper(platform::host::HostPath(kWallpaperPath)))
      b.Problem("cannot write the wallpaper", kWallpaperPath);
    RegisterDateItem(b);
    RegisterMessagingItem(b);
    b.File(kMessageCountsPath, kSampleMessageCounts);
  }
  // Outside the block above, so an existing device gets its links renewed as well.
  LinkLibrary(kDateItemPath, libraryFolder / kDateItemLibraryFile, b);
  LinkLibrary(kMessagingItemPath, libraryFolder / kMessagingItemLibraryFile, b);
  result.problems = std::move(b.problems);
  return result;
}

}  // namespace device
