// The look the standard controls share, the device's own: the window colour
// behind everything, text in the window-text colour and the system font,
// frames of one line, grey text and marks when disabled. Line widths follow
// the screen as the platform's fonts and metrics do: 1 pixel up to 479
// pixels on the screen's shorter side, 2 from 480.
#pragma once

#include "platform/base/types.h"
#include "platform/gdi/gdi.h"

namespace platform::ui {

// Width of a frame line, a focus dot, a caret: 1, or 2 on a VGA screen.
int ControlScale();

// The font a control draws with: the one WM_SETFONT gave it, else the
// system font.
HFONT ControlFont(HFONT chosen);

// Height of one text line (tmHeight) in the font selected into `dc`.
int LineHeight(HDC dc);

// Prepares `dc` for drawing `control` and answers the brush to fill its
// background with. The context starts with the defaults (window-text colour
// on the window colour, opaque); `message` (WM_CTLCOLORSTATIC, ...EDIT or
// ...BTN) then goes to the parent with the context and the control, and the
// parent may change the colours and the mode. A parent that answers no
// brush has not handled the message: the defaults are set again and the
// window-colour brush answered. A disabled control's text is grey
// (COLOR_GRAYTEXT) whatever the parent chose.
HBRUSH ControlColors(HWND control, HDC dc, UINT message);

// Fills `rect` with one colour.
void FillColor(HDC dc, const RECT& rect, COLORREF color);
// A frame `thickness` pixels wide lying just inside `rect`.
void DrawFrame(HDC dc, const RECT& rect, int thickness, COLORREF color);
// The focus rectangle: on the 1-pixel outline of `rect`, the pixels whose
// x + y (the context's logical coordinates) is even, in `color`.
void DrawFocusFrame(HDC dc, const RECT& rect, COLORREF color);

// A small triangle pointing `direction`, centred in `rect`, of depth
// d = max(1, min(width, height) / 3) lines. Up: the tip is column
// cx = left + (width - 1) / 2 of row ty = top + height / 2 - d / 2, and row
// ty + i (i < d) covers columns cx - i to cx + i. Down is Up mirrored within
// those rows (row ty + d - 1 - i covers cx - i to cx + i); Left and Right are
// Up and Down with rows and columns exchanged.
enum class ArrowDirection { Up, Down, Left, Right };
void DrawArrow(HDC dc, const RECT& rect, ArrowDirection direction, COLORREF color);
// The button an arrow sits on (up-down halves, drop-down buttons): a
// window-colour face in a ControlScale() frame of COLOR_WINDOWFRAME and the
// arrow in the window-text colour; pressed, face and arrow swap colours;
// disabled, the arrow is grey.
void DrawArrowButton(HDC dc, const RECT& rect, ArrowDirection direction, bool pressed,
                     bool enabled);

// Selects a drawing object into a context for the life of a scope; the
// object stays the caller's.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~SelectedObject() {
    if (previous_ != nullptr) SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace platform::ui
