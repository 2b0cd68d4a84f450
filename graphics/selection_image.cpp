/*
 * Rejects a null or empty path, then loads with one square limit.
 */
#include "graphics/selection_image.h"

std::unique_ptr<XPIcon> LoadSelectionImage(LPCWSTR path, UINT size) {
  if (path == nullptr || path[0] == TEXT('\0')) return nullptr;
  return LoadXPIcon(path, size, size);
}
