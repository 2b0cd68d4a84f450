// Host-side controls of the device's files: where the device's root folder
// lives on the host, translation between device and host paths, and fault
// injection for tests of careful writers. Not device API.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::host {

// The host folder that is the device's `\`. Open file handles stay valid;
// new paths resolve against the new root. Until set, the root is the
// process's working directory.
void SetDeviceRoot(const std::filesystem::path& hostFolder);
const std::filesystem::path& DeviceRoot();
// Grows by one on every SetDeviceRoot, so state kept per device (the
// registry) can tell that it belongs to another device now.
unsigned DeviceRootGeneration();

// The host path behind a device path: each existing component is matched
// without regard to case, missing ones are taken as written. The result is
// always inside the root.
std::filesystem::path HostPath(std::u16string_view devicePath);
// The device path (`\`-separated, starting with `\`) of a host path inside
// the root; nothing for a path outside it.
std::optional<std::u16string> DevicePath(const std::filesystem::path& hostPath);

// True when the device path names a host symbolic link (the link itself is
// looked at, never its target). A tree walker uses this to delete a link as
// a file instead of entering it; DeleteFile and RemoveDirectory on a link
// remove the link.
bool IsSymbolicLink(std::u16string_view devicePath);
// Whether a folder on the way to `devicePath` (below the root, the last
// name excepted) is a symbolic link. Device calls never pass through one;
// host-side code that writes into the device by host path checks first.
bool LinkOnTheWay(std::u16string_view devicePath);

// The next operation of this kind fails as a full or broken medium would:
// write and flush with ERROR_WRITE_FAULT, rename (MoveFile, MoveFileEx) and
// create (CreateFile making a file) with ERROR_ACCESS_DENIED. Applies once,
// to the device's calls and to the registry's own saving alike.
enum class FileOperation { kWrite, kFlush, kRename, kCreate };
void FailNextFileOperation(FileOperation kind);
void ClearFileFailures();

}  // namespace platform::host
