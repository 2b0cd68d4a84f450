// A surface's pixels as a picture: row-major, top row first, whatever the
// surface's own bottom-up layout.
#pragma once

#include <vector>

#include "graphics/surface.h"

namespace test {

void FillTopDown(Surface& surface, const std::vector<DWORD>& pixels);
std::vector<DWORD> PixelsTopDown(const Surface& surface);

}  // namespace test
