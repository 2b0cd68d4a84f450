// One input through each reader of outside bytes, as the fuzz targets and
// the tests that replay their kept inputs both call it. Each returns
// normally for any bytes; a check that must hold aborts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz_inputs {

// Registry.txt: read, written, read and written again; the two writes match.
void RegistryText(const std::uint8_t* data, std::size_t size);
// A shortcut file's text (UTF-16 with a byte-order mark, or UTF-8).
void ShortcutText(const std::uint8_t* data, std::size_t size);
// An .ico file through the shell's icon reader, and the pick of each size.
void ShellIcon(const std::uint8_t* data, std::size_t size);
// A device script.
void Script(const std::uint8_t* data, std::size_t size);
// A wallpaper picture.
void Png(const std::uint8_t* data, std::size_t size);
// A Command value, UTF-16 little-endian, split into file and parameters.
void CommandValue(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz_inputs
