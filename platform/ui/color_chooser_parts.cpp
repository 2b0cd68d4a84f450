/*
 * Registers the window classes of the chooser's self-drawn parts and holds the geometry and small
 * window helpers their procedures share. SwatchRect turns an index into a rectangle for painting
 * and SwatchAt turns a point back into an index, so their rounding has to change together. The
 * helpers keep no state of their own and work from the window or values passed in.
 */
#include "platform/ui/color_chooser_parts.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/gdi.h"
#include "platform/ui/color_chooser_part_support.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/ui/controls/control_window.h"
#include "platform/window/window.h"

namespace platform::ui::color {

void RegisterColorChooserParts() {
  struct Part {
    LPCWSTR name;
    WNDPROC proc;
  };
  const Part parts[] = {{kSwatchesClass, detail::SwatchesProc},
                        {kSpectrumClass, detail::SpectrumProc},
                        {kLightnessClass, detail::LightnessProc}};
  for (const Part& part : parts) {
    WNDCLASS wc{};
    // Skipping a class that exists makes repeated calls harmless.
    if (GetClassInfo(nullptr, part.name, &wc)) continue;
    wc = WNDCLASS{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = part.proc;
    wc.lpszClassName = part.name;
    RegisterClass(&wc);
  }
}

RECT SwatchRect(const RECT& client, int columns, int rows, int index) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  // Each edge is scaled on its own, so leftover pixels spread over the grid without gaps: 16
  // columns in 100 pixels give 0..6, 6..12 and at last 93..100.
  const int c = index % columns;
  const int r = index / columns;
  return RECT{client.left + c * width / columns, client.top + r * height / rows,
              client.left + (c + 1) * width / columns, client.top + (r + 1) * height / rows};
}

int SwatchAt(const RECT& client, int columns, int rows, POINT point) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  const int x = point.x - client.left;
  const int y = point.y - client.top;
  // An empty client returns here too, which keeps the divisions below from dividing by zero. With
  // 16 columns in 100 pixels, x = 5 gives 95 / 100 = 0 and x = 6 gives 111 / 100 = 1, matching
  // SwatchRect.
  if (x < 0 || y < 0 || x >= width || y >= height) return -1;
  // The last column (row) whose left (top) edge is not right of the point.
  return (((y + 1) * rows - 1) / height) * columns + ((x + 1) * columns - 1) / width;
}

namespace detail {

void ReportPick(HWND part) { NotifyCommand(part, CPN_CHANGED); }

RECT ClientOf(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return r;
}

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

void FocusOnTap(HWND part) {
  if ((GetWindowLong(part, GWL_STYLE) & WS_TABSTOP) != 0 && GetFocus() != part) SetFocus(part);
}

bool OnFieldMark(int x, int y, int cx, int cy, int t) {
  const int u = x - cx, v = y - cy;
  // For t = 3 this accepts -1..1, for t = 2 it accepts 0..1.
  auto onLine = [t](int d) { return d >= -(t - 1) / 2 && d <= t / 2; };
  auto onArm = [t](int d) {
    return std::abs(d) >= kMarkInner * t && std::abs(d) <= kMarkOuter * t;
  };
  return (onArm(u) && onLine(v)) || (onArm(v) && onLine(u));
}

void DrawFocus(HWND part, HDC dc) {
  if (GetFocus() == part) DrawFocusFrame(dc, ClientOf(part), GetSysColor(COLOR_WINDOWTEXT));
}

}  // namespace detail
}  // namespace platform::ui::color
