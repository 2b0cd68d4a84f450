// A caption ringed by a one-pixel outline: the text is rendered once, and
// its coverage inks the eight shifts of the ring and the text itself.
#pragma once

#include "graphics/surface.h"
#include "platform/base/types.h"

// The text one pixel right of and below the corner of `rect` (shrunk by two
// at the right and bottom for the alignment flags), ringed by a one-pixel
// outline in `frameColor`; the context's text colour is kept. The pixels
// are those of nine DrawText calls, the ring's first.
void DrawFramedText(Surface& surface, const WCHAR* text, const RECT& rect, UINT format,
                    COLORREF frameColor);
