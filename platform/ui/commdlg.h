// Common dialogs: the colour chooser. A Pocket PC common dialog fills the
// screen and takes OK and Cancel from the soft keys.
#pragma once

#include "platform/base/types.h"
#include "platform/ui/colordlg.h"
#include "platform/window/messages.h"

// Called with every message before the dialog handles it (CC_ENABLEHOOK):
// non-zero keeps the dialog from handling it. WM_INITDIALOG comes after the
// dialog set itself up, with the CHOOSECOLOR in lParam, and its answer is
// the dialog's (TRUE: focus on the first control).
using LPCCHOOKPROC = UINT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

struct CHOOSECOLOR {
  DWORD lStructSize;  // sizeof(CHOOSECOLOR)
  HWND hwndOwner;
  // With CC_ENABLETEMPLATE, the module holding lpTemplateName (an instance
  // handle in a window handle's field, as the device declares it).
  HWND hInstance;
  COLORREF rgbResult;      // the start with CC_RGBINIT; the choice after OK
  COLORREF* lpCustColors;  // 16 colours, shown and updated; written back on OK only
  DWORD Flags;
  LPARAM lCustData;
  LPCCHOOKPROC lpfnHook;
  LPCWSTR lpTemplateName;
};
using LPCHOOSECOLOR = CHOOSECOLOR*;

inline constexpr DWORD CC_RGBINIT = 0x00000001;
inline constexpr DWORD CC_FULLOPEN = 0x00000002;  // always: the screen has no room to open later
inline constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;  // leaves out the defining part
inline constexpr DWORD CC_SHOWHELP = 0x00000008;         // no help button on this device
inline constexpr DWORD CC_ENABLEHOOK = 0x00000010;
inline constexpr DWORD CC_ENABLETEMPLATE = 0x00000020;
inline constexpr DWORD CC_ENABLETEMPLATEHANDLE = 0x00000040;  // not offered: fails
inline constexpr DWORD CC_SOLIDCOLOR = 0x00000080;  // every colour is solid on this screen
inline constexpr DWORD CC_ANYCOLOR = 0x00000100;

// TRUE after OK (rgbResult holds the colour, lpCustColors the custom
// colours); FALSE after Cancel or when the dialog could not run, which
// CommDlgExtendedError then tells (0 after Cancel).
BOOL ChooseColor(LPCHOOSECOLOR cc);

inline constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
inline constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
inline constexpr DWORD CDERR_INITIALIZATION = 0x0002;  // lpCustColors is null
inline constexpr DWORD CDERR_NOTEMPLATE = 0x0003;
inline constexpr DWORD CDERR_NOHINSTANCE = 0x0004;
inline constexpr DWORD CDERR_FINDRESFAILURE = 0x0006;
inline constexpr DWORD CDERR_NOHOOK = 0x000B;

// The reason the last common dialog call failed, 0 when it did not.
DWORD CommDlgExtendedError();
