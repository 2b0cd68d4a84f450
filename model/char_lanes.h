// Four UTF-16 characters looked at as one 64-bit word, for scans that skip
// ahead while no character of interest can be among them.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/base/types.h"

// Whether some of the four characters at `text` is below `bound` (at most
// 0x8000). Exact: no character at or above the bound makes it true.
inline bool AnyOfFourBelow(const WCHAR* text, std::uint16_t bound) {
  constexpr std::uint64_t kLanes = 0x0001000100010001u;
  constexpr std::uint64_t kLaneTops = 0x8000800080008000u;
  std::uint64_t four;
  std::memcpy(&four, text, sizeof four);
  return ((four - kLanes * bound) & ~four & kLaneTops) != 0;
}
