// The Today screen's custom item protocol: the record the shell hands to an
// item, the messages between the shell and its items, and the entry ordinals.
// Both sides use it: the device's Today screen, and an item that hosts
// another item inside itself.
#pragma once

#include "platform/base/types.h"

// Message numbers are WM_USER (0x0400) based, as the platform documents them.
inline constexpr UINT WM_TODAYCUSTOM_CLEARCACHE = 0x0400 + 242;
inline constexpr UINT WM_TODAYCUSTOM_QUERYREFRESHCACHE = 0x0400 + 243;
inline constexpr UINT WM_TODAYCUSTOM_RECEIVEDSELECTION = 0x0400 + 244;
inline constexpr UINT WM_TODAYCUSTOM_LOSTSELECTION = 0x0400 + 245;
inline constexpr UINT WM_TODAYCUSTOM_USERNAVIGATION = 0x0400 + 246;
inline constexpr UINT WM_TODAYCUSTOM_ACTION = 0x0400 + 247;

inline constexpr UINT TODAYM_GETCOLOR = 0x0400 + 100;
inline constexpr UINT TODAYM_DRAWWATERMARK = 0x0400 + 101;
inline constexpr UINT TODAYM_TOOKSELECTION = 0x0400 + 102;

// Colour identifiers for TODAYM_GETCOLOR.
inline constexpr WPARAM TODAYCOLOR_TEXT = 0x10000004;
inline constexpr WPARAM TODAYCOLOR_BACKGROUND = 0x10000006;
inline constexpr WPARAM TODAYCOLOR_HIGHLIGHT = 0x10000022;
inline constexpr WPARAM TODAYCOLOR_HIGHLIGHTEDTEXT = 0x10000023;

// wParam of the WM_WININICHANGE broadcast that makes the shell rebuild its list.
inline constexpr WPARAM INI_TODAYITEMS_CHANGED = 0xF2;

// Export ordinals of an item library.
inline constexpr int ORDINAL_INITIALIZECUSTOMITEM = 240;
inline constexpr int ORDINAL_CUSTOMITEMOPTIONSDLGPROC = 241;

enum TODAYLISTITEMTYPE : DWORD {
  tlitOwnerInfo = 0,
  tlitAppointments = 1,
  tlitMail = 2,
  tlitTasks = 3,
  tlitCustom = 4,
};

// The item name field is the device's 32 characters, so that every later
// field lies where a real item library expects it.
inline constexpr std::size_t MAX_ITEMNAME = 32;

struct TODAYLISTITEM {
  WCHAR szName[MAX_ITEMNAME];
  TODAYLISTITEMTYPE tlit;
  DWORD dwOrder;
  DWORD cyp;
  BOOL fEnabled;
  BOOL fOptions;
  DWORD grfFlags;
  WCHAR szDLLPath[MAX_PATH];
  HINSTANCE hinstDLL;
  HWND hwndCustom;
  BOOL fSizeOnDraw;
  BYTE* prgbCachedData;
  DWORD cbCachedData;
};

// lParam of TODAYM_DRAWWATERMARK.
struct TODAYDRAWWATERMARKINFO {
  HDC hdc;
  RECT rc;
  HWND hwnd;
};

// The item entry at ordinal 240.
using PFNCUSTOMINITIALIZEITEM = HWND(CALLBACK*)(TODAYLISTITEM*, HWND);
