// Texts the items show, looked up in the string table of the module they are
// linked into (StringModule: German in the plug-in, English in the
// configuration program).
#pragma once

#include "items/item_string_ids.h"
#include "platform/base/types.h"

// LoadString from the string module; an empty text when the id is missing.
int LoadItemString(UINT id, WCHAR* buffer, int capacity);
