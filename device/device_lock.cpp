/*
 * Guards a device folder with a record lock that lasts as long as its file descriptor stays open,
 * so the object keeps the descriptor and the folder together.
 */
#include "device/device_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace device {

DeviceFolderLock::~DeviceFolderLock() { Release(); }

bool DeviceFolderLock::Acquire(const std::filesystem::path& root, std::string* error) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(root, ec);
  // Returns before opening the file again: closing a second descriptor on it would drop the lock
  // this process holds.
  if (lockFd >= 0 && folder == lockedFolder) return true;
  // The old folder is given up first, even if the new one then cannot be locked.
  Release();
  const std::filesystem::path file = folder / kLockFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = "cannot lock the device folder " + root.string() + ": " + std::strerror(errno);
    return false;
  }
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &lock) != 0) {
    struct flock holder {};
    holder.l_type = F_WRLCK;
    holder.l_whence = SEEK_SET;
    // The holder may have let go since the failed attempt; F_UNLCK then means there is no process
    // to name.
    const bool known = ::fcntl(fd, F_GETLK, &holder) == 0 && holder.l_type != F_UNLCK;
    ::close(fd);
    *error = "the device folder " + root.string() + " is in use by " +
             (known ? "process " + std::to_string(holder.l_pid) : std::string("another process"));
    return false;
  }
  lockFd = fd;
  lockedFolder = folder;
  return true;
}

void DeviceFolderLock::Release() {
  if (lockFd < 0) return;
  ::close(lockFd);  // closing drops the record lock
  lockFd = -1;
  lockedFolder.clear();
}

DeviceFolderLock& ProcessDeviceLock() {
  static DeviceFolderLock lock;
  return lock;
}

}  // namespace device
