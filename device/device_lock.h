// One process at a time on a device folder: two would each save the
// registry and the files they loaded over the other's changes. The lock is an
// advisory record lock on a file in the folder, so the kernel drops it when
// the holder exits or dies, and it names the holder.
#pragma once

#include <filesystem>
#include <string>

namespace device {

inline constexpr const char* kLockFileName = ".pmdevice.lock";

class DeviceFolderLock {
 public:
  DeviceFolderLock() = default;
  DeviceFolderLock(const DeviceFolderLock&) = delete;
  DeviceFolderLock& operator=(const DeviceFolderLock&) = delete;
  ~DeviceFolderLock();

  // Takes the lock of `root` (an existing folder). False with a message for
  // a person when another process holds it or the lock file cannot be made.
  // Taking the lock of the folder already held is a no-op.
  bool Acquire(const std::filesystem::path& root, std::string* error);
  void Release();

 private:
  int lockFd = -1;
  std::filesystem::path lockedFolder;
};

// The lock this process holds for the whole of its run.
DeviceFolderLock& ProcessDeviceLock();

}  // namespace device
