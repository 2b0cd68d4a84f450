// Reading an XPIcon from an .ico file. The file is outside input: every
// offset and size in it is checked against the bytes actually there before
// anything is read, and any inconsistency leaves the icon empty.

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "graphics/icon_file_reads.h"
#include "graphics/xp_icon.h"

namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;

std::uint16_t Word(std::span<const BYTE> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t Dword(std::span<const BYTE> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

struct DirectoryEntry {
  UINT width = 0;
  UINT height = 0;
  std::uint16_t bitCount = 0;
  std::uint32_t dataSize = 0;
  std::uint32_t dataOffset = 0;
};

DirectoryEntry ReadEntry(std::span<const BYTE> file, std::size_t at) {
  DirectoryEntry entry;
  entry.width = file[at];
  entry.height = file[at + 1];
  entry.bitCount = Word(file, at + 6);
  entry.dataSize = Dword(file, at + 8);
  entry.dataOffset = Dword(file, at + 12);
  return entry;
}

}  // namespace

bool XPIcon::Load(LPCWSTR path, UINT maxWidth, UINT maxHeight) {
  Clear();
  if (path == nullptr) return false;
  std::vector<BYTE> unscoped;
  const std::span<const BYTE> bytes = IconFileReads::Bytes(path, unscoped);
  if (bytes.empty()) return false;
  return LoadFromBytes(bytes, maxWidth, maxHeight);
}

bool XPIcon::LoadFromBytes(std::span<const BYTE> file, UINT maxWidth, UINT maxHeight) {
  Clear();
  if (file.size() < kHeaderSize) return false;
  if (Word(file, 0) != 0 || Word(file, 2) != 1) return false;
  const std::size_t count = Word(file, 4);
  if (count < 1 || kHeaderSize + count * kEntrySize > file.size()) return false;

  bool found = false;
  DirectoryEntry chosen;
  for (std::size_t i = 0; i < count; ++i) {
    const DirectoryEntry entry = ReadEntry(file, kHeaderSize + i * kEntrySize);
    if (entry.bitCount != 32 || entry.width > maxWidth || entry.height > maxHeight) continue;
    // A later image wins only when it is larger both ways, so of two images
    // that each fit but are shaped differently the first one stays.
    if (!found || (entry.width > chosen.width && entry.height > chosen.height)) {
      chosen = entry;
      found = true;
    }
  }
  if (!found || chosen.width == 0 || chosen.height == 0) return false;

  const std::uint64_t size = file.size();
  const std::uint64_t start = chosen.dataOffset;
  if (start + chosen.dataSize > size || start + 4 > size) return false;
  const std::uint64_t colours = start + Dword(file, start);
  const std::uint64_t bytes = std::uint64_t{chosen.width} * chosen.height * 4;
  if (colours + bytes > size) return false;

  std::unique_ptr<DWORD[]> image(new (std::nothrow) DWORD[bytes / 4]);
  if (!image) return false;
  // The file keeps each pixel's bytes in pixel order (blue, green, red,
  // alpha) and its rows bottom-up, exactly as an XPIcon holds them.
  std::memcpy(image.get(), file.data() + colours, bytes);
  pixels = std::move(image);
  width = chosen.width;
  height = chosen.height;
  return true;
}

bool XPIcon::Allocate(UINT w, UINT h) {
  Clear();
  std::unique_ptr<DWORD[]> image(new (std::nothrow) DWORD[std::size_t{w} * h]());
  if (!image) return false;
  pixels = std::move(image);
  width = w;
  height = h;
  return true;
}

void XPIcon::Clear() {
  pixels.reset();
  width = 0;
  height = 0;
}

std::unique_ptr<XPIcon> LoadXPIcon(LPCWSTR path, UINT maxWidth, UINT maxHeight) {
  auto icon = std::make_unique<XPIcon>();
  if (!icon->Load(path, maxWidth, maxHeight)) return nullptr;
  return icon;
}
