// Calls on names: delete, rename, copy, folders, attributes, temporary names.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/files.h"
#include "platform/files/internal.h"
#include "platform/files/open_files.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"

namespace {

using platform::files::ErrorFromErrno;
using platform::files::ResolvedPath;

// Implements the device's calls that act on names by turning each device path into a host path and
// then using a host call such as unlink, rename, mkdir or chmod. Calls on an existing entry start
// at FindExisting, which joins Resolve with a status taken without following links. Device rules
// the host would not apply, such as read-only files, sharing and the root, are checked before the
// host call, so a refusal leaves the disk untouched. Fail and Succeed set the last error together
// with the return value, and host errors pass through ErrorFromErrno with a fallback that suits
// the call.
BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

BOOL Succeed() {
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

// Uses the status already held in the resolved path when there is one and asks the host otherwise.
// A link yields its own status, not its target's; false means there is no entry to describe.
bool Lstat(const ResolvedPath& path, struct stat* st) {
  if (path.exists && path.entryKnown) {
    *st = path.entry;
    return true;
  }
  return path.exists && ::lstat(path.host.c_str(), st) == 0;
}

// Only regular files can count as read-only, judged by the owner's write bit: 0444 does, 0644 does
// not. Folders and links never do, whatever their mode.
bool IsReadOnly(const struct stat& st) { return S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR); }

// A name in use by an open handle can only go away when every opener
// allowed it.
bool Busy(const struct stat& st) {
  return !S_ISLNK(st.st_mode) &&
         platform::files::IsOpenWithoutSharing(st.st_dev, st.st_ino, FILE_SHARE_DELETE);
}

// The existing file or folder a call works on: ERROR_FILE_NOT_FOUND or
// ERROR_PATH_NOT_FOUND in `error` when there is none.
struct Existing {
  ResolvedPath path;
  struct stat st {};
  DWORD error = 0;
};
// `missing` is the error for a name that resolves but has no entry; an error from Resolve itself
// takes precedence. `path` and `st` may be used only while `error` is 0.
Existing FindExisting(LPCWSTR name, DWORD missing = ERROR_FILE_NOT_FOUND) {
  Existing e;
  if (!name || !*name) {
    e.error = ERROR_PATH_NOT_FOUND;
    return e;
  }
  e.path = platform::files::Resolve(name);
  if (e.path.error) {
    e.error = e.path.error;
  } else if (!Lstat(e.path, &e.st)) {
    e.error = missing;
  }
  return e;
}

bool CopyContents(int from, int to) {
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    // A signal may interrupt a read before it delivers anything; trying again keeps that from
    // ending the copy.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    // A write may take fewer bytes than offered, so the rest is offered again. With 65536 bytes
    // read and 40000 written, the next write starts at offset 40000 with 25536 bytes.
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(to, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) return false;
      done += w;
    }
  }
}

}  // namespace

BOOL DeleteFile(LPCWSTR fileName) {
  const Existing file = FindExisting(fileName);
  if (file.error) return Fail(file.error);
  if (S_ISDIR(file.st.st_mode) || file.path.isRoot) return Fail(ERROR_ACCESS_DENIED);
  // POSIX unlink looks at the folder's permissions, not the file's, so without this check a
  // read-only file would be deleted.
  if (IsReadOnly(file.st)) return Fail(ERROR_ACCESS_DENIED);
  if (Busy(file.st)) return Fail(ERROR_SHARING_VIOLATION);
  if (::unlink(file.path.host.c_str()) != 0)
    return Fail(ErrorFromErrno(errno, ERROR_FILE_NOT_FOUND));
  return Succeed();
}

