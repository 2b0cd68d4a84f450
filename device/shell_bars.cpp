/*
 * Paints the title bar and passes the soft-key bar and text drawing on to the platform shell.
 * Sizes are given for the 240-pixel screen and multiplied by the bar scale.
 */
#include "device/shell_bars.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/text/text.h"

namespace device {
namespace {

int Scale(const ShellGeometry& g) { return platform::shell::BarScale(g); }

void PaintBarText(HDC hdc, const ShellGeometry& g, LPCWSTR text, RECT rect, UINT align) {
  DrawDeviceText(hdc, text, rect, 12 * Scale(g), kBarTextColor, align);
}

}  // namespace

void DrawDeviceText(HDC hdc, LPCWSTR text, RECT rect, int pixelHeight, COLORREF color, UINT align) {
  platform::shell::DrawShellText(hdc, text, rect, pixelHeight, color, align);
}

void FillColor(HDC hdc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(hdc, &rect, brush);
  DeleteObject(brush);
}

void FormatTitleTime(const SYSTEMTIME& time, WCHAR (&out)[8]) {
  wnsprintf(out, 8, u"%u:%02u", static_cast<unsigned>(time.wHour),
            static_cast<unsigned>(time.wMinute));
}

RECT TitleButtonRect(const ShellGeometry& g) {
  RECT r = g.title;
  // The max keeps the button inside a title bar narrower than the button.
  r.left = std::max<LONG>(r.left, r.right - kTitleButtonWidth * Scale(g));
  return r;
}

void PaintTitleBar(HDC hdc, const ShellGeometry& g, const SYSTEMTIME& time, LPCWSTR title,
                   LPCWSTR button) {
  // The fill comes first, since the texts are drawn over it.
  FillColor(hdc, g.title, kTitleBarColor);
  int pad = 6 * Scale(g);
  RECT left = g.title, right = g.title;
  if (button != nullptr) {
    const RECT at = TitleButtonRect(g);
    PaintBarText(hdc, g, button, at, DT_CENTER);
    right.right = at.left + pad;
  }
  left.left += pad;
  // A long title ends before the time.
  left.right = std::max<LONG>(left.left, right.right - kClockSpace * Scale(g));
  right.right -= pad;
  PaintBarText(hdc, g, title, left, DT_LEFT);
  WCHAR clock[8];
  FormatTitleTime(time, clock);
  PaintBarText(hdc, g, clock, right, DT_RIGHT);
}

void PaintSoftKeyBar(HDC hdc, const ShellGeometry& g) {
  platform::shell::PaintSoftKeyBar(hdc, g, {kLeftSoftKeyText}, {kRightSoftKeyText});
}

}  // namespace device
