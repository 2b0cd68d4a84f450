// libFuzzer entry: arbitrary bytes as compiled resources and templates.
#include <cstddef>
#include <cstdint>

#include "fuzz/platform/read_resource_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ReadResourceBytes(data, size);
  return 0;
}
