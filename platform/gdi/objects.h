// The drawing objects behind the handles, and the table that owns them.
// Handles are checked against the table before use, so a stale or foreign
// handle fails its call instead of reaching freed memory.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/gdi/gdi.h"

namespace platform::gdi {

// What every object carries besides its kind.
struct ObjectState {
  virtual ~ObjectState() = default;
  bool stock = false;
  // Selections into contexts, saved states included; an object with
  // selections is not deleted.
  int selections = 0;
};

// 32-bit pixels stored in rows of `width` words, bottom-up or top-down.
class Bitmap final : public HBITMAP__, public ObjectState {
 public:
  Bitmap(int width, int height, bool bottomUp, bool pixelAccess, int bitsPerPixel);

  int Width() const { return width; }
  int Height() const { return height; }
  bool BottomUp() const { return bottomUp; }
  bool PixelAccess() const { return pixelAccess; }
  int BitsPerPixel() const { return bitsPerPixel; }
  // Picture row y (0 = top).
  DWORD* Row(int y) {
    return pixels.data() + static_cast<std::size_t>(bottomUp ? height - 1 - y : y) * width;
  }
  const DWORD* Row(int y) const { return const_cast<Bitmap*>(this)->Row(y); }
  DWORD* Memory() { return pixels.data(); }

  HDC owner = nullptr;  // the context this bitmap is selected into

 private:
  int width;
  int height;
  bool bottomUp;
  bool pixelAccess;
  int bitsPerPixel;
  std::vector<DWORD> pixels;
};

class Pen final : public HPEN__, public ObjectState {
 public:
  Pen(int style, int width, COLORREF color) : style(style), width(width), color(color) {}
  int style;
  int width;
  COLORREF color;
};

class Brush final : public HBRUSH__, public ObjectState {
 public:
  Brush(bool hollow, COLORREF color) : hollow(hollow), color(color) {}
  bool hollow;
  COLORREF color;
};

class SizedFace;

class Font final : public HFONT__, public ObjectState {
 public:
  explicit Font(const LOGFONT& font) : log(font) {}
  LOGFONT log{};
  // The face each draw with this font uses, monochrome [0] and smoothed [1],
  // kept here so that a draw does not look it up by its description again.
  // Faces live as long as the font library; the default height is the one
  // thing besides the record that the lookup depends on.
  struct CachedFace {
    SizedFace* face = nullptr;
    int defaultHeight = 0;
  };
  CachedFace faces[2];
};

// Takes ownership of a new object and returns its handle.
HGDIOBJ Adopt(std::unique_ptr<HGDIOBJ__> object);
// The object behind a handle, or null for one that is not live.
HGDIOBJ__* Find(HGDIOBJ handle);

// The object as its own class, or null. The classes are final, so one
// comparison of types answers where a cast would search the hierarchy (a
// draw selects objects several times).
template <class Object>
Object* As(HGDIOBJ__* object) {
  return object != nullptr && typeid(*object) == typeid(Object) ? static_cast<Object*>(object)
                                                                : nullptr;
}

template <class T>
T* FindAs(HGDIOBJ handle) {
  return As<T>(Find(handle));
}
ObjectState* StateOf(HGDIOBJ handle);

// Stock objects by GetStockObject index; the 1x1 bitmap every new memory
// context starts with.
HGDIOBJ Stock(int index);
Bitmap* StockBitmap();

// The brush a FillRect-style argument names: a brush handle, or a system
// colour index + 1. Null for neither.
Brush* ResolveBrush(HBRUSH brush);

// A 32-bit bottom-up DIB section with pixel access, as the device's code
// builds them; null when the size is not allowed.
Bitmap* CreateDib32(int width, int height);

// Largest side and pixel count a bitmap may have; beyond them creation fails
// as out of memory rather than trying to allocate.
inline constexpr int kMaxBitmapSide = 16384;
inline constexpr long long kMaxBitmapPixels = 16LL * 1024 * 1024;

}  // namespace platform::gdi
