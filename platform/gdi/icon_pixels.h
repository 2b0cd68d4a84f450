// Icons from and to plain pixels, for the platform's own services (the shell's
// icon extraction) and the simulator. Not device API.
#pragma once

#include <vector>

#include "platform/base/types.h"

namespace platform::gdi {

// An icon of width x height from top-down pixels 0xAARRGGBB (straight alpha).
// Null for an empty size or a size over 1024 on a side.
HICON CreateIconFromPixels(int width, int height, const DWORD* pixels);

// The icon's size and top-down pixels; false for a handle that is not an icon.
bool IconPixels(HICON icon, int* width, int* height, std::vector<DWORD>* pixels);

}  // namespace platform::gdi
