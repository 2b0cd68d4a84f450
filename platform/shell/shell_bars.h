// The shell's bars: where the title bar and the soft-key bar lie on the
// screen, and how the soft-key bar is drawn. The Today screen and every
// dialog's soft-key bar share this one rule.
#pragma once

#include "platform/base/types.h"

namespace platform::shell {

struct ShellGeometry {
  RECT title{};     // screen coordinates
  RECT items{};     // between the bars: the work area of full-screen dialogs
  RECT softKeys{};  // the soft-key bar
  RECT leftKey{}, rightKey{};
};

// Bars are 26 pixels high at 240x320 and grow with the screen's width; each
// key takes a third of the bar, the middle third being the input panel's.
ShellGeometry ComputeShellGeometry(int screenWidth, int screenHeight);
// The same rectangles moved by (dx, dy): in a bar window's own coordinates, say.
ShellGeometry OffsetGeometry(const ShellGeometry& g, int dx, int dy);
// Multiplier of the bars' sizes: 1 at 240 pixels of width, 2 at 480.
int BarScale(const ShellGeometry& g);

inline constexpr COLORREF kTitleBarColor = RGB(16, 48, 112);
inline constexpr COLORREF kSoftKeyBarColor = RGB(40, 44, 56);
inline constexpr COLORREF kBarTextColor = RGB(255, 255, 255);
inline constexpr COLORREF kBarGrayTextColor = RGB(128, 132, 144);  // a key that cannot be pressed

// The shell's own texts: bold, one line, vertically centred, drawn over what
// is there; `align` is DT_LEFT, DT_CENTER or DT_RIGHT.
void DrawShellText(HDC hdc, LPCWSTR text, RECT rect, int pixelHeight, COLORREF color, UINT align);

// The soft-key bar: the bar in `background`, each key's text (null for
// none) centred on its key, 12 pixels high (times the scale).
struct SoftKeyLabel {
  LPCWSTR text = nullptr;
  bool enabled = true;
};
void PaintSoftKeyBar(HDC hdc, const ShellGeometry& g, SoftKeyLabel left, SoftKeyLabel right,
                     COLORREF background = kSoftKeyBarColor);

}  // namespace platform::shell
