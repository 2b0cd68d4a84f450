#include "graphics/surface.h"

#include <algorithm>
#include <cstdint>

#include "graphics/dib_header.h"
#include "graphics/pixel_blend.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"
#include "platform/window/window.h"

bool Surface::Create(UINT w, UINT h, bool withPixels) {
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
  // The context keeps the bitmap until Release deletes it.
  previousBitmap = SelectObject(dc, bitmap.Release());
  return true;
}

void Surface::Release() {
  if (dc != nullptr) {
    DeleteObject(SelectObject(dc, previousBitmap));
    DeleteDC(dc);
  }
  previousBitmap = nullptr;
  dc = nullptr;
  bits = nullptr;
  width = 0;
  height = 0;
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
  // sizes can never be read past their ends.
  const UINT left = static_cast<UINT>(x);
  const UINT top = static_cast<UINT>(y);
  if (left >= destination.width || top >= destination.height || left >= width || top >= height) {
    return;
  }
  const UINT columns = std::min({static_cast<UINT>(w), destination.width - left, width - left});
  const UINT rows = std::min({static_cast<UINT>(h), destination.height - top, height - top});
  // Bottom row first: that walks both surfaces upwards through memory,
  // the direction the processor's prefetching follows best.
  for (UINT r = rows; r-- > 0;) {
    BlendRow(destination.PixelRow(top + r) + left, PixelRow(top + r) + left, columns, alpha);
  }
}

void Surface::FillGradient(const RECT& rect, Quad top, Quad bottom) {
  if (bits == nullptr) return;
  // Signed 64-bit, so rectangles given in any order or off the surface clip
  // instead of wrapping around.
  const std::int64_t w =
      std::min<std::int64_t>(std::int64_t{width} - rect.left, std::int64_t{rect.right} - rect.left);
  const std::int64_t h =
      std::min<std::int64_t>(std::int64_t{height} - rect.top, std::int64_t{rect.bottom} - rect.top);
  if (w <= 0 || h <= 0) return;
  const std::int64_t firstColumn = std::max<std::int64_t>(rect.left, 0);
  const std::int64_t endColumn = rect.left + w;
  if (endColumn <= firstColumn) return;
  const std::size_t columns = static_cast<std::size_t>(endColumn - firstColumn);
  const std::uint64_t rows = static_cast<std::uint64_t>(h);
  auto mix = [rows](BYTE topChannel, BYTE bottomChannel, std::uint64_t i) {
    return static_cast<BYTE>((topChannel * i + bottomChannel * (rows - i)) / rows);
  };
  // i counts from the bottom row of the rectangle up; rows above the
  // surface (a negative top) keep their place in the gradient but are not drawn.
  for (std::uint64_t i = 0; i < rows; ++i) {
    const std::int64_t row = rect.top + h - 1 - static_cast<std::int64_t>(i);
    if (row < 0) break;
    const Quad colour{mix(top.blue, bottom.blue, i), mix(top.green, bottom.green, i),
                      mix(top.red, bottom.red, i), mix(top.alpha, bottom.alpha, i)};
    BlendColorRow(PixelRow(static_cast<UINT>(row)) + firstColumn, columns, colour);
  }
}
