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
// or has lines that cannot be read: those lines are skipped and the rest
// loads, and the original is copied at once to the first free name of
// `Registry.txt.damaged`, `Registry.txt.damaged.1`, ... (an earlier copy is
// never overwritten), so a person's edit is never lost. `error` then has a
// line for each problem, `FILE: line N: WHAT`, and one saying where the copy
// is. The device's own load (on first use) prints the same on standard error.
bool LoadRegistry(std::string* error = nullptr);
// Writes the registry in memory to the device root (temporary file, flush,
// rename). False when any step failed; the previous file is then untouched.
bool SaveRegistry();
// Empties the registry in memory and on disk.
void ResetRegistry();

}  // namespace platform::host
