// An attributes provider that answers whatever its parent answers. Pages
// and items inherit it virtually, so an object reaching the provider along
// several paths still has one parent.
#pragma once

#include "model/attributes_provider.h"

class AttributesUser : public virtual AttributesProvider {
 public:
  explicit AttributesUser(AttributesProvider& parent) : parent(parent) {}
  ~AttributesUser() override = default;

  const IconAttributes& GetIconAttributes(int state) const override {
    return parent.GetIconAttributes(state);
  }
  int GetIconSize(int state) const override { return parent.GetIconSize(state); }
  bool IsFramedText() const override { return parent.IsFramedText(); }

 protected:
  AttributesProvider& parent;  // not owned, fixed for the object's life
};
