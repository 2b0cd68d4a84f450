/*
 * Computes where the title bar, work area and soft keys lie for a screen size, and paints the
 * soft-key bar from those rectangles. Nothing is kept between calls: the geometry is passed by the
 * caller, and painting works its scale out again from the title's width.
 */
#include "platform/shell/shell_bars.h"

#include "platform/gdi/gdi.h"
#include "platform/text/text.h"

namespace platform::shell {
namespace {

RECT Moved(const RECT& r, int dx, int dy) {
  return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace

ShellGeometry ComputeShellGeometry(int screenWidth, int screenHeight) {
  // Whole steps only, never below 1: widths of 200 and 479 give 1, 480 gives 2.
  const int scale = screenWidth / 240 < 1 ? 1 : screenWidth / 240;
  const int bar = 26 * scale;
  ShellGeometry g;
  g.title = {0, 0, screenWidth, bar};
  g.softKeys = {0, screenHeight - bar, screenWidth, screenHeight};
  g.items = {0, bar, screenWidth, screenHeight - bar};
  // At 240 pixels the left key spans 0 to 80 and the right one 160 to 240; any rounding remainder
  // falls to the middle.
  const int third = screenWidth / 3;
  g.leftKey = {0, g.softKeys.top, third, screenHeight};
  g.rightKey = {screenWidth - third, g.softKeys.top, screenWidth, screenHeight};
  return g;
}

ShellGeometry OffsetGeometry(const ShellGeometry& g, int dx, int dy) {
  return ShellGeometry{Moved(g.title, dx, dy), Moved(g.items, dx, dy), Moved(g.softKeys, dx, dy),
                       Moved(g.leftKey, dx, dy), Moved(g.rightKey, dx, dy)};
}

int BarScale(const ShellGeometry& g) {
  // Taken as a difference, so a geometry moved by OffsetGeometry gives the same scale.
  const int width = g.title.right - g.title.left;
  return width / 240 < 1 ? 1 : width / 240;
}

void DrawShellText(HDC hdc, LPCWSTR text, RECT rect, int pixelHeight, COLORREF color, UINT align) {
  LOGFONT lf{};
  // A negative height asks GDI for the character height, without internal leading.
  lf.lfHeight = -pixelHeight;
  lf.lfWeight = FW_BOLD;
  lstrcpy(lf.lfFaceName, u"Tahoma");
  const HFONT font = CreateFontIndirect(&lf);
  const HGDIOBJ old = SelectObject(hdc, font);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, color);
  DrawText(hdc, text, -1, &rect, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The font must leave the device context before it is deleted.
  SelectObject(hdc, old);
  DeleteObject(font);
}

void PaintSoftKeyBar(HDC hdc, const ShellGeometry& g, SoftKeyLabel left, SoftKeyLabel right,
                     COLORREF background) {
  const HBRUSH brush = CreateSolidBrush(background);
  FillRect(hdc, &g.softKeys, brush);
  DeleteObject(brush);
  const int height = 12 * BarScale(g);
  if (left.text != nullptr)
    DrawShellText(hdc, left.text, g.leftKey, height,
                  left.enabled ? kBarTextColor : kBarGrayTextColor, DT_CENTER);
  if (right.text != nullptr)
    DrawShellText(hdc, right.text, g.rightKey, height,
                  right.enabled ? kBarTextColor : kBarGrayTextColor, DT_CENTER);
}

}  // namespace platform::shell
