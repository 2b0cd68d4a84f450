// What the stand-in editor pages record.
#pragma once

#include <string>
#include <vector>

namespace config_test {

std::vector<std::string>& RequestedPages();
inline bool gesturesPageOpen = false;

}  // namespace config_test
