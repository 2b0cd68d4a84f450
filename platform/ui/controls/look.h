// Drawing pieces the list box, the combo box and the tab control share: the
// font a control draws with, the screen's scale, flat frames, system-colour
// fills, one-line texts and the arrow glyphs of scroll and drop-down buttons.
// Every rule is written beside its call, so that tests can compute pixels.
#pragma once

#include <string_view>

#include "platform/gdi/gdi.h"

namespace platform::ui::look {

// 1 below 480 pixels on the screen's shorter side, 2 from there (VGA).
// Paddings are given for a 240-pixel screen and multiplied by it.
int Scale();

// The font given by WM_SETFONT, else the system font.
HFONT ControlFont(HFONT given);
// The cell height (tmHeight) of a text line in that font.
int LineHeight(HFONT font);
int TextWidth(HFONT font, std::u16string_view text);

// Selects an object for the life of the scope; the object stays the caller's.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelect() {
    if (previous_ != nullptr) SelectObject(dc_, previous_);
  }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Fills [left, right) x [top, bottom) with a system colour.
void Fill(HDC dc, const RECT& r, int colorIndex);
// A 1-pixel frame on the outermost rows and columns of r.
void Frame(HDC dc, const RECT& r, int colorIndex);
// A box framed 1 pixel in COLOR_WINDOWFRAME and filled with COLOR_BTNFACE.
void ButtonBox(HDC dc, const RECT& r);

// One line of text, transparent, vertically centred in r (DT_VCENTER of a
// single line), left-aligned or centred (DT_CENTER), without prefixes.
void TextLine(HDC dc, HFONT font, std::u16string_view text, const RECT& r, COLORREF color,
              UINT align = DT_LEFT);

enum class Arrow { Up, Down, Left, Right };
// How deep the triangle is for a box: a third of its shorter side, at least 2.
int ArrowDepth(const RECT& box);
// A filled triangle of depth a = ArrowDepth(box) centred in the box. Row
// (or column) i, 0 <= i < a counted from the tip, is 2i+1 pixels long and
// centred on the box's centre column cx = left + (width-1)/2 (rows) or centre
// row cy = top + (height-1)/2 (columns). The tip of an Up arrow is the row
// top + (height-a)/2; a Down arrow has its base there and its tip a-1 rows
// below; Left and Right likewise from the column left + (width-a)/2.
void ArrowGlyph(HDC dc, const RECT& box, Arrow direction, COLORREF color);
// ButtonBox with an arrow inside, COLOR_BTNTEXT or COLOR_GRAYTEXT when it
// cannot act.
void ArrowButton(HDC dc, const RECT& box, Arrow direction, bool enabled);

}  // namespace platform::ui::look
