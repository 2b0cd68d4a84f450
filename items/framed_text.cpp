#include "items/framed_text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/outline_ink.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"
#include "platform/text/text.h"

namespace {

// The ring's shifts in drawing order; the text itself lies at (1, 1).
constexpr POINT kRing[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};

DWORD PixelOf(COLORREF c) {
  return (static_cast<DWORD>(GetRValue(c)) << 16) | (static_cast<DWORD>(GetGValue(c)) << 8) |
         GetBValue(c);
}

// Eight words at `p` are all zero.
bool EightEmpty(const DWORD* p) {
  return (p[0] | p[1] | p[2] | p[3] | p[4] | p[5] | p[6] | p[7]) == 0;
}

// The first inked pixel of a row of n (n when there is none) and the last
// of a row that has one; text leaves most of a cell empty, skipped eight
// pixels a step.
LONG FirstInked(const DWORD* row, LONG n) {
  LONG x = 0;
  while (x + 8 <= n && EightEmpty(row + x)) x += 8;
  while (x < n && row[x] == 0) ++x;
  return x;
}

LONG LastInked(const DWORD* row, LONG n) {
  LONG x = n;
  while (x >= 8 && EightEmpty(row + x - 8)) x -= 8;
  while (row[x - 1] == 0) --x;
  return x - 1;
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

// One rendering of a caption's text, white on black: its coverage as bytes
// with a margin of two empty rows and columns on every side, so that each
// of the nine shifts reads it without a bounds test, and the box of its
// inked pixels, the only part visited afterwards.
struct Coverage {
  std::vector<BYTE> bytes;
  LONG stride = 0;
  LONG left = 0, right = 0, top = 0, bottom = 0;  // left == right: nothing inked
  bool partial = false;                           // coverage other than 0 and 255
  // Without partial coverage: what the nine draws make of each pixel of the
  // inked box widened by the shifts, row after row (OutlineClassRow).
  std::vector<BYTE> classes;
  LONG classStride = 0;
};

// Everything the rendering depends on: the font as it was asked for (and
// the height and width the system gives it), the system's smoothing, the
// format and the cell, then the text. Colours do not enter: the coverage is
// white on black. Zeroed whole first, so that padding compares equal too.
struct CoverageRequest {
  LOGFONT log;
  LONG height, ascent, averageWidth;
  BOOL smoothing;
  UINT format;
  LONG w, h;
};

// Into `key`, whose memory a repaint reuses from caption to caption.
void CoverageKey(HDC dc, const WCHAR* text, UINT format, LONG w, LONG h, std::string& key) {
  CoverageRequest request;
  std::memset(&request, 0, sizeof request);
  GetObject(GetCurrentObject(dc, OBJ_FONT), sizeof request.log, &request.log);
  // What follows the face name's end is no part of it.
  bool ended = false;
  for (WCHAR& c : request.log.lfFaceName) {
    ended = ended || c == 0;
    if (ended) c = 0;
  }
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  request.height = metrics.tmHeight;
  request.ascent = metrics.tmAscent;
  request.averageWidth = metrics.tmAveCharWidth;
  SystemParametersInfo(SPI_GETFONTSMOOTHING, 0, &request.smoothing, 0);
  request.format = format;
  request.w = w;
  request.h = h;
  key.assign(reinterpret_cast<const char*>(&request), sizeof request);
  key.append(reinterpret_cast<const char*>(text), sizeof(WCHAR) * lstrlen(text));
}

// The coverage of `text` drawn into a w x h cell in the font of `surface`'s
// context, through the surface's scratch; false when there is none.
bool Render(Surface& surface, const WCHAR* text, UINT format, LONG w, LONG h, Coverage& out) {
  Surface* scratch = surface.Scratch(static_cast<UINT>(w), static_cast<UINT>(h));
  if (!scratch) return false;
  for (LONG y = 0; y < h; ++y)
    std::memset(scratch->PixelRow(static_cast<UINT>(y)), 0, static_cast<std::size_t>(w) * 4);
  {
    const SelectedObject font(scratch->Dc(), GetCurrentObject(surface.Dc(), OBJ_FONT));
    SetBkMode(scratch->Dc(), TRANSPARENT);
    SetTextColor(scratch->Dc(), RGB(255, 255, 255));
    RECT all{0, 0, w, h};
    DrawText(scratch->Dc(), text, -1, &all, format);
  }
  out.stride = w + 4;
  out.bytes.assign(static_cast<std::size_t>(out.stride) * (h + 4), 0);
  out.left = w;
  out.right = 0;
  out.top = h;
  out.bottom = 0;
  out.partial = false;
  for (LONG y = 0; y < h; ++y) {
    const DWORD* row = scratch->PixelRow(static_cast<UINT>(y));
    // A line of text leaves most rows of a cell empty: a row is empty when
    // its first pixel is, and every pixel equals the next one.
    if (row[0] == 0 && std::memcmp(row, row + 1, static_cast<std::size_t>(w - 1) * 4) == 0) {
      continue;
    }
    const LONG first = FirstInked(row, w);
    const LONG last = LastInked(row, w);
    // White over black leaves the coverage itself in every channel.
    BYTE* to = out.bytes.data() + static_cast<std::size_t>(y + 2) * out.stride + 2;
    BYTE between = 0;
    for (LONG x = first; x <= last; ++x) {
      const BYTE c = static_cast<BYTE>(row[x]);
      to[x] = c;
      between |= static_cast<BYTE>(c - 1) < 254 ? 1 : 0;
    }
    out.partial = out.partial || between != 0;
    out.left = std::min(out.left, first);
    out.right = std::max(out.right, last + 1);
    out.top = std::min(out.top, y);
    out.bottom = std::max(out.bottom, y + 1);
  }
  if (out.left >= out.right) {
    out.left = out.right = 0;
    return true;
  }
  if (!out.partial) {
    out.classStride = out.right - out.left + 2;
    out.classes.resize(static_cast<std::size_t>(out.classStride) * (out.bottom - out.top + 2));
    for (LONG y = out.top; y < out.bottom + 2; ++y) {
      // Coverage rows y, y - 1 and y - 2: bytes rows y + 2, y + 1 and y.
      const BYTE* c0 = out.bytes.data() + static_cast<std::size_t>(y + 2) * out.stride + out.left;
      OutlineClassRow(out.classes.data() + static_cast<std::size_t>(y - out.top) * out.classStride,
                      c0, c0 - out.stride, c0 - 2 * out.stride,
                      static_cast<std::size_t>(out.classStride));
    }
  }
  return true;
}

// Renderings kept by what decides them: a repaint draws the same captions
// again. Bounded; when full, it starts over.
constexpr std::size_t kCoverageBytes = 1 << 20;

const Coverage* CoverageOf(Surface& surface, const WCHAR* text, UINT format, LONG w, LONG h) {
  static std::unordered_map<std::string, Coverage> kept;
  static std::size_t keptBytes = 0;
  static std::string key;
  CoverageKey(surface.Dc(), text, format, w, h, key);
  const auto found = kept.find(key);
  if (found != kept.end()) return &found->second;
  Coverage made;
  if (!Render(surface, text, format, w, h, made)) return nullptr;
  const std::size_t size = made.bytes.size() + made.classes.size() + key.size();
  keptBytes += size;
  if (keptBytes > kCoverageBytes) {
    kept.clear();
    keptBytes = size;
  }
  return &kept.emplace(key, std::move(made)).first->second;
}

}  // namespace

void DrawFramedText(Surface& surface, const WCHAR* text, const RECT& rect, UINT format,
                    COLORREF frameColor) {
  const RECT inner{rect.left, rect.top, rect.right - 2, rect.bottom - 2};
  const LONG w = inner.right - inner.left;
  const LONG h = inner.bottom - inner.top;
  // Unclipped text reaches past the rectangle, where no coverage is kept;
  // an opaque background is no coverage at all.
  if (text == nullptr || !surface.HasPixels() || (format & (DT_NOCLIP | DT_CALCRECT)) != 0 ||
      GetBkMode(surface.Dc()) != TRANSPARENT) {
    DrawNineTimes(surface.Dc(), text, inner, format, frameColor);
    return;
  }
  if (w <= 0 || h <= 0) return;
  RECT clip{};
  if (GetClipBox(surface.Dc(), &clip) == NULLREGION) return;
  clip.left = std::max<LONG>(clip.left, 0);
  clip.right = std::min<LONG>(clip.right, static_cast<LONG>(surface.Width()));
  clip.top = std::max<LONG>(clip.top, static_cast<LONG>(surface.Top()));
  clip.bottom = std::min<LONG>(clip.bottom, static_cast<LONG>(surface.Bottom()));
  if (clip.left >= clip.right || clip.top >= clip.bottom) return;
  // Every draw is clipped to its shifted rectangle, so the coverage of one
  // draw into a rectangle of that size serves all nine.
  const Coverage* coverage = CoverageOf(surface, text, format, w, h);
  if (!coverage) {
    DrawNineTimes(surface.Dc(), text, inner, format, frameColor);
    return;
  }
  if (coverage->left >= coverage->right) return;

  // The nine draws ink a pixel in their order; drawing each pixel once with
  // the coverages of all nine, in the same order, gives the same bytes. The
  // shifts reach two pixels right of and below the inked box.
  const LONG left = std::max(inner.left + coverage->left, clip.left);
  const LONG right = std::min(inner.left + coverage->right + 2, clip.right);
  const LONG top = std::max(inner.top + coverage->top, clip.top);
  const LONG bottom = std::min(inner.top + coverage->bottom + 2, clip.bottom);
  if (left >= right || top >= bottom) return;
  const DWORD frame = PixelOf(frameColor);
  const DWORD ink = PixelOf(GetTextColor(surface.Dc()));
  const LONG stride = coverage->stride;
  for (LONG y = top; y < bottom; ++y) {
    DWORD* row = surface.PixelRow(static_cast<UINT>(y));
    // Coverage rows y, y - 1 and y - 2 of the cell; column x of the cell
    // is byte x + 2 of a row.
    const BYTE* c0 = coverage->bytes.data() + static_cast<std::size_t>(y - inner.top + 2) * stride;
    const BYTE* c1 = c0 - stride;
    const BYTE* c2 = c1 - stride;
    const LONG shift = 2 - inner.left;
    if (!coverage->partial) {
      // Full coverage gives the colour itself: a pixel is the text's where
      // the last draw covers it, else the frame's where a ring draw does.
      const BYTE* classes =
          coverage->classes.data() +
          static_cast<std::size_t>(y - inner.top - coverage->top) * coverage->classStride +
          (left - inner.left - coverage->left);
      InkClassRow(row + left, classes, static_cast<std::size_t>(right - left), frame, ink);
      continue;
    }
    InkCoverageRow(row + left, c0 + left + shift - 2, c1 + left + shift - 2, c2 + left + shift - 2,
                   static_cast<std::size_t>(right - left), frame, ink);
  }
}
