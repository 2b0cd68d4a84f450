// The two soft keys under the screen, for scripts and the desktop window: a
// dialog's soft-key bar while a dialog is in use, otherwise the Today
// screen's own bar where the Today screen is what shows there.
#pragma once

#include <optional>

#include "platform/base/types.h"

namespace device {

// Presses the soft key of the dialog in use; false without a dialog or when
// its bar has no such key.
bool PressDialogSoftKey(bool left);

// Where a tap presses the Today screen's soft key, when nothing covers it.
std::optional<POINT> TodaySoftKeyPoint(bool left);

}  // namespace device
