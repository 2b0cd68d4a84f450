// The table of open file handles, shared by the handle calls and the calls
// that must respect open files (delete, rename). Internal to the files area.
#pragma once

#include <sys/types.h>

#include "platform/base/types.h"

namespace platform::files {

struct OpenFile {
  int fd = -1;
  DWORD access = 0;
  DWORD share = 0;
  dev_t device = 0;
  ino_t inode = 0;
};

// Null for a value that is not an open file handle.
OpenFile* FindOpenFile(HANDLE handle);

// True when a file of this identity is open (in any mode) without the share
// flags `share`: a delete or rename needs FILE_SHARE_DELETE.
bool IsOpenWithoutSharing(dev_t device, ino_t inode, DWORD share);

// The device's error for a failed host call; `missing` is what ENOENT means
// at that point (file or path not found).
DWORD ErrorFromErrno(int error, DWORD missing);

}  // namespace platform::files
