// The lint's dump writes UTF-8; on Windows the system converts.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

std::string ToUtf8(std::wstring_view text);

}  // namespace platform::text
