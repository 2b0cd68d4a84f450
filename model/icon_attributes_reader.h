// Keys of the [NormalIconAttributes] and [PushedIconAttributes] sections.
#pragma once

#include "model/icon_attributes.h"
#include "platform/base/types.h"

// Applies one key to the record of a state and that state's icon size.
// Scale and Add set the three colour channels at once and leave alpha alone.
// False for a key none of the names starts with.
bool ReadIconAttributes(IconAttributes& attributes, std::int32_t& size, const WCHAR* key,
                        int keyLength, const WCHAR* value);
