#include "items/text_item.h"

#include "graphics/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/text/text.h"
#include "platform/window/window.h"

SIZE MeasureText(const WCHAR* text) {
  SIZE size{};
  HDC dc = GetWindowDC(nullptr);
  GetTextExtentExPoint(dc, text, lstrlen(text), 0, nullptr, nullptr, &size);
  ReleaseDC(nullptr, dc);
  size.cx += 2;
  size.cy += 2;
  return size;
}

void DrawFramedText(HDC dc, const WCHAR* text, const RECT& rect, UINT format, COLORREF frameColor) {
  static constexpr POINT kRing[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  const COLORREF textColor = SetTextColor(dc, frameColor);
  const RECT inner{rect.left, rect.top, rect.right - 2, rect.bottom - 2};
  for (const POINT& offset : kRing) {
    RECT r{inner.left + offset.x, inner.top + offset.y, inner.right + offset.x,
           inner.bottom + offset.y};
    DrawText(dc, text, -1, &r, format);
  }
  SetTextColor(dc, textColor);
  RECT r{inner.left + 1, inner.top + 1, inner.right + 1, inner.bottom + 1};
  DrawText(dc, text, -1, &r, format);
}

void TextItem::Draw(int /*pushed*/, Surface& surface, const RECT& rect) {
  if (text == nullptr) return;
  if (IsFramedText()) {
    DrawFramedText(surface.dc, text, rect, format, GetBkColor(surface.dc));
  } else {
    RECT r = rect;
    DrawText(surface.dc, text, -1, &r, format);
  }
}
