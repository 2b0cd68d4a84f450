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

// Length of a terminated wide string (0 for null).
int TextLength(const WCHAR* text);

// A fresh copy of a file or item name, or null for null or an empty name:
// an empty name is no name.
std::unique_ptr<WCHAR[]> CopyName(const WCHAR* text);
