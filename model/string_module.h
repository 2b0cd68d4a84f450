// The module whose string table the configuration reader's messages come
// from: the plug-in library in the plug-in, the program in the configuration
// program. Set once at start-up; each module links its own copy.
#pragma once

#include "platform/base/types.h"

void SetStringModule(HINSTANCE module);
HINSTANCE StringModule();
