// The one bitmap layout the graphics code draws into: 32 bits per pixel,
// uncompressed, bottom-up (a positive height).
#pragma once

#include "platform/gdi/gdi.h"

inline BITMAPINFO BottomUp32BitInfo(UINT width, UINT height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  info.bmiHeader.biHeight = static_cast<LONG>(height);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}
