// Text drawing and measuring in the selected font.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/error.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/system.h"

using namespace platform::gdi;

namespace {

// One code point to draw. The underline flag carries the "&" prefix through wrapping, after the
// prefix itself is gone.
struct Character {
  char32_t code;
  bool underline;
};
using Line = std::vector<Character>;

// The font's own quality decides if it names one; otherwise the system setting does, so changing
// that setting affects such fonts at their next use.
bool Smooth(const LOGFONT& font) {
  switch (font.lfQuality) {
    case ANTIALIASED_QUALITY:
    case CLEARTYPE_QUALITY:
    case CLEARTYPE_COMPAT_QUALITY:
      return true;
    case NONANTIALIASED_QUALITY:
      return false;
    default:
      return SmoothingSetting();
  }
}

// A font caches two faces, one smooth and one not, so switching smoothing back and forth does not
// look them up again. The result may be null, which callers must check; a null face is looked up
// again on the next call.
SizedFace* FaceOf(HDC__* dc) {
  Font* font = dc->state.font;
  const bool smooth = Smooth(font->log);
  Font::CachedFace& cached = font->faces[smooth ? 1 : 0];
  const int height = DefaultCharacterHeight();
  // A cached face also goes stale when the default character height has changed since it was
  // looked up.
  if (cached.face == nullptr || cached.defaultHeight != height) {
    cached.face = FaceFor(font->log, smooth);
    cached.defaultHeight = height;
  }
  return cached.face;
}

// A negative count means the text ends at its zero; a null text has length 0 whatever the count.
int Length(LPCWSTR text, int count) {
  if (text == nullptr) return 0;
  if (count >= 0) return count;
  int n = 0;
  while (text[n] != 0) ++n;
  return n;
}

// UTF-16 to code points; a lone surrogate stands for itself. `units` gets,
// per code point, how many UTF-16 units it took.
void DecodeInto(LPCWSTR text, int count, std::u32string& out, std::vector<int>* units) {
  // `out` starts afresh but `units` is appended to, so callers pass an empty vector.
  out.clear();
  for (int i = 0; i < count; ++i) {
    char32_t c = text[i];
    int taken = 1;
    // A pair must lie wholly within count, so a high surrogate in last place is not joined with
    // what follows the text. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
      taken = 2;
    }
    out.push_back(c);
    if (units != nullptr) units->push_back(taken);
  }
}

std::u32string Decode(LPCWSTR text, int count, std::vector<int>* units) {
  std::u32string out;
  DecodeInto(text, count, out, units);
  return out;
}

// At least 1, because Advance divides by it.
int TabStop(SizedFace& face) { return std::max(1, 8 * face.GlyphFor(U'x').advance); }

int Advance(SizedFace& face, char32_t code, int x, bool expandTabs) {
  // x is the distance from the start of the line. With stops every 48, a tab at 50 advances 46 to
  // reach 96, and a tab exactly on 48 advances a full 48.
  if (code == U'\t' && expandTabs) return (x / TabStop(face) + 1) * TabStop(face) - x;
  return face.GlyphFor(code).advance;
}

// Adds up from the left because a tab's advance depends on the x reached before it.
int Width(SizedFace& face, const Line& line, bool expandTabs) {
  int x = 0;
  for (const Character& c : line) x += Advance(face, c.code, x, expandTabs);
  return x;
}

// Splits the text into lines, resolving "&" prefixes on the way. `lines`
// is reused: a caption drawn again takes no new memory.
void SplitLines(const std::u32string& text, UINT format, std::vector<Line>& lines) {
  // Shrinking to one line and clearing it keeps the memory of both vectors for the next caption.
  lines.resize(1);
  lines[0].clear();
  const bool prefixes = (format & DT_NOPREFIX) == 0;
  const bool single = (format & DT_SINGLELINE) != 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == U'\r' || c == U'\n') {
      // In single-line mode breaks vanish without leaving a space: "a", newline, "b" becomes "ab".
      if (single) continue;
      // A carriage return with its line feed counts as one break.
      if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
      lines.emplace_back();
      continue;
    }
    if (prefixes && c == U'&') {
      // A lone "&" at the end of the text is dropped.
      if (i + 1 >= text.size()) break;
      char32_t next = text[++i];
      if (next == U'\r' || next == U'\n') {
        // Steps back so that the loop's own increment lands on the break again and handles it as
        // usual; the "&" before it is dropped.
        --i;
        continue;
      }
      // "&File" gives an underlined F, and "&&" gives one plain "&".
      lines.back().push_back({next, next != U'&'});
      continue;
    }
    lines.back().push_back({c, false});
  }
  // A final line break ends the last line rather than opening another.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  // No text means no lines and so a height of 0. A text of just one line break ends up here as
  // well.
  if (lines.size() == 1 && lines[0].empty()) lines.clear();
}

