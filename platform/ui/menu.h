// Popup menus: built entry by entry, tracked at a screen point until the
// user picks an entry or dismisses the menu. Tracking draws the menu on the
// device screen and runs a nested message loop, so the owner keeps painting
// and ticking meanwhile; the stylus picks by tapping, the navigation keys by
// moving the highlight and pressing Enter (Escape dismisses).
#pragma once

#include "platform/base/types.h"

// AppendMenu / EnableMenuItem flags.
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// Types and states of extended menu templates (MENUEX resources).
inline constexpr UINT MFT_STRING = 0x0000;
inline constexpr UINT MFT_SEPARATOR = 0x0800;
inline constexpr UINT MFS_GRAYED = 0x0003;
inline constexpr UINT MFS_DISABLED = 0x0003;
inline constexpr UINT MFS_CHECKED = 0x0008;

// TrackPopupMenuEx flags. The point is where the menu's aligned corner goes;
// a menu that would leave the screen is pushed back onto it.
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

inline constexpr DWORD ERROR_INVALID_MENU_HANDLE = 1401;

HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
// text is ignored for MF_SEPARATOR.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text);
// Answers the entry's previous MF_GRAYED | MF_DISABLED bits, or 0xFFFFFFFF
// when there is no such entry.
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
int GetMenuItemCount(HMENU menu);  // -1 for an invalid menu

// With TPM_RETURNCMD answers the chosen entry's identifier (0 when dismissed);
// otherwise posts WM_COMMAND (identifier in wParam) to the owner, unless
// TPM_NONOTIFY, and answers TRUE. Greyed and disabled entries cannot be
// chosen. One menu tracks at a time; a second call answers 0.
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPVOID params);
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* ignored);
