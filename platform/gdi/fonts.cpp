/*
 * Turns a font record into a cached face that rasterizes glyphs on demand. FaceFor looks the
 * request up by a text key; on a miss, Open resolves a font file through FileFor and fontconfig,
 * works out the pixel size and loads the file with FreeType. The caches live in one process-wide
 * Library and have no locking, so calls belong on the single user-interface thread. Failures are
 * cached like successes, so a font installed later is not noticed for a request already answered.
 */
#include "platform/gdi/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gdi/system.h"

namespace platform::gdi {
namespace {

constexpr const char* kStandIn = "DejaVu Sans";

class Library {
 public:
  Library() {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
    config = FcInitLoadConfigAndFonts();
  }
  // Faces go first: FT_Done_FreeType destroys the faces still open in the library, so a later
  // FT_Done_Face from ~FreeTypeFace would touch freed memory.
  ~Library() {
    faces.clear();
    if (library != nullptr) FT_Done_FreeType(library);
    if (config != nullptr) FcConfigDestroy(config);
    // Lets fontconfig drop its process-wide caches too, so a leak check at
    // exit sees only our own allocations.
    FcFini();
  }
  FT_Library FreeType() const { return library; }
  FcConfig* FontConfig() const { return config; }

  // Host file and face index per requested family, weight and slant.
  std::unordered_map<std::string, std::pair<std::string, int>> files;
  // Owns the faces, keyed by file, index, em and rendering mode.
  std::unordered_map<std::string, std::unique_ptr<SizedFace>> faces;
  // Borrowed pointers into `faces`, null for a request that failed. Several requests may point at
  // one face, so removing an entry from `faces` would leave dangling pointers here.
  std::unordered_map<std::string, SizedFace*> requests;

 private:
  FT_Library library = nullptr;
  FcConfig* config = nullptr;
};

Library& Lib() {
  // Destroyed at exit (fontconfig keeps memory until then); nothing draws
  // text from a static destructor.
  static Library library;
  return library;
}

std::string FamilyOf(const LOGFONT& font) {
  std::string name;
  // The length bound matters because a name that fills all 32 characters has no terminator.
  for (int i = 0; i < LF_FACESIZE && font.lfFaceName[i] != 0; ++i) {
    char16_t c = font.lfFaceName[i];
    name.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  }
  // The device's default face has no host copy; its stand-in takes its place.
  if (name.empty() || strcasecmp(name.c_str(), "Tahoma") == 0) return kStandIn;
  return name;
}

// The installed file of exactly this family, or nothing when fontconfig would
// only offer a substitute.
bool Match(const std::string& family, bool bold, bool italic, std::pair<std::string, int>* out) {
  FcConfig* config = Lib().FontConfig();
  if (config == nullptr) return false;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitution steps must come before FcFontMatch, which expects a pattern with the
  // configuration's rules and the defaults filled in.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return false;
  bool found = false;
  FcChar8* name = nullptr;
  // A font can carry several family names, for example one per language, so each is compared,
  // ignoring case.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) found = true;
  }
  FcChar8* file = nullptr;
  int index = 0;
  // `file` points into `match`, so the path is copied to `out` before the pattern is destroyed.
  if (found && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    *out = {reinterpret_cast<const char*>(file), index};
  } else {
    found = false;
  }
  FcPatternDestroy(match);
  return found;
}

const std::pair<std::string, int>* FileFor(const LOGFONT& font) {
  const std::string family = FamilyOf(font);
  const bool bold = font.lfWeight >= FW_SEMIBOLD;
  const bool italic = font.lfItalic != 0;
  const std::string key = family + (bold ? "|b" : "|n") + (italic ? "i" : "r");
  auto it = Lib().files.find(key);
  if (it != Lib().files.end()) return it->second.first.empty() ? nullptr : &it->second;
  std::pair<std::string, int> file;
  if (!Match(family, bold, italic, &file) && !Match(kStandIn, bold, italic, &file)) file = {};
  auto& stored = Lib().files[key] = file;
  return stored.first.empty() ? nullptr : &stored;
}

// Rounds up for a >= 0 and b > 0: an ascender of 1901 units at em 12 with 2048 units per em gives
// (22812 + 2047) / 2048 = 12 pixels.
int CeilDiv(long long a, long long b) { return static_cast<int>((a + b - 1) / b); }

// Takes ownership of the FT_Face and closes it on destruction.
class FreeTypeFace : public SizedFace {
 public:
  FreeTypeFace(FT_Face loaded, int emPixels, bool mono) : face(loaded) {
    em = emPixels;
    monochrome = mono;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em));
    // Fonts without scalable outlines can report 0 units per em; the floor of 1 avoids dividing by
    // zero.
    const long long upem = std::max<long long>(1, face->units_per_EM);
    ascent = CeilDiv(static_cast<long long>(face->ascender) * em, upem);
    // FreeType's descender is normally negative, below the baseline, while `descent` counts pixels
    // downwards.
    descent = CeilDiv(-static_cast<long long>(face->descender) * em, upem);
    maxAdvance = CeilDiv(static_cast<long long>(face->max_advance_width) * em, upem);
  }
  ~FreeTypeFace() override { FT_Done_Face(face); }

  const Glyph& GlyphFor(char32_t code) override {
    // Captions are mostly Latin-1: those glyphs are found without hashing.
    if (code < latin.size() && latin[code] != nullptr) return *latin[code];
    auto it = glyphs.find(code);
    if (it != glyphs.end()) return it->second;
    // The entry is stored before loading, so control characters and failed loads stay cached as
    // blank glyphs of zero advance.
    Glyph& glyph = glyphs[code];
    if (code < latin.size()) latin[code] = &glyph;
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return glyph;
    FT_Int32 flags = FT_LOAD_RENDER | (monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    if (FT_Load_Char(face, code, flags) != 0) return glyph;
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The advance is in 1/64 pixel and rounds to the nearest: 416 (6.5 pixels) gives 448 >> 6 = 7.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.coverage = std::make_unique<BYTE[]>(static_cast<std::size_t>(glyph.width) * glyph.rows);
    for (int y = 0; y < glyph.rows; ++y) {
      // Rows are stepped by pitch, not width, since they may be padded and monochrome rows pack
      // eight pixels to a byte.
      const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
      BYTE* out = glyph.coverage.get() + static_cast<std::size_t>(y) * glyph.width;
      for (int x = 0; x < glyph.width; ++x) {
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
          // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
          out[x] = ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0;
        } else {
          out[x] = row[x];
        }
      }
    }
    return glyph;
  }

 private:
  FT_Face face;
  std::unordered_map<char32_t, Glyph> glyphs;  // its elements never move
  std::array<const Glyph*, 256> latin{};
};

}  // namespace

