// Finding a module's resources for the platform's own readers (dialogs,
// menus, string tables). Not for product code.
#pragma once

#include "platform/base/types.h"
#include "platform/modules/resource_file.h"

namespace platform::modules {

// The entry, or nullptr with `error` set to what FindResource would leave.
const ResourceEntry* FindResourceEntry(HMODULE module, LPCWSTR name, LPCWSTR type, DWORD* error);

}  // namespace platform::modules
