// What product code sees of the device when it is built with the Windows
// toolchain: the system's own headers, and the few Windows CE declarations
// that the desktop headers lack (ce_declarations.h).
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

// windows.h first: the others build on its types.
// clang-format off
#include <windows.h>
// clang-format on

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <windowsx.h>

#include "ce_declarations.h"