int DefaultCharacterHeight() { return 12 * ScreenScale(); }

namespace {
SizedFace* Open(const LOGFONT& font, bool smooth);
}  // namespace

SizedFace* FaceFor(const LOGFONT& font, bool smooth) {
  // Records that ask for the same thing share one face; this lookup is all a
  // repeated draw pays.
  std::string request = FamilyOf(font);
  // Appended piece by piece: `"|" + std::string` trips a false -Wrestrict of
  // g++ 12 at -O3.
  request += '|';
  request += std::to_string(font.lfHeight);
  request += '|';
  // The bold threshold must match FileFor's, or requests for different files would share a key.
  request += font.lfWeight >= FW_SEMIBOLD ? '1' : '0';
  request += font.lfItalic != 0 ? '1' : '0';
  request += smooth ? '1' : '0';
  request += '|';
  // The default height depends on the screen scale, so a changed scale leads to a new key instead
  // of a face of the old size.
  request += std::to_string(DefaultCharacterHeight());
  auto known = Lib().requests.find(request);
  if (known != Lib().requests.end()) return known->second;
  SizedFace* result = Open(font, smooth);
  Lib().requests[request] = result;
  return result;
}

namespace {

SizedFace* Open(const LOGFONT& font, bool smooth) {
  const auto* file = FileFor(font);
  if (file == nullptr || Lib().FreeType() == nullptr) return nullptr;
  FT_Face face = nullptr;
  // The file is opened before the `faces` lookup because a cell height needs the font's own
  // metrics to become an em.
  if (FT_New_Face(Lib().FreeType(), file->first.c_str(), file->second, &face) != 0) return nullptr;
  // A cell height (positive lfHeight) is the ascent plus the descent.
  long long em = DefaultCharacterHeight();
  if (font.lfHeight < 0) {
    em = -static_cast<long long>(font.lfHeight);
  } else if (font.lfHeight > 0) {
    long long cell = std::max<long long>(1, face->ascender - face->descender);
    // Rounded to nearest: a cell of 20 with ascender 1901, descender -483 and 2048 units per em
    // gives (40960 + 1192) / 2384 = 17.
    em = (static_cast<long long>(font.lfHeight) * face->units_per_EM + cell / 2) / cell;
  }
  // Heights are capped so that a stray record cannot ask for huge glyph bitmaps.
  em = std::clamp<long long>(em, 1, 512);
  // Uses the clamped em, so heights of -512 and -600 end up with the same face.
  const std::string key = file->first + "#" + std::to_string(file->second) + "@" +
                          std::to_string(em) + (smooth ? "s" : "m");
  auto it = Lib().faces.find(key);
  if (it != Lib().faces.end()) {
    // The cached face has its own FT_Face, so the one just opened is closed here.
    FT_Done_Face(face);
    return it->second.get();
  }
  auto made = std::make_unique<FreeTypeFace>(face, static_cast<int>(em), !smooth);
  SizedFace* result = made.get();
  Lib().faces[key] = std::move(made);
  return result;
}

}  // namespace

}  // namespace platform::gdi
