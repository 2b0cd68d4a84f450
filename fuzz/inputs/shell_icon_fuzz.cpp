// libFuzzer entry; the work is in fuzz_inputs.cpp, shared with the replay test.
#include "fuzz/inputs/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_inputs::ShellIcon(data, size);
  return 0;
}
