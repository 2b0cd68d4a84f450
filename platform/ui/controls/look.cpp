/*
 * Measures text and paints flat control pieces with plain GDI calls, keeping no state between
 * calls. The measuring functions borrow a memory DC, so they work without a window or a paint in
 * progress. The painting functions build on each other: a button is a fill, then a frame, then an
 * arrow made of one-pixel strips. Whatever they select or set in the caller's DC is put back
 * before they return.
 */
#include "platform/ui/controls/look.h"

#include <algorithm>

#include "platform/gdi/system.h"

namespace platform::ui::look {

int Scale() { return platform::gdi::ScreenScale(); }

HFONT ControlFont(HFONT given) {
  return given != nullptr ? given : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// The inner scope puts the DC's old font back before DeleteDC, so the caller's font is not left
// selected in a DC being deleted. If the metrics fail, the result is 1 rather than 0.
int LineHeight(HFONT font) {
  HDC dc = CreateCompatibleDC(nullptr);
  int height = 0;
  {
    ScopedSelect select(dc, ControlFont(font));
    TEXTMETRIC tm;
    if (GetTextMetrics(dc, &tm)) height = tm.tmHeight;
  }
  DeleteDC(dc);
  return std::max(height, 1);
}

int TextWidth(HFONT font, std::u16string_view text) {
  HDC dc = CreateCompatibleDC(nullptr);
  SIZE size;
  {
    ScopedSelect select(dc, ControlFont(font));
    GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
  }
  DeleteDC(dc);
  return size.cx;
}

void Fill(HDC dc, const RECT& r, int colorIndex) { FillRect(dc, &r, GetSysColorBrush(colorIndex)); }

// The strips lie inside r and overlap at the corners: for {0, 0, 10, 6} they cover rows 0 and 5
// and columns 0 and 9. An empty or inverted rectangle draws nothing. The system brush belongs to
// the system and must not be deleted.
void Frame(HDC dc, const RECT& r, int colorIndex) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  const HBRUSH brush = GetSysColorBrush(colorIndex);
  const RECT sides[] = {
      {r.left, r.top, r.right, r.top + 1},
      {r.left, r.bottom - 1, r.right, r.bottom},
      {r.left, r.top, r.left + 1, r.bottom},
      {r.right - 1, r.top, r.right, r.bottom},
  };
  for (const RECT& side : sides) FillRect(dc, &side, brush);
}

void ButtonBox(HDC dc, const RECT& r) {
  // The fill covers all of r, so it has to come before the frame.
  Fill(dc, r, COLOR_BTNFACE);
  Frame(dc, r, COLOR_WINDOWFRAME);
}

void TextLine(HDC dc, HFONT font, std::u16string_view text, const RECT& r, COLORREF color,
              UINT align) {
  if (text.empty()) return;
  ScopedSelect select(dc, ControlFont(font));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = SetTextColor(dc, color);
  // DrawText takes a writable rectangle, so it gets a copy of r.
  RECT box = r;
  DrawText(dc, text.data(), static_cast<int>(text.size()), &box,
           align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
}

int ArrowDepth(const RECT& box) {
  const int side = std::min(box.right - box.left, box.bottom - box.top);
  return std::max(2, side / 3);
}

void ArrowGlyph(HDC dc, const RECT& box, Arrow direction, COLORREF color) {
  // In a box 16 wide and 20 high, a = 16 / 3 = 5, cx = left + 7 and firstRow = top + 7. An Up
  // arrow then fills rows 7 to 11 with strips of 1, 3, 5, 7 and 9 pixels. Down and Right also
  // count i from the tip, so they place their strips backwards from the far end.
  const int a = ArrowDepth(box);
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  const int cx = box.left + (width - 1) / 2;
  const int cy = box.top + (height - 1) / 2;
  const int firstRow = box.top + (height - a) / 2;
  const int firstColumn = box.left + (width - a) / 2;
  const HBRUSH brush = CreateSolidBrush(color);
  for (int i = 0; i < a; ++i) {
    RECT line;
    switch (direction) {
      case Arrow::Up:
        line = RECT{cx - i, firstRow + i, cx + i + 1, firstRow + i + 1};
        break;
      case Arrow::Down:
        line = RECT{cx - i, firstRow + a - 1 - i, cx + i + 1, firstRow + a - i};
        break;
      case Arrow::Left:
        line = RECT{firstColumn + i, cy - i, firstColumn + i + 1, cy + i + 1};
        break;
      case Arrow::Right:
        line = RECT{firstColumn + a - 1 - i, cy - i, firstColumn + a - i, cy + i + 1};
        break;
    }
    FillRect(dc, &line, brush);
  }
  // Unlike the system colour brushes, this one was created here and must be deleted after the last
  // strip.
  DeleteObject(brush);
}

void ArrowButton(HDC dc, const RECT& box, Arrow direction, bool enabled) {
  ButtonBox(dc, box);
  ArrowGlyph(dc, box, direction, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

}  // namespace platform::ui::look
