// The device's language settings.
#pragma once

#include "platform/base/types.h"

using LANGID = WORD;

// The primary language is the low 10 bits of a language identifier.
constexpr WORD PRIMARYLANGID(LANGID id) { return static_cast<WORD>(id & 0x3FF); }
constexpr WORD SUBLANGID(LANGID id) { return static_cast<WORD>(id >> 10); }
constexpr LANGID MAKELANGID(WORD primary, WORD sub) {
  return static_cast<LANGID>((sub << 10) | primary);
}

inline constexpr WORD LANG_NEUTRAL = 0x00;
inline constexpr WORD LANG_GERMAN = 0x07;
inline constexpr WORD LANG_ENGLISH = 0x09;
inline constexpr WORD LANG_FRENCH = 0x0C;
inline constexpr WORD SUBLANG_DEFAULT = 0x01;

LANGID GetSystemDefaultLangID();
LANGID GetUserDefaultLangID();
