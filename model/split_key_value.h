// Splits a key line into key and value without copying: both are given as
// offsets into the line. Blanks (space, tab) around the '=' and at the end of
// the value are not part of either.
#pragma once

#include "platform/base/types.h"

struct KeyValueSpan {
  int keyStart = 0;
  int keyLength = 0;
  int valueStart = 0;
  int valueLength = 0;
};

inline bool IsBlank(WCHAR c) { return c == TEXT(' ') || c == TEXT('\t'); }

// False when the line has no '=' after its key, or a key followed by blanks
// and something else, or nothing but blanks after the '='.
bool SplitKeyValue(const WCHAR* line, int length, KeyValueSpan& span);
