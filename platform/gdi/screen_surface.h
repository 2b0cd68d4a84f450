// The screen's pixels as a bitmap (top-down), for the drawing code.
#pragma once

#include "platform/gdi/objects.h"

namespace platform::gdi {

// 240x320 until ResetScreen sizes it.
Bitmap& ScreenSurface();

}  // namespace platform::gdi
