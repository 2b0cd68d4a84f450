// The Today items a device lists in its registry, in the order the Today
// screen shows them.
#pragma once

#include <string>
#include <vector>

#include "platform/base/types.h"

namespace device {

struct TodayItemEntry {
  std::u16string name;  // the key name, quotes and all
  std::u16string dll;
  DWORD type = 0;
  DWORD order = 0;  // missing: 0, the top
  DWORD options = 0;
  DWORD flags = 0;
  DWORD enabled = 0;
  DWORD selectability = 0;
};

// Every item under Software\Microsoft\Today\Items, as registered.
std::vector<TodayItemEntry> ReadTodayItems();

// The items the Today screen loads: custom items (type 4) with Enabled 1 and
// a library, ordered by Order and then by name without regard to case.
std::vector<TodayItemEntry> ItemsToShow(std::vector<TodayItemEntry> items);

}  // namespace device
