// Dialog units to pixels, for the dialog manager. Not device API.
#pragma once

#include "platform/base/types.h"

namespace platform::ui {

// value * numerator / denominator, halves rounded away from zero.
int ScaleRounded(int value, int numerator, int denominator);
// The base units of a font: its average letter width and its text height,
// in pixels (the system font for null).
void BaseUnitsOf(HFONT font, int* baseX, int* baseY);
// A box of dialog units in pixels; position and size are scaled apiece.
RECT DialogUnitsToPixels(int baseX, int baseY, int x, int y, int cx, int cy);

}  // namespace platform::ui
