// One frame of a page transition, composed into the back buffer from the
// old and the new image at progress value v. Kept apart from the timing
// loop so a frame can be measured and checked on its own.
#pragma once

#include "graphics/surface.h"
#include "platform/base/types.h"

struct TransitionGeometry {
  int width = 0;   // W
  int height = 0;  // H
  int hMargin = 0;
  int vMargin = 0;
  int contentTop = 0;
  int area = 0;        // page area height A
  DWORD cubeFill = 0;  // CubeBackgroundColor as a pixel
};

// The value the progress runs to for a kind.
unsigned TransitionMaximum(int kind, const Surface& back);
// What a kind needs in the back buffer before its first frame.
void PrepareTransition(int kind, Surface& back, const Surface& oldImage);
// fromLeft: the new page enters from the left (direction <= 0).
void DrawTransitionFrame(int kind, Surface& back, const Surface& oldImage, const Surface& newImage,
                         unsigned v, bool fromLeft, const TransitionGeometry& g);
// x, y, width, height of what a frame of that kind presents.
RECT PresentedArea(int kind, const TransitionGeometry& g);
