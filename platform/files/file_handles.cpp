// Opening, reading, writing and positioning files.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "platform/files/files.h"
#include "platform/files/internal.h"
#include "platform/files/open_files.h"

namespace platform::files {

namespace {

// A map keeps its entries in place while others come and go, so a pointer from FindOpenFile stays
// good until that handle is closed.
std::map<HANDLE, OpenFile>& Table() {
  static std::map<HANDLE, OpenFile> table;
  return table;
}

bool Reads(DWORD access) { return access & GENERIC_READ; }
bool Writes(DWORD access) { return access & GENERIC_WRITE; }

// Two opens of one file get along when each allows what the other does.
bool Compatible(DWORD accessA, DWORD shareA, DWORD accessB, DWORD shareB) {
  // The test runs both ways: a reader that shares nothing blocks a later reader even if the later
  // one shares everything, because shareA lacks FILE_SHARE_READ.
  if (Reads(accessA) && !(shareB & FILE_SHARE_READ)) return false;
  if (Writes(accessA) && !(shareB & FILE_SHARE_WRITE)) return false;
  if (Reads(accessB) && !(shareA & FILE_SHARE_READ)) return false;
  if (Writes(accessB) && !(shareA & FILE_SHARE_WRITE)) return false;
  return true;
}

// Compares device and inode instead of names, so two spellings or hard links of one file count as
// the same file. Each open handle on it must agree.
bool SharingAllows(const struct stat& st, DWORD access, DWORD share) {
  for (const auto& [handle, open] : Table()) {
    if (open.device == st.st_dev && open.inode == st.st_ino &&
        !Compatible(open.access, open.share, access, share)) {
      return false;
    }
  }
  return true;
}

HANDLE Fail(DWORD error) {
  SetLastError(error);
  return INVALID_HANDLE_VALUE;
}

BOOL FailBool(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// A new handle for an open descriptor; `lastError` is what the open says.
HANDLE Register(int fd, const struct stat& opened, DWORD access, DWORD share, DWORD lastError) {
  OpenFile record;
  record.fd = fd;
  record.access = access;
  record.share = share;
  record.device = opened.st_dev;
  record.inode = opened.st_ino;
  const HANDLE handle = NewHandleValue();
  Table().emplace(handle, record);
  SetLastError(lastError);
  return handle;
}

}  // namespace

// Null for any value not in the table, closed handles included; the calls below turn that into
// ERROR_INVALID_HANDLE.
OpenFile* FindOpenFile(HANDLE handle) {
  auto it = Table().find(handle);
  return it == Table().end() ? nullptr : &it->second;
}

// True as soon as one handle on the file lacks any of the bits in `share`: asked for read and
// write sharing, a handle that shares only reading is enough.
bool IsOpenWithoutSharing(dev_t device, ino_t inode, DWORD share) {
  for (const auto& [handle, open] : Table()) {
    if (open.device == device && open.inode == inode && (open.share & share) != share) {
      return true;
    }
  }
  return false;
}

// `missing` is the caller's choice of code for ENOENT, since the same errno can mean a missing
// file or a missing directory on the way.
DWORD ErrorFromErrno(int error, DWORD missing) {
  switch (error) {
    case ENOENT:
      return missing;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return ERROR_ACCESS_DENIED;
    case EEXIST:
      return ERROR_FILE_EXISTS;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case ENOSPC:
      return ERROR_DISK_FULL;
    default:
      return ERROR_INVALID_FUNCTION;
  }
}

}  // namespace platform::files

using platform::files::FindOpenFile;
using platform::files::OpenFile;

namespace {

using namespace platform::files;

// A file opened as it is, for reading, is the common case (every icon,
// every configuration read): one walk of the kernel when the name is exact
// and no link lies on the way. Null when that walk does not find it, so the
// general way is taken.
HANDLE OpenExactRead(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode) {
  const int fd = OpenExactForReading(fileName);
  if (fd < 0) return nullptr;
  struct stat opened {};
  DWORD refused = ERROR_SUCCESS;
  // Examines the open descriptor and not the name, so the checks apply to the very file that was
  // opened, even if the name has changed hands since.
  if (::fstat(fd, &opened) != 0) {
    refused = ERROR_FILE_NOT_FOUND;
  } else if (S_ISDIR(opened.st_mode)) {
    refused = ERROR_ACCESS_DENIED;
  } else if (!SharingAllows(opened, desiredAccess, shareMode)) {
    refused = ERROR_SHARING_VIOLATION;
  }
  if (refused != ERROR_SUCCESS) {
    ::close(fd);
    // This is INVALID_HANDLE_VALUE, which is not null, so CreateFile takes the refusal as final
    // and does not try the general way.
    return Fail(refused);
  }
  return Register(fd, opened, desiredAccess, shareMode, ERROR_SUCCESS);
}

// What the disposition says of a file that exists or does not.
DWORD DispositionError(DWORD creationDisposition, bool exists) {
  // Decides only whether the open may go on. CREATE_ALWAYS and OPEN_ALWAYS accept both cases;
  // CreateFile works out creating and truncating itself.
  switch (creationDisposition) {
    case CREATE_NEW:
      return exists ? ERROR_FILE_EXISTS : ERROR_SUCCESS;
    case OPEN_EXISTING:
    case TRUNCATE_EXISTING:
      return exists ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    default:
      return ERROR_SUCCESS;
  }
}

int OpenFlags(DWORD desiredAccess, bool creates, bool writes) {
  int flags = O_CLOEXEC;
  if (Reads(desiredAccess) && Writes(desiredAccess)) {
    flags |= O_RDWR;
  } else if (Writes(desiredAccess)) {
    flags |= O_WRONLY;
  } else {
    // An access of neither kind also lands here, as a descriptor needs some mode; ReadFile still
    // refuses such a handle by its recorded access.
    flags |= O_RDONLY;
  }
  // With O_EXCL the open fails if the file has appeared since the check, and the caller gets
  // ERROR_FILE_EXISTS instead of someone else's file.
  if (creates) flags |= O_CREAT | O_EXCL;
  // A write never goes through a link, even one made since the check.
  if (writes) flags |= O_NOFOLLOW;
  return flags;
}

}  // namespace

// Goes from checks on the arguments to checks on the file, and only then touches the disk, so a
// refused call neither creates nor empties anything. The security attributes, the flags and the
// template handle are ignored. A failure gives INVALID_HANDLE_VALUE, not null.
HANDLE CreateFile(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, LPSECURITY_ATTRIBUTES,
                  DWORD creationDisposition, DWORD, HANDLE) {
  if (!fileName || !*fileName) return Fail(ERROR_PATH_NOT_FOUND);
  if (creationDisposition < CREATE_NEW || creationDisposition > TRUNCATE_EXISTING) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (creationDisposition == TRUNCATE_EXISTING && !Writes(desiredAccess)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (!Writes(desiredAccess) && creationDisposition == OPEN_EXISTING) {
    if (const HANDLE opened = OpenExactRead(fileName, desiredAccess, shareMode)) return opened;
  }
  const ResolvedPath path = Resolve(fileName);
  if (path.error) return Fail(path.error);
  if (path.isRoot) return Fail(ERROR_ACCESS_DENIED);

  struct stat st {};
  // Writing through a link would write wherever it points, outside the
  // device's root as well: a link is never written through.
  const bool writes = Writes(desiredAccess) || creationDisposition == CREATE_ALWAYS ||
                      creationDisposition == TRUNCATE_EXISTING;
  if (writes && path.exists && ::lstat(path.host.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    return Fail(ERROR_ACCESS_DENIED);
  }
  // stat follows a link where lstat above does not, so a name that exists but cannot be followed
  // to a file shows up here.
  const bool exists = path.exists && ::stat(path.host.c_str(), &st) == 0;
  if (path.exists && !exists) return Fail(ERROR_FILE_NOT_FOUND);  // a dangling link
  if (exists && S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED);
  if (const DWORD error = DispositionError(creationDisposition, exists)) return Fail(error);

  const bool truncates =
      exists && (creationDisposition == CREATE_ALWAYS || creationDisposition == TRUNCATE_EXISTING);
  const bool creates = !exists;
  const bool readOnly = exists && !(st.st_mode & S_IWUSR);
  if (readOnly && (Writes(desiredAccess) || truncates)) return Fail(ERROR_ACCESS_DENIED);
  // Must come before the truncation below, or a file that another handle holds without sharing
  // would be emptied first.
  if (exists && !SharingAllows(st, desiredAccess, shareMode)) {
    return Fail(ERROR_SHARING_VIOLATION);
  }
  // Asked last, and only when the call would create or truncate, so plain opens and calls refused
  // earlier leave an armed failure for the next one.
  if ((creates || truncates) && ConsumeFailure(platform::host::FileOperation::kCreate)) {
    return Fail(ERROR_ACCESS_DENIED);
  }

  const int fd = ::open(path.host.c_str(), OpenFlags(desiredAccess, creates, writes), 0644);
  if (fd < 0) return Fail(ErrorFromErrno(errno, ERROR_FILE_NOT_FOUND));
  if (truncates && ::ftruncate(fd, 0) != 0) {
    // Saved first because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    return Fail(ErrorFromErrno(error, ERROR_FILE_NOT_FOUND));
  }
  struct stat opened {};
  ::fstat(fd, &opened);
  // An existing file opened with OPEN_ALWAYS or CREATE_ALWAYS reports ERROR_ALREADY_EXISTS along
  // with its valid handle; this is how a caller learns that the file was not new.
  const bool existedBefore =
      exists && (creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS);
  return Register(fd, opened, desiredAccess, shareMode,
                  existedBefore ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPOVERLAPPED) {
  using namespace platform::files;
  if (bytesRead) *bytesRead = 0;
  OpenFile* open = FindOpenFile(file);
  if (!open) return FailBool(ERROR_INVALID_HANDLE);
  if (!Reads(open->access)) return FailBool(ERROR_ACCESS_DENIED);
  if (bytesToRead && !buffer) return FailBool(ERROR_INVALID_PARAMETER);
  DWORD done = 0;
  auto* bytes = static_cast<char*>(buffer);
  // One read may return less than asked, so it repeats until the request is filled or the file
  // ends. With 60 bytes left, a request for 100 gives TRUE and a count of 60; at the end it gives
  // TRUE and 0.
  while (done < bytesToRead) {
    const ssize_t n = ::read(open->fd, bytes + done, bytesToRead - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (bytesRead) *bytesRead = done;
      return FailBool(ERROR_READ_FAULT);
    }
    if (n == 0) break;
    done += static_cast<DWORD>(n);
  }
  if (bytesRead) *bytesRead = done;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
               LPOVERLAPPED) {
  using namespace platform::files;
  if (bytesWritten) *bytesWritten = 0;
  OpenFile* open = FindOpenFile(file);
  if (!open) return FailBool(ERROR_INVALID_HANDLE);
  if (!Writes(open->access)) return FailBool(ERROR_ACCESS_DENIED);
  if (bytesToWrite && !buffer) return FailBool(ERROR_INVALID_PARAMETER);
  // Taken only after the handle and arguments have passed, so an invalid call does not use up the
  // armed failure.
  if (ConsumeFailure(platform::host::FileOperation::kWrite)) return FailBool(ERROR_WRITE_FAULT);
  DWORD done = 0;
  const auto* bytes = static_cast<const char*>(buffer);
  while (done < bytesToWrite) {
    const ssize_t n = ::write(open->fd, bytes + done, bytesToWrite - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Bytes written before the error stay in the file, and the count reports them although the
      // call fails.
      if (bytesWritten) *bytesWritten = done;
      return FailBool(errno == ENOSPC ? ERROR_DISK_FULL : ERROR_WRITE_FAULT);
    }
    done += static_cast<DWORD>(n);
  }
  if (bytesWritten) *bytesWritten = done;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD moveMethod) {
  using namespace platform::files;
  OpenFile* open = FindOpenFile(file);
  if (!open) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_SET_FILE_POINTER;
  }
  // Without a high part the distance is a signed 32-bit number; with one the
  // two halves make a signed 64-bit number.
  std::int64_t move = distance;
  if (distanceHigh) {
    // The low half goes through DWORD so that its sign does not spread into the high half: high 0
    // with low -1 means 4294967295, while high -1 with low -1 means -1.
    move = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(static_cast<DWORD>(*distanceHigh)) << 32) |
        static_cast<DWORD>(distance));
  }
  std::int64_t base = 0;
  if (moveMethod == FILE_CURRENT) {
    base = ::lseek(open->fd, 0, SEEK_CUR);
  } else if (moveMethod == FILE_END) {
    struct stat st {};
    ::fstat(open->fd, &st);
    base = st.st_size;
  } else if (moveMethod != FILE_BEGIN) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  // The target is worked out in full before the descriptor moves, so a position before the start
  // is refused and the old one stays.
  const std::int64_t target = base + move;
  if (target < 0) {
    SetLastError(ERROR_NEGATIVE_SEEK);
    return INVALID_SET_FILE_POINTER;
  }
  if (::lseek(open->fd, target, SEEK_SET) < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  if (distanceHigh) *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(target) >> 32);
  // A valid position can have a low half equal to INVALID_SET_FILE_POINTER; the cleared code is
  // what tells it from a failure.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(target);
}

DWORD GetFileSize(HANDLE file, LPDWORD fileSizeHigh) {
  using namespace platform::files;
  OpenFile* open = FindOpenFile(file);
  struct stat st {};
  if (!open || ::fstat(open->fd, &st) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_FILE_SIZE;
  }
  const auto size = static_cast<std::uint64_t>(st.st_size);
  // Without this pointer the caller gets the low 32 bits alone: a file of 4294967306 bytes reads
  // as 10.
  if (fileSizeHigh) *fileSizeHigh = static_cast<DWORD>(size >> 32);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(size);
}

BOOL FlushFileBuffers(HANDLE file) {
  using namespace platform::files;
  OpenFile* open = FindOpenFile(file);
  if (!open) return FailBool(ERROR_INVALID_HANDLE);
  if (ConsumeFailure(platform::host::FileOperation::kFlush)) return FailBool(ERROR_WRITE_FAULT);
  // A handle without write access has nothing to flush and succeeds without fsync.
  if (Writes(open->access) && ::fsync(open->fd) != 0) return FailBool(ERROR_WRITE_FAULT);
  return TRUE;
}

BOOL SetEndOfFile(HANDLE file) {
  using namespace platform::files;
  OpenFile* open = FindOpenFile(file);
  if (!open) return FailBool(ERROR_INVALID_HANDLE);
  if (!Writes(open->access)) return FailBool(ERROR_ACCESS_DENIED);
  // The current position becomes the file's length: at 10 in a file of 100 bytes the last 90 are
  // cut off, and beyond the end the file grows with zeros.
  const off_t position = ::lseek(open->fd, 0, SEEK_CUR);
  if (position < 0 || ::ftruncate(open->fd, position) != 0) return FailBool(ERROR_WRITE_FAULT);
  return TRUE;
}

BOOL CloseHandle(HANDLE object) {
  using namespace platform::files;
  auto it = Table().find(object);
  // Values not in the table are offered to FindClose, so search handles can be closed here too.
  if (it == Table().end()) return FindClose(object) ? TRUE : FailBool(ERROR_INVALID_HANDLE);
  ::close(it->second.fd);
  // Also ends the handle's claim in the sharing checks, so opens it was blocking can now succeed.
  Table().erase(it);
  return TRUE;
}
