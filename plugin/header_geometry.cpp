/*
 * Computes where the headers and scroll arrows lie on the strip and maps a tap back to one of
 * them. SlotWidth and SlotLeft give the space left between margins and arrows, HeaderX divides it,
 * HeaderRect builds on HeaderX, and Tap reverses the division. The results depend on the struct's
 * fields alone, which stay unchanged.
 */
#include "plugin/header_geometry.h"

#include <cstdint>

long long HeaderGeometry::SlotWidth() const {
  long long room = static_cast<long long>(width) - 2LL * hMargin;
  if (!Scrolls()) return room;
  if (HasLeftArrow()) room -= heightTitle;
  if (HasRightArrow()) room -= heightTitle;
  return room;
}

LONG HeaderGeometry::SlotLeft() const { return HasLeftArrow() ? hMargin + heightTitle : hMargin; }

LONG HeaderGeometry::HeaderX(unsigned i) const {
  const long long room = SlotWidth();
  if (room <= 0 || pages == 0) return SlotLeft();
  const std::uint64_t slot = static_cast<std::uint64_t>(room);
  // Multiplying before dividing spreads the remainder: 100 pixels over 3 pages put the edges at 0,
  // 33, 66 and 100 past the margin.
  if (!Scrolls()) return hMargin + static_cast<LONG>(slot * i / pages);
  const std::uint64_t steps = HasLeftArrow() ? i - first : i;
  return SlotLeft() + static_cast<LONG>(static_cast<std::uint32_t>(slot * steps / visible));
}

RECT HeaderGeometry::HeaderRect(unsigned i, LONG top, LONG bottom) const {
  RECT r;
  r.top = top;
  r.bottom = bottom;
  r.left = i == first ? HeaderX(i) : HeaderX(i) - 1;
  r.right = HeaderX(i + 1) - 1;
  return r;
}

unsigned HeaderGeometry::EndVisible() const {
  const unsigned end = first + visible;
  return end < pages ? end : pages;
}

HeaderTapResult HeaderGeometry::Tap(int x) const {
  if (Scrolls()) {
    const int w = static_cast<int>(width);
    if (hMargin < x && x < hMargin + heightTitle && first > 0) {
      return {HeaderTapResult::kScrollLeft, 0};
    }
    if (w - heightTitle - hMargin < x && x < w - hMargin && first + visible != pages) {
      if (first + visible < pages) return {HeaderTapResult::kScrollRight, 0};
      return {};
    }
  }
  const long long room = SlotWidth();
  const long long offset = static_cast<long long>(x) - SlotLeft();
  // Left of the slot the device's unsigned arithmetic yields a huge index;
  // without room there is nothing to hit at all.
  if (room <= 0 || offset < 0) return {};
  const std::uint64_t count = Scrolls() ? visible : pages;
  const std::uint64_t base = HasLeftArrow() ? first : 0;
  // The inverse of HeaderX: with room 90, three visible headers and first at 2, offset 45 gives 2
  // + 45 * 3 / 90 = 3.
  const std::uint64_t index =
      base + static_cast<std::uint64_t>(offset) * count / static_cast<std::uint64_t>(room);
  if (index < pages && index < static_cast<std::uint64_t>(first) + visible) {
    return {HeaderTapResult::kHeader, static_cast<unsigned>(index)};
  }
  return {};
}
