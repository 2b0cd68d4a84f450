// The gdi calls the window manager builds on. They are bound weakly so that
// the window manager works (without drawing) in a build whose gdi area is
// missing or unfinished; with the gdi area present they are the real calls.
#pragma once

#include "platform/base/types.h"

namespace platform::window {

void ResetScreen(int width, int height);
int ScreenWidth();
int ScreenHeight();
HDC CreateScreenDC(POINT origin, const RECT& clip);  // nullptr without gdi
void DeleteDC(HDC dc);
// Fills `rect` with a brush or, for small values, a system colour index + 1.
bool FillWithBrush(HDC dc, const RECT& rect, HBRUSH brush);

}  // namespace platform::window
