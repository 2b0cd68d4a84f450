// The shell's full-screen dialogs and their soft-key bar.
//
// SHInitDialog sizes a dialog to the screen's work area (between the title
// bar and the soft-key bar, see shell_bars.h). SHCreateMenuBar gives a
// window the soft-key bar built from a menu resource: the menu's first entry
// is the left key, its second the right one, drawn where the Today screen
// draws its soft keys. A tap on a key, or the hardware soft key VK_TSOFT1 /
// VK_TSOFT2 while a dialog runs, posts WM_COMMAND with the entry's
// identifier to that window; an entry that is a popup opens its menu above
// the key instead. Keys of a window that is disabled (a modal dialog runs
// over it) and greyed entries do nothing. The bar goes away with its window.
#pragma once

#include "platform/base/types.h"

struct SHINITDLGINFO {
  DWORD dwMask;
  HWND hDlg;
  DWORD dwFlags;
};
using PSHINITDLGINFO = SHINITDLGINFO*;

inline constexpr DWORD SHIDIM_FLAGS = 0x0001;

inline constexpr DWORD SHIDIF_DONEBUTTON = 0x0001;
inline constexpr DWORD SHIDIF_SIZEDLG = 0x0002;
inline constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
inline constexpr DWORD SHIDIF_SIPDOWN = 0x0008;
inline constexpr DWORD SHIDIF_FULLSCREENNOMENUBAR = 0x0010;
inline constexpr DWORD SHIDIF_EMPTYMENU = 0x0020;
inline constexpr DWORD SHIDIF_WANTSCROLLBAR = 0x0040;
inline constexpr DWORD SHIDIF_CANCELBUTTON = 0x0080;

// SHIDIF_SIZEDLG and SHIDIF_SIZEDLGFULLSCREEN place the dialog on the work
// area, SHIDIF_FULLSCREENNOMENUBAR from below the title bar to the bottom of
// the screen; SHIDIF_EMPTYMENU gives it an empty soft-key bar (until
// SHCreateMenuBar replaces it). SHIDIF_DONEBUTTON asks for "ok" at the right
// end of the title bar while the dialog is in use, SHIDIF_CANCELBUTTON (without
// it) for "X"; a tap there sends the dialog WM_COMMAND IDOK or IDCANCEL. The
// title bar is the device's (shell/host.h: TitleBarButton). The input panel
// is not drawn here, so SHIDIF_SIPDOWN changes nothing.
// FALSE (ERROR_INVALID_PARAMETER) without SHIDIM_FLAGS or a dialog.
BOOL SHInitDialog(PSHINITDLGINFO info);

struct SHMENUBARINFO {
  DWORD cbSize;
  HWND hwndParent;
  DWORD dwFlags;
  UINT nToolBarId;  // the menu resource of the keys
  HINSTANCE hInstRes;
  int nBmpId;
  int cBmpImages;
  HWND hwndMB;  // out: the bar
  COLORREF clrBk;
};
using PSHMENUBARINFO = SHMENUBARINFO*;

inline constexpr DWORD SHCMBF_EMPTYBAR = 0x0001;
inline constexpr DWORD SHCMBF_HIDDEN = 0x0002;
inline constexpr DWORD SHCMBF_HIDESIPBUTTON = 0x0004;
inline constexpr DWORD SHCMBF_COLORBK = 0x0008;
inline constexpr DWORD SHCMBF_HMENU = 0x0010;

// Builds the bar (replacing one the window has) and answers TRUE with its
// handle in hwndMB. FALSE with the resource error when the menu is missing
// or damaged, ERROR_INVALID_PARAMETER for a bad record, ERROR_INVALID_WINDOW_HANDLE
// for a bad window. SHCMBF_EMPTYBAR makes a bar without keys, SHCMBF_HIDDEN
// leaves it hidden, SHCMBF_COLORBK paints it in clrBk.
BOOL SHCreateMenuBar(PSHMENUBARINFO info);
