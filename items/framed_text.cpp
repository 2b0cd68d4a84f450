#include "items/framed_text.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"

namespace {

// The ring's shifts in drawing order; the text itself lies at (1, 1).
constexpr POINT kRing[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};

DWORD InkPixel(COLORREF c) {
  return (static_cast<DWORD>(GetRValue(c)) << 16) | (static_cast<DWORD>(GetGValue(c)) << 8) |
         GetBValue(c);
}

// The display's text rule: coverage c of 255 weighs the ink, per channel
// (ink * c + d * (255 - c) + 127) / 255; an inked pixel loses its fourth
// byte, and full coverage gives the ink itself. Red and blue go together
// in 16-bit lanes, where t / 255 = (t + 1 + (t >> 8)) >> 8 holds for every
// t the sum can reach.
DWORD Ink(DWORD d, DWORD ink, DWORD c) {
  const DWORD k = 255 - c;
  DWORD rb = (ink & 0xFF00FF) * c + (d & 0xFF00FF) * k + 0x7F007F;
  rb = ((rb + 0x10001 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  DWORD g = ((ink >> 8) & 0xFF) * c + ((d >> 8) & 0xFF) * k + 0x7F;
  g = ((g + 1 + (g >> 8)) >> 8) & 0xFF;
  return rb | (g << 8);
}

void DrawNineTimes(HDC dc, const WCHAR* text, const RECT& inner, UINT format, COLORREF frameColor) {
  const COLORREF textColor = SetTextColor(dc, frameColor);
  for (const POINT& offset : kRing) {
    RECT r{inner.left + offset.x, inner.top + offset.y, inner.right + offset.x,
           inner.bottom + offset.y};
    DrawText(dc, text, -1, &r, format);
  }
  SetTextColor(dc, textColor);
  RECT r{inner.left + 1, inner.top + 1, inner.right + 1, inner.bottom + 1};
  DrawText(dc, text, -1, &r, format);
}

}  // namespace

void DrawFramedText(Surface& surface, const WCHAR* text, const RECT& rect, UINT format,
                    COLORREF frameColor) {
  const RECT inner{rect.left, rect.top, rect.right - 2, rect.bottom - 2};
  const LONG w = inner.right - inner.left;
  const LONG h = inner.bottom - inner.top;
  // Unclipped text reaches past the rectangle, where no coverage is kept;
  // an opaque background is no coverage at all.
  if (!surface.HasPixels() || (format & (DT_NOCLIP | DT_CALCRECT)) != 0 ||
      GetBkMode(surface.Dc()) != TRANSPARENT) {
    DrawNineTimes(surface.Dc(), text, inner, format, frameColor);
    return;
  }
  if (w <= 0 || h <= 0) return;
  // Every draw is clipped to its shifted rectangle, so the coverage of one
  // draw into a rectangle of that size serves all nine.
  Surface* coverage = surface.Scratch(static_cast<UINT>(w), static_cast<UINT>(h));
  if (!coverage) {
    DrawNineTimes(surface.Dc(), text, inner, format, frameColor);
    return;
  }
  for (LONG y = 0; y < h; ++y)
    std::memset(coverage->PixelRow(static_cast<UINT>(y)), 0, static_cast<std::size_t>(w) * 4);
  {
    const SelectedObject font(coverage->Dc(), GetCurrentObject(surface.Dc(), OBJ_FONT));
    SetBkMode(coverage->Dc(), TRANSPARENT);
    SetTextColor(coverage->Dc(), RGB(255, 255, 255));
    RECT all{0, 0, w, h};
    DrawText(coverage->Dc(), text, -1, &all, format);
  }

  RECT clip{};
  if (GetClipBox(surface.Dc(), &clip) == NULLREGION) return;
  clip.left = std::max<LONG>(clip.left, 0);
  clip.right = std::min<LONG>(clip.right, static_cast<LONG>(surface.Width()));
  clip.top = std::max<LONG>(clip.top, static_cast<LONG>(surface.Top()));
  clip.bottom = std::min<LONG>(clip.bottom, static_cast<LONG>(surface.Bottom()));
  if (clip.left >= clip.right || clip.top >= clip.bottom) return;

  // The inked pixels of the coverage, row by row: each of the nine draws
  // inks just these, shifted.
  struct Inked {
    LONG x;
    DWORD c;
  };
  struct Run {
    LONG y;
    std::size_t begin, end;
  };
  // Kept from caption to caption: a repaint draws dozens of them.
  static std::vector<Inked> inked;
  static std::vector<Run> runs;
  runs.clear();
  std::size_t count = 0;
  for (LONG y = 0; y < h; ++y) {
    const DWORD* row = coverage->PixelRow(static_cast<UINT>(y));
    // A line of text leaves most rows of a cell empty: a row is empty when
    // its first pixel is, and every pixel equals the next one.
    if (row[0] == 0 && std::memcmp(row, row + 1, static_cast<std::size_t>(w - 1) * 4) == 0) {
      continue;
    }
    if (inked.size() < count + static_cast<std::size_t>(w)) inked.resize(count + 2 * w);
    const std::size_t begin = count;
    Inked* const slot = inked.data();
    for (LONG x = 0; x < w; ++x) {
      // White over black leaves the coverage itself in every channel. Every
      // pixel is written and only an inked one kept, without a branch.
      slot[count] = Inked{x, row[x] & 0xFF};
      count += row[x] != 0;
    }
    if (count != begin) runs.push_back(Run{y, begin, count});
  }

  const auto pass = [&](POINT offset, DWORD colour) {
    const LONG dx = inner.left + offset.x;
    const LONG dy = inner.top + offset.y;
    for (const Run& run : runs) {
      const LONG y = run.y + dy;
      if (y < clip.top || y >= clip.bottom) continue;
      DWORD* row = surface.PixelRow(static_cast<UINT>(y));
      const bool whole =
          inked[run.begin].x + dx >= clip.left && inked[run.end - 1].x + dx < clip.right;
      for (std::size_t k = run.begin; k < run.end; ++k) {
        const LONG x = inked[k].x + dx;
        if (!whole && (x < clip.left || x >= clip.right)) continue;
        const DWORD c = inked[k].c;
        row[x] = c == 255 ? colour : Ink(row[x], colour, c);
      }
    }
  };
  const DWORD frame = InkPixel(frameColor);
  for (const POINT& offset : kRing) pass(offset, frame);
  pass(POINT{1, 1}, InkPixel(GetTextColor(surface.Dc())));
}
