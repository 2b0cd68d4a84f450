// The image drawn behind the keyboard-selected item. The settings model
// keeps one per requested size and asks for each size once per load.
#pragma once

#include <memory>

#include "graphics/xp_icon.h"
#include "platform/base/types.h"

// The largest 32-bit image of the file at `path` that is at most size by
// size, without any recolouring; null when there is no path, the file cannot
// be read or nothing in it fits.
std::unique_ptr<XPIcon> LoadSelectionImage(LPCWSTR path, UINT size);
