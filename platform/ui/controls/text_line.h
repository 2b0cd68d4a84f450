// One-line texts as the list box, the combo box and the tab control measure
// and draw them: in the control's font (ControlFont), without prefixes.
#pragma once

#include <string_view>

#include "platform/gdi/gdi.h"

namespace platform::ui {

// tmHeight and the width of a text in a font (null: the system font).
int FontLineHeight(HFONT font);
int FontTextWidth(HFONT font, std::u16string_view text);

// Draws `text` transparently in `color` as DrawText does with DT_SINGLELINE |
// DT_VCENTER | DT_NOPREFIX and `align` (DT_LEFT or DT_CENTER), clipped to `r`.
void DrawTextLine(HDC dc, HFONT font, std::u16string_view text, const RECT& r, COLORREF color,
                  UINT align = DT_LEFT);

}  // namespace platform::ui
