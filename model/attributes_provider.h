// Asked by everything that draws for the display attributes in force where
// it stands: the settings model answers at the root, pages and items pass
// the question up unless they narrow it.
#pragma once

#include "model/icon_attributes.h"

class AttributesProvider {
 public:
  virtual ~AttributesProvider() = default;
  // state: 0 normal, 1 pushed.
  virtual const IconAttributes& GetIconAttributes(int state) const = 0;
  virtual int GetIconSize(int state) const = 0;
  // Captions drawn with an outline.
  virtual bool IsFramedText() const = 0;
};
