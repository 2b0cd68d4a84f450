// Builds .ico files in memory, so each test shows what its file holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/types.h"

namespace test {

struct IcoImage {
  BYTE width = 0;  // the directory's byte: 0 stands for 256 in other programs
  BYTE height = 0;
  WORD bitCount = 32;
  std::vector<DWORD> pixels;  // width x height colour words, bottom row first
};

// Header, directory, then per image a 40-byte bitmap header, the colour
// words and an all-zero transparency mask, as icon editors write them.
std::vector<BYTE> WriteIco(const std::vector<IcoImage>& images);

// A 32-bit image whose every pixel names the image and its own index, so a
// test can tell which image (and which bytes of it) it received.
IcoImage NumberedImage(BYTE width, BYTE height, BYTE tag, WORD bitCount = 32);
DWORD NumberedPixel(BYTE tag, std::size_t index);

// Where things are, for tests that damage a file.
constexpr std::size_t kIcoCountOffset = 4;
constexpr std::size_t IcoEntryOffset(std::size_t i) { return 6 + 16 * i; }
constexpr std::size_t kEntryDataSize = 8;     // within an entry
constexpr std::size_t kEntryDataOffset = 12;  // within an entry

void PutWord(std::vector<BYTE>& bytes, std::size_t at, WORD value);
void PutDword(std::vector<BYTE>& bytes, std::size_t at, DWORD value);
DWORD GetDword(const std::vector<BYTE>& bytes, std::size_t at);

}  // namespace test
