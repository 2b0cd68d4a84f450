// A caption whose text is the section's Text key.
#pragma once

#include <memory>

#include "items/text_item.h"
#include "model/text_pool.h"

class StaticTextItem : public virtual TextItem {
 public:
  explicit StaticTextItem(AttributesProvider& provider)
      : AttributesUser(provider), TextItem(provider) {}

  bool OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) override;
  // False without a Text key: a button whose caption is missing is dropped.
  bool Measure() override;

  const WCHAR* Buffer() const { return buffer.get(); }

 protected:
  OwnedText buffer;
};
