// Icons: straight-alpha 32-bit images drawn blended, at any size.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/error.h"
#include "platform/gdi/icon_pixels.h"
#include "platform/gdi/raster.h"

// Keeps icons as top-down pixel arrays in one process-wide table, where an icon's handle is the
// address of its record. Icons built from raw pixels or from a colour and mask bitmap both end in
// CreateIconFromPixels, which checks the size and stores a copy. Later calls look the handle up
// through FindIcon before touching the record, so one no longer in the table fails with
// ERROR_INVALID_HANDLE. Drawing scales and clips in a single pass over the target's pixels.
struct HICON__ {
  int width = 0;
  int height = 0;
  std::vector<DWORD> pixels;  // top-down, 0xAARRGGBB
};

namespace platform::gdi {
namespace {

constexpr int kMaxIconSide = 1024;

std::unordered_map<HICON, std::unique_ptr<HICON__>>& Icons() {
  // Never destroyed: modules may still release drawing objects from their
  // own static destructors while the process exits.
  static auto& icons = *new std::unordered_map<HICON, std::unique_ptr<HICON__>>();
  return icons;
}

HICON__* FindIcon(HICON icon) {
  auto it = icon == nullptr ? Icons().end() : Icons().find(icon);
  if (it == Icons().end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return it->second.get();
}

HICON AdoptIcon(std::unique_ptr<HICON__> icon) {
  // Read the address before the move, which leaves `icon` null; the record itself stays where it
  // is on the heap.
  HICON handle = icon.get();
  Icons()[handle] = std::move(icon);
  return handle;
}

}  // namespace

HICON CreateIconFromPixels(int width, int height, const DWORD* pixels) {
  if (width <= 0 || height <= 0 || width > kMaxIconSide || height > kMaxIconSide ||
      pixels == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto icon = std::make_unique<HICON__>();
  icon->width = width;
  icon->height = height;
  icon->pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
  return AdoptIcon(std::move(icon));
}

// Each output pointer may be null to skip that value; on failure none of them is written.
bool IconPixels(HICON icon, int* width, int* height, std::vector<DWORD>* pixels) {
  HICON__* found = FindIcon(icon);
  if (found == nullptr) return false;
  if (width != nullptr) *width = found->width;
  if (height != nullptr) *height = found->height;
  if (pixels != nullptr) *pixels = found->pixels;
  return true;
}

}  // namespace platform::gdi

using namespace platform::gdi;

// The bitmaps are only read, so the caller still owns them. The colour bitmap is required and sets
// the size; a mask handle that is not a live bitmap counts as no mask.
HICON CreateIconIndirect(const ICONINFO* info) {
  if (info == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto* color = FindAs<Bitmap>(info->hbmColor);
  auto* mask = FindAs<Bitmap>(info->hbmMask);
  if (color == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const int w = color->Width(), h = color->Height();
  std::vector<DWORD> pixels(static_cast<std::size_t>(w) * h);
  bool hasAlpha = false;
  for (int y = 0; y < h; ++y) {
    const DWORD* row = color->Row(y);
    for (int x = 0; x < w; ++x) {
      pixels[static_cast<std::size_t>(y) * w + x] = row[x];
      // One nonzero fourth byte anywhere makes the whole picture count as having alpha, and the
      // mask is then ignored.
      if (row[x] >> 24) hasAlpha = true;
    }
  }
  // Without alpha in the colour the mask decides: set bits are transparent.
  if (!hasAlpha) {
    for (int y = 0; y < h; ++y) {
      const DWORD* maskRow = mask != nullptr && y < mask->Height() ? mask->Row(y) : nullptr;
      for (int x = 0; x < w; ++x) {
        // Mask bits are stored as whole words, 0x00FFFFFF for set and 0 for clear. Pixels beyond a
        // smaller mask count as opaque.
        bool transparent = maskRow != nullptr && x < mask->Width() && (maskRow[x] & 0xFFFFFF) != 0;
        DWORD& p = pixels[static_cast<std::size_t>(y) * w + x];
        p = transparent ? (p & 0x00FFFFFF) : (p | 0xFF000000);
      }
    }
  }
  return CreateIconFromPixels(w, h, pixels.data());
}

BOOL DestroyIcon(HICON icon) {
  if (FindIcon(icon) == nullptr) return FALSE;
  Icons().erase(icon);
  return TRUE;
}

// Makes two new bitmaps that the caller must release with DeleteObject. Icons store no hot spot,
// so the centre is reported.
BOOL GetIconInfo(HICON icon, ICONINFO* info) {
  HICON__* found = FindIcon(icon);
  if (found == nullptr) return FALSE;
  if (info == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Bitmap* colorBitmap = CreateDib32(found->width, found->height);
  HBITMAP mask = CreateBitmap(found->width, found->height, 1, 1, nullptr);
  if (colorBitmap == nullptr || mask == nullptr) {
    DeleteObject(colorBitmap);
    DeleteObject(mask);
    return FALSE;
  }
  auto* maskBitmap = static_cast<Bitmap*>(mask);
  for (int y = 0; y < found->height; ++y) {
    for (int x = 0; x < found->width; ++x) {
      DWORD p = found->pixels[static_cast<std::size_t>(y) * found->width + x];
      colorBitmap->Row(y)[x] = p;
      // Only alpha 0 sets the mask bit; partly transparent pixels count as opaque here and keep
      // their alpha in the colour bitmap.
      maskBitmap->Row(y)[x] = (p >> 24) == 0 ? 0x00FFFFFF : 0;
    }
  }
  *info = ICONINFO{TRUE, static_cast<DWORD>(found->width / 2),
                   static_cast<DWORD>(found->height / 2), mask, colorBitmap};
  return TRUE;
}

namespace {

// Mixes each colour channel by the source alpha and keeps the destination's fourth byte. Adding
// 127 rounds to nearest: source 200 over 100 at alpha 129 gives 38527 / 255 = 151, where plain
// division would give 150.
DWORD BlendIcon(DWORD d, DWORD s) {
  const int a = static_cast<int>(s >> 24);
  if (a == 255) return (d & 0xFF000000) | (s & 0xFFFFFF);
  DWORD out = d & 0xFF000000;
  for (int shift = 0; shift <= 16; shift += 8) {
    int dc = static_cast<int>((d >> shift) & 0xFF), sc = static_cast<int>((s >> shift) & 0xFF);
    out |= static_cast<DWORD>((sc * a + dc * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH,
                UINT flags) {
  HICON__* found = FindIcon(icon);
  Target target;
  if (found == nullptr || !TargetOf(hdc, &target)) return FALSE;
  if (width <= 0) width = found->width;
  if (height <= 0) height = found->height;
  // A size far beyond any screen is cut to the clip below; cap the loop.
  const long long x0 = static_cast<long long>(x) + target.dx;
  const long long y0 = static_cast<long long>(y) + target.dy;
  // The loops cover only the part of the icon inside the clip: with y0 = -10, clip.top = 0 and
  // enough room below, a 32-row icon runs from j = 10 to 31.
  const long long ja = std::max(0LL, target.clip.top - y0);
  const long long jb = std::min<long long>(height, target.clip.bottom - y0);
  const long long ia = std::max(0LL, target.clip.left - x0);
  const long long ib = std::min<long long>(width, target.clip.right - x0);
  for (long long j = ja; j < jb; ++j) {
    // Samples at the centre of each destination row, which never reaches past the last source row:
    // 16 rows drawn as 32 map j = 2 to row 1 and j = 31 to row 15.
    const long long sy = ((2 * j + 1) * found->height) / (2LL * height);
    const DWORD* src = &found->pixels[static_cast<std::size_t>(sy) * found->width];
    DWORD* row = target.bitmap->Row(static_cast<int>(y0 + j));
    for (long long i = ia; i < ib; ++i) {
      const DWORD s = src[((2 * i + 1) * found->width) / (2LL * width)];
      DWORD& d = row[x0 + i];
      // DI_NORMAL is DI_IMAGE and DI_MASK together, so it needs an equality test, and before the
      // single flags.
      if ((flags & DI_NORMAL) == DI_NORMAL) {
        d = BlendIcon(d, s);
      } else if (flags & DI_IMAGE) {
        d = (d & 0xFF000000) | (s & 0xFFFFFF);
      } else if (flags & DI_MASK) {
        if ((s >> 24) != 0) d &= 0xFF000000;
      }
      target.drawn = true;
    }
  }
  Finish(target);
  return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
  return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}
