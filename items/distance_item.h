// An invisible spacer: a gap inside a row, or an empty row of its own.
#pragma once

#include "items/command_field_item.h"

class DistanceItem : public virtual CommandFieldItem {
 public:
  bool OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) override;
  bool Measure() override;
  void Draw(int pushed, Surface& surface, const RECT& rect) override;
  bool SpansRow() override { return hDistance == -1; }

  std::int32_t hDistance = -1;  // -1: the whole row
  std::int32_t vDistance = 0;
  bool DrawRect = false;  // outline the spacer, for people laying out a field
};
