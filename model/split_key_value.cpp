#include "model/split_key_value.h"

namespace {

enum class State { BeforeKey, InKey, AfterKey, ExpectEquals, BeforeValue, InValue, ValueBlanks };

}  // namespace

bool SplitKeyValue(const WCHAR* line, int length, KeyValueSpan& span) {
  span = KeyValueSpan{};
  State state = State::BeforeKey;
  int pendingBlanks = 0;
  int i = 0;
  // A state change alone does not consume: the same character is looked at
  // again in the new state.
  while (i < length) {
    const WCHAR c = line[i];
    switch (state) {
      case State::BeforeKey:
        if (IsBlank(c)) {
          ++i;
        } else {
          span.keyStart = i;
          state = State::InKey;
        }
        break;
      case State::InKey:
        if (IsBlank(c)) {
          state = State::AfterKey;
        } else if (c == u'=') {
          state = State::ExpectEquals;
        } else {
          ++span.keyLength;
          ++i;
        }
        break;
      case State::AfterKey:
        if (IsBlank(c)) {
          ++i;
        } else {
          state = State::ExpectEquals;
        }
        break;
      case State::ExpectEquals:
        if (c != u'=') return false;
        ++i;
        state = State::BeforeValue;
        break;
      case State::BeforeValue:
        if (IsBlank(c)) {
          ++i;
        } else {
          span.valueStart = i;
          state = State::InValue;
        }
        break;
      case State::InValue:
        if (IsBlank(c)) {
          pendingBlanks = 0;
          state = State::ValueBlanks;
        } else {
          ++span.valueLength;
          ++i;
        }
        break;
      case State::ValueBlanks:
        if (IsBlank(c)) {
          ++pendingBlanks;
          ++i;
        } else {
          span.valueLength += pendingBlanks;
          state = State::InValue;
        }
        break;
    }
  }
  // Blanks still pending at the end are the value's trailing blanks: dropped.
  return state == State::InValue || state == State::ValueBlanks;
}
