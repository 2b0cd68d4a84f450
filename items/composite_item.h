// An icon and a caption sharing one cell, plus a command.
#pragma once

#include "items/command.h"
#include "items/command_field_item.h"

class CompositeItem : public virtual CommandFieldItem, public virtual Command {
 public:
  void Draw(int pushed, Surface& surface, const RECT& rect) override;
  // The cell is the larger of the two parts in each direction, not their sum.
  bool Measure() override;
  bool OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) override;
  void Execute() override;
  std::uint32_t GetUpdateInterval() override;
  bool Update() override;

  CommandFieldItem& First() const { return *first; }
  CommandFieldItem& Second() const { return *second; }

 protected:
  CompositeItem() = default;
  void SetParts(OwnedItem icon, OwnedItem text) {
    first = std::move(icon);
    second = std::move(text);
  }

 private:
  OwnedItem first;   // the icon
  OwnedItem second;  // the caption
};
