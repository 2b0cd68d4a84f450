// Conversions between the device's UTF-16 text and the host's UTF-8 (file
// names, console output, logs). Unpaired surrogates and malformed UTF-8
// become U+FFFD rather than failing: these are for showing and naming, and a
// lost character is better than a lost line.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

}  // namespace platform::text
