// One configuration load over arbitrary bytes, as the plug-in would do it
// with those bytes in Pelmora.ini: the fuzz target runs it, and the model
// tests replay every input that ever broke it.
#pragma once

#include <cstddef>
#include <cstdint>

// Loads the bytes with the plug-in's page kinds and prepares the pages.
// Message boxes are answered at once and forgotten.
void LoadIniBytes(const std::uint8_t* data, std::size_t size);
