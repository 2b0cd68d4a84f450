// The Today screen's windows as the program finds them: the desktop window,
// its Worker window that answers theme colours, and the plug-in's window
// that takes the reload request.
#pragma once

#include "platform/base/types.h"

// The first window below `from` (depth first, children in order, each
// child before its own descendants) whose class is `className`; null when
// there is none.
HWND FindDescendantByClass(HWND from, const WCHAR* className);
// The Today screen's desktop window, or null when it is not running.
HWND FindTodayDesktop();
// Tells a running plug-in to read Pelmora.ini again; nothing happens when
// the Today screen or the plug-in is not there.
void PostReloadRequest();
