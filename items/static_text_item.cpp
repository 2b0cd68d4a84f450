/*
 * Keeps the Text key's value and measures it for the base class to draw.
 */
#include "items/static_text_item.h"

#include "model/values.h"

bool StaticTextItem::OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value,
                                int valueLength) {
  if (!NameEquals(TEXT("Text"), key, keyLength)) return false;
  buffer = CopyOwnedText(value, valueLength);
  return true;
}

bool StaticTextItem::Measure() {
  if (!buffer) return false;
  SIZE size = MeasureText(buffer.get());
  width = static_cast<std::uint32_t>(size.cx);
  height = static_cast<std::uint32_t>(size.cy);
  // Borrowed from `buffer`: after another Text key, Measure must run again before Draw.
  text = buffer.get();
  return true;
}
