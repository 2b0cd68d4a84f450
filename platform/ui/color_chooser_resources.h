// Where the colour chooser's template and soft keys live: the platform's
// own resource script, behind an instance of its own named as the device's
// common dialog library.
#pragma once

#include "platform/base/types.h"

namespace platform::ui::color {

HINSTANCE ColorChooserInstance();

}  // namespace platform::ui::color
