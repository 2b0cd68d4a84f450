// A module's resources: the dialog templates, menus and string tables of its
// resource script, compiled at build time into the standard binary resource
// format and embedded in the module (see pm_module_resources in
// cmake/Resources.cmake and PmResources in exports.h). Found by type and by
// name or number, as on the device.
#pragma once

#include "platform/base/error.h"
#include "platform/base/types.h"
#include "platform/modules/modules.h"

struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = HANDLE;

// Resource types.
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)

inline constexpr DWORD ERROR_RESOURCE_DATA_NOT_FOUND = 1812;  // the module has no resources
inline constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
// ERROR_RESOURCE_NAME_NOT_FOUND (1814) is in modules.h.

// `name` and `type` are numbers made with MAKEINTRESOURCE, texts ("#101"
// is the number 101), or names compared without case. Null names the main
// program. Fails with ERROR_INVALID_HANDLE for an unknown module,
// ERROR_RESOURCE_DATA_NOT_FOUND when it has no resources, ERROR_INVALID_DATA
// when its resource file is damaged, and the not-found codes above.
HRSRC FindResource(HMODULE module, LPCWSTR name, LPCWSTR type);
// The resource's bytes stay where the module keeps them, read-only, until
// the module is unloaded; nothing is loaded or freed.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
BOOL FreeResource(HGLOBAL data);  // FALSE, as on the device: there is nothing to free
