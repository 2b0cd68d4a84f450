/*
 * Fetches an item's text and turns a failed lookup into an empty, terminated string.
 */
#include "items/item_strings.h"

#include "model/string_module.h"
#include "platform/modules/modules.h"

int LoadItemString(UINT id, WCHAR* buffer, int capacity) {
  // Even the empty text needs room for its terminator.
  if (capacity <= 0) return 0;
  int n = LoadString(StringModule(), id, buffer, capacity);
  if (n <= 0) {
    buffer[0] = 0;
    return 0;
  }
  return n;
}
