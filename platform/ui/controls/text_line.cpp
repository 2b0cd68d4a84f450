/*
 * Measures and draws single lines of text in a given font, using a temporary memory DC for
 * measuring and the caller's DC for drawing, which gets its font, mode and colour back.
 */
#include "platform/ui/controls/text_line.h"

#include <algorithm>

#include "platform/ui/controls/control_drawing.h"

namespace platform::ui {

int FontLineHeight(HFONT font) {
  const HDC dc = CreateCompatibleDC(nullptr);
  int height = 0;
  {
    // Deselected at the end of the block, before the DC is deleted.
    SelectedObject selected(dc, ControlFont(font));
    height = LineHeight(dc);
  }
  DeleteDC(dc);
  return std::max(height, 1);
}

int FontTextWidth(HFONT font, std::u16string_view text) {
  const HDC dc = CreateCompatibleDC(nullptr);
  SIZE size;
  {
    SelectedObject selected(dc, ControlFont(font));
    GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
  }
  DeleteDC(dc);
  return size.cx;
}

void DrawTextLine(HDC dc, HFONT font, std::u16string_view text, const RECT& r, COLORREF color,
                  UINT align) {
  if (text.empty()) return;
  SelectedObject selected(dc, ControlFont(font));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = SetTextColor(dc, color);
  // A copy, as DrawText wants a writable rectangle; DT_NOPREFIX makes an ampersand in a caption
  // show as itself.
  RECT box = r;
  DrawText(dc, text.data(), static_cast<int>(text.size()), &box,
           align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
}

}  // namespace platform::ui
