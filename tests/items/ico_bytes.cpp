/*
 * Builds an .ico file in memory: a header, one 16-byte directory entry per image, then the images
 * in the same order. Numbers wider than a byte are written low byte first through the two lambdas.
 */
#include "tests/items/ico_bytes.h"

#include <cstdint>

namespace item_test {

std::string IcoBytes(const std::vector<std::pair<int, DWORD>>& images) {
  std::string out;
  auto u16 = [&out](unsigned v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
  };
  auto u32 = [&u16](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  u16(0);
  u16(1);
  u16(static_cast<unsigned>(images.size()));
  // Header, four bytes per pixel, then a one-bit mask whose rows are padded to 32 bits. Size 16
  // gives 40 + 1024 + 64 = 1128 bytes.
  auto imageBytes = [](int size) {
    return 40 + static_cast<std::size_t>(size) * size * 4 +
           static_cast<std::size_t>((size + 31) / 32 * 4) * size;
  };
  // Image data starts after all the directory entries: at 6 + 2 * 16 = 38 for two images.
  std::size_t offset = 6 + 16 * images.size();
  for (const auto& [size, color] : images) {
    out.push_back(static_cast<char>(size));
    out.push_back(static_cast<char>(size));
    out.push_back(0);
    out.push_back(0);
    u16(1);
    u16(32);
    u32(static_cast<std::uint32_t>(imageBytes(size)));
    u32(static_cast<std::uint32_t>(offset));
    offset += imageBytes(size);
  }
  for (const auto& [size, color] : images) {
    u32(40);
    u32(static_cast<std::uint32_t>(size));
    // The format counts the colour rows and the mask rows together, hence twice the size.
    u32(static_cast<std::uint32_t>(2 * size));
    u16(1);
    u16(32);
    for (int i = 0; i < 6; ++i) u32(0);
    for (int i = 0; i < size * size; ++i) u32(0xFF000000u | color);
    // The zero mask marks no pixel as transparent.
    out.append(static_cast<std::size_t>((size + 31) / 32 * 4) * size, '\0');
  }
  return out;
}

}  // namespace item_test
