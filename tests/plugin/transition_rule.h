// The frame rule of each page transition kind: what a presented frame
// shows at a progress value, composed from the old and the new page as each
// looks on its own. Shared by the tests that catch frames in the process
// and those that read the frames pmdevice records.
#pragma once

#include "platform/base/types.h"
#include "platform/gdi/host.h"

namespace transition_rule {

using platform::host::Image;

// CubeBackgroundColor=10E020 as a screen word.
inline constexpr DWORD kCubeFill = 0x10E020;

enum Kind { kBlend, kSlide, kCube, kTurn, kStripes };

struct Geometry {
  int width;       // W
  int hMargin;     // the presented columns are [hM, W - hM)
  int contentTop;  // the presented rows are [contentTop, contentTop + A)
  int area;        // A
  int vMargin;     // Blend presents from this row, the header strip included
};

// The value each kind's progress runs to.
unsigned Maximum(Kind kind, const Geometry& g);

// The frame at progress v, at one pixel of the presented area; the new page
// comes in from the left when `fromLeft`.
DWORD Expected(Kind kind, unsigned v, bool fromLeft, const Image& oldImage, const Image& newImage,
               const Geometry& g, int x, int y);

int FirstPresentedRow(Kind kind, const Geometry& g);

// Whether a pixel lies in what the kind presents while it runs.
bool Presented(Kind kind, const Geometry& g, int x, int y);

}  // namespace transition_rule
