// Dialog units. A horizontal unit is a quarter of the font's average
// character width (the width of the 52 letters A to Z and a to z, over 52,
// rounded), a vertical one an eighth of its text height, so a template
// keeps its proportions in any font and at any screen size.
#include "platform/ui/dialog_units.h"

#include "platform/gdi/gdi.h"
#include "platform/ui/dialog_record.h"

namespace platform::ui {
namespace {

constexpr char16_t kLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

int ScaleRounded(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : -((-product + half) / denominator));
}

void BaseUnitsOf(HFONT font, int* baseX, int* baseY) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
  SIZE extent{};
  TEXTMETRIC metrics{};
  GetTextExtentPoint32(dc, kLetters, 52, &extent);
  GetTextMetrics(dc, &metrics);
  SelectObject(dc, old);
  DeleteDC(dc);
  *baseX = (extent.cx / 26 + 1) / 2;
  *baseY = metrics.tmHeight;
  // Without any usable face the units must still be something.
  if (*baseX <= 0) *baseX = 1;
  if (*baseY <= 0) *baseY = 1;
}

RECT DialogUnitsToPixels(int baseX, int baseY, int x, int y, int cx, int cy) {
  const int left = ScaleRounded(x, baseX, 4);
  const int top = ScaleRounded(y, baseY, 8);
  return RECT{left, top, left + ScaleRounded(cx, baseX, 4), top + ScaleRounded(cy, baseY, 8)};
}

}  // namespace platform::ui

using namespace platform::ui;

LONG GetDialogBaseUnits() {
  int x = 0, y = 0;
  BaseUnitsOf(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), &x, &y);
  return static_cast<LONG>(MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
  const DialogRecord* d = RecordOf(dialog);
  if (d == nullptr || rect == nullptr) {
    SetLastError(d == nullptr ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  rect->left = ScaleRounded(rect->left, d->baseX, 4);
  rect->right = ScaleRounded(rect->right, d->baseX, 4);
  rect->top = ScaleRounded(rect->top, d->baseY, 8);
  rect->bottom = ScaleRounded(rect->bottom, d->baseY, 8);
  return TRUE;
}
