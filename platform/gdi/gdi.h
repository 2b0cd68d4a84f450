// The device's drawing interface: device contexts, bitmaps, pens, brushes,
// fonts, aliased primitives, block transfers, text, icons, system colours and
// metrics. Names, signatures and numeric values are the device's own, so that
// product code reads as it would on the device. Everything runs on the single
// user-interface thread.
//
// Pixels are 32-bit words with bytes blue, green, red and a fourth byte in
// memory order. The exact rule each primitive follows is written beside it.
#pragma once

#include "platform/base/types.h"

using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPSIZE = SIZE*;
using LPINT = int*;

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// ---------------------------------------------------------------------------
// Structures.

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // positive: bottom-up (row 0 in memory is the bottom row)
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;  // null for bitmaps without pixel access
};

inline constexpr int LF_FACESIZE = 32;

struct LOGFONT {
  LONG lfHeight;  // < 0: character height in pixels; > 0: cell height; 0: default
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;  // FW_*; 0 is normal
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;  // *_QUALITY
  BYTE lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];  // empty: the default face
};

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;  // x is the width
  COLORREF lopnColor;
};

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  LONG_PTR lbHatch;
};

struct ICONINFO {
  BOOL fIcon;
  DWORD xHotspot;
  DWORD yHotspot;
  HBITMAP hbmMask;   // 1 = transparent; used where the colour has no alpha
  HBITMAP hbmColor;  // 32-bit; a non-zero fourth byte anywhere makes it the alpha
};

struct TEXTMETRIC {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  WCHAR tmFirstChar;
  WCHAR tmLastChar;
  WCHAR tmDefaultChar;
  WCHAR tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};

// ---------------------------------------------------------------------------
// Constants.

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;

// Object types (GetCurrentObject, GetObjectType).
inline constexpr UINT OBJ_PEN = 1;
inline constexpr UINT OBJ_BRUSH = 2;
inline constexpr UINT OBJ_DC = 3;
inline constexpr UINT OBJ_FONT = 6;
inline constexpr UINT OBJ_BITMAP = 7;
inline constexpr UINT OBJ_MEMDC = 10;

// Pen and brush styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_NULL = 5;
inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
inline constexpr UINT BS_HOLLOW = BS_NULL;

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Raster operations (BitBlt, StretchBlt, PatBlt).
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// Bitmap formats.
inline constexpr DWORD BI_RGB = 0;
inline constexpr DWORD BI_BITFIELDS = 3;
inline constexpr UINT DIB_RGB_COLORS = 0;

// Clipping results.
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;

// DrawText flags.
inline constexpr UINT DT_TOP = 0x00000000;
inline constexpr UINT DT_LEFT = 0x00000000;
inline constexpr UINT DT_CENTER = 0x00000001;
inline constexpr UINT DT_RIGHT = 0x00000002;
inline constexpr UINT DT_VCENTER = 0x00000004;
inline constexpr UINT DT_BOTTOM = 0x00000008;
inline constexpr UINT DT_WORDBREAK = 0x00000010;
inline constexpr UINT DT_SINGLELINE = 0x00000020;
inline constexpr UINT DT_EXPANDTABS = 0x00000040;
inline constexpr UINT DT_NOCLIP = 0x00000100;
inline constexpr UINT DT_CALCRECT = 0x00000400;
inline constexpr UINT DT_NOPREFIX = 0x00000800;

// ExtTextOut options.
inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

// Font weights and qualities.
inline constexpr LONG FW_DONTCARE = 0;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_SEMIBOLD = 600;
inline constexpr LONG FW_BOLD = 700;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DRAFT_QUALITY = 1;
inline constexpr BYTE PROOF_QUALITY = 2;
inline constexpr BYTE NONANTIALIASED_QUALITY = 3;
inline constexpr BYTE ANTIALIASED_QUALITY = 4;
inline constexpr BYTE CLEARTYPE_QUALITY = 5;
inline constexpr BYTE CLEARTYPE_COMPAT_QUALITY = 6;

// DrawIconEx flags.
inline constexpr UINT DI_MASK = 0x0001;
inline constexpr UINT DI_IMAGE = 0x0002;
inline constexpr UINT DI_NORMAL = 0x0003;

// System metrics.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;
inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;

// System colours. GetSysColor also accepts an index with SYS_COLOR_INDEX_FLAG.
inline constexpr int COLOR_SCROLLBAR = 0;
inline constexpr int COLOR_BACKGROUND = 1;
inline constexpr int COLOR_ACTIVECAPTION = 2;
inline constexpr int COLOR_INACTIVECAPTION = 3;
inline constexpr int COLOR_MENU = 4;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_MENUTEXT = 7;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_ACTIVEBORDER = 10;
inline constexpr int COLOR_INACTIVEBORDER = 11;
inline constexpr int COLOR_APPWORKSPACE = 12;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;
inline constexpr int COLOR_INFOTEXT = 23;
inline constexpr int COLOR_INFOBK = 24;
inline constexpr int COLOR_STATIC = 25;
inline constexpr int COLOR_STATICTEXT = 26;
inline constexpr int COLOR_3DFACE = COLOR_BTNFACE;
inline constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
inline constexpr int COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;
inline constexpr int COLOR_DESKTOP = COLOR_BACKGROUND;
inline constexpr int SYS_COLOR_INDEX_FLAG = 0x40000000;