BOOL MoveFileEx(LPCWSTR existing, LPCWSTR target, DWORD flags) {
  using platform::host::FileOperation;
  const Existing source = FindExisting(existing);
  if (source.error) return Fail(source.error);
  if (source.path.isRoot) return Fail(ERROR_ACCESS_DENIED);
  if (!target || !*target) return Fail(ERROR_PATH_NOT_FOUND);
  ResolvedPath destination = platform::files::Resolve(target);
  if (destination.error) return Fail(destination.error);
  if (destination.isRoot) return Fail(ERROR_ACCESS_DENIED);
  // Sharing is checked on the source even when the target is free, since a rename takes the old
  // name away from its openers.
  if (Busy(source.st)) return Fail(ERROR_SHARING_VIOLATION);
  struct stat targetStat {};
  // A missing target skips this block and goes straight to the rename. The checks must come first
  // because the host's rename replaces an existing file without asking.
  if (Lstat(destination, &targetStat)) {
    // Device and inode together identify a file on the host, so this holds even when the two names
    // are spelled differently.
    const bool sameFile =
        targetStat.st_dev == source.st.st_dev && targetStat.st_ino == source.st.st_ino;
    if (sameFile) {
      // Only the case of the name changes: the resolved target is the source
      // itself, so take the name as the caller wrote it.
      const std::u16string_view written(target);
      // With no separator, `npos + 1` wraps to 0 and the whole name is taken. For
      // `\docs\README.TXT`, `cut` is 5 and `README.TXT` remains, which is then placed in the
      // source's own folder.
      const std::size_t cut = written.find_last_of(u"\\/");
      destination.host =
          source.path.host.parent_path() / platform::text::ToUtf8(written.substr(cut + 1));
    } else {
      if (!(flags & MOVEFILE_REPLACE_EXISTING)) return Fail(ERROR_ALREADY_EXISTS);
      if (S_ISDIR(targetStat.st_mode) || IsReadOnly(targetStat)) return Fail(ERROR_ACCESS_DENIED);
      if (Busy(targetStat)) return Fail(ERROR_SHARING_VIOLATION);
    }
  }
  // Asked only after the other checks have passed and just before the rename, so a failure
  // reported here leaves both names as they were.
  if (platform::files::ConsumeFailure(FileOperation::kRename)) return Fail(ERROR_ACCESS_DENIED);
  if (::rename(source.path.host.c_str(), destination.host.c_str()) != 0) {
    return Fail(ErrorFromErrno(errno, ERROR_PATH_NOT_FOUND));
  }
  return Succeed();
}

BOOL MoveFile(LPCWSTR existing, LPCWSTR target) { return MoveFileEx(existing, target, 0); }

