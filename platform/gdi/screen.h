// The device screen as the gdi area keeps it, and device contexts that draw
// into a part of it. The window area builds window and paint contexts from
// these; the back ends read the pixels to show or save them.
#pragma once

#include "platform/base/types.h"

namespace platform::gdi {

// (Re)creates the screen: a 32-bit surface of width x height, filled black.
// System metrics follow this size.
void ResetScreen(int width, int height);
int ScreenWidth();
int ScreenHeight();

// The screen's pixels, top row first, one 32-bit word per pixel whose bytes in
// memory order are blue, green, red and an unused fourth byte.
const DWORD* ScreenPixels();

// A device context that draws into the screen with logical (0, 0) at `origin`
// (screen coordinates) and every pixel clipped to `clip` (screen coordinates).
// Freed with DeleteDC (ReleaseDC and EndPaint do that).
HDC CreateScreenDC(POINT origin, const RECT& clip);

}  // namespace platform::gdi