// SystemParametersInfo actions.
inline constexpr UINT SPI_GETFONTSMOOTHING = 0x004A;
inline constexpr UINT SPI_SETFONTSMOOTHING = 0x004B;

// GetDeviceCaps indices.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

// ---------------------------------------------------------------------------
// Device contexts. A memory context starts with a 1x1 bitmap selected; the
// screen's contexts come from platform/gdi/screen.h (GetDC is the window
// area's). Coordinates are logical: device = logical + the context's origin.

HDC CreateCompatibleDC(HDC hdc);  // hdc may be null (the screen)
BOOL DeleteDC(HDC hdc);
// Saves the selected objects, colours, modes, position and clip; RestoreDC
// with a positive level returns to that save, with a negative one that many back.
int SaveDC(HDC hdc);
BOOL RestoreDC(HDC hdc, int saved);

// Returns the previously selected object of the same kind, or null on failure
// (a bitmap already selected into another context, a bitmap into a screen context).
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC hdc, UINT type);
// An object still selected into a context is not deleted (FALSE); stock
// objects are never deleted (TRUE).
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int index);
// BITMAP for bitmaps, LOGPEN for pens, LOGBRUSH for brushes, LOGFONT for fonts.
// With a null buffer returns the size needed.
int GetObject(HGDIOBJ object, int size, LPVOID buffer);
DWORD GetObjectType(HGDIOBJ object);

int SetBkMode(HDC hdc, int mode);  // returns the previous mode, 0 on failure
int GetBkMode(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);  // returns the previous colour
COLORREF GetBkColor(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
int GetDeviceCaps(HDC hdc, int index);

// Clipping is one rectangle per context, in logical coordinates for callers.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int GetClipBox(HDC hdc, LPRECT rect);
// Whether any part of the rectangle lies inside the clip (and the bitmap).
BOOL RectVisible(HDC hdc, const RECT* rect);

// The viewport origin: where logical (0, 0) lands, relative to the window's
// client area (or to the bitmap of a memory context). A clip set before
// keeps its place on the device.
BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL GetViewportOrgEx(HDC hdc, LPPOINT point);

// ---------------------------------------------------------------------------
// Bitmaps. All bitmaps are 32 bits per pixel inside; a 1-bit bitmap (masks)
// keeps black and white.

// 32-bit BI_RGB (or BI_BITFIELDS with masks 0xFF0000, 0xFF00, 0xFF) only;
// pixels start zeroed. biHeight > 0 is bottom-up, < 0 top-down.
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
// A drawable bitmap whose pixels the caller cannot reach (bmBits is null).
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// 1 or 32 bits per pixel, one plane; bits (may be null) are top-down rows
// padded to 16 bits as the device lays them out.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);

// ---------------------------------------------------------------------------
// Pens, brushes, fonts.

// Widths are kept within 1..1024. PS_DASH alternates 4 x width pixels drawn with
// 2 x width pixels left out, counted along the line.
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
// Faces come from the host's fonts; the device's default face "Tahoma" and any
// face not installed are drawn with DejaVu Sans (weights from 600 up with its
// bold). Smoothing follows lfQuality: ANTIALIASED or CLEARTYPE draw grey-level
// glyphs, NONANTIALIASED two colours only, any other the system setting.
// lfHeight < 0 is the character height (em) in pixels, > 0 the cell height
// (ascent + descent), 0 the system font's 12 pixels (24 from 480 pixels of
// screen). lfWidth, escapement, underline and strike-out are not drawn.
HFONT CreateFontIndirect(const LOGFONT* font);

// ---------------------------------------------------------------------------
// Pixels and lines.

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);  // CLR_INVALID when clipped
COLORREF GetPixel(HDC hdc, int x, int y);                  // CLR_INVALID outside

// Lines are drawn with the selected pen from the current position; the end
// point is not drawn and becomes the current position. The thin path steps
// one pixel at a time along the longer axis d = max(|dx|, |dy|); step i
// (0 <= i < d) sets the pixel (x0 + round(i*dx/d), y0 + round(i*dy/d)),
// where round() rounds halves away from zero. A pen of width w paints a
// w x w square at every pixel of the path, from x - (w-1)/2 to x + w/2 and
// likewise in y. A dashed pen paints path steps 0..4w-1, skips 4w..6w-1, and
// so on; the count restarts with every LineTo and runs on through a Polyline.
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polyline(HDC hdc, const POINT* points, int count);  // an open path

