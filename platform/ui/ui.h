// The user-interface services of the device: message boxes (menus, dialogs
// and controls join here).
#pragma once

#include "platform/ui/messagebox.h"
