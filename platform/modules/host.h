// Host-side controls of modules. Not device API.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/base/types.h"
#include "platform/modules/exports.h"

namespace platform::host {

// The device path GetModuleFileName(NULL, ...) reports for the main program.
void SetMainProgramPath(std::u16string_view devicePath);

// An instance handle for code linked into this process rather than loaded
// (tests, tools): GetModuleFileName gives `devicePath`, LoadString uses the
// table registered for it. Lives until the process ends; the same path
// gives the same handle.
HINSTANCE MakeFakeInstance(std::u16string_view devicePath);

// Gives an instance the string table `strings[0..count)` (not copied: the
// array must outlive its use), replacing the one it had. Works for loaded
// modules too, ahead of the table they declare.
void RegisterStringTable(HINSTANCE instance, const PmString* strings, std::size_t count);
template <std::size_t N>
void RegisterStringTable(HINSTANCE instance, const PmString (&strings)[N]) {
  RegisterStringTable(instance, strings, N);
}

// Gives an instance the compiled resource file `bytes[0..size)` (not
// copied), replacing what it had; it wins over a loaded module's own.
void RegisterResources(HINSTANCE instance, const void* bytes, std::size_t size);
inline void RegisterResources(HINSTANCE instance, const PmResources& resources) {
  RegisterResources(instance, resources.bytes, resources.size);
}

// Number of references held on a loaded module (0 when not loaded).
int ModuleReferenceCount(HMODULE module);

}  // namespace platform::host
