#include "model/split_key_value.h"

// The format defines the split as a scan through seven states (before the
// key, in it, after it, expecting '=', before the value, in it, in blanks
// inside it). Each run of states is one loop here; the outcome is the same
// for every line, and the hot path of a load is cheaper.
bool SplitKeyValue(const WCHAR* line, int length, KeyValueSpan& span) {
  span = KeyValueSpan{};
  int i = 0;
  while (i < length && IsBlank(line[i])) ++i;
  if (i == length) return false;
  span.keyStart = i;
  while (i < length && !IsBlank(line[i]) && line[i] != TEXT('=')) ++i;
  span.keyLength = i - span.keyStart;
  while (i < length && IsBlank(line[i])) ++i;
  if (i == length || line[i] != TEXT('=')) return false;
  ++i;
  while (i < length && IsBlank(line[i])) ++i;
  if (i == length) return false;
  span.valueStart = i;
  // The value runs to its last non-blank character: blanks inside it stay,
  // blanks at its end are dropped.
  int end = length;
  while (IsBlank(line[end - 1])) --end;
  span.valueLength = end - span.valueStart;
  return true;
}
