// libFuzzer entry: arbitrary bytes as Pelmora.ini.
#include <cstddef>
#include <cstdint>

#include "fuzz/model/load_ini_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadIniBytes(data, size);
  return 0;
}
