// Value helpers shared by every reader of a configuration key. They read the
// forms the file format knows (integers, booleans, RRGGBB colours, names with
// the prefix rule) and never look past a terminator.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/types.h"

// True when the first `count` characters of `known` and `given` agree. A name
// written in the file therefore matches any known name it is a prefix of, so
// tables of names are tried in a fixed order. Comparison stops at a
// terminator found in both, as a bounded wide-string compare does.
bool NameEquals(const WCHAR* known, const WCHAR* given, int count);

// Optional '-', then decimal digits up to the first other character. Values
// are gathered in unsigned 32-bit arithmetic and taken as signed at the end,
// so the largest ten-digit numbers wrap to negative values by design.
std::int32_t ParseInt(const WCHAR* text);

// Only the first character counts: 1, y, j (ja) or t mean true.
bool ParseBool(const WCHAR* text);

// The first six characters as RRGGBB in upper-case hexadecimal; any other
// character, and whatever lies past the end of a shorter text, counts as 0.
COLORREF ParseColor(const WCHAR* text);

// Copies at most capacity - 1 characters, always terminates, answers the
// number copied. A null source copies nothing.
int CopyString(const WCHAR* source, WCHAR* destination, int capacity);

// The index of the first of `count` words that `value` (valueLength
// characters) is a prefix of, stored in `field`; false, with `field` as it
// was, when there is none.
bool ReadWord(const WCHAR* const* words, int count, const WCHAR* value, int valueLength,
              std::int32_t* field);

// A number read for a setting with a range, as the setting stores it: held
// at the nearest end of the range, or cut to the setting's width.
std::int64_t HoldAtLeast(std::int64_t value, std::int64_t least);
std::int64_t HoldAtMost(std::int64_t value, std::int64_t largest);
std::int64_t HoldBetween(std::int64_t value, std::int64_t least, std::int64_t largest);
std::uint8_t LowByte(std::int32_t value);
std::uint16_t LowWord(std::int32_t value);
DWORD AsUnsigned(std::int32_t value);

// Length of a terminated wide string (0 for null).
int TextLength(const WCHAR* text);

// A fresh copy of a file or item name, or null for null or an empty name:
// an empty name is no name.
std::unique_ptr<WCHAR[]> CopyName(const WCHAR* text);
