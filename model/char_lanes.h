// Four UTF-16 characters looked at as one 64-bit word, for scans that copy
// a text four characters at a time while none of interest can be among
// them (and leave the exact look to a character loop).
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/base/types.h"

inline std::uint64_t FourAt(const WCHAR* text) {
  std::uint64_t four;
  std::memcpy(&four, text, sizeof four);
  return four;
}

inline void PutFour(WCHAR* to, std::uint64_t four) { std::memcpy(to, &four, sizeof four); }

// Whether some of the four characters is below `bound` (at most 0x8000).
// Exact: no character at or above the bound makes it true.
inline bool AnyOfFourBelow(std::uint64_t four, std::uint16_t bound) {
  constexpr std::uint64_t kLanes = 0x0001000100010001u;
  constexpr std::uint64_t kLaneTops = 0x8000800080008000u;
  return ((four - kLanes * bound) & ~four & kLaneTops) != 0;
}
