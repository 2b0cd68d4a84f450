// The self-drawn parts of the colour chooser, as window classes that a
// dialog template names: a grid of colour swatches (basic colours, custom
// colours, the preview), the hue/saturation field and the lightness bar.
//
// A part tells its parent about a pick by the user with WM_COMMAND,
// MAKEWPARAM(id, CPN_CHANGED) and its window in lParam: every press of the
// stylus and arrow key, and each move of a drag (and its lift) that changes
// the value. What the parent sets through the messages below is not
// reported back.
#pragma once

#include "platform/base/types.h"
#include "platform/ui/color_chooser_model.h"
#include "platform/window/messages.h"

namespace platform::ui::color {

inline constexpr LPCWSTR kSwatchesClass = u"PlatformColorSwatches";
inline constexpr LPCWSTR kSpectrumClass = u"PlatformColorSpectrum";
inline constexpr LPCWSTR kLightnessClass = u"PlatformColorLightness";

// Registers the three classes (without an instance, so that a template of
// any module finds them) unless they are registered already.
void RegisterColorChooserParts();

inline constexpr WORD CPN_CHANGED = 1;

// Swatches: wParam columns, lParam rows (each at least 1; 1 x 1 at creation).
inline constexpr UINT CPM_SETGRID = WM_USER + 1;
// Swatches: wParam count (at most columns x rows are shown), lParam a
// const COLORREF* read at once. The high byte of each colour is ignored.
inline constexpr UINT CPM_SETCOLORS = WM_USER + 2;
// Swatches: the colour of swatch wParam, CLR_INVALID (0xFFFFFFFF) outside.
inline constexpr UINT CPM_GETCOLOR = WM_USER + 3;
// Swatches: the marked swatch, wParam its index or (WPARAM)-1 for none;
// a tap or an arrow key moves the mark and reports the pick.
inline constexpr UINT CPM_SETMARK = WM_USER + 4;
inline constexpr UINT CPM_GETMARK = WM_USER + 5;
// Field and bar: lParam PackHsl(...). The field uses hue and saturation,
// the bar all three (its colours are those of the hue and saturation).
inline constexpr UINT CPM_SETHSL = WM_USER + 6;
inline constexpr UINT CPM_GETHSL = WM_USER + 7;

// 0x00LLSSHH, like a COLORREF: every value fits a byte.
constexpr LPARAM PackHsl(Hsl hsl) {
  return static_cast<LPARAM>((hsl.hue & 0xFF) | ((hsl.saturation & 0xFF) << 8) |
                             ((hsl.lightness & 0xFF) << 16));
}
constexpr Hsl UnpackHsl(LRESULT packed) {
  return Hsl{static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
             static_cast<int>((packed >> 16) & 0xFF)};
}

// Drawing rules, for the parts and for whoever checks their pixels. Over
// them, a part with the focus shows the focus frame on its client outline
// (DrawFocusFrame of controls/control_drawing.h, window-text colour).
//
// Swatches tile the client area: swatch (column c, row r) of a C x R grid
// covers [c W / C, (c + 1) W / C) x [r H / R, (r + 1) H / R) (integer
// division), index r C + c. Its outermost ring, t = ControlScale() pixels
// wide (controls/control_drawing.h), is the background (the marked swatch:
// the frame colour), the next ring of t the shadow colour (the marked
// swatch: the frame colour), the inside its colour. A swatch beyond the
// count is background. The background is the brush the parent answers
// to WM_CTLCOLORSTATIC, or the window colour when it answers none.
RECT SwatchRect(const RECT& client, int columns, int rows, int index);
int SwatchAt(const RECT& client, int columns, int rows, POINT point);  // -1 outside

// Marks are drawn in lines of t = ControlScale() pixels, as the controls'
// frames are (t rows or columns from c - (t - 1) / 2 to c + t / 2 around a
// centre line c, as the platform's pens do).
//
// The field: pixel (x, y) of a W x H client is HslToRgb(HueAtColumn(x, W),
// LevelAtRow(y, H), 120). The mark for (hue, saturation) centres on
// (cx, cy) = (ColumnOfHue(hue, W), RowOfLevel(saturation, H)): black arms
// from 2t to 5t pixels away from the centre to the left, right, top and
// bottom, each a line of t on the centre row or column; the centre and its
// neighbours are left showing the field.
inline constexpr int kMarkInner = 2;
inline constexpr int kMarkOuter = 5;
inline constexpr COLORREF kMarkColor = RGB(0, 0, 0);

// The bar: columns [0, W - 7t) hold the bar, row y in the colour
// HslToRgb(hue, saturation, LevelAtRow(y, H)); the other columns are
// background with a black arrow pointing at row r = RowOfLevel(lightness,
// H): column W - 7t + t + i (i = 0 .. 6t - 1) holds rows r - i .. r + i.
// A pick anywhere in the client takes the level of its row.
inline constexpr int kArrowSpace = 7;   // times t
inline constexpr int kArrowLength = 6;  // times t

}  // namespace platform::ui::color
