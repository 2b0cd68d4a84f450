#include "graphics/surface.h"

#include <algorithm>
#include <cstdint>

#include "graphics/dib_header.h"
#include "graphics/pixel_blend.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"
#include "platform/window/window.h"

bool Surface::Create(UINT w, UINT h, bool withPixels) { return CreateBand(w, h, 0, h, withPixels); }

bool Surface::CreateBand(UINT w, UINT picture, UINT first, UINT h, bool withPixels) {
  Release();
  HDC screen = GetDC(nullptr);
  OwnedBitmap bitmap;
  void* pixels = nullptr;
  if (withPixels) {
    const BITMAPINFO info = BottomUp32BitInfo(w, h);
    bitmap.Reset(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
  } else {
    bitmap.Reset(CreateCompatibleBitmap(screen, static_cast<int>(w), static_cast<int>(h)));
  }
  HDC memory = bitmap != nullptr ? CreateCompatibleDC(screen) : nullptr;
  ReleaseDC(nullptr, screen);
  if (memory == nullptr) return false;
  dc = memory;
  bits = withPixels ? static_cast<DWORD*>(pixels) : nullptr;
  width = w;
  height = h;
  top = first;
  pictureHeight = picture;
  // The context keeps the bitmap until Release deletes it.
  previousBitmap = SelectObject(dc, bitmap.Release());
  if (top != 0) SetViewportOrgEx(dc, 0, -static_cast<int>(top), nullptr);
  return true;
}

Surface* Surface::Scratch(UINT w, UINT h) {
  if (scratch && scratch->width >= w && scratch->height >= h) return scratch.get();
  if (!scratch) scratch = std::make_unique<Surface>();
  const UINT wide = std::max(w, scratch->width);
  const UINT high = std::max(h, scratch->height);
  if (!scratch->Create(wide, high, true)) {
    scratch.reset();
    return nullptr;
  }
  return scratch.get();
}

void Surface::Release() {
  scratch.reset();
  if (dc != nullptr) {
    DeleteObject(SelectObject(dc, previousBitmap));
    DeleteDC(dc);
  }
  previousBitmap = nullptr;
  dc = nullptr;
  bits = nullptr;
  width = 0;
  height = 0;
  top = 0;
  pictureHeight = 0;
}

void Surface::BlendInto(Surface& destination, BYTE alpha, int x, int y, int w, int h) const {
  if (alpha == 255) {
    if (dc != nullptr && destination.dc != nullptr) {
      BitBlt(destination.dc, x, y, w, h, dc, x, y, SRCCOPY);
    }
    return;
  }
  if (alpha == 0 || bits == nullptr || destination.bits == nullptr || w <= 0 || h <= 0) return;
  // Unsigned on purpose: a negative position lies beyond any surface. The
  // source is clipped as well as the destination, so surfaces of different
  // sizes can never be read past their ends; rows are clipped to the band
  // both surfaces hold.
  const UINT left = static_cast<UINT>(x);
  const UINT first = static_cast<UINT>(y);
  if (left >= destination.width || first >= destination.pictureHeight || left >= width ||
      first >= pictureHeight) {
    return;
  }
  const UINT columns = std::min({static_cast<UINT>(w), destination.width - left, width - left});
  const std::uint64_t end = std::min<std::uint64_t>(
      {std::uint64_t{first} + static_cast<UINT>(h), destination.Bottom(), Bottom()});
  const UINT begin = std::max({first, destination.top, top});
  // Bottom row first: that walks both surfaces upwards through memory,
  // the direction the processor's prefetching follows best.
  for (std::uint64_t r = end; r-- > begin;) {
    const UINT row = static_cast<UINT>(r);
    BlendRow(destination.PixelRow(row) + left, PixelRow(row) + left, columns, alpha);
  }
}

void Surface::FillGradient(const RECT& rect, Quad top, Quad bottom) {
  if (bits == nullptr) return;
  // Signed 64-bit, so rectangles given in any order or off the surface clip
  // instead of wrapping around.
  const std::int64_t w =
      std::min<std::int64_t>(std::int64_t{width} - rect.left, std::int64_t{rect.right} - rect.left);
  // The gradient is cut at the picture's bottom, not the band's: a band
  // shows the rows of the whole picture's gradient.
  const std::int64_t h = std::min<std::int64_t>(std::int64_t{pictureHeight} - rect.top,
                                                std::int64_t{rect.bottom} - rect.top);
  if (w <= 0 || h <= 0) return;
  const std::int64_t firstColumn = std::max<std::int64_t>(rect.left, 0);
  const std::int64_t endColumn = rect.left + w;
  if (endColumn <= firstColumn) return;
  const std::size_t columns = static_cast<std::size_t>(endColumn - firstColumn);
  const std::uint64_t rows = static_cast<std::uint64_t>(h);
  auto mix = [rows](BYTE topChannel, BYTE bottomChannel, std::uint64_t i) {
    return static_cast<BYTE>((topChannel * i + bottomChannel * (rows - i)) / rows);
  };
  // i counts from the bottom row of the rectangle up; rows outside the
  // band (above it, or a negative top) keep their place in the gradient but
  // are not drawn.
  const std::int64_t lowest = rect.top + h - 1;
  const std::uint64_t below =
      static_cast<std::uint64_t>(std::max<std::int64_t>(lowest - (std::int64_t{Bottom()} - 1), 0));
  for (std::uint64_t i = below; i < rows; ++i) {
    const std::int64_t row = lowest - static_cast<std::int64_t>(i);
    if (row < std::int64_t{this->top}) break;
    const Quad colour{mix(top.blue, bottom.blue, i), mix(top.green, bottom.green, i),
                      mix(top.red, bottom.red, i), mix(top.alpha, bottom.alpha, i)};
    BlendColorRow(PixelRow(static_cast<UINT>(row)) + firstColumn, columns, colour);
  }
}
