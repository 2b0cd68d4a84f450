// How the dialog manager reaches the soft-key bar for the hardware soft
// keys. Not device API.
#pragma once

#include "platform/base/types.h"
#include "platform/window/messages.h"

namespace platform::shell {

// The soft-key bar a person sees: the topmost one shown. Null without.
HWND TopmostSoftKeyBar();
// The window's soft-key bar, or a new one without keys (SHIDIF_EMPTYMENU).
HWND CreateEmptyBar(HWND window);
// Sent to a bar: presses key wParam (0 left, 1 right) as a tap on it would.
// Answers TRUE when the bar has that key.
inline constexpr UINT kPressSoftKeyMessage = WM_USER + 0x5F0;

}  // namespace platform::shell
