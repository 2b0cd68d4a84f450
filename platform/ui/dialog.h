// Dialogs: windows made from a module's dialog template (a resource compiled
// from the module's .rc script), modal with a loop of their own or modeless,
// with the dialog manager's keyboard handling and the shell's full-screen
// set-up and soft-key bar.
#pragma once

#include "platform/base/types.h"
#include "platform/modules/modules.h"
#include "platform/modules/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/messagebox.h"  // IDOK, IDCANCEL
#include "platform/window/window.h"

using DLGPROC = INT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

// The dialog class and the dialog's own window slots (GetWindowLong).
#define WC_DIALOG u"Dialog"
inline constexpr int DWL_MSGRESULT = 0;
inline constexpr int DWL_DLGPROC = 4;
inline constexpr int DWL_USER = 8;
inline constexpr int DWLP_MSGRESULT = DWL_MSGRESULT;
inline constexpr int DWLP_DLGPROC = DWL_DLGPROC;
inline constexpr int DWLP_USER = DWL_USER;
// Extra bytes a dialog class of one's own gives its windows (it calls
// DefDlgProc for what it leaves alone). DWL_MSGRESULT and DWL_USER hold
// pointer-sized values; the dialog procedure itself is kept by the dialog
// manager, so DWL_DLGPROC reads nothing useful here.
inline constexpr int DLGWINDOWEXTRA = 16;

// Template styles.
inline constexpr DWORD DS_ABSALIGN = 0x0001;
inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_NOIDLEMSG = 0x0100;
inline constexpr DWORD DS_SETFOREGROUND = 0x0200;
inline constexpr DWORD DS_3DLOOK = 0x0004;
inline constexpr DWORD DS_FIXEDSYS = 0x0008;
inline constexpr DWORD DS_CONTROL = 0x0400;
inline constexpr DWORD DS_CENTER = 0x0800;

inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// ERROR_RESOURCE_DATA_NOT_FOUND and ERROR_RESOURCE_TYPE_NOT_FOUND are in
// modules/resources.h, ERROR_INVALID_DATA in base/error.h.
inline constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;

// The template `name` (MAKEINTRESOURCE(id) or a name) of `instance`. The
// procedure gets WM_INITDIALOG with `param`; a TRUE answer puts the focus on
// the first tab stop. DialogBoxParam runs the dialog's own loop until
// EndDialog and answers its value, or -1 (last error set) when the template
// is missing or damaged or a control cannot be made. The owner (its
// top-level window) is disabled while the dialog runs and gets the focus
// back after; loops nest. A dialog made by CreateDialogParam shows when its
// template says WS_VISIBLE; a WS_CHILD template needs a parent.
//
// Sizes are dialog units of the template's font (DS_SETFONT), else of the
// system font. The device's face Tahoma is drawn by a wider stand-in, at the
// largest size whose units stay within Tahoma's (6 x 13 for 8 points at 96
// dpi), so templates come out at the device's size. The dialog procedure's
// answer is DWL_MSGRESULT (set just before answering TRUE), except for
// WM_INITDIALOG and the WM_CTLCOLOR messages, which answer its own value.
INT_PTR DialogBoxParam(HINSTANCE instance, LPCWSTR name, HWND owner, DLGPROC proc, LPARAM param);
inline INT_PTR DialogBox(HINSTANCE instance, LPCWSTR name, HWND owner, DLGPROC proc) {
  return DialogBoxParam(instance, name, owner, proc, 0);
}
HWND CreateDialogParam(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM param);
BOOL EndDialog(HWND dialog, INT_PTR result);

// Keyboard handling of a dialog for a loop of one's own (modeless pages):
// Tab and Shift+Tab between WS_TABSTOP controls (into a group of radio
// buttons onto its checked one), the arrow keys inside a WS_GROUP group
// (a radio button reached is sent BM_CLICK), Enter the focused push button,
// else the default button (DM_GETDEFID) of the nearest dialog that has one,
// else IDOK of `dialog`; Escape IDCANCEL of `dialog`; VK_TSOFT1 and VK_TSOFT2
// the keys of the soft-key bar on the screen. A control's WM_GETDLGCODE keeps
// the keys it wants. Keys move inside the nearest dialog around the focus (a
// page inside the main dialog). TRUE when the message was for the dialog or
// its controls: it has then been dispatched.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
LONG GetDialogBaseUnits();
BOOL MapDialogRect(HWND dialog, RECT* rect);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Controls of a dialog by their identifiers.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPWSTR buffer, int maxCount);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// `translated` (may be null) says whether the text was a number that fits.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

// Cursors: only the wait cursor is shown (in the desktop window).
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_WAIT MAKEINTRESOURCE(32514)
HCURSOR LoadCursor(HINSTANCE instance, LPCWSTR name);
HCURSOR SetCursor(HCURSOR cursor);
