// Where the line reader's bytes come from: an open file on the device, or
// memory in tests and in the fuzz target.
#pragma once

#include "platform/base/types.h"

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `size` bytes; false when the read failed. A true answer with
  // 0 bytes is the end of the data.
  virtual bool Read(void* buffer, DWORD size, DWORD& bytesRead) = 0;
};
