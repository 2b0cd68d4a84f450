// The configuration program's texts: the identifiers of its own (the table
// is config_strings.rc) and the call that reads them. The module's table
// joins these with the items' and the configuration reader's English texts
// (150 to 163).
#pragma once

#include "config/config_string_ids.h"
#include "platform/base/types.h"

// The text of `id` in the program's string table (the string module's), or
// an empty text. Lives as long as the module.
const WCHAR* ConfigString(UINT id);
