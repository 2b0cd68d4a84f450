// System colours, the smoothing setting and the screen's scale, for the
// other parts of the drawing interface.
#pragma once

#include "platform/gdi/objects.h"

namespace platform::gdi {

COLORREF SysColor(int index);
Brush* SysColorBrush(int index);
bool SmoothingSetting();
// 1 up to 479 pixels on the screen's shorter side, 2 from 480 (VGA).
int ScreenScale();

}  // namespace platform::gdi
