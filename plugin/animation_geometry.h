// Frame geometry of the transitions that need more than a progress value.
#pragma once

#include "platform/base/types.h"
#include "plugin/row_span.h"

// Stripes: `count` stripes of `width` columns each; the progress runs to
// `width`. Items narrower than the sixteen stripes get one stripe over the
// whole width instead of a division by zero.
struct StripeLayout {
  unsigned width = 0;
  unsigned count = 0;
};
StripeLayout StripesFor(unsigned surfaceWidth);

// Cube: how many pixels each face loses at its outer edge, at the top and at
// the bottom, with the fold at column `fold` of an item `width` wide and a
// page area `areaHeight` high.
struct CubeShrink {
  unsigned left = 0;   // d1, the face left of the fold
  unsigned right = 0;  // d2, the face right of the fold
};
CubeShrink CubeShrinkAt(unsigned fold, unsigned width, unsigned areaHeight);

// The device's single-precision pi, which the fold angle is computed with.
float CubePi();

// Cube: the source offsets [low, high] (counted up from the page area's
// bottom row) that output offsets [first, last] read with any shrink below
// `shrinks`, in a page area `areaHeight` rows high. Empty (low > high) when
// every one of them shows the fill.
struct CubeSources {
  long long low = 0;
  long long high = -1;
};
CubeSources CubeSourcesOf(unsigned first, unsigned last, unsigned shrinks, unsigned areaHeight);

// Cube: the rows of its faces that a cube over the page area
// [pageTop, pageTop + area) reads to compose the rows `shown`; empty when it
// reads none.
RowSpan CubeFaceRows(RowSpan shown, long long pageTop, long long area);
