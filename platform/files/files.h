// Files and directories of the device. Paths are device paths: `\` or `/`
// separate the components, a leading separator names the root, and names
// compare without regard to case, as on the device's file systems. A path
// never reaches outside the device's root folder: `..` at the root stays
// at the root. Host symbolic links below the root are followed when a file
// is opened (the simulator may link a build's modules into a device), but
// are listed, deleted and removed as links, never entered.
//
// Failures return INVALID_HANDLE_VALUE / FALSE / 0xFFFFFFFF and leave the
// reason in GetLastError: ERROR_FILE_NOT_FOUND (2), ERROR_PATH_NOT_FOUND (3),
// ERROR_ACCESS_DENIED (5), ERROR_INVALID_HANDLE (6), ERROR_SHARING_VIOLATION
// (32), ERROR_FILE_EXISTS (80), ERROR_ALREADY_EXISTS (183) ...
#pragma once

#include "platform/base/error.h"
#include "platform/base/types.h"

struct SECURITY_ATTRIBUTES;  // never used by the device's callers: pass null
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
struct OVERLAPPED;  // no overlapped I/O on the device: pass null
using LPOVERLAPPED = OVERLAPPED*;
using LPDWORD = DWORD*;
using PLONG = LONG*;

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};
using PFILETIME = FILETIME*;

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)))

inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;

inline constexpr DWORD FILE_SHARE_READ = 0x00000001;
inline constexpr DWORD FILE_SHARE_WRITE = 0x00000002;
inline constexpr DWORD FILE_SHARE_DELETE = 0x00000004;

inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;
inline constexpr DWORD TRUNCATE_EXISTING = 5;

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x00000002;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x00000004;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x00000020;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
inline constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x00000100;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

inline constexpr DWORD FILE_FLAG_WRITE_THROUGH = 0x80000000;

inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;
inline constexpr DWORD FILE_END = 2;
inline constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;

inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x00000001;
inline constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x00000002;

struct WIN32_FIND_DATA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwOID;
  WCHAR cFileName[MAX_PATH];
};
using LPWIN32_FIND_DATA = WIN32_FIND_DATA*;

// Opening with CREATE_ALWAYS or OPEN_ALWAYS an existing file succeeds and
// sets the last error to ERROR_ALREADY_EXISTS, as the device does. Sharing
// is enforced between the handles of this process.
HANDLE CreateFile(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                  LPSECURITY_ATTRIBUTES security, DWORD creationDisposition,
                  DWORD flagsAndAttributes, HANDLE templateFile);
// Reading at the end of the file succeeds with 0 bytes read.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead,
              LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
               LPOVERLAPPED overlapped);
// Returns the new position (low 32 bits), or INVALID_SET_FILE_POINTER with
// the last error set; a position before the start fails with
// ERROR_NEGATIVE_SEEK and leaves the position where it was.
DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD moveMethod);
DWORD GetFileSize(HANDLE file, LPDWORD fileSizeHigh);
BOOL FlushFileBuffers(HANDLE file);
BOOL SetEndOfFile(HANDLE file);
// Closes a file handle; a find handle given here is closed as FindClose
// would.
BOOL CloseHandle(HANDLE object);

BOOL DeleteFile(LPCWSTR fileName);
BOOL MoveFile(LPCWSTR existing, LPCWSTR target);  // fails when target exists
// With MOVEFILE_REPLACE_EXISTING an existing target is replaced in one step
// (the host's rename), so a reader sees either the old or the new file.
BOOL MoveFileEx(LPCWSTR existing, LPCWSTR target, DWORD flags);
BOOL CopyFile(LPCWSTR existing, LPCWSTR target, BOOL failIfExists);
BOOL CreateDirectory(LPCWSTR path, LPSECURITY_ATTRIBUTES security);
// Only an empty folder (else ERROR_DIR_NOT_EMPTY). A folder that does not
// exist is ERROR_PATH_NOT_FOUND, as the device reports it.
BOOL RemoveDirectory(LPCWSTR path);

// FILE_ATTRIBUTE_DIRECTORY for folders, FILE_ATTRIBUTE_NORMAL for plain
// files (and host symbolic links), READONLY where set; INVALID_FILE_ATTRIBUTES
// when missing.
DWORD GetFileAttributes(LPCWSTR fileName);
// READONLY is kept (as the host's write permission) and honoured: writing,
// deleting or replacing such a file is ERROR_ACCESS_DENIED. Other bits are
// accepted and not kept.
BOOL SetFileAttributes(LPCWSTR fileName, DWORD attributes);

// `pattern` is a folder followed by a name pattern with `*` and `?`,
// matched without regard to case (`*.*` matches every name, also names
// without a dot). "." and ".." are never listed. A host symbolic link is
// listed as a plain file, whatever it points to. Entries come in name order
// (case folded), so a listing is the same on every host. Nothing matching:
// ERROR_FILE_NOT_FOUND; no such folder: ERROR_PATH_NOT_FOUND.
HANDLE FindFirstFile(LPCWSTR pattern, LPWIN32_FIND_DATA findData);
BOOL FindNextFile(HANDLE find, LPWIN32_FIND_DATA findData);  // ERROR_NO_MORE_FILES at the end
BOOL FindClose(HANDLE find);

// Makes `<path>\<prefix up to 3 chars><hex>.tmp` in `out` (MAX_PATH). With
// unique == 0 a name not yet taken is chosen and the empty file created;
// otherwise the name is only built. Returns the number used, 0 on failure.
UINT GetTempFileName(LPCWSTR path, LPCWSTR prefix, UINT unique, LPWSTR tempFileName);

inline constexpr DWORD ERROR_NEGATIVE_SEEK = 131;
inline constexpr DWORD ERROR_DIRECTORY = 267;  // RemoveDirectory on a file