// Greedy breaking at spaces; a word wider than the width keeps a line of its own.
std::vector<Line> Wrap(SizedFace& face, const std::vector<Line>& lines, int width, bool tabs) {
  std::vector<Line> out;
  for (const Line& line : lines) {
    Line current;
    std::size_t i = 0;
    // Keeps a blank line, which the loop below would otherwise lose.
    if (line.empty()) out.emplace_back();
    while (i < line.size()) {
      // A word runs up to the next space; tabs belong to words. At a space the word is empty, and
      // the skip at the end of the loop moves on, so the loop still makes progress.
      std::size_t end = i;
      while (end < line.size() && line[end].code != U' ') ++end;
      Line word(line.begin() + static_cast<std::ptrdiff_t>(i),
                line.begin() + static_cast<std::ptrdiff_t>(end));
      Line candidate = current;
      // Words are joined by one space, however many stood between them, and leading or trailing
      // spaces are lost. A line made of spaces alone yields no line.
      if (!candidate.empty()) candidate.push_back({U' ', false});
      candidate.insert(candidate.end(), word.begin(), word.end());
      // The whole candidate is measured, since a tab inside the word is as wide as its place in
      // the line makes it.
      if (!current.empty() && Width(face, candidate, tabs) > width) {
        out.push_back(current);
        current = word;
      } else {
        current = candidate;
      }
      i = end;
      while (i < line.size() && line[i].code == U' ') ++i;
    }
    if (!current.empty()) out.push_back(current);
  }
  return out;
}

// Mixes three colour bytes with coverage from 0 (keep d) to 255 (take s); the fourth byte comes
// out 0. Adding 127 rounds to nearest: s 255 over d 0 at coverage 128 gives 32767 / 255 = 128.
DWORD Blend(DWORD d, DWORD s, int coverage) {
  DWORD out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    int dc = static_cast<int>((d >> shift) & 0xFF), sc = static_cast<int>((s >> shift) & 0xFF);
    out |= static_cast<DWORD>((sc * coverage + dc * (255 - coverage) + 127) / 255) << shift;
  }
  return out;
}

// glyph.left and glyph.top place the coverage map relative to the pen and the baseline, with top
// counted upwards. Cutting the ranges to the clip first keeps the coverage index and the row
// writes in bounds, provided the clip lies within the bitmap.
void Ink(Target& target, const RECT& clip, const Glyph& glyph, int penX, int baseline,
         DWORD pixel) {
  const int x0 = penX + glyph.left;
  const int y0 = baseline - glyph.top;
  const int ya = std::max<int>(y0, clip.top), yb = std::min<int>(y0 + glyph.rows, clip.bottom);
  const int xa = std::max<int>(x0, clip.left), xb = std::min<int>(x0 + glyph.width, clip.right);
  for (int y = ya; y < yb; ++y) {
    const BYTE* cover = glyph.coverage.get() + static_cast<std::size_t>(y - y0) * glyph.width;
    DWORD* row = target.bitmap->Row(y);
    for (int x = xa; x < xb; ++x) {
      int c = cover[x - x0];
      if (c == 0) continue;
      // Full coverage stores the ink directly and needs no read of the old pixel.
      row[x] = c == 255 ? pixel : Blend(row[x], pixel, c);
      target.drawn = true;
    }
  }
}

// Draws one line with its cell's top-left at device (x, y). `dx` (may be
// null) replaces the advances.
void DrawLine(Target& target, const RECT& clip, HDC__* dc, SizedFace& face, const Line& line, int x,
              int y, bool expandTabs, const int* dx) {
  // The narrower clip goes into a copy, so the caller's target keeps its own for the next line;
  // the copy's drawn flag is merged back at the end.
  Target clipped = target;
  clipped.clip = Intersect(target.clip, clip);
  const DWORD ink = ToPixel(dc->state.textColor);
  const int height = face.ascent + face.descent;
  // The width is needed before the first glyph, because the background goes down as one box for
  // the whole line. Filling it glyph by glyph could erase parts of a neighbour that reach over the
  // cell's edge.
  int width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    width += dx != nullptr ? dx[i] : Advance(face, line[i].code, width, expandTabs);
  }
  if (dc->state.bkMode == OPAQUE) {
    FillBox(clipped, RECT{x, y, x + width, y + height}, ToPixel(dc->state.bkColor));
  }
  const int baseline = y + face.ascent;
  int pen = x;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Uses pen - x, not pen, so tab stops count from the line's start and agree with Width. When
    // given, dx must hold one entry per code point of the line.
    const int advance = dx != nullptr ? dx[i] : Advance(face, line[i].code, pen - x, expandTabs);
    Ink(clipped, clipped.clip, face.GlyphFor(line[i].code), pen, baseline, ink);
    if (line[i].underline)
      FillBox(clipped, RECT{pen, baseline + 1, pen + advance, baseline + 2}, ink);
    pen += advance;
  }
  target.drawn = target.drawn || clipped.drawn;
}

}  // namespace

