// Reading a script file: a regular file of bounded size, so that a device, a
// folder or an endless stream given by mistake is refused instead of being
// read without end or played as an empty script.
#pragma once

#include <cstddef>
#include <string>

namespace device {

inline constexpr std::size_t kMaxScriptBytes = 16u << 20;  // 16 MiB

// The whole file in `text`; false with a message for a person in `error`.
bool ReadScriptFile(const std::string& path, std::string* text, std::string* error);

}  // namespace device
