// Drawing an XPIcon. Both ways use the icon blend: opaque pixels replace the
// destination whole, transparent ones leave it, the rest blend by their alpha.

#include "graphics/xp_icon.h"

#include <algorithm>
#include <cstdint>

#include "graphics/dib_header.h"
#include "graphics/pixel_blend.h"
#include "graphics/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"

void XPIcon::DrawToDC(HDC dc, int x, int y) const {
  if (!pixels || IsEmpty()) return;
  // Bottom-up like the icon, so icon and bitmap words pair up by index.
  const BITMAPINFO info = BottomUp32BitInfo(width, height);
  void* bits = nullptr;
  const OwnedBitmap dib(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (dib == nullptr || bits == nullptr) return;
  HDC memory = CreateCompatibleDC(dc);
  if (memory == nullptr) return;
  {
    SelectedObject dibInMemory(memory, dib);
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    BitBlt(memory, 0, 0, w, h, dc, x, y, SRCCOPY);
    BlendIconRow(static_cast<DWORD*>(bits), pixels.get(), std::size_t{width} * height);
    BitBlt(dc, x, y, w, h, memory, 0, 0, SRCCOPY);
  }
  DeleteDC(memory);
}

void XPIcon::Draw(Surface& surface, int x, int y) const {
  if (!pixels || IsEmpty()) return;
  // A clip that is one rectangle is all the blend needs to know; any other
  // (or none) goes through the context.
  RECT clip{};
  const int clipKind = surface.HasPixels() ? GetClipBox(surface.Dc(), &clip) : 0;
  if (clipKind == NULLREGION) return;
  if (clipKind != SIMPLEREGION) {
    DrawToDC(surface.Dc(), x, y);
    return;
  }
  // The clip box lies inside the rows the surface holds; what DrawToDC
  // writes back is the icon's rectangle cut by it.
  const long long left = std::max<long long>({x, clip.left, 0});
  const long long right = std::min<long long>(
      {static_cast<long long>(x) + width, clip.right, static_cast<long long>(surface.Width())});
  const long long top = std::max<long long>({y, clip.top, surface.Top()});
  const long long bottom = std::min<long long>(
      {static_cast<long long>(y) + height, clip.bottom, static_cast<long long>(surface.Bottom())});
  if (left >= right || top >= bottom) return;
  const auto columns = static_cast<std::size_t>(right - left);
  // Bottom row first, upwards through memory as in every blend here.
  for (long long row = bottom; row-- > top;) {
    const auto r = static_cast<std::size_t>(row - y);
    const DWORD* iconRow = pixels.get() + (height - 1 - r) * width + (left - x);
    BlendIconRow(surface.PixelRow(static_cast<UINT>(row)) + left, iconRow, columns);
  }
}

void XPIcon::DrawIntoSurface(Surface& surface, int x, int y) const {
  // Unsigned on purpose: a negative position draws nothing at all.
  const UINT left = static_cast<UINT>(x);
  const UINT top = static_cast<UINT>(y);
  if (!pixels || !surface.HasPixels() || left >= surface.Width() ||
      top >= surface.PictureHeight()) {
    return;
  }
  const UINT columns = std::min(width, surface.Width() - left);
  // Only the icon's rows that the surface holds.
  const UINT first = std::max(top, surface.Top());
  const UINT end =
      static_cast<UINT>(std::min<std::uint64_t>(std::uint64_t{top} + height, surface.Bottom()));
  // Bottom row first, upwards through memory as in every blend here.
  for (UINT row = end; row-- > first;) {
    const UINT r = row - top;
    const DWORD* iconRow = pixels.get() + static_cast<std::size_t>(height - 1 - r) * width;
    BlendIconRow(surface.PixelRow(row) + left, iconRow, columns);
  }
}
