/*
 * Copies pixels through PixelRow(r), so the storage order stays Surface's concern; FillTopDown
 * needs a vector of at least Width() * Height() pixels.
 */
#include "tests/graphics/surface_pixels.h"

namespace test {

void FillTopDown(Surface& surface, const std::vector<DWORD>& pixels) {
  for (UINT r = 0; r < surface.Height(); ++r) {
    for (UINT c = 0; c < surface.Width(); ++c) {
      surface.PixelRow(r)[c] = pixels[std::size_t{r} * surface.Width() + c];
    }
  }
}

std::vector<DWORD> PixelsTopDown(const Surface& surface) {
  std::vector<DWORD> out;
  for (UINT r = 0; r < surface.Height(); ++r) {
    for (UINT c = 0; c < surface.Width(); ++c) out.push_back(surface.PixelRow(r)[c]);
  }
  return out;
}

}  // namespace test
