// Arbitrary bytes through the readers of compiled resources: as a resource
// file (every dialog, menu and string table in it read too) and as a bare
// dialog and menu template. Shared by the fuzz target and the replay test.
#pragma once

#include <cstddef>
#include <cstdint>

void ReadResourceBytes(const std::uint8_t* data, std::size_t size);
