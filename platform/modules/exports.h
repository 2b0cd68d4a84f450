// How a module of this device presents itself to the loader.
//
// A module is a host shared object. Product code is compiled with hidden
// visibility, so only what is marked here is visible to GetProcAddress:
//
//   Exports by name: an extern "C" function marked PM_EXPORT.
//       PM_EXPORT int Install_Init(HWND parent, ...);
//     GetProcAddress(module, u"Install_Init") finds it.
//
//   Exports by ordinal: PM_EXPORT_ORDINAL(240, InitializeCustomItem) at
//     namespace scope in one source file of the module. It defines the
//     visible slot `pm_ordinal_240` holding the function's address (the
//     function itself may keep C++ linkage and hidden visibility);
//     GetProcAddress(module, MAKEINTRESOURCE(240)) returns that address.
//
//   Entry point: an optional PM_EXPORT BOOL DllMain(HINSTANCE, DWORD reason,
//     LPVOID). The loader calls it with DLL_PROCESS_ATTACH after loading
//     (FALSE refuses the load) and DLL_PROCESS_DETACH before unloading.
//
//   String table: PM_STRING_TABLE(table) over an array of PmString in one
//     source file; LoadString(instance, id, ...) looks ids up in it. Code
//     linked into a test or tool instead of loaded registers its array with
//     platform::host::RegisterStringTable (modules/host.h).
//
// Modules link the shared platform library, so all of them see one window
// manager, one registry and one screen; everything else in a module is its
// own private copy.
#pragma once

#include <cstddef>

#include "platform/base/types.h"
#include "platform/modules/modules.h"

#define PM_EXPORT extern "C" __attribute__((visibility("default")))

struct PmString {
  UINT id;
  LPCWSTR text;
};

struct PmStringTable {
  const PmString* strings;
  std::size_t count;
};

// A compiled resource file (.res) embedded in a module.
struct PmResources {
  const unsigned char* bytes;
  std::size_t size;
};

// Symbol names the loader looks for.
#define PM_ORDINAL_SYMBOL_PREFIX "pm_ordinal_"
#define PM_STRING_TABLE_SYMBOL "pm_string_table"
#define PM_RESOURCES_SYMBOL "pm_resources"

#define PM_EXPORT_ORDINAL(ordinal, function)                      \
  static_assert((ordinal) > 0 && (ordinal) <= 0xFFFF, "ordinal"); \
  PM_EXPORT const FARPROC pm_ordinal_##ordinal =                  \
      reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&(function)))

#define PM_STRING_TABLE(array) \
  PM_EXPORT const PmStringTable pm_string_table = {(array), sizeof(array) / sizeof((array)[0])}

// Defined by the source pm_module_resources generates.
PM_EXPORT const PmResources pm_resources;
