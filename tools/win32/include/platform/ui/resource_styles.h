// What resource scripts see of the system: its own headers, which the
// resource compiler reads with RC_INVOKED defined.
#pragma once
#include <commctrl.h>
#include <windows.h>

// The resource editors' name for a control that is never addressed.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
