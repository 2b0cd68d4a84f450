// The device folder: what a fresh simulated device holds before anything is
// installed, made on first use and never overwritten afterwards (the user's
// files and registry changes are theirs).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace device {

// The device's stand-in programs in \Windows.
struct StandInInfo {
  const char16_t* file;  // in \Windows
  const char16_t* name;  // what the program shows when started
};
const std::vector<StandInInfo>& StandInPrograms();

inline constexpr char16_t kTodayItemsKey[] = u"Software\\Microsoft\\Today\\Items";
// The device's own Today item: the date.
inline constexpr char16_t kDateItemName[] = u"Date";
inline constexpr char16_t kDateItemPath[] = u"\\Windows\\DateItem.dll";
inline constexpr char16_t kWallpaperPath[] = u"\\Windows\\Wallpaper.png";
inline constexpr char16_t kClockProgramPath[] = u"\\Windows\\clock.exe";
// The host file name the build gives the date item library.
inline constexpr char kDateItemLibraryFile[] = "libpmdate_item.so";
// The messaging item, registered but switched off (for Pelmora to host);
// its counts come from \My Documents\Messaging.txt.
inline constexpr char16_t kMessagingItemName[] = u"\"Messaging\"";
inline constexpr char16_t kMessagingItemPath[] = u"\\Windows\\MessagingItem.dll";
inline constexpr char kMessagingItemLibraryFile[] = "libpmmessaging_item.so";

// The default device folder: $PELMORA_DEVICE if set, else
// $XDG_DATA_HOME/pelmora/device (~/.local/share/pelmora/device). Kept out of
// the build folder so that a clean build never takes the user's device.
std::filesystem::path DefaultDeviceRoot();

// The build's library folder: `lib` beside the `bin` folder of this program.
std::filesystem::path BuildLibraryFolder();

struct DeviceFolderResult {
  bool ready = false;    // the platform's device root is this folder now
  bool created = false;  // the device was new
  std::vector<std::string> problems;
};

// Makes the platform's device root `root` (creating the host folder) and, if
// the device has no \Windows yet, fills it: stand-in programs with their
// icons, the Start menu and its Programs, \My Documents, \Program Files, the
// wallpaper and the registry's Today items. The device's own libraries are
// links into `libraryFolder`, renewed on every call so that a device always
// runs the libraries of the build that boots it.
DeviceFolderResult PrepareDeviceFolder(const std::filesystem::path& root,
                                       const std::filesystem::path& libraryFolder);

}  // namespace device
