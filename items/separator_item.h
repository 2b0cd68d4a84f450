// A line across a whole row, with an optional caption on, above or below it.
#pragma once

#include "items/static_text_item.h"

class SelectedObject;

class SeparatorItem : public virtual StaticTextItem {
 public:
  explicit SeparatorItem(AttributesProvider& provider)
      : AttributesUser(provider), TextItem(provider), StaticTextItem(provider) {}

  bool OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) override;
  // Always true: without Text the separator is a bare line.
  bool Measure() override;
  void Draw(int pushed, Surface& surface, const RECT& rect) override;
  bool SpansRow() override { return true; }

  // The caption's size as Measure found it.
  std::int32_t TextWidth() const { return textWidth; }
  std::int32_t TextHeight() const { return textHeight; }

  std::int32_t ds = 5;      // caption's distance from the line's end
  std::int32_t hAlign = 0;  // caption left, centred, right
  std::int32_t vAlign = 1;  // caption above, through the middle, below
  bool Border = true;       // three-pixel outlined line instead of one pixel

 private:
  void DrawLine(HDC dc, SelectedObject& pen, HPEN textPen, int x1, int x2, int y) const;

  std::int32_t textWidth = 0;
  std::int32_t textHeight = 0;
};
