// The Today wallpaper: a picture of the screen's size kept in a memory
// context, from which the shell hands every item the part under it.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/types.h"
#include "platform/gdi/host.h"
#include "platform/gdi/scoped_objects.h"

namespace device {

// The device's own wallpaper, a quiet vertical gradient with soft bands, so
// that translucent items show they are translucent.
platform::host::Image DefaultWallpaperImage(int width, int height);
bool WriteDefaultWallpaper(const std::filesystem::path& hostFile);

// `image` scaled to width x height by nearest pixels (a 480x640 picture on a
// 240x320 screen takes every second pixel).
platform::host::Image ScaleImage(const platform::host::Image& image, int width, int height);

class Wallpaper {
 public:
  Wallpaper() = default;
  ~Wallpaper();
  Wallpaper(const Wallpaper&) = delete;
  Wallpaper& operator=(const Wallpaper&) = delete;

  // A plain colour, or a picture (scaled to the size). False when the
  // bitmap cannot be made.
  bool SetColor(int width, int height, COLORREF color);
  bool SetImage(const platform::host::Image& image, int width, int height);

  // Copies the wallpaper from `source` (screen coordinates) to `dest` of
  // `hdc`.
  void Paint(HDC hdc, const RECT& dest, POINT source) const;

  int Width() const { return imageWidth; }
  int Height() const { return imageHeight; }

 private:
  void Release();
  HDC dc = nullptr;
  OwnedBitmap bitmap;
  HGDIOBJ previous = nullptr;
  DWORD* pixels = nullptr;
  int imageWidth = 0, imageHeight = 0;
};

}  // namespace device
