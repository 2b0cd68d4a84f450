// The device shell: starting files, icons of files, special folders.
//
// Starting a file never waits for it: the start is handed over (to the
// simulated device, or recorded when none listens) and the call returns.
#pragma once

#include "platform/base/types.h"
#include "platform/shell/shell_dialogs.h"

// SHELLEXECUTEINFO.fMask
inline constexpr ULONG SEE_MASK_CLASSNAME = 0x00000001;
inline constexpr ULONG SEE_MASK_NOCLOSEPROCESS = 0x00000040;
inline constexpr ULONG SEE_MASK_FLAG_NO_UI = 0x00000400;

// ShellExecuteEx's hInstApp on failure (the old ShellExecute codes).
inline constexpr UINT_PTR SE_ERR_FNF = 2;
inline constexpr UINT_PTR SE_ERR_PNF = 3;
inline constexpr UINT_PTR SE_ERR_NOASSOC = 31;

struct SHELLEXECUTEINFO {
  DWORD cbSize;
  ULONG fMask;
  HWND hwnd;
  LPCWSTR lpVerb;
  LPCWSTR lpFile;
  LPCWSTR lpParameters;
  LPCWSTR lpDirectory;
  int nShow;
  HINSTANCE hInstApp;
  LPVOID lpIDList;
  LPCWSTR lpClass;
  HKEY hkeyClass;
  DWORD dwHotKey;
  HANDLE hIcon;
  HANDLE hProcess;
};
using LPSHELLEXECUTEINFO = SHELLEXECUTEINFO*;

// Starts lpFile with the default action (lpVerb is passed on but every verb
// opens). Files are device paths; a name without a folder is looked up in
// lpDirectory, then in \Windows, and a name without an extension also as
// NAME.exe. An address with a scheme ("http://...", "mailto:...") or starting
// with "www." is a web address and always starts. A .lnk shortcut starts its
// target (see platform/shell/host.h for its text form).
//
// A file that does not exist fails with ERROR_FILE_NOT_FOUND when its folder
// exists, else ERROR_PATH_NOT_FOUND (hInstApp SE_ERR_FNF / SE_ERR_PNF), after
// the shell's message box (unless SEE_MASK_FLAG_NO_UI), owned by hwnd, with
// the stop icon: caption "Error", text
//   Cannot open 'FILE'. Make sure the path and file name are correct.
// A shortcut whose text names no target, or shortcuts that lead round in a
// loop, fail with ERROR_BAD_FORMAT (11).
//
// Programs start when the device's loop next turns and are not tracked, so
// hProcess is always NULL, also with SEE_MASK_NOCLOSEPROCESS (callers test
// it before closing, as device code must for documents anyway).
BOOL ShellExecuteEx(LPSHELLEXECUTEINFO info);

// Icons of files.
//
// ExtractIconEx(file, index, large, small, n): the icons numbered index ..
// index + n - 1 of a program file. Only a stand-in program (and an .ico file
// itself) has icons of its own: one, number 0. A shortcut (.lnk) gives the
// icons of the file it leads to, through shortcuts to shortcuts too. A stand-in program file is
// UTF-8 text:
//
//   PelmoraStandInProgram
//   Name=Calendar
//   Icon=\Windows\Icons\Calendar.ico
//
// The first line marks the file; Name is what the started program shows;
// Icon is the device path of an .ico file whose 32-bit images (BI_RGB with
// alpha, or 24-bit with an AND mask) give the large icon (the image nearest
// SM_CXICON) and the small one (nearest SM_CXSMICON). Unknown lines are
// ignored. With index -1 and no arrays, answers the number of icons.
// Returns the number of icons extracted (large and small counted once per
// index); the caller destroys each with DestroyIcon.
UINT ExtractIconEx(LPCWSTR file, int index, HICON* large, HICON* small, UINT n);

struct SHFILEINFO {
  HICON hIcon;
  int iIcon;
  DWORD dwAttributes;
  WCHAR szDisplayName[MAX_PATH];
  WCHAR szTypeName[80];
};

inline constexpr UINT SHGFI_LARGEICON = 0x000000;
inline constexpr UINT SHGFI_SMALLICON = 0x000001;
inline constexpr UINT SHGFI_USEFILEATTRIBUTES = 0x000010;
inline constexpr UINT SHGFI_ICON = 0x000100;
inline constexpr UINT SHGFI_DISPLAYNAME = 0x000200;
inline constexpr UINT SHGFI_TYPENAME = 0x000400;
inline constexpr UINT SHGFI_ATTRIBUTES = 0x000800;
inline constexpr UINT SHGFI_SYSICONINDEX = 0x004000;

// The shell's icon for a file's type, chosen by name alone with
// SHGFI_USEFILEATTRIBUTES (attributes FILE_ATTRIBUTE_DIRECTORY 0x10 = folder),
// otherwise by looking at the file: folder, program (.exe), shortcut (.lnk)
// or document (anything else). With SHGFI_ICON the caller owns psfi->hIcon
// (DestroyIcon); SHGFI_SMALLICON picks the small size. Returns non-zero on
// success.
DWORD_PTR SHGetFileInfo(LPCWSTR path, DWORD fileAttributes, SHFILEINFO* psfi, UINT cbFileInfo,
                        UINT flags);

// Special folders.
inline constexpr int CSIDL_PROGRAMS = 0x0002;
inline constexpr int CSIDL_PERSONAL = 0x0005;
inline constexpr int CSIDL_STARTUP = 0x0007;
inline constexpr int CSIDL_STARTMENU = 0x000B;
inline constexpr int CSIDL_WINDOWS = 0x0024;
inline constexpr int CSIDL_PROGRAM_FILES = 0x0026;

// The device path of a special folder into `path` (MAX_PATH characters):
// Programs \Windows\Start Menu\Programs, Start menu \Windows\Start Menu,
// Startup \Windows\StartUp, Personal \My Documents, Windows \Windows, Program
// Files \Program Files. FALSE (and an empty path) when the folder does not
// exist and `create` is FALSE; with `create` it is made.
BOOL SHGetSpecialFolderPath(HWND owner, LPWSTR path, int csidl, BOOL create);
