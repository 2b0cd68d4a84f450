// Host-side controls of the device registry. Not device API.
//
// The registry of a device lives in its root folder as the text file
// `Registry.txt` (format in registry_file.h). It is loaded on first use after
// each SetDeviceRoot and saved after every change, so normally nothing here
// needs calling; tests use these to restart a device.
#pragma once

#include <string>

namespace platform::host {

// Name of the registry file inside the device's root folder.
inline constexpr const char* kRegistryFileName = "Registry.txt";

// Forgets the registry in memory and reads it again from the device root.
// A missing file gives an empty registry. False when the file cannot be read
// or has lines that cannot be read (`error` then says which): those lines are
// skipped and the rest loads, and before the first save replaces the file
// its original is copied to `Registry.txt.damaged`, so a person's edit is
// never lost.
bool LoadRegistry(std::string* error = nullptr);
// Writes the registry in memory to the device root (temporary file, flush,
// rename). False when any step failed; the previous file is then untouched.
bool SaveRegistry();
// Empties the registry in memory and on disk.
void ResetRegistry();

}  // namespace platform::host
