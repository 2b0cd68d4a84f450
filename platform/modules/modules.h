// Modules: shared objects of the device loaded by their device path, their
// exports by name or ordinal, their file names and string tables. How a
// module declares its exports and strings is in exports.h.
//
// An HINSTANCE names a loaded module (or the main program, or a stand-in
// instance made by the host for code linked into a test); it stays valid
// until the module's last FreeLibrary.
#pragma once

#include <cstdint>

#include "platform/base/error.h"
#include "platform/base/types.h"

// A function of no particular type, of the type Win32 gives it: callers cast
// it to the export's own type through `void (*)()`, the one type compilers
// let convert to any other function pointer without a warning (a direct
// cast is a -Wcast-function-type error, as against the real headers).
using FARPROC = INT_PTR(WINAPI*)();

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;
inline constexpr DWORD DLL_THREAD_ATTACH = 2;
inline constexpr DWORD DLL_THREAD_DETACH = 3;

inline constexpr DWORD ERROR_BAD_EXE_FORMAT = 193;
inline constexpr DWORD ERROR_DLL_INIT_FAILED = 1114;
inline constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

// An ordinal in place of a name: the low 16 bits of a pointer-sized value.
#define MAKEINTRESOURCE(i) \
  (reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)

// Loads the module behind a device path (a name without a folder is looked
// for in `\Windows`). A module already loaded gains a reference; a new one
// is attached (its DllMain sees DLL_PROCESS_ATTACH; FALSE from it fails the
// load with ERROR_DLL_INIT_FAILED). Null on failure: ERROR_MOD_NOT_FOUND for
// a missing file, ERROR_BAD_EXE_FORMAT for one that is not a module.
HINSTANCE LoadLibrary(LPCWSTR fileName);
// Drops a reference; the last one detaches (DLL_PROCESS_DETACH) and unloads.
BOOL FreeLibrary(HMODULE module);
// `procName` is a name, or an ordinal made with MAKEINTRESOURCE. Only the
// module's own exports are found, never those of the libraries it uses.
FARPROC GetProcAddress(HMODULE module, LPCWSTR procName);
// The module's device path, cut to size - 1 characters and terminated;
// returns the length copied. Null names the main program.
DWORD GetModuleFileName(HMODULE module, LPWSTR fileName, DWORD size);
// A loaded module by its device path or file name (case-insensitive), or
// the main program for null. No reference is added.
HMODULE GetModuleHandle(LPCWSTR moduleName);

// Copies string `id` of the instance's table into `buffer`, cut to
// bufferMax - 1 characters and terminated; returns the length copied, 0 when
// there is no such string. With bufferMax 0 the buffer receives a pointer to
// the read-only text itself instead of a copy, and the result is its length:
// a string-table resource is then not terminated (the next text's count
// follows it), so the length is the only end there is.
int LoadString(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);
