// A 32-bit image with straight (not premultiplied) alpha in the fourth byte
// of each pixel, read from an .ico file. Rows are bottom-up like a surface's.
//
// The fields are public and named as the rest of the product refers to them:
// drawing code reads `width` and `height` to centre the image. An icon whose
// width or height is 0 is not loaded; every caller of Load drops such an
// icon at once.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "model/icon_attributes.h"
#include "platform/base/types.h"

class Surface;

class XPIcon {
 public:
  XPIcon() = default;
  XPIcon(const XPIcon&) = delete;
  XPIcon& operator=(const XPIcon&) = delete;
  XPIcon(XPIcon&&) = default;
  XPIcon& operator=(XPIcon&&) = default;

  // The largest 32-bit image of the file at `path` that is at most maxWidth
  // by maxHeight. False, and an empty icon, on any failure.
  bool Load(LPCWSTR path, UINT maxWidth, UINT maxHeight);
  // The same from the bytes of a whole .ico file. Nothing outside `file` is
  // ever read, whatever its directory claims.
  bool LoadFromBytes(std::span<const BYTE> file, UINT maxWidth, UINT maxHeight);

  bool IsEmpty() const { return width == 0 || height == 0; }

  // Recolours in place with an icon attribute record: scales, then
  // additions, then grey, each only when the record asks for it.
  void ApplyAttributes(const IconAttributes& record);
  // The three transforms skip fully transparent pixels; every channel is
  // computed from its own value before the transform.
  void ScaleChannels(float red, float green, float blue, float alpha);
  void AddChannels(SHORT red, SHORT green, SHORT blue, SHORT alpha);
  void MakeGray();

  // Blends the icon onto any device context at (x, y), through a temporary
  // 32-bit bitmap holding what lies there. Clipping is the context's.
  void DrawToDC(HDC dc, int x, int y) const;
  // The same on a surface's context, straight into its pixels when it has
  // them: the bytes are DrawToDC's, without its temporary bitmap.
  void Draw(Surface& surface, int x, int y) const;
  // Blends the icon straight into a surface's pixels with its top-left
  // corner at (x, y). What hangs over the right or bottom edge is cut off;
  // a negative position draws nothing.
  void DrawIntoSurface(Surface& surface, int x, int y) const;

  UINT Width() const { return width; }
  UINT Height() const { return height; }
  // The words, rows bottom-up as the file keeps them; null when empty.
  DWORD* Pixels() const { return pixels.get(); }
  // Holds a w x h image of zero words instead; false, and an empty icon,
  // when the memory is not there.
  bool Allocate(UINT w, UINT h);

 private:
  void Clear();

  UINT width = 0;
  UINT height = 0;
  std::unique_ptr<DWORD[]> pixels;
};

// An icon from a file, or null when none fits or the file is unusable.
std::unique_ptr<XPIcon> LoadXPIcon(LPCWSTR path, UINT maxWidth, UINT maxHeight);
