/*
 * Builds an icon file front to back in one growing byte vector, with words and double words stored
 * low byte first. The directory's room is reserved up front, and each pass of the image loop then
 * fills one entry and appends that image's header, pixels and mask.
 */
#include "tests/graphics/ico_writer.h"

namespace test {

// Writing past the end grows the vector first, which lets the same call patch a field or append
// one.
void PutWord(std::vector<BYTE>& bytes, std::size_t at, WORD value) {
  if (bytes.size() < at + 2) bytes.resize(at + 2);
  bytes[at] = static_cast<BYTE>(value);
  bytes[at + 1] = static_cast<BYTE>(value >> 8);
}

void PutDword(std::vector<BYTE>& bytes, std::size_t at, DWORD value) {
  PutWord(bytes, at, static_cast<WORD>(value));
  PutWord(bytes, at + 2, static_cast<WORD>(value >> 16));
}

// Does not grow or check: at + 3 must lie inside the vector.
DWORD GetDword(const std::vector<BYTE>& bytes, std::size_t at) {
  return static_cast<DWORD>(bytes[at]) | (static_cast<DWORD>(bytes[at + 1]) << 8) |
         (static_cast<DWORD>(bytes[at + 2]) << 16) | (static_cast<DWORD>(bytes[at + 3]) << 24);
}

std::vector<BYTE> WriteIco(const std::vector<IcoImage>& images) {
  std::vector<BYTE> out;
  PutWord(out, 0, 0);
  PutWord(out, 2, 1);
  PutWord(out, 4, static_cast<WORD>(images.size()));
  std::size_t data = IcoEntryOffset(images.size());
  out.resize(data);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const IcoImage& image = images[i];
    const std::size_t colourBytes = image.pixels.size() * 4;
    // Mask rows hold one bit per pixel, padded to four bytes: a width of 16 takes 4 bytes a row,
    // 48 takes 8.
    const std::size_t maskBytes = ((image.width + 31u) / 32u) * 4u * image.height;
    const std::size_t size = 40 + colourBytes + maskBytes;
    const std::size_t entry = IcoEntryOffset(i);
    out[entry] = image.width;
    out[entry + 1] = image.height;
    out[entry + 2] = 0;  // colour count
    out[entry + 3] = 0;
    PutWord(out, entry + 4, 1);
    PutWord(out, entry + 6, image.bitCount);
    PutDword(out, entry + kEntryDataSize, static_cast<DWORD>(size));
    PutDword(out, entry + kEntryDataOffset, static_cast<DWORD>(data));

    PutDword(out, data, 40);
    PutDword(out, data + 4, image.width);
    PutDword(out, data + 8, 2u * image.height);  // colour rows and mask rows
    PutWord(out, data + 12, 1);
    PutWord(out, data + 14, image.bitCount);
    out.resize(data + 40, 0);
    // Pixels take four bytes whatever bitCount says; an 8-bit image differs only in the stored
    // field.
    for (DWORD p : image.pixels) PutDword(out, out.size(), p);
    out.resize(out.size() + maskBytes, 0);
    data = out.size();
  }
  return out;
}

DWORD NumberedPixel(BYTE tag, std::size_t index) {
  return (static_cast<DWORD>(tag) << 24) | static_cast<DWORD>(index & 0xFFFFFF);
}

IcoImage NumberedImage(BYTE width, BYTE height, BYTE tag, WORD bitCount) {
  IcoImage image{width, height, bitCount, {}};
  const std::size_t count = std::size_t{width} * height;
  for (std::size_t i = 0; i < count; ++i) image.pixels.push_back(NumberedPixel(tag, i));
  return image;
}

}  // namespace test
