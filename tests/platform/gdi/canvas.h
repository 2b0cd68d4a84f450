// A 32-bit bottom-up bitmap in a memory context, the drawing surface of the
// drawing tests, with its pixels read straight from memory.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"

namespace gdi_test {

class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255)) : width(width), height(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels = static_cast<DWORD*>(bits);
    dc = CreateCompatibleDC(nullptr);
    previous = SelectObject(dc, bitmap);
    Fill(fill);
  }
  ~Canvas() {
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC Dc() const { return dc; }
  HBITMAP Bitmap() const { return bitmap; }
  DWORD* Bits() const { return pixels; }
  int Width() const { return width; }
  int Height() const { return height; }

  void Fill(COLORREF color) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) Set(x, y, color);
    }
  }
  // Picture coordinates (row 0 at the top), read from the bottom-up memory.
  COLORREF At(int x, int y) const {
    DWORD p = pixels[static_cast<std::size_t>(height - 1 - y) * width + x];
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
  }
  void Set(int x, int y, COLORREF c) {
    pixels[static_cast<std::size_t>(height - 1 - y) * width + x] =
        (static_cast<DWORD>(GetRValue(c)) << 16) | (static_cast<DWORD>(GetGValue(c)) << 8) |
        GetBValue(c);
  }
  // The pixels that are not `background`, as (x, y) pairs.
  std::set<std::pair<int, int>> Marked(COLORREF background = RGB(255, 255, 255)) const {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (At(x, y) != background) out.insert({x, y});
      }
    }
    return out;
  }
  // Bounding box of the marked pixels; empty when there are none.
  RECT InkBox(COLORREF background = RGB(255, 255, 255)) const {
    RECT box{width, height, 0, 0};
    for (auto [x, y] : Marked(background)) {
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
    return box.right == 0 ? RECT{} : box;
  }
  std::set<COLORREF> Colors() const {
    std::set<COLORREF> out;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) out.insert(At(x, y));
    }
    return out;
  }

 private:
  int width;
  int height;
  HBITMAP bitmap = nullptr;
  DWORD* pixels = nullptr;
  HDC dc = nullptr;
  HGDIOBJ previous = nullptr;
};

// Selects an object for the life of the scope and deletes it afterwards
// (stock objects survive deletion).
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : owner(object), selection(dc, object) {}

 private:
  // In this order, so that the object is put out before it is deleted.
  OwnedObject<HGDIOBJ> owner;
  SelectedObject selection;
};

}  // namespace gdi_test
