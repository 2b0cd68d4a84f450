// Texts held by value, in the device's own character type.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/types.h"

using WString = std::basic_string<WCHAR>;
using WStringView = std::basic_string_view<WCHAR>;
