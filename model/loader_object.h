// Knows the folder of the configuration file while it is being read, so that
// names written relative to it can be resolved.
#pragma once

#include "platform/base/types.h"

class LoaderObject {
 public:
  virtual ~LoaderObject() = default;

  // Absolute names (leading '\' or '/') are copied as they are; relative ones
  // are combined with the folder of the file being read. Answers the length
  // of `out` (kPathCapacity characters), 0 when nothing is being read.
  int ResolvePath(const WCHAR* name, WCHAR* out) const;

 protected:
  // Not owned; ends in a separator; set only for the duration of a parse.
  const WCHAR* baseFolder = nullptr;
};
