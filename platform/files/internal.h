// What the platform's own areas (files, registry, modules) share about the
// device's files: resolving device paths, fault injection and handle values.
// Not for product code.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/error.h"
#include "platform/base/types.h"
#include "platform/files/host.h"

namespace platform::files {

struct ResolvedPath {
  std::filesystem::path host;  // always inside the device root
  // ERROR_SUCCESS when every folder on the way exists (the last component
  // itself may be missing: see `exists`); ERROR_PATH_NOT_FOUND otherwise.
  DWORD error = 0;
  bool exists = false;  // the last component exists (as a link, file or folder)
  bool isRoot = false;  // the path names the root itself
  // The entry's own status (lstat), when the resolution learned it.
  bool entryKnown = false;
  struct stat entry {};
};

// Splits at `\` and `/`, drops empty and `.` components, lets `..` go one
// level up but never above the root, and matches every existing component
// without regard to case.
ResolvedPath Resolve(std::u16string_view devicePath);

// A descriptor open for reading on the file a device path names when every
// name matches exactly and no link lies on the way (the file's own name
// included): one walk of the kernel. -1 otherwise: the caller then takes the
// general way, which matches names without regard to case. `host` (when
// given) receives the host path opened.
int OpenExactForReading(std::u16string_view devicePath, std::filesystem::path* host = nullptr);

// The bytes of an existing file (at most `limit`, as many as it holds), the
// way a reader outside the handle table sees them; nothing for a missing
// file or a folder.
std::optional<std::string> ReadExistingFile(std::u16string_view devicePath, std::size_t limit);

// What a reader learned of a file it read: enough for a later look to tell
// with one status call that the file has not changed since. Only a file
// found by its exact name with no link on the way has one, so that the same
// host path is what the device path still names.
struct FileIdentity {
  std::filesystem::path host;
  struct stat status {};
  // The file had not changed within the step its file system stamps times
  // in when it was read: any later change gives it another change time.
  bool settled = false;
};

// True when `identity` is settled and the file still has that status.
bool StillSame(const FileIdentity& identity);

struct NotedRead {
  bool exists = false;  // the name is there (a file, a folder or a link)
  bool folder = false;
  std::optional<std::string> bytes;  // a file's bytes, at most `limit` of them
  std::optional<FileIdentity> identity;
};

// Reads a file as ReadExistingFile does, with its identity: the open, the
// status (the size and what a later look compares), the read, the close.
NotedRead ReadNotingIdentity(std::u16string_view devicePath, std::size_t limit);

// True (once) when a test asked this kind of operation to fail next.
bool ConsumeFailure(host::FileOperation kind);

// Case-insensitive comparison of names, folding ASCII and Latin-1.
bool NamesEqual(std::u16string_view a, std::u16string_view b);

// Fresh handle values, never reused in a run, so a stale handle is noticed
// instead of reaching whatever took its place.
HANDLE NewHandleValue();

}  // namespace platform::files