BOOL CopyFile(LPCWSTR existing, LPCWSTR target, BOOL failIfExists) {
  // The source is opened before the target, so a missing source never creates or empties the
  // target. Others may keep reading the source during the copy, while the target is shared with
  // nobody.
  const HANDLE from =
      CreateFile(existing, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (from == INVALID_HANDLE_VALUE) return FALSE;
  const HANDLE to = CreateFile(target, GENERIC_WRITE, 0, nullptr,
                               failIfExists ? CREATE_NEW : CREATE_ALWAYS, 0, nullptr);
  if (to == INVALID_HANDLE_VALUE) {
    // Saved first, because CloseHandle may set a last error of its own.
    const DWORD error = GetLastError();
    CloseHandle(from);
    return Fail(error);
  }
  const bool copied =
      CopyContents(platform::files::FindOpenFile(from)->fd, platform::files::FindOpenFile(to)->fd);
  CloseHandle(from);
  CloseHandle(to);
  // The result is set after both handles are closed, so it is what the caller sees. Succeed also
  // clears the ERROR_ALREADY_EXISTS that CREATE_ALWAYS leaves when it replaces a file.
  return copied ? Succeed() : Fail(ERROR_WRITE_FAULT);
}

BOOL CreateDirectory(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
  if (!path || !*path) return Fail(ERROR_PATH_NOT_FOUND);
  const ResolvedPath folder = platform::files::Resolve(path);
  if (folder.error) return Fail(folder.error);
  if (folder.exists) return Fail(ERROR_ALREADY_EXISTS);
  if (::mkdir(folder.host.c_str(), 0755) != 0) {
    // The name was free when resolved, but something else may have created it since; that gets the
    // same error as the earlier check.
    return Fail(errno == EEXIST ? ERROR_ALREADY_EXISTS
                                : ErrorFromErrno(errno, ERROR_PATH_NOT_FOUND));
  }
  return Succeed();
}

BOOL RemoveDirectory(LPCWSTR path) {
  const Existing folder = FindExisting(path, ERROR_PATH_NOT_FOUND);
  if (folder.error) return Fail(folder.error);
  if (folder.path.isRoot) return Fail(ERROR_ACCESS_DENIED);
  // A link is removed as the link it is; whatever it points to stays.
  if (S_ISLNK(folder.st.st_mode)) {
    if (::unlink(folder.path.host.c_str()) != 0)
      return Fail(ErrorFromErrno(errno, ERROR_PATH_NOT_FOUND));
    return Succeed();
  }
  if (!S_ISDIR(folder.st.st_mode)) return Fail(ERROR_DIRECTORY);
  if (::rmdir(folder.path.host.c_str()) != 0) {
    // POSIX lets rmdir report a folder with entries by either of these codes.
    if (errno == ENOTEMPTY || errno == EEXIST) return Fail(ERROR_DIR_NOT_EMPTY);
    return Fail(ErrorFromErrno(errno, ERROR_PATH_NOT_FOUND));
  }
  return Succeed();
}

DWORD GetFileAttributes(LPCWSTR fileName) {
  const Existing file = FindExisting(fileName);
  if (file.error) {
    SetLastError(file.error);
    return INVALID_FILE_ATTRIBUTES;
  }
  // The status is that of the entry itself, so a link to a folder is not reported as a folder.
  // Success leaves the last error alone.
  if (S_ISDIR(file.st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  return IsReadOnly(file.st) ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributes(LPCWSTR fileName, DWORD attributes) {
  const Existing file = FindExisting(fileName);
  if (file.error) return Fail(file.error);
  // Folders and links report success unchanged. The host's chmod follows links, so going on would
  // alter the file a link points to.
  if (!S_ISREG(file.st.st_mode)) return Succeed();
  // Keeps the permission bits and drops the file type. Setting READONLY turns 0664 into 0444;
  // clearing it gives back only the owner's write bit, so the result is 0644.
  mode_t mode = file.st.st_mode & 07777;
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
  } else {
    mode |= S_IWUSR;
  }
  if (::chmod(file.path.host.c_str(), mode) != 0)
    return Fail(ErrorFromErrno(errno, ERROR_FILE_NOT_FOUND));
  return Succeed();
}

UINT GetTempFileName(LPCWSTR path, LPCWSTR prefix, UINT unique, LPWSTR tempFileName) {
  if (!path || !tempFileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Room for three prefix characters and the terminator; a null prefix leaves it empty.
  WCHAR head[4] = {};
  if (prefix) lstrcpyn(head, prefix, 4);
  const int pathLength = lstrlen(path);
  const bool needsSeparator =
      pathLength > 0 && path[pathLength - 1] != u'\\' && path[pathLength - 1] != u'/';
  // Writes the name straight into the caller's buffer and is false when wnsprintf reports failure.
  // Path `\Temp`, prefix `ab` and number 31 give `\Temp\ab1F.tmp`; only the low 16 bits of the
  // number are used.
  auto build = [&](UINT number) {
    return wnsprintf(tempFileName, static_cast<int>(MAX_PATH), u"%s%s%s%X.tmp", path,
                     needsSeparator ? u"\\" : u"", head, number & 0xFFFF) >= 0;
  };
  if (unique != 0) {
    if (!build(unique)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    return unique & 0xFFFF;
  }
  // Counting from 1 keeps runs reproducible; the first free name wins.
  for (UINT number = 1; number <= 0xFFFF; ++number) {
    if (!build(number)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    // CREATE_NEW tests for the name and takes it in one step, so a name found free cannot be lost
    // to another creator in between.
    const HANDLE h = CreateFile(tempFileName, GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      CloseHandle(h);
      SetLastError(ERROR_SUCCESS);
      return number;
    }
    // Only a taken name is worth another number. Any other error ends the search, with the last
    // error left as CreateFile set it.
    if (GetLastError() != ERROR_FILE_EXISTS) return 0;
  }
  SetLastError(ERROR_FILE_EXISTS);
  return 0;
}
