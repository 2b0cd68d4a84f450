// The bytes of .ico files as the device holds them. While an IconFileReads
// lives, each file is read once: later loads of the same path take the bytes
// already read. A configuration's load names one icon for many buttons, for
// both their states and for the headers, and nothing rewrites those files
// while it runs.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/types.h"

class IconFileReads {
 public:
  // Becomes the scope the loads use, unless one is in use already (which
  // then keeps serving).
  IconFileReads();
  ~IconFileReads();
  IconFileReads(const IconFileReads&) = delete;
  IconFileReads& operator=(const IconFileReads&) = delete;

  // The whole file at `path`; empty when nothing could be read. Outside a
  // scope the bytes are read into `unscoped`, inside one they stay with the
  // scope until it ends.
  static std::span<const BYTE> Bytes(LPCWSTR path, std::vector<BYTE>& unscoped);

 private:
  struct File {
    std::basic_string<WCHAR> path;
    std::unique_ptr<BYTE[]> bytes;
    std::size_t size = 0;
  };
  std::vector<File> files;
  bool serving = false;
};
