// Host-side controls of the drawing interface: screenshots, PNG images for
// wallpapers, the font-smoothing setting and system colour overrides. Not
// device API.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform::host {

// A picture in memory: top row first, one word per pixel whose bytes in
// memory order are blue, green, red and alpha (the value 0xAARRGGBB).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<DWORD> pixels;

  DWORD At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The screen as an image; its fourth bytes are reported as 255.
Image CaptureScreen();
// Any bitmap's pixels as an image (the fourth byte kept as stored); an empty
// image for a handle that is not a bitmap.
Image CaptureBitmap(HBITMAP bitmap);

// PNG files are 8-bit RGBA. Writing keeps the alpha as given; false when the
// file cannot be written.
bool WritePng(const std::filesystem::path& file, const Image& image);
bool WriteScreenPng(const std::filesystem::path& file);
// Reads any PNG (palette, grey, 16-bit and interlaced ones are converted);
// false and an empty image when the file is missing or not a readable PNG.
bool ReadPng(const std::filesystem::path& file, Image* image);
// The same from the file's bytes.
bool ReadPngBytes(std::string_view bytes, Image* image);
// A 32-bit bottom-up DIB section holding the image (alpha in the fourth
// byte), for wallpapers; null when the file cannot be read.
HBITMAP LoadPngBitmap(const std::filesystem::path& file);

// The system's font-smoothing setting, as SPI_GETFONTSMOOTHING reports it and
// fonts of DEFAULT_QUALITY follow it. Off until set.
void SetFontSmoothing(bool on);
bool FontSmoothing();

// Overrides one system colour (a theme); ResetSysColors returns to the
// defaults. Brushes from GetSysColorBrush follow.
void SetSysColor(int index, COLORREF color);
void ResetSysColors();

}  // namespace platform::host
