/*
 * Keeps a 32-bit picture selected in a memory context and copies parts of it out. SetColor builds
 * a one-colour image and goes through SetImage, which releases the earlier picture, scales the new
 * one if its size differs and fills the bitmap. Paint draws nothing until that has succeeded.
 */
#include "device/wallpaper.h"

#include "platform/gdi/gdi.h"

namespace device {

platform::host::Image DefaultWallpaperImage(int width, int height) {
  platform::host::Image image{width, height,
                              std::vector<DWORD>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Integer arithmetic only, so the picture is the same on every host.
      int t = height > 1 ? y * 255 / (height - 1) : 0;
      // x + 2y stays below the divisor, so the band number runs from 0 to 7 and odd bands are 10
      // brighter. At 480x640 the divisor is 1760 and each band spans 220: in the top row, x 220 to
      // 439 is bright.
      int band = ((x + 2 * y) * 8 / (width + 2 * height)) % 2 == 0 ? 0 : 10;
      // As t goes from 0 to 255, red runs 40 to 80, green 110 to 170 and blue 190 to 120, so even
      // with the band no channel leaves its byte.
      int r = 40 + t * 40 / 255 + band;
      int g = 110 + t * 60 / 255 + band;
      int b = 190 - t * 70 / 255 + band;
      image.pixels[static_cast<size_t>(y) * width + x] = 0xFF000000u | static_cast<DWORD>(r) << 16 |
                                                         static_cast<DWORD>(g) << 8 |
                                                         static_cast<DWORD>(b);
    }
  }
  return image;
}

bool WriteDefaultWallpaper(const std::filesystem::path& hostFile) {
  // Made at the larger screen size: a smaller screen scales it down exactly.
  return platform::host::WritePng(hostFile, DefaultWallpaperImage(480, 640));
}

platform::host::Image ScaleImage(const platform::host::Image& image, int width, int height) {
  platform::host::Image out{width, height, std::vector<DWORD>(static_cast<size_t>(width) * height)};
  if (image.width <= 0 || image.height <= 0) return out;
  for (int y = 0; y < height; ++y) {
    // Multiplied in 64 bits and rounded down, so the row stays inside the source: row 319 of 320
    // reads row 638 of 640.
    int sy = static_cast<int>(static_cast<long long>(y) * image.height / height);
    for (int x = 0; x < width; ++x) {
      int sx = static_cast<int>(static_cast<long long>(x) * image.width / width);
      out.pixels[static_cast<size_t>(y) * width + x] = image.At(sx, sy);
    }
  }
  return out;
}

Wallpaper::~Wallpaper() { Release(); }

void Wallpaper::Release() {
  if (dc) {
    // GDI does not delete a bitmap still selected into a context, so the previous one goes back
    // first.
    SelectObject(dc, previous);
    DeleteDC(dc);
  }
  bitmap.Reset();
  dc = nullptr;
  previous = nullptr;
  pixels = nullptr;
  imageWidth = imageHeight = 0;
}

// The old picture is released first, so a failure leaves none.
bool Wallpaper::SetImage(const platform::host::Image& image, int width, int height) {
  Release();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, like the image
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) {
    Release();
    return false;
  }
  pixels = static_cast<DWORD*>(bits);
  dc = CreateCompatibleDC(nullptr);
  previous = SelectObject(dc, bitmap);
  imageWidth = width;
  imageHeight = height;
  platform::host::Image scaled =
      image.width == width && image.height == height ? image : ScaleImage(image, width, height);
  // Rows of 32-bit pixels have no padding, so one index fits both buffers.
  for (size_t i = 0; i < scaled.pixels.size(); ++i) pixels[i] = scaled.pixels[i] | 0xFF000000u;
  return true;
}

bool Wallpaper::SetColor(int width, int height, COLORREF color) {
  // COLORREF has red in its low byte, the pixels have blue there: RGB(173, 204, 240) is 0x00F0CCAD
  // and becomes 0xFFADCCF0.
  DWORD argb = 0xFF000000u | static_cast<DWORD>(GetRValue(color)) << 16 |
               static_cast<DWORD>(GetGValue(color)) << 8 | GetBValue(color);
  return SetImage({width, height, std::vector<DWORD>(static_cast<size_t>(width) * height, argb)},
                  width, height);
}

void Wallpaper::Paint(HDC hdc, const RECT& dest, POINT source) const {
  if (!dc) return;
  BitBlt(hdc, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, dc, source.x,
         source.y, SRCCOPY);
}

}  // namespace device
