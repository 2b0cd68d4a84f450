/*
 * Keeps one heap bitmap as the screen; the size, pixel and surface getters go through
 * ScreenSurface, which makes it 240x320 on first use. ResetScreen replaces the bitmap, so a
 * reference from ScreenSurface or a pointer from ScreenPixels must not be kept across it.
 */
#include "platform/gdi/screen.h"

#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/screen_surface.h"

namespace platform::gdi {
namespace {

std::unique_ptr<Bitmap>& Surface() {
  // Never destroyed: screen contexts may outlive every other static.
  static auto& surface = *new std::unique_ptr<Bitmap>();
  return surface;
}

}  // namespace

Bitmap& ScreenSurface() {
  if (!Surface()) ResetScreen(240, 320);
  return *Surface();
}

void ResetScreen(int width, int height) {
  // A size out of range leaves the current screen as it is.
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return;
  Surface() = std::make_unique<Bitmap>(width, height, false, true, 32);
}

int ScreenWidth() { return ScreenSurface().Width(); }
int ScreenHeight() { return ScreenSurface().Height(); }
const DWORD* ScreenPixels() { return ScreenSurface().Row(0); }

HDC CreateScreenDC(POINT origin, const RECT& clip) { return NewScreenDC(origin, clip); }

}  // namespace platform::gdi
