#include "items/distance_item.h"

#include "graphics/surface.h"
#include "model/values.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"

bool DistanceItem::OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value,
                              int /*valueLength*/) {
  if (NameEquals(TEXT("hDistance"), key, keyLength)) {
    hDistance = ParseInt(value);
  } else if (NameEquals(TEXT("vDistance"), key, keyLength)) {
    vDistance = ParseInt(value);
  } else if (NameEquals(TEXT("DrawRect"), key, keyLength)) {
    DrawRect = ParseBool(value);
  } else {
    return false;
  }
  return true;
}

// -1 as unsigned is wider than any row, so the layout narrows it to the row.
bool DistanceItem::Measure() {
  width = static_cast<std::uint32_t>(hDistance);
  height = static_cast<std::uint32_t>(vDistance);
  return true;
}

void DistanceItem::Draw(int /*pushed*/, Surface& surface, const RECT& rect) {
  if (!DrawRect) return;
  HDC dc = surface.Dc();
  SelectedObject brush(dc, GetStockObject(NULL_BRUSH));
  SelectedObject pen(dc, GetStockObject(BLACK_PEN));
  // A spacer of height 0 still shows as a line.
  const int bottom = rect.bottom == rect.top ? rect.top + 1 : rect.bottom;
  Rectangle(dc, rect.left, rect.top, rect.right, bottom);
}
