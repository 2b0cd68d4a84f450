/*
 * Lays out and draws a line with an optional caption. Measure has to run before Draw: it stores
 * the caption's size, from which Draw works out the line's row and the caption's offset, and it
 * sets the text that TextItem::Draw shows. Draw hands DrawLine one or two stretches and paints the
 * caption last.
 */
#include "items/separator_item.h"

#include "graphics/surface.h"
#include "model/values.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"

bool SeparatorItem::OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value,
                               int valueLength) {
  if (NameEquals(TEXT("hAlign"), key, keyLength)) {
    hAlign = ParseInt(value);
  } else if (NameEquals(TEXT("vAlign"), key, keyLength)) {
    vAlign = ParseInt(value);
  } else if (NameEquals(TEXT("ds"), key, keyLength)) {
    ds = ParseInt(value);
  } else if (NameEquals(TEXT("Border"), key, keyLength)) {
    Border = ParseBool(value);
  } else {
    return StaticTextItem::OnKeyValue(key, keyLength, value, valueLength);
  }
  return true;
}

bool SeparatorItem::Measure() {
  if (StaticTextItem::Measure()) {
    textWidth = static_cast<std::int32_t>(width);
    textHeight = static_cast<std::int32_t>(height);
  } else {
    textWidth = 0;
    textHeight = 0;
    width = 0;
  }
  // A line through the middle fits within the caption's height. Above or below, it needs rows of
  // its own: a 14-pixel caption with a border gives 14 + 3 = 17. A bare line gets 3 or 1.
  if (!(textHeight != 0 && vAlign == 1)) {
    height = static_cast<std::uint32_t>(textHeight + (Border ? 3 : 1));
  }
  return true;
}

// The pen selected on entry is the background pen; a bordered line frames
// a text-coloured middle row with it.
void SeparatorItem::DrawLine(HDC dc, SelectedObject& pen, HPEN textPen, int x1, int x2,
                             int y) const {
  if (Border) {
    const POINT frame[] = {{x1, y}, {x2 - 1, y}, {x2 - 1, y + 2}, {x1, y + 2}, {x1, y}};
    Polyline(dc, frame, 5);
    pen.Select(textPen);
    MoveToEx(dc, x1 + 1, y + 1, nullptr);
    // LineTo leaves out its end point, so the middle row stops at x2 - 2, inside the frame's right
    // edge.
    LineTo(dc, x2 - 1, y + 1);
  } else {
    MoveToEx(dc, x1, y, nullptr);
    LineTo(dc, x2, y);
  }
}

void SeparatorItem::Draw(int pushed, Surface& surface, const RECT& rect) {
  HDC dc = surface.Dc();
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  const int b = Border ? 1 : 0;

  int tx = 0;
  if (hAlign == 0) {
    // With ds 5 and a border the caption starts at 5 + 2 + 1 = 8: the left stub fills pixels 0 to
    // 6 and pixel 7 stays free.
    tx = ds != 0 ? ds + 2 * b + 1 : 0;
  } else if (hAlign == 1) {
    tx = (w - textWidth) / 2;
  } else if (hAlign == 2) {
    tx = w - (ds != 0 ? ds + 2 * b : -1) - textWidth;
  }
  int ly = 0;
  int ty = 0;
  if (vAlign == 0) {
    ly = h - 2 * b - 1;
  } else if (vAlign == 1) {
    ly = textHeight / 2;
  } else if (vAlign == 2) {
    ty = 2 * b + 1;
  }

  {
    const OwnedPen backPen(CreatePen(PS_SOLID, 1, GetBkColor(dc)));
    const OwnedPen textPen(CreatePen(PS_SOLID, 1, GetTextColor(dc)));
    // Declared after the pens, so it is destroyed before them; a pen must not be deleted while it
    // is selected.
    SelectedObject pen(dc, backPen);
    const int y = rect.top + ly;
    if (vAlign == 1 && textWidth > 0) {
      // The line stops short of the caption on either side; a caption flush
      // with an end (ds 0) leaves no stub on that side.
      if (ds != 0 || hAlign != 0) DrawLine(dc, pen, textPen, rect.left, rect.left + tx - 1, y);
      if (ds != 0 || hAlign != 2) {
        // A bordered first stretch leaves the text pen selected, which would colour the second
        // frame wrongly.
        pen.Select(backPen);
        DrawLine(dc, pen, textPen, rect.left + tx + textWidth, rect.right, y);
      }
    } else {
      DrawLine(dc, pen, textPen, rect.left, rect.right, y);
    }
  }

  TextItem::Draw(pushed, surface, RECT{rect.left + tx, rect.top + ty, rect.right, rect.bottom});
}
