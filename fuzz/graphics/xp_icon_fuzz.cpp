// Feeds arbitrary bytes to the .ico reader as a whole file, at a few limits so
// that the choice between images is exercised as well as the reading, and
// recolours whatever loads so every pixel it claims to hold is touched.

#include <cstddef>
#include <cstdint>

#include "graphics/xp_icon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (UINT limit : {16u, 48u, 255u}) {
    XPIcon icon;
    if (!icon.LoadFromBytes(std::span<const BYTE>(data, size), limit, limit)) continue;
    if (icon.IsEmpty() || icon.Width() > limit || icon.Height() > limit) __builtin_trap();
    IconAttributes record;
    record.Gray = true;
    icon.ApplyAttributes(record);
  }
  return 0;
}