// ---------------------------------------------------------------------------
// Shapes. Boxes are left/top inclusive, right/bottom exclusive and may be
// given in any corner order. The interior is filled with the brush first,
// then the outline is painted with the pen (pen width w, h = (w-1)/2):
// - Rectangle: the outline is the set [l-h, r+h) x [t-h, b+h) less
//   [l+w-h, r-w+h) x [t+w-h, b-w+h); the brush fills [l+1, r-1) x [t+1, b-1).
//   A dashed pen paints outline pixels whose distance p along the outer
//   border, clockwise from the top-left corner, has p mod 6w < 4w.
// - Ellipse: a pixel (x, y) lies in the ellipse of box [L, R) x [T, B) when
//   its centre does: (2x+1-L-R)^2 (B-T)^2 + (2y+1-T-B)^2 (R-L)^2 <= (R-L)^2 (B-T)^2.
//   Outline and interior follow the Rectangle sets with "ellipse of the box"
//   for "box"; a dashed pen draws it (and RoundRect) solid.
// - RoundRect: the box with each corner cut to the quarter of an ellipse of
//   width e_w and height e_h (each at most the box's size) set in that corner;
//   the outer shape grows both by 2h, the inner shrinks both by 2(w-h).
// With the null pen the brush fills the whole shape of [l, r-1) x [t, b-1),
// one pixel smaller at the right and bottom, as on the device.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);

// Fills [left, right) x [top, bottom) with the brush; a brush value of
// (HBRUSH)(COLOR_x + 1) means that system colour. Returns non-zero on success.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);

// ---------------------------------------------------------------------------
// Block transfers. Pixels are copied where both the source pixel lies in the
// source bitmap and the destination pixel lies in the destination's bitmap and
// clip; other destination pixels stay. A copy within one context is correct
// for overlapping rectangles.

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop);
// Nearest neighbour: destination step j of |width| takes source step
// ((2j+1) * |sourceWidth|) / (2|width|). A negative width runs the destination
// from x down to x + width + 1 (a horizontal mirror, the device's columns),
// likewise for heights; a negative source width reads from sourceX - 1 down
// to sourceX + sourceWidth. SRCCOPY only.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);
// PATCOPY (the brush), BLACKNESS, WHITENESS, DSTINVERT.
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);

// ---------------------------------------------------------------------------
// Text, in the selected font and text colour. A text line is a cell of
// tmHeight rows with the baseline tmAscent rows below its top; each character
// advances by its rounded advance width (no kerning). An opaque background
// fills the cells with the background colour first.

// Lines break at "\r\n", "\n" or "\r" unless DT_SINGLELINE. Horizontal: left,
// DT_CENTER (left + (width - line width) / 2) or DT_RIGHT (right - line width),
// per line. Vertical (the whole block): top, DT_VCENTER (top + (height -
// block height) / 2) or DT_BOTTOM (bottom - block height). Without
// DT_NOPREFIX "&x" draws x underlined and "&&" one "&". Clipped to the
// rectangle unless DT_NOCLIP. DT_WORDBREAK breaks at spaces to fit the
// width. DT_CALCRECT draws nothing and sets right and bottom to the block's
// size. Returns the height of the text block (for DT_VCENTER and DT_BOTTOM the
// offset of its bottom from the rectangle's top). count -1: up to the NUL.
int DrawText(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format);
// (x, y) is the top-left of the cell. ETO_OPAQUE fills rect with the
// background colour, ETO_CLIPPED clips to it; dx gives each advance.
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                const int* dx);
BOOL TextOut(HDC hdc, int x, int y, LPCWSTR text, int count);
BOOL GetTextExtentPoint32(HDC hdc, LPCWSTR text, int count, LPSIZE size);
// partialExtents[i] is the width of the first i + 1 characters (all count of
// them are filled); fit is how many characters fit within maxExtent.
BOOL GetTextExtentExPoint(HDC hdc, LPCWSTR text, int count, int maxExtent, LPINT fit,
                          LPINT partialExtents, LPSIZE size);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
int GetTextFace(HDC hdc, int count, LPWSTR face);  // characters copied, with the NUL

// ---------------------------------------------------------------------------
// Icons. An icon keeps its own copy of the pixels given to it.

HICON CreateIconIndirect(const ICONINFO* info);
BOOL DestroyIcon(HICON icon);
// Returns new bitmaps the caller deletes: a 32-bit colour bitmap with the
// alpha in its fourth byte and a 1-bit mask (1 where alpha is 0).
BOOL GetIconInfo(HICON icon, ICONINFO* info);
// Draws the icon scaled to width x height (0: its own size) with nearest
// neighbour sampling as StretchBlt's. DI_NORMAL blends each pixel of alpha a
// per channel as (s*a + d*(255-a) + 127) / 255, leaving the fourth byte;
// DI_IMAGE copies the colour, DI_MASK clears to black where the icon is opaque.
BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT step,
                HBRUSH flickerFree, UINT flags);
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);

// ---------------------------------------------------------------------------
// System colours, metrics and settings. Metrics follow the screen: icons of
// 16 and 32 pixels at 240 pixels of width (or fewer), doubled from 480.

int GetSystemMetrics(int index);
DWORD GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);  // a stock brush, never deleted
// SPI_GETFONTSMOOTHING writes a BOOL to param; SPI_SETFONTSMOOTHING takes
// uiParam as the new setting.
BOOL SystemParametersInfo(UINT action, UINT uiParam, LPVOID param, UINT winIni);
