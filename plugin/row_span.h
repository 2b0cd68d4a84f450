// A run of rows of the item window, [top, bottom).
#pragma once

#include <algorithm>

#include "platform/base/types.h"

struct RowSpan {
  UINT top = 0;
  UINT bottom = 0;

  bool Empty() const { return bottom <= top; }
  UINT Rows() const { return Empty() ? 0 : bottom - top; }
  friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// The smallest span holding both; an empty span adds nothing.
inline RowSpan Hull(RowSpan a, RowSpan b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return RowSpan{std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

// `rows` more on each side, within [0, limit).
inline RowSpan Widened(RowSpan span, UINT rows, UINT limit) {
  if (span.Empty()) return RowSpan{};
  const UINT top = span.top > rows ? span.top - rows : 0;
  const UINT bottom = limit - span.bottom > rows ? span.bottom + rows : limit;
  return RowSpan{top, std::max(top, std::min(bottom, limit))};
}
