// Pixels, lines and polylines.
#include "platform/base/error.h"
#include "platform/gdi/raster.h"

using namespace platform::gdi;

// Sets and reads single pixels and strokes lines on a device context's target. Caller coordinates
// are shifted by target.dx and target.dy before any pixel is touched, while the context's current
// position is kept unshifted. MoveToEx sets that position and LineTo advances it; Polyline neither
// reads nor changes it.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  Target target;
  if (!TargetOf(hdc, &target)) return CLR_INVALID;
  x += target.dx;
  y += target.dy;
  if (!target.Contains(x, y)) return CLR_INVALID;
  Plot(target, x, y, ToPixel(color));
  Finish(target);
  return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  Target target;
  if (!TargetOf(hdc, &target)) return CLR_INVALID;
  x += target.dx;
  y += target.dy;
  if (!target.Contains(x, y)) return CLR_INVALID;
  return ToColor(target.bitmap->Row(y)[x]);
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  Target target;
  if (!TargetOf(hdc, &target)) return FALSE;
  HDC__* dc = FindDC(hdc);
  POINT from = dc->state.position;
  // The dash pattern restarts with each call.
  long long dash = 0;
  StrokeLine(target, *dc->state.pen, POINT{from.x + target.dx, from.y + target.dy},
             POINT{x + target.dx, y + target.dy}, &dash);
  dc->state.position = POINT{x, y};
  Finish(target);
  return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  if (points == nullptr || count < 2) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Target target;
  if (!TargetOf(hdc, &target)) return FALSE;
  const Pen& pen = *FindDC(hdc)->state.pen;
  // One counter runs through all segments, so dashes continue around corners: with a pen of width
  // 1 (4 on, 2 off), a first segment of five pixels leaves one gap pixel for the next.
  long long dash = 0;
  for (int i = 0; i + 1 < count; ++i) {
    StrokeLine(target, pen, POINT{points[i].x + target.dx, points[i].y + target.dy},
               POINT{points[i + 1].x + target.dx, points[i + 1].y + target.dy}, &dash);
  }
  Finish(target);
  return TRUE;
}
