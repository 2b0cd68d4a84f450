// The compiled resource file (.res) of a module, as the resource compiler
// writes it: one RESOURCEHEADER per resource, each followed by its data,
// both starting on 4-byte boundaries. Not device API.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/byte_reader.h"
#include "platform/base/types.h"

namespace platform::modules {

struct ResourceEntry {
  NameOrOrdinal type;
  NameOrOrdinal name;
  WORD language = 0;
  const BYTE* data = nullptr;  // into the bytes that were read
  DWORD size = 0;
};

// Lists the resources of `bytes[0..size)` in file order, leaving out the
// empty record a file starts with. ERROR_SUCCESS, or ERROR_INVALID_DATA when
// a record is damaged or runs past the end; then `entries` stays empty, so
// a damaged file offers nothing rather than half of itself.
DWORD ReadResourceFile(const void* bytes, std::size_t size, std::vector<ResourceEntry>* entries);

}  // namespace platform::modules
