// Where the tab headers and the scroll arrows lie on the header strip, and
// what a tap at a given x hits. Pure geometry, so it can be checked without a
// window; the controller draws and acts on the answers.
#pragma once

#include "platform/base/types.h"

struct HeaderTapResult {
  enum Kind { kNothing, kScrollLeft, kScrollRight, kHeader };
  Kind kind = kNothing;
  unsigned index = 0;  // the page index for kHeader
  friend bool operator==(const HeaderTapResult&, const HeaderTapResult&) = default;
};

struct HeaderGeometry {
  unsigned pages = 0;    // number of pages
  unsigned visible = 1;  // VisibleTitles, at least 1
  unsigned first = 0;    // first visible header
  unsigned width = 0;    // item width
  int hMargin = 0;
  int heightTitle = 0;

  bool Scrolls() const { return pages > visible; }
  bool HasLeftArrow() const { return Scrolls() && first > 0; }
  bool HasRightArrow() const { return Scrolls() && first + visible < pages; }

  // Pixels the visible headers share between the margins and the arrows. A
  // margin of half the item or more leaves none (zero or negative).
  long long SlotWidth() const;
  bool HasRoom() const { return SlotWidth() > 0; }

  // Left edge of header i. Without room every edge collapses onto the slot's
  // start, so nothing has a width.
  LONG HeaderX(unsigned i) const;

  // Header i's rectangle; neighbours share their border column.
  RECT HeaderRect(unsigned i, LONG top, LONG bottom) const;

  // Index one past the last visible header.
  unsigned EndVisible() const;

  HeaderTapResult Tap(int x) const;

 private:
  LONG SlotLeft() const;
};
