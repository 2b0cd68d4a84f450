#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/files/host.h"
#include "platform/files/internal.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

fs::path& RootStorage() {
  static fs::path root = fs::current_path();
  return root;
}
unsigned rootGeneration = 0;

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

std::vector<std::u16string_view> Components(std::u16string_view path) {
  std::vector<std::u16string_view> parts;
  std::size_t i = 0;
  while (i < path.size()) {
    while (i < path.size() && IsSeparator(path[i])) ++i;
    std::size_t end = i;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::u16string_view part = path.substr(i, end - i);
    i = end;
    if (part.empty() || part == u".") continue;
    if (part == u"..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  return parts;
}

bool Lexists(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

// A link is a plain file to the device (listed as one, removed as one), so a
// link on the way to a name is no folder either: following it would take the
// device outside its root.
bool IsFolderNotLink(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The host name in `folder` that matches `name`; an exact match wins over
// one that differs in case, so two host names differing only in case stay
// reachable.
std::optional<std::string> FindEntry(const fs::path& folder, std::u16string_view name) {
  const std::string exact = text::ToUtf8(name);
  if (Lexists(folder / exact)) return exact;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string host = it->path().filename().string();
    if (files::NamesEqual(text::FromUtf8(host), name)) return host;
  }
  return std::nullopt;
}

// Opens the host path through folders only, with no link anywhere on the
// way: what the search below finds when every name is matched exactly,
// checked by the kernel in one walk instead of a look-up per component.
// `flags` O_PATH | O_NOFOLLOW accepts a link as the entry itself.
int OpenLinkFree(const fs::path& host, int flags) {
  open_how how{};
  how.flags = static_cast<unsigned>(flags | O_CLOEXEC);
  how.resolve = RESOLVE_NO_SYMLINKS;
  const long fd = ::syscall(SYS_openat2, AT_FDCWD, host.c_str(), &how, sizeof how);
  return fd < 0 ? -1 : static_cast<int>(fd);
}

// The host path of a device path whose every name matches exactly.
fs::path ExactHostPath(const std::vector<std::u16string_view>& parts) {
  fs::path exact = RootStorage();
  for (std::u16string_view part : parts) exact /= text::ToUtf8(part);
  return exact;
}

}  // namespace

namespace files {

bool NamesEqual(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (CharLowerChar(a[i]) != CharLowerChar(b[i])) return false;
  }
  return true;
}

ResolvedPath Resolve(std::u16string_view devicePath) {
  ResolvedPath result;
  const std::vector<std::u16string_view> parts = Components(devicePath);
  fs::path current = RootStorage();
  result.isRoot = parts.empty();
  result.exists = true;
  if (!parts.empty()) {
    fs::path exact = ExactHostPath(parts);
    const int fd = OpenLinkFree(exact, O_PATH | O_NOFOLLOW);
    if (fd >= 0) {
      // The entry's own status (a link not followed) comes with the walk.
      result.entryKnown = ::fstat(fd, &result.entry) == 0;
      ::close(fd);
      result.host = std::move(exact);
      return result;
    }
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    std::optional<std::string> found;
    if (result.exists) found = FindEntry(current, parts[i]);
    if (found) {
      current /= *found;
    } else {
      current /= text::ToUtf8(parts[i]);
      if (!last) result.error = ERROR_PATH_NOT_FOUND;
      result.exists = false;
    }
    // A folder on the way that is a plain file or a link also ends the path.
    if (!last && result.exists && !IsFolderNotLink(current)) {
      result.error = ERROR_PATH_NOT_FOUND;
      result.exists = false;
    }
  }
  result.host = current;
  return result;
}

int OpenExactForReading(std::u16string_view devicePath, fs::path* host) {
  const std::vector<std::u16string_view> parts = Components(devicePath);
  if (parts.empty()) return -1;
  fs::path exact = ExactHostPath(parts);
  const int fd = OpenLinkFree(exact, O_RDONLY);
  if (fd >= 0 && host) *host = std::move(exact);
  return fd;
}

std::optional<std::string> ReadExistingFile(std::u16string_view devicePath, std::size_t limit) {
  int fd = OpenExactForReading(devicePath);
  if (fd < 0) {
    const ResolvedPath path = Resolve(devicePath);
    if (path.error || !path.exists || path.isRoot) return std::nullopt;
    fd = ::open(path.host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
  }
  // Most files read here (shortcuts, stand-in programs) are a few dozen
  // bytes: a first read into the stack finds their end without asking for
  // the size; a folder refuses to be read.
  char first[4096];
  std::optional<std::string> bytes;
  ssize_t n;
  do {
    n = ::read(fd, first, std::min(sizeof first, limit));
  } while (n < 0 && errno == EINTR);
  if (n >= 0) bytes.emplace(first, static_cast<std::size_t>(n));
  struct stat st {};
  if (bytes && bytes->size() == sizeof first && bytes->size() < limit && ::fstat(fd, &st) == 0) {
    // The rest, in the file's size rather than the limit: an icon of a few
    // kilobytes must not cost a megabyte of zeroed memory.
    const auto size = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    std::size_t filled = bytes->size();
    bytes->resize(std::max(filled, std::min(size, limit)));
    while (filled < bytes->size()) {
      n = ::read(fd, bytes->data() + filled, bytes->size() - filled);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      filled += static_cast<std::size_t>(n);
    }
    bytes->resize(filled);
  }
  ::close(fd);
  return bytes;
}

}  // namespace files

namespace host {

void SetDeviceRoot(const fs::path& hostFolder) {
  std::error_code ec;
  fs::path absolute = fs::absolute(hostFolder, ec);
  if (ec) absolute = hostFolder;
  RootStorage() = absolute.lexically_normal();
  // Keep a root without a trailing separator so joins and prefix tests agree.
  if (RootStorage().has_parent_path() && RootStorage().filename().empty()) {
    RootStorage() = RootStorage().parent_path();
  }
  ++rootGeneration;
}

const fs::path& DeviceRoot() { return RootStorage(); }
unsigned DeviceRootGeneration() { return rootGeneration; }

fs::path HostPath(std::u16string_view devicePath) { return files::Resolve(devicePath).host; }

std::optional<std::u16string> DevicePath(const fs::path& hostPath) {
  std::error_code ec;
  fs::path absolute = fs::absolute(hostPath, ec);
  if (ec) return std::nullopt;
  const fs::path relative = absolute.lexically_normal().lexically_relative(RootStorage());
  if (relative.empty()) return std::nullopt;
  std::u16string device;
  for (const fs::path& part : relative) {
    const std::string name = part.string();
    if (name == "..") return std::nullopt;
    if (name.empty() || name == ".") continue;
    device += u'\\';
    device += text::FromUtf8(name);
  }
  // The root itself; push_back rather than assigning a literal keeps g++ 12's
  // restrict analysis from a false alarm on the optimised build.
  if (device.empty()) device.push_back(u'\\');
  return device;
}

bool IsSymbolicLink(std::u16string_view devicePath) {
  const files::ResolvedPath resolved = files::Resolve(devicePath);
  struct stat st;
  return resolved.exists && ::lstat(resolved.host.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool LinkOnTheWay(std::u16string_view devicePath) {
  const std::vector<std::u16string_view> parts = Components(devicePath);
  fs::path current = RootStorage();
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::optional<std::string> found = FindEntry(current, parts[i]);
    if (!found) return false;  // nothing there yet: nothing to pass through
    current /= *found;
    struct stat st;
    if (::lstat(current.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return true;
  }
  return false;
}

}  // namespace host
}  // namespace platform
