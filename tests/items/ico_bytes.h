// .ico files made in tests: one opaque 32-bit image per (size, colour).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/types.h"

namespace item_test {

// Every pixel of an image has its colour (0x00RRGGBB).
std::string IcoBytes(const std::vector<std::pair<int, DWORD>>& images);

}  // namespace item_test
