// A 32-bit off-screen image with a memory device context, the canvas all of
// the launcher's drawing goes to before it reaches the window.
//
// Pixels are words with bytes blue, green, red and a fourth byte in memory
// order; rows are stored bottom-up, each exactly width words long, so picture
// row r (0 = top) and column c is word (height - 1 - r) * width + c. The
// fourth byte is alpha for icons; the blends here never change it.
//
// A surface may hold only a band of a taller picture: rows [top, top +
// height) of a picture pictureHeight rows high. Its context's viewport is
// set so that drawing, and every operation here, takes picture coordinates;
// what falls outside the band is clipped. A window taller than the screen
// thus costs only the rows it shows.
//
// Painting code reaches for the context and the pixels directly, as GDI code
// does; the surface alone decides its size and band. A surface whose creation
// failed has no context and zero size; every operation on it does nothing.
#pragma once

#include <memory>

#include "graphics/quad.h"
#include "platform/base/types.h"

class Surface {
 public:
  Surface() = default;
  ~Surface() { Release(); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // With pixels: a bottom-up 32-bit DIB section whose words `bits` points
  // at. Without: a bitmap compatible with the screen, reachable only through
  // `dc`. False, and an empty surface, when the bitmap cannot be made. A
  // surface created before is released first.
  bool Create(UINT width, UINT height, bool withPixels);
  // The rows [top, top + rows) of a picture pictureHeight rows high.
  bool CreateBand(UINT width, UINT pictureHeight, UINT top, UINT rows, bool withPixels);
  // Frees the bitmap and the context; the surface is empty afterwards, so a
  // second call (or the destructor) does nothing.
  void Release();

  bool HasPixels() const { return bits != nullptr; }
  // One past the last picture row the surface holds.
  UINT Bottom() const { return top + height; }
  bool HoldsRow(UINT row) const { return row >= top && row - top < height; }
  // The first word of picture row `row` (0 = top); HoldsRow(row).
  DWORD* PixelRow(UINT row) const {
    return bits + static_cast<std::size_t>(top + height - 1 - row) * width;
  }

  // Blends the rectangle (x, y, w, h) of this surface into the same rectangle
  // of `destination` with the constant weight `alpha`. 255 copies (also
  // between surfaces without pixels), 0 leaves the destination.
  void BlendInto(Surface& destination, BYTE alpha, int x, int y, int w, int h) const;

  // Blends a vertical gradient over `rect`: the bottom row gets `bottom`
  // exactly, each row above moves towards `top` by 1/h; each row's colour
  // is blended with that colour's own alpha. Cut at the surface's edges.
  void FillGradient(const RECT& rect, Quad top, Quad bottom);

  // A spare surface with pixels, at least w x h, for drawing that needs a
  // picture of its own on the way (a caption's coverage). It is kept with
  // this surface, so that drawing it again costs no allocation; its pixels
  // are whatever the last user left. Null when it cannot be made.
  Surface* Scratch(UINT w, UINT h);

  HDC Dc() const { return dc; }
  // The words of the bitmap, bottom row first; null without pixels.
  DWORD* Bits() const { return bits; }
  UINT Width() const { return width; }
  // Rows held.
  UINT Height() const { return height; }
  // The picture row of the first row held.
  UINT Top() const { return top; }
  // Rows of the whole picture.
  UINT PictureHeight() const { return pictureHeight; }

 private:
  HGDIOBJ previousBitmap = nullptr;
  HDC dc = nullptr;
  DWORD* bits = nullptr;
  UINT width = 0;
  UINT height = 0;
  UINT top = 0;
  UINT pictureHeight = 0;
  std::unique_ptr<Surface> scratch;
};