// Decodes, splits and perhaps wraps the text, then either measures the block or draws it line by
// line. Returns a height, or 0 on failure.
int DrawText(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  // A null text passes only with a count of 0; -1 with null is refused.
  if (rect == nullptr || (text == nullptr && count != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  SizedFace* face = FaceOf(dc);
  if (face == nullptr) return 0;
  const bool tabs = (format & DT_EXPANDTABS) != 0;
  // Kept per thread from call to call: a repaint draws dozens of captions.
  thread_local std::u32string codes;
  thread_local std::vector<Line> lines;
  DecodeInto(text, Length(text, count), codes, nullptr);
  SplitLines(codes, format, lines);
  if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
    // Single-line mode takes precedence over word breaking.
    lines = Wrap(*face, lines, rect->right - rect->left, tabs);
  }
  const int lineHeight = face->ascent + face->descent;
  const int blockHeight = lineHeight * static_cast<int>(lines.size());
  // Measures without drawing: the top-left corner stays, and right and bottom move to fit. The new
  // width can exceed the old one when a single word is wider than the rectangle.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, Width(*face, line, tabs));
    rect->right = rect->left + widest;
    rect->bottom = rect->top + blockHeight;
    return blockHeight;
  }
  int offset = 0;
  // Bottom wins over centre, and both move the whole block, several lines included. A block of 30
  // in a height of 20 gets -10 or -5 and so starts above the rectangle.
  if (format & DT_BOTTOM) {
    offset = (rect->bottom - rect->top) - blockHeight;
  } else if (format & DT_VCENTER) {
    offset = ((rect->bottom - rect->top) - blockHeight) / 2;
  }
  Target target;
  TargetOf(hdc, &target);
  RECT clip = target.clip;
  // DT_NOCLIP lifts the clipping to the rectangle; the target's own clip still holds.
  if (!(format & DT_NOCLIP)) {
    clip = Intersect(clip, RECT{rect->left + target.dx, rect->top + target.dy,
                                rect->right + target.dx, rect->bottom + target.dy});
  }
  int y = rect->top + offset;
  for (const Line& line : lines) {
    const int width = Width(*face, line, tabs);
    int x = rect->left;
    if (format & DT_CENTER) {
      x = rect->left + ((rect->right - rect->left) - width) / 2;
    } else if (format & DT_RIGHT) {
      x = rect->right - width;
    }
    DrawLine(target, clip, dc, *face, line, x + target.dx, y + target.dy, tabs, nullptr);
    y += lineHeight;
  }
  Finish(target);
  // With vertical alignment the result is the distance from the rectangle's top to the block's
  // bottom: a block of 20 centred in 100 has offset 40 and returns 60.
  return (format & (DT_VCENTER | DT_BOTTOM)) ? offset + blockHeight : blockHeight;
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                const int* dx) {
  Target target;
  if (!TargetOf(hdc, &target)) return FALSE;
  if (text == nullptr && count != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  HDC__* dc = FindDC(hdc);
  SizedFace* face = FaceOf(dc);
  RECT clip = target.clip;
  if (rect != nullptr) {
    RECT box{rect->left + target.dx, rect->top + target.dy, rect->right + target.dx,
             rect->bottom + target.dy};
    // Filled before the text and whatever the text is, so a call with count 0 can serve as a plain
    // fill.
    if (options & ETO_OPAQUE) FillBox(target, box, ToPixel(dc->state.bkColor));
    if (options & ETO_CLIPPED) clip = Intersect(clip, box);
  }
  // Without a face the text is skipped, but the call still succeeds.
  if (face != nullptr && count > 0) {
    // The advances in dx are per UTF-16 unit; a surrogate pair uses the sum of its two.
    std::vector<int> units;
    std::u32string codes = Decode(text, static_cast<int>(count), &units);
    Line line;
    for (char32_t c : codes) line.push_back({c, false});
    std::vector<int> advances;
    if (dx != nullptr) {
      std::size_t k = 0;
      for (int n : units) {
        int sum = 0;
        // With dx of 5, 6, 7 for a surrogate pair and a letter, the advances become 11 and 7, one
        // per code point as DrawLine needs.
        for (int j = 0; j < n; ++j) sum += dx[k++];
        advances.push_back(sum);
      }
    }
    DrawLine(target, clip, dc, *face, line, x + target.dx, y + target.dy, false,
             dx != nullptr ? advances.data() : nullptr);
  }
  Finish(target);
  return TRUE;
}

BOOL TextOut(HDC hdc, int x, int y, LPCWSTR text, int count) {
  // Checked before the cast, which would turn a negative count into a huge one.
  if (count < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return ExtTextOut(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

// Measures the text and reports how many UTF-16 units fit in maxExtent. partialExtents, if given,
// needs room for count entries.
BOOL GetTextExtentExPoint(HDC hdc, LPCWSTR text, int count, int maxExtent, LPINT fit,
                          LPINT partialExtents, LPSIZE size) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (count < 0 || (text == nullptr && count != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  SizedFace* face = FaceOf(dc);
  std::vector<int> units;
  std::u32string codes = Decode(text, count, &units);
  int extent = 0, fitted = 0, unit = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (face != nullptr) extent += face->GlyphFor(codes[i]).advance;
    // Both halves of a surrogate pair get the extent after the whole character, so `fitted` does
    // not stop in the middle of a pair.
    for (int j = 0; j < units[i]; ++j) {
      if (partialExtents != nullptr) partialExtents[unit] = extent;
      ++unit;
      // The loop goes on past maxExtent so that the size covers the whole text. Three advances of
      // 6 with a limit of 15 give extents 6, 12, 18 and a fit of 2.
      if (extent <= maxExtent) fitted = unit;
    }
  }
  if (fit != nullptr) *fit = fitted;
  if (size != nullptr) *size = SIZE{extent, face != nullptr ? face->ascent + face->descent : 0};
  return TRUE;
}

BOOL GetTextExtentPoint32(HDC hdc, LPCWSTR text, int count, LPSIZE size) {
  // The limit of 0 has no effect, since no fit is asked for.
  return GetTextExtentExPoint(hdc, text, count, 0, nullptr, nullptr, size);
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (metrics == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  SizedFace* face = FaceOf(dc);
  *metrics = TEXTMETRIC{};
  // The metrics are already zeroed at this point, so a failed call leaves no old values in them.
  if (face == nullptr) return FALSE;
  const LOGFONT& log = dc->state.font->log;
  metrics->tmAscent = face->ascent;
  metrics->tmDescent = face->descent;
  metrics->tmHeight = face->ascent + face->descent;
  // The part of the line height beyond the em size.
  metrics->tmInternalLeading = metrics->tmHeight - face->em;
  metrics->tmAveCharWidth = face->GlyphFor(U'x').advance;
  metrics->tmMaxCharWidth = face->maxAdvance;
  // A weight of 0 in the font leaves the choice open and is reported as normal.
  metrics->tmWeight = log.lfWeight == 0 ? FW_NORMAL : log.lfWeight;
  metrics->tmItalic = log.lfItalic;
  metrics->tmFirstChar = 0x20;
  metrics->tmLastChar = 0xFFFC;
  metrics->tmDefaultChar = u'?';
  metrics->tmBreakChar = u' ';
  metrics->tmCharSet = log.lfCharSet;
  // 96 at scale 1, 192 at scale 2.
  metrics->tmDigitizedAspectX = metrics->tmDigitizedAspectY = 96 * ScreenScale();
  return TRUE;
}

int GetTextFace(HDC hdc, int count, LPWSTR face) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  const WCHAR* name = dc->state.font->log.lfFaceName;
  // A font without a face name reports this one.
  std::u16string text = name[0] != 0 ? std::u16string(name) : std::u16string(u"Tahoma");
  // Without a buffer the result is the size needed, terminator included.
  if (face == nullptr) return static_cast<int>(text.size()) + 1;
  if (count <= 0) return 0;
  // count includes the terminator: with "Tahoma" and a count of 4, "Tah" and a zero are stored and
  // 4 is returned.
  int n = std::min<int>(count - 1, static_cast<int>(text.size()));
  std::copy(text.begin(), text.begin() + n, face);
  face[n] = 0;
  return n + 1;
}
