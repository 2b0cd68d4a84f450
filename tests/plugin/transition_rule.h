// The frame rule of each page transition kind: what a presented frame
// shows at a progress value, composed from the old and the new page as each
// looks on its own. Shared by the tests that catch frames in the process
// and those that read the frames pmdevice records.
#pragma once

#include <string>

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

// ConstantHeight 100 at width 240 with the default margins: A = 100 - 4 - 10.
inline constexpr Geometry kWide{240, 2, 12, 86, 2};

// The value each kind's progress runs to.
unsigned Maximum(Kind kind, const Geometry& g);

// The frame at progress v, at one pixel of the presented area; the new page
// comes in from the left when `fromLeft`.
DWORD Expected(Kind kind, unsigned v, bool fromLeft, const Image& oldImage, const Image& newImage,
               const Geometry& g, int x, int y);

int FirstPresentedRow(Kind kind, const Geometry& g);

// Whether a pixel lies in what the kind presents while it runs.
bool Presented(Kind kind, const Geometry& g, int x, int y);

// Whether the presented area of `frame` is the rule's frame at v.
bool ShowsValue(Kind kind, unsigned v, bool fromLeft, const Image& frame, const Image& oldImage,
                const Image& newImage, const Geometry& g);

// Whether the presented area shows something of both pages.
bool Between(Kind kind, const Image& frame, const Image& oldImage, const Image& newImage,
             const Geometry& g);

bool SameImage(const Image& a, const Image& b);

// A wallpaper that differs at every pixel of an item, so that moved,
// mirrored and squeezed copies tell themselves apart.
COLORREF WallpaperPattern(int x, int y);

// Two command field tabs, `open` the start page, switched by a header tap
// with `kind` in 200 ms at an even pace. Page 0 holds one button set lower
// by the rows of empty separators, page 1 two other buttons: the pages
// differ in most columns. `pageKeys` go into both [Page] sections.
std::string TwoPages(int open, const char* kind, const std::string& settings,
                     const std::string& pageKeys);

}  // namespace transition_rule
