// Font faces at one pixel size and rendering mode, found with fontconfig,
// drawn with FreeType, with their glyphs cached for the life of the process.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/gdi/gdi.h"

namespace platform::gdi {

// One rendered glyph: coverage rows (0..255; 0 or 255 only in monochrome),
// placed `left` pixels right of the pen and `top` rows above the baseline.
struct Glyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int rows = 0;
  int advance = 0;
  std::unique_ptr<BYTE[]> coverage;
};

class SizedFace {
 public:
  virtual ~SizedFace() = default;
  // Control characters have no ink and no width.
  virtual const Glyph& GlyphFor(char32_t code) = 0;

  int em = 0;  // character height in pixels
  int ascent = 0;
  int descent = 0;
  int maxAdvance = 0;
  bool monochrome = false;
};

// The face for a font record; `smooth` is the resolved smoothing. Null only
// when no usable face exists on the host.
SizedFace* FaceFor(const LOGFONT& font, bool smooth);

// The character height a record asks for when it leaves it to the system.
int DefaultCharacterHeight();

}  // namespace platform::gdi
