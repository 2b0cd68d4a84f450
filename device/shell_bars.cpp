#include "device/shell_bars.h"

#include "platform/gdi/gdi.h"
#include "platform/text/text.h"

namespace device {
namespace {

int Scale(const ShellGeometry& g) {
  return (g.title.right - g.title.left) / 240 < 1 ? 1 : (g.title.right - g.title.left) / 240;
}

void PaintBarText(HDC hdc, const ShellGeometry& g, LPCWSTR text, RECT rect, UINT align) {
  DrawDeviceText(hdc, text, rect, 12 * Scale(g), kBarTextColor, align);
}

}  // namespace

void DrawDeviceText(HDC hdc, LPCWSTR text, RECT rect, int pixelHeight, COLORREF color, UINT align) {
  LOGFONT lf{};
  lf.lfHeight = -pixelHeight;
  lf.lfWeight = FW_BOLD;
  lstrcpy(lf.lfFaceName, u"Tahoma");
  HFONT font = CreateFontIndirect(&lf);
  HGDIOBJ old = SelectObject(hdc, font);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, color);
  DrawText(hdc, text, -1, &rect, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(hdc, old);
  DeleteObject(font);
}

void FillColor(HDC hdc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(hdc, &rect, brush);
  DeleteObject(brush);
}

ShellGeometry ComputeShellGeometry(int screenWidth, int screenHeight) {
  int scale = screenWidth / 240 < 1 ? 1 : screenWidth / 240;
  int bar = 26 * scale;
  ShellGeometry g;
  g.title = {0, 0, screenWidth, bar};
  g.softKeys = {0, screenHeight - bar, screenWidth, screenHeight};
  g.items = {0, bar, screenWidth, screenHeight - bar};
  // The middle third of the soft-key bar belongs to the input panel button.
  int third = screenWidth / 3;
  g.leftKey = {0, g.softKeys.top, third, screenHeight};
  g.rightKey = {screenWidth - third, g.softKeys.top, screenWidth, screenHeight};
  return g;
}

void FormatTitleTime(const SYSTEMTIME& time, WCHAR (&out)[8]) {
  wnsprintf(out, 8, u"%u:%02u", static_cast<unsigned>(time.wHour),
            static_cast<unsigned>(time.wMinute));
}

void PaintTitleBar(HDC hdc, const ShellGeometry& g, const SYSTEMTIME& time) {
  FillColor(hdc, g.title, kTitleBarColor);
  int pad = 6 * Scale(g);
  RECT left = g.title, right = g.title;
  left.left += pad;
  right.right -= pad;
  PaintBarText(hdc, g, u"Start", left, DT_LEFT);
  WCHAR clock[8];
  FormatTitleTime(time, clock);
  PaintBarText(hdc, g, clock, right, DT_RIGHT);
}

void PaintSoftKeyBar(HDC hdc, const ShellGeometry& g) {
  FillColor(hdc, g.softKeys, kSoftKeyBarColor);
  PaintBarText(hdc, g, kLeftSoftKeyText, g.leftKey, DT_CENTER);
  PaintBarText(hdc, g, kRightSoftKeyText, g.rightKey, DT_CENTER);
}

}  // namespace device
