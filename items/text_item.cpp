/*
 * Measures captions on the screen's context and draws them plain or framed, as the attributes
 * provider decides.
 */
#include "items/text_item.h"

#include "graphics/surface.h"
#include "items/framed_text.h"
#include "platform/gdi/gdi.h"
#include "platform/text/text.h"
#include "platform/window/window.h"

SIZE MeasureText(const WCHAR* text) {
  SIZE size{};
  HDC dc = GetWindowDC(nullptr);
  // Without a fit count the maximum extent of 0 is ignored, so the whole text is measured.
  GetTextExtentExPoint(dc, text, lstrlen(text), 0, nullptr, nullptr, &size);
  ReleaseDC(nullptr, dc);
  size.cx += 2;
  size.cy += 2;
  return size;
}

void TextItem::Draw(int /*pushed*/, Surface& surface, const RECT& rect) {
  if (text == nullptr) return;
  if (IsFramedText()) {
    DrawFramedText(surface, text, rect, format, GetBkColor(surface.Dc()));
  } else {
    RECT r = rect;
    DrawText(surface.Dc(), text, -1, &r, format);
  }
}
