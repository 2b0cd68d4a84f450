// Reads that note what the file was, and the later look that tells whether
// it still is: what lets the shell keep what it made of a file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>

#include "platform/files/internal.h"

namespace platform::files {

namespace {

std::int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The coarsest step a file system may have cut `stamp` down to. Steps are
// powers of ten of a second (one nanosecond to one second), so a stamp is
// a multiple of its own step; whole seconds may also be the two seconds of
// a FAT medium.
std::int64_t StampStep(const struct timespec& stamp) {
  if (stamp.tv_nsec == 0) return 2'000'000'000;
  std::int64_t step = 1;
  while (stamp.tv_nsec % (step * 10) == 0) step *= 10;
  return step;
}

bool SameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool SameStatus(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode &&
         a.st_size == b.st_size && SameTime(a.st_mtim, b.st_mtim) && SameTime(a.st_ctim, b.st_ctim);
}

// The kernel stamps a change with the coarse clock (or a finer reading of
// it), cut down to the file system's step, and no caller can set a change
// time. So a change made after `before` is stamped later than
// `before - step`: a file whose change time lies a whole step before
// `before` cannot change again without showing it.
bool Settled(const struct timespec& changed, const struct timespec& before) {
  return Nanoseconds(changed) + StampStep(changed) <= Nanoseconds(before);
}

}  // namespace

bool StillSame(const FileIdentity& identity) {
  struct stat now {};
  return identity.settled &&
         ::fstatat(AT_FDCWD, identity.host.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
         SameStatus(now, identity.status);
}

NotedRead ReadNotingIdentity(std::u16string_view devicePath, std::size_t limit) {
  NotedRead read;
  // Taken before the file's status, so that a change after it is seen.
  struct timespec before {};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &before);
  std::filesystem::path exact;
  int fd = OpenExactForReading(devicePath, &exact);
  if (fd < 0) {
    const ResolvedPath path = Resolve(devicePath);
    if (path.error || !path.exists) return read;
    read.exists = true;
    if (path.isRoot) {
      read.folder = true;
      return read;
    }
    fd = ::open(path.host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return read;
  }
  read.exists = true;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return read;
  }
  read.folder = S_ISDIR(st.st_mode);
  if (!exact.empty()) {
    read.identity = FileIdentity{std::move(exact), st, Settled(st.st_ctim, before)};
  }
  if (!read.folder) {
    // The size known, the bytes come in one read.
    std::string& bytes = read.bytes.emplace();
    bytes.resize(std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), limit));
    std::size_t filled = 0;
    bool failed = false;
    while (filled < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
      if (n < 0 && errno == EINTR) continue;
      failed = n < 0 && filled == 0;
      if (n <= 0) break;
      filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    // A file that refuses its first read has no bytes to give.
    if (failed) read.bytes.reset();
  }
  ::close(fd);
  return read;
}

}  // namespace platform::files
