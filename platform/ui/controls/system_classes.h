// The standard control classes (Static, Button, Edit, ListBox, ComboBox,
// up-down, tab control, Dialog) are there without registration, as on the
// device: the window manager asks for one when a class name is not found.
#pragma once

#include "platform/base/types.h"

namespace platform::ui {

// Registers the system class of that name (case-insensitive) when it is one
// and not registered yet; answers whether the name is a system class.
bool RegisterSystemClass(LPCWSTR name);

}  // namespace platform::ui
