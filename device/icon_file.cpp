/*
 * Draws simple program icons and packs them into the bytes of an .ico file. IconImage decides
 * pixel by pixel: InTile gives the rounded shape, InEmblem the white figure on it, and what lies
 * outside stays transparent. IcoFile draws an image for each size, derives the transparency mask
 * from the alpha of the same pixels, and places a directory with offsets before the image data.
 * Sizes are expected to be positive.
 */
#include "device/icon_file.h"

namespace device {
namespace {

constexpr DWORD kOpaqueWhite = 0xFFFFFFFF;

// A COLORREF holds red in its lowest byte, so red and blue change places: 0x00302010 becomes
// 0xFF102030.
DWORD Argb(COLORREF c) {
  return 0xFF000000 | (static_cast<DWORD>(GetRValue(c)) << 16) |
         (static_cast<DWORD>(GetGValue(c)) << 8) | GetBValue(c);
}

// Inside the tile: a square inset by one pixel whose corners are cut round
// with radius size / 4, so the tiles read as tiles at 16 pixels already.
bool InTile(int x, int y, int size) {
  int lo = 1, hi = size - 2, r = size / 4;
  if (x < lo || y < lo || x > hi || y > hi) return false;
  // Clamping to the centres of the corner arcs leaves a distance only near the corners or edges.
  // At size 16 the centres run from 5 to 10 with radius 4: pixel (1,1) is 4 off both ways, 32 >
  // 16, and falls outside, while (1,5) gives 16 and is inside.
  int cx = x < lo + r ? lo + r : (x > hi - r ? hi - r : x);
  int cy = y < lo + r ? lo + r : (y > hi - r ? hi - r : y);
  int dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= r * r;
}

bool InEmblem(Emblem emblem, int x, int y, int size) {
  // Doubled coordinates keep the centre of an even-sized icon exact.
  int dx = 2 * x + 1 - size, dy = 2 * y + 1 - size;
  // At least 1, so that icons below 8 pixels keep a stroke. In doubled coordinates a stroke of
  // unit pixels spans 2 * unit.
  int unit = size / 8 < 1 ? 1 : size / 8;  // stroke width
  int outer = size / 2;                    // doubled radius of the emblem: a quarter of the icon
  int d2 = dx * dx + dy * dy;
  switch (emblem) {
    case Emblem::Disc:
      return d2 <= outer * outer;
    case Emblem::Ring:
      return d2 <= outer * outer && d2 >= (outer - 2 * unit) * (outer - 2 * unit);
    case Emblem::Bars:
      // The range tests come first and keep dy + outer from being negative in the division. At
      // size 16, unit is 2 and outer 8, so the bands are two rows high and rows 4, 5, 8 and 9 are
      // white.
      return dx >= -outer && dx <= outer && dy >= -outer && dy <= outer &&
             ((dy + outer) / (2 * unit)) % 2 == 0;
    case Emblem::Frame:
      return dx >= -outer && dx <= outer && dy >= -outer && dy <= outer &&
             (dx <= -outer + 2 * unit || dx >= outer - 2 * unit || dy <= -outer + 2 * unit ||
              dy >= outer - 2 * unit);
    case Emblem::Cross:
      return (dx >= -unit && dx <= unit && dy >= -outer && dy <= outer) ||
             (dy >= -unit && dy <= unit && dx >= -outer && dx <= outer);
    case Emblem::Grid:
      return dx >= -outer && dx <= outer && dy >= -outer && dy <= outer &&
             !(dx > -unit && dx < unit) && !(dy > -unit && dy < unit);
  }
  return false;
}

// Writes the lowest byte first whatever the host's byte order: 0x1234 in two bytes gives 34 12.
void PutLe(std::string& out, DWORD value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::vector<DWORD> IconImage(const IconDesign& design, int size) {
  std::vector<DWORD> pixels(static_cast<size_t>(size) * size, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!InTile(x, y, size)) continue;
      pixels[static_cast<size_t>(y) * size + x] =
          InEmblem(design.emblem, x, y, size) ? kOpaqueWhite : Argb(design.tile);
    }
  }
  return pixels;
}

std::string IcoFile(const IconDesign& design, const std::vector<int>& sizes) {
  constexpr DWORD kDirectorySize = 6, kEntrySize = 16, kHeaderSize = 40;
  std::string out;
  PutLe(out, 0, 2);  // reserved
  PutLe(out, 1, 2);  // an icon, not a cursor
  PutLe(out, static_cast<DWORD>(sizes.size()), 2);
  // Image data starts after the whole directory: with two sizes the first image lies at 6 + 2 * 16
  // = 38.
  DWORD offset = kDirectorySize + kEntrySize * static_cast<DWORD>(sizes.size());
  std::vector<std::string> images;
  for (int size : sizes) {
    std::string image;
    // Mask rows take one bit per pixel, padded to four bytes: 4 bytes for size 16, 8 for size 48.
    DWORD maskStride = static_cast<DWORD>((size + 31) / 32 * 4);
    PutLe(image, kHeaderSize, 4);
    PutLe(image, static_cast<DWORD>(size), 4);
    PutLe(image, static_cast<DWORD>(2 * size), 4);  // colour and mask stacked
    PutLe(image, 1, 2);
    PutLe(image, 32, 2);
    PutLe(image, 0, 4);  // BI_RGB
    PutLe(image, static_cast<DWORD>(size * size * 4) + maskStride * size, 4);
    image.append(16, '\0');  // resolution and palette counts
    // Written lowest byte first, a pixel 0xAARRGGBB comes out as blue, green, red, alpha, the
    // order a 32-bit bitmap uses.
    std::vector<DWORD> pixels = IconImage(design, size);
    for (int y = size - 1; y >= 0; --y)  // bottom-up
      for (int x = 0; x < size; ++x) PutLe(image, pixels[static_cast<size_t>(y) * size + x], 4);
    // A set mask bit means transparent, and the leftmost pixel is the highest bit: x = 9 sets 0x40
    // in byte 1. The rows run bottom-up like the colours.
    for (int y = size - 1; y >= 0; --y) {
      std::string row(maskStride, '\0');
      for (int x = 0; x < size; ++x)
        if ((pixels[static_cast<size_t>(y) * size + x] >> 24) == 0)
          row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
      image += row;
    }
    // Width and height have one byte each in the directory, where 0 stands for 256.
    PutLe(out, static_cast<DWORD>(size >= 256 ? 0 : size), 1);
    PutLe(out, static_cast<DWORD>(size >= 256 ? 0 : size), 1);
    PutLe(out, 0, 2);  // no palette, reserved
    PutLe(out, 1, 2);  // planes
    PutLe(out, 32, 2);
    PutLe(out, static_cast<DWORD>(image.size()), 4);
    PutLe(out, offset, 4);
    // A 16-pixel image takes 40 + 1024 + 64 = 1128 bytes, so an image after it starts that much
    // further on. The images must be appended in this same order.
    offset += static_cast<DWORD>(image.size());
    images.push_back(std::move(image));
  }
  for (const std::string& image : images) out += image;
  return out;
}

}  // namespace device
