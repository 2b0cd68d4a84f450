/*
 * Feeds key/value pairs to static text, separator and spacer items, measures them, draws them on
 * an in-memory surface and compares pixels with values worked out from the geometry. Framed text
 * is checked twice: against shifts of a plain drawing, and byte for byte against a slow reference
 * of nine draws. The fixture shares one surface among the drawings of a test, so Reset has to run
 * between drawings, or pixels left by the last one would fail the next comparison. The nine-draws
 * test makes its own surfaces, since font, clip and band differ from case to case.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "item_test_support.h"
#include "items/distance_item.h"
#include "items/framed_text.h"
#include "items/separator_item.h"
#include "items/static_text_item.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"

namespace {

// Three distinct colours let a pixel tell who painted it: kSurface is untouched ground, kText the
// DC's text colour, kBack its background colour and also the frame colour passed to
// DrawFramedText.
constexpr COLORREF kSurface = RGB(10, 20, 30);
constexpr COLORREF kText = RGB(255, 255, 0);
constexpr COLORREF kBack = RGB(0, 0, 255);

class TextItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so nothing draws without a
    // surface. The framed text test repeats 240 and 60 in its loops, so a new size has to be
    // carried there.
    ASSERT_TRUE(surface.Create(240, 60, true));
    Reset();
  }
  // Transparent mode keeps DrawText from filling the cells behind the glyphs with kBack, which the
  // comparisons would take for frame pixels.
  void Reset() {
    item_test::Clear(surface, kSurface);
    SetBkMode(surface.Dc(), TRANSPARENT);
    SetTextColor(surface.Dc(), kText);
    SetBkColor(surface.Dc(), kBack);
  }
  // The lengths leave out the terminator. The result is the item's own answer: true for a key it
  // took, false for one it does not know.
  bool Key(CommandFieldItem& item, const std::u16string& key, const std::u16string& value) {
    return item.OnKeyValue(key.c_str(), static_cast<int>(key.size()), value.c_str(),
                           static_cast<int>(value.size()));
  }
  // Members are destroyed in reverse order, so the device outlives the surface and its DC.
  item_test::Device device;
  item_test::FixedProvider provider;
  Surface surface;
};

TEST_F(TextItemsTest, StaticTextNeedsItsTextAndMeasuresItWithAMargin) {
  StaticTextItem none(provider);
  EXPECT_FALSE(none.Measure());
  EXPECT_EQ(none.Text(), nullptr);

  StaticTextItem item(provider);
  ASSERT_TRUE(Key(item, u"Text", u"Contacts"));
  ASSERT_TRUE(Key(item, u"Text", u"Mail & more"));  // the later line wins
  ASSERT_TRUE(item.Measure());
  EXPECT_EQ(std::u16string(item.Text()), u"Mail & more");
  // The expected size comes from the screen DC. Without a fit pointer the extent limit of 0 is
  // ignored, so size covers all 11 characters, the ampersand counted as one of them.
  HDC screen = GetWindowDC(nullptr);
  SIZE size{};
  GetTextExtentExPoint(screen, u"Mail & more", 11, 0, nullptr, nullptr, &size);
  ReleaseDC(nullptr, screen);
  // The margin is two pixels in all for each direction: a text of 70 by 13 gives an item of 72 by
  // 15.
  EXPECT_EQ(item.width, static_cast<std::uint32_t>(size.cx + 2));
  EXPECT_EQ(item.height, static_cast<std::uint32_t>(size.cy + 2));
  // A longer name that begins with a known key must not be taken for it.
  EXPECT_FALSE(Key(item, u"Texts", u"x"));
}

// A framed caption is the plain text one pixel right and down, ringed by the
// eight one-pixel shifts of it in the frame colour.
TEST_F(TextItemsTest, FramedTextRingsTheShiftedText) {
  const RECT rect{20, 10, 120, 40};
  // Two pixels less each way, 98 by 28 here, leave room for shifts of 0 to 2 within rect.
  const RECT inner{rect.left, rect.top, rect.right - 2, rect.bottom - 2};
  for (UINT format : {0x820u, 0x829u}) {
    SCOPED_TRACE(format);
    Reset();
    RECT r = inner;
    DrawText(surface.Dc(), u"Ag", -1, &r, format);
    // Marks where the unshifted text has ink; the expected picture is worked out from this mask
    // alone.
    std::vector<bool> glyph(240 * 60);
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 240; ++x) glyph[y * 240 + x] = item_test::PixelAt(surface, x, y) == kText;
    }
    // Shifted lookups reach two pixels left of and above the surface, so places outside count as
    // no ink instead of indexing out of the vector.
    auto inGlyph = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < 240 && y < 60 && glyph[y * 240 + x];
    };
    Reset();
    DrawFramedText(surface, u"Ag", rect, format, kBack);
    EXPECT_EQ(GetTextColor(surface.Dc()), kText) << "the text colour is restored";
    int textPixels = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 240; ++x) {
        COLORREF expected = kSurface;
        // Text is tested first because it lies over the ring. A lone glyph pixel at (30,20) gives
        // text at (31,21) and frame colour at the other eight pixels of 30..32 by 20..22.
        if (inGlyph(x - 1, y - 1)) {
          expected = kText;
        } else {
          for (int dy = 0; dy <= 2; ++dy) {
            for (int dx = 0; dx <= 2; ++dx) {
              if (inGlyph(x - dx, y - dy)) expected = kBack;
            }
          }
        }
        textPixels += expected == kText;
        ASSERT_EQ(item_test::PixelAt(surface, x, y), expected) << x << "," << y;
      }
    }
    // Guards against a blank drawing: with no ink in the mask, the whole surface would be expected
    // as ground and the comparison would pass.
    EXPECT_GT(textPixels, 0);
  }
}

// The outline as nine draws of the text: the ring in the frame colour,
// then the text one pixel right and down.
void NineDraws(HDC dc, const WCHAR* text, const RECT& rect, UINT format, COLORREF frame) {
  // The eight offsets around (1,1), clockwise from the top left. The middle one is missing because
  // the text itself goes there, last, so that the ring does not cover it.
  static constexpr POINT kRing[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  const COLORREF textColor = SetTextColor(dc, frame);
  for (const POINT& o : kRing) {
    // Moving both edges keeps the size, and with it the layout, the same for each shift: a
    // rectangle from 20 to 120 is drawn as 20..118, 21..119 and 22..120.
    RECT r{rect.left + o.x, rect.top + o.y, rect.right - 2 + o.x, rect.bottom - 2 + o.y};
    DrawText(dc, text, -1, &r, format);
  }
  SetTextColor(dc, textColor);
  RECT r{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
  DrawText(dc, text, -1, &r, format);
}

struct FramedCase {
  const char* what;
  RECT rect{};
  UINT format;
  RECT clip{};  // an empty one sets none
  // The surface holds the rows from bandTop up to, but not including, bandTop + bandRows: 0 and 60
  // is the full height, 27 and 9 are rows 27 to 35.
  UINT bandTop, bandRows;
  // In OPAQUE mode each of the nine draws also fills the cells behind its glyphs and so paints
  // over parts of the earlier ones; the single rendering has to match that too.
  int bkMode = TRANSPARENT;
};

// Smoothed glyphs overlap their shifts with partial coverage, so each draw
// blends over the one before; the single rendering has to give the same
// bytes, over a background whose every pixel differs (fourth byte too),
// wherever the text is cut by the rectangle, the clip or the surface's band.
// Plain glyphs take the path for full coverage. Each font draws every case
// twice, the second time from the kept rendering, and the fonts take turns
// on the same texts and cells: a kept rendering must never serve another
// font, nor the system smoothing a font of default quality follows.
TEST(FramedText, GivesThePixelsOfNineDraws) {
  item_test::Device device;
  LOGFONT log{};
  log.lfHeight = -15;
  log.lfQuality = ANTIALIASED_QUALITY;
  HFONT smooth = CreateFontIndirect(&log);
  ASSERT_NE(smooth, nullptr);
  log.lfQuality = NONANTIALIASED_QUALITY;
  HFONT plain = CreateFontIndirect(&log);
  log.lfHeight = -11;
  HFONT small = CreateFontIndirect(&log);
  // The same height as the first two fonts, so that quality and the system setting are all that
  // tells the three apart.
  log.lfHeight = -15;
  log.lfQuality = DEFAULT_QUALITY;
  HFONT followsSystem = CreateFontIndirect(&log);
  // The rectangles are picked for their edges: 14 by 9 pixels cut the text on the right and below,
  // -7 and -5 start it outside the surface, and a width of 2 leaves nothing once two pixels are
  // taken for the shifts. With DT_NOCLIP the text runs on past its 10-pixel width.
  const FramedCase cases[] = {
      {"left", {20, 10, 120, 40}, 0x820, {}, 0, 60},
      {"cell caption", {20, 10, 120, 40}, 0x829, {}, 0, 60},
      {"centred", {3, 4, 230, 56}, 0x820 | DT_CENTER | DT_VCENTER, {}, 0, 60},
      {"right", {3, 4, 230, 56}, 0x820 | DT_RIGHT, {}, 0, 60},
      {"cut by its rectangle", {20, 10, 34, 19}, 0x820, {}, 0, 60},
      {"past the surface", {-7, -5, 60, 15}, 0x820, {}, 0, 60},
      {"past the right edge", {200, 50, 300, 80}, 0x820, {}, 0, 60},
      {"clipped", {20, 10, 120, 40}, 0x829, {25, 30, 60, 36}, 0, 60},
      {"band", {20, 10, 120, 40}, 0x829, {}, 27, 9},
      {"empty", {20, 10, 22, 40}, 0x820, {}, 0, 60},
      {"unclipped", {20, 10, 30, 40}, 0x820 | DT_NOCLIP, {}, 0, 60},
      {"opaque", {20, 10, 120, 40}, 0x820, {}, 0, 60, OPAQUE},
  };
  // The two default entries share one font handle and differ in the system setting alone, so a
  // rendering kept by handle would show up as wrong pixels. The last entry comes back to the first
  // font after the others have drawn the same texts.
  const struct {
    const char* what;
    HFONT font;
    bool smoothing;
  } fonts[] = {
      {"smoothed", smooth, false},
      {"plain", plain, false},
      {"smaller", small, false},
      {"default, smoothing off", followsSystem, false},
      {"default, smoothing on", followsSystem, true},
      {"smoothed again", smooth, false},
  };
  for (const auto& f : fonts) {
    SCOPED_TRACE(f.what);
    // This setting belongs to the system, not to a DC, so it has to be in place before either
    // surface is drawn on, and it is switched off again after the loops.
    SystemParametersInfo(SPI_SETFONTSMOOTHING, f.smoothing ? 1 : 0, nullptr, 0);
    for (int round = 0; round < 2; ++round) {
      for (const FramedCase& c : cases) {
        SCOPED_TRACE(c.what);
        Surface fast, reference;
        ASSERT_TRUE(fast.CreateBand(240, 60, c.bandTop, c.bandRows, true));
        ASSERT_TRUE(reference.CreateBand(240, 60, c.bandTop, c.bandRows, true));
        for (Surface* s : {&fast, &reference}) {
          // Within 240 by 60 no two of these sums are equal, as 7919 and 104729 share no factor;
          // multiplying by an odd constant modulo 2^32 keeps them distinct and spreads them over
          // the four bytes.
          for (UINT y = c.bandTop; y < c.bandTop + c.bandRows; ++y) {
            for (UINT x = 0; x < 240; ++x)
              s->PixelRow(y)[x] = (y * 7919u + x * 104729u) * 2654435761u;
          }
          SelectObject(s->Dc(), f.font);
          SetBkMode(s->Dc(), c.bkMode);
          SetBkColor(s->Dc(), RGB(9, 99, 199));
          SetTextColor(s->Dc(), RGB(250, 240, 10));
          if (c.clip.right > c.clip.left)
            IntersectClipRect(s->Dc(), c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
        }
        NineDraws(reference.Dc(), u"Wag & jig", c.rect, c.format, RGB(0, 30, 200));
        DrawFramedText(fast, u"Wag & jig", c.rect, c.format, RGB(0, 30, 200));
        EXPECT_EQ(GetTextColor(fast.Dc()), RGB(250, 240, 10));
        // Compares 240 * 60 * 4 = 57600 bytes, or 8640 for the band of 9 rows. The fourth byte is
        // included, which a comparison of COLORREF values would miss.
        EXPECT_EQ(std::memcmp(fast.Bits(), reference.Bits(), 240u * c.bandRows * 4), 0);
        // A font should not be deleted while it is selected into a DC, so the stock font goes back
        // before the surfaces end and the fonts are deleted.
        for (Surface* s : {&fast, &reference}) SelectObject(s->Dc(), GetStockObject(SYSTEM_FONT));
      }
    }
  }
  SystemParametersInfo(SPI_SETFONTSMOOTHING, 0, nullptr, 0);
  // The smoothed font is left out here because the probe below still draws with it.
  for (HFONT font : {plain, small, followsSystem}) DeleteObject(font);
  // The nine draws did ink something partial: the case proves the blending.
  Surface probe;
  ASSERT_TRUE(probe.Create(60, 30, true));
  item_test::Clear(probe, RGB(0, 0, 0));
  SelectObject(probe.Dc(), smooth);
  SetBkMode(probe.Dc(), TRANSPARENT);
  SetTextColor(probe.Dc(), RGB(255, 255, 255));
  RECT r{0, 0, 60, 30};
  DrawText(probe.Dc(), u"Wag", -1, &r, 0x820);
  bool partial = false;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 60; ++x) {
      // White on black turns coverage into brightness, so a value strictly between 0 and 255 is a
      // partly covered pixel and one channel is enough.
      const BYTE b = GetBValue(item_test::PixelAt(probe, x, y));
      partial = partial || (b != 0 && b != 255);
    }
  }
  EXPECT_TRUE(partial);
  SelectObject(probe.Dc(), GetStockObject(SYSTEM_FONT));
  DeleteObject(smooth);
}

struct Segment {
  int x1, x2;  // the line runs over [x1, x2)
};

// Every pixel is the separator line's where a segment runs, the caption's
// inside its box, and untouched elsewhere.
void ExpectSeparator(const Surface& surface, const RECT& rect, int lineY, bool border,
                     const std::vector<Segment>& segments, const RECT& caption) {
  for (int y = 0; y < static_cast<int>(surface.Height()); ++y) {
    for (int x = 0; x < static_cast<int>(surface.Width()); ++x) {
      // The caption's pixels depend on the font and are skipped, not compared. An empty RECT skips
      // none, so the whole surface is checked.
      if (x >= caption.left && x < caption.right && y >= caption.top && y < caption.bottom) {
        continue;
      }
      COLORREF expected = kSurface;
      for (const Segment& s : segments) {
        if (x < s.x1 || x >= s.x2) continue;
        // Without a border the line is one row of kBack. With one it is three rows, a kBack
        // outline around a kText core: for {10, 210} at row 20 the core is row 21 from x 11 to
        // 208.
        if (!border && y == lineY) expected = kBack;
        if (border && y >= lineY && y <= lineY + 2) {
          const bool middle = y == lineY + 1 && x > s.x1 && x < s.x2 - 1;
          expected = middle ? kText : kBack;
        }
      }
      ASSERT_EQ(item_test::PixelAt(surface, x, y), expected)
          << "at " << x << "," << y << " rect " << rect.left << "," << rect.top;
    }
  }
}

TEST_F(TextItemsTest, SeparatorWithoutCaptionIsALineAcrossTheRow) {
  for (bool border : {true, false}) {
    for (int vAlign : {0, 1, 2}) {
      SCOPED_TRACE(std::to_string(border) + " v" + std::to_string(vAlign));
      Reset();
      SeparatorItem item(provider);
      ASSERT_TRUE(Key(item, u"Border", border ? u"yes" : u"no"));
      // Builds the one-character text "0", "1" or "2"; this works for single digits only.
      ASSERT_TRUE(Key(item, u"vAlign", std::u16string(1, u'0' + vAlign)));
      ASSERT_TRUE(item.Measure());
      EXPECT_EQ(item.height, border ? 3u : 1u);
      EXPECT_TRUE(item.SpansRow());
      const RECT rect{10, 20, 210, 20 + static_cast<LONG>(item.height)};
      item.Draw(0, surface, rect);
      // The line is expected at row 20 for all three alignments, because without a caption vAlign
      // has nothing to place it against.
      ExpectSeparator(surface, rect, 20, border, {{10, 210}}, RECT{});
    }
  }
}

TEST_F(TextItemsTest, SeparatorCaptionPlacesTheLineAroundIt) {
  struct Case {
    int hAlign, vAlign, ds;
    bool border;
  };
  // Three by three alignments with and without border make 18 cases at distance 5; the three added
  // below cover distance 0, where a stub disappears.
  std::vector<Case> cases;
  for (int h : {0, 1, 2}) {
    for (int v : {0, 1, 2}) {
      for (bool b : {true, false}) cases.push_back({h, v, 5, b});
    }
  }
  cases.push_back({0, 1, 0, true});  // flush left: no stub before the caption
  cases.push_back({2, 1, 0, true});  // flush right: no stub after it
  cases.push_back({2, 1, 0, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("h") + std::to_string(c.hAlign) + " v" + std::to_string(c.vAlign) +
                 " ds" + std::to_string(c.ds) + (c.border ? " border" : ""));
    Reset();
    SeparatorItem item(provider);
    ASSERT_TRUE(Key(item, u"Text", u"Games"));
    ASSERT_TRUE(Key(item, u"hAlign", std::u16string(1, u'0' + c.hAlign)));
    ASSERT_TRUE(Key(item, u"vAlign", std::u16string(1, u'0' + c.vAlign)));
    ASSERT_TRUE(Key(item, u"ds", std::u16string(1, u'0' + c.ds)));
    ASSERT_TRUE(Key(item, u"Border", c.border ? u"1" : u"0"));
    ASSERT_TRUE(item.Measure());
    const int tw = item.TextWidth(), th = item.TextHeight();
    ASSERT_GT(tw, 0);
    const int b = c.border ? 1 : 0;
    // Centred, the line runs beside the text and adds no height. Above or below, it is stacked on
    // the text: 13 rows of text with a border give 13 + 2 + 1 = 16.
    EXPECT_EQ(item.height, static_cast<std::uint32_t>(c.vAlign == 1 ? th : th + 2 * b + 1));
    const int left = 10, top = 5, w = 200;
    const int h = static_cast<int>(item.height);
    const RECT rect{left, top, left + w, top + h};
    item.Draw(0, surface, rect);

    // For a bordered row of 200, a caption of 40 and ds 5, the caption starts at 8 on the left, 80
    // centred and 153 on the right. With ds 0 it starts at 0 or 161.
    const int tx = c.hAlign == 0   ? (c.ds != 0 ? c.ds + 2 * b + 1 : 0)
                   : c.hAlign == 1 ? (w - tw) / 2
                                   : w - (c.ds != 0 ? c.ds + 2 * b : -1) - tw;
    // With the 16-row item above, the line starts at row 13 under the caption, at row 6 beside it,
    // or at row 0 with the caption starting at row 3.
    const int ly = c.vAlign == 0 ? h - 2 * b - 1 : c.vAlign == 1 ? th / 2 : 0;
    const int ty = c.vAlign == 2 ? 2 * b + 1 : 0;
    std::vector<Segment> segments;
    if (c.vAlign == 1) {
      // The left stub stops one pixel short of the caption while the right one begins where its
      // box ends: for the left-aligned example they are {10, 17} and {58, 210}.
      if (c.ds != 0 || c.hAlign != 0) segments.push_back({left, left + tx - 1});
      if (c.ds != 0 || c.hAlign != 2) segments.push_back({left + tx + tw, left + w});
    } else {
      segments.push_back({left, left + w});
    }
    const RECT caption{left + tx, top + ty, left + tx + tw, top + ty + th};
    ExpectSeparator(surface, rect, top + ly, c.border, segments, caption);
  }
}

TEST_F(TextItemsTest, DistanceIsAnInvisibleSpacerUnlessAskedToShowItself) {
  struct Case {
    std::vector<std::pair<std::u16string, std::u16string>> keys;
    // Without hDistance the width is the largest 32-bit value and the item takes the whole row; a
    // width of 8 makes it share the row.
    std::uint32_t width, height;
    bool spans;
  } cases[] = {
      {{}, 0xFFFFFFFFu, 0, true},
      {{{u"vDistance", u"10"}}, 0xFFFFFFFFu, 10, true},
      {{{u"hDistance", u"8"}, {u"vDistance", u"0"}}, 8, 0, false},
  };
  for (const Case& c : cases) {
    DistanceItem item;
    for (const auto& [key, value] : c.keys) ASSERT_TRUE(Key(item, key, value));
    ASSERT_TRUE(item.Measure());
    EXPECT_EQ(item.width, c.width);
    EXPECT_EQ(item.height, c.height);
    EXPECT_EQ(item.SpansRow(), c.spans);
  }

  DistanceItem hidden;
  hidden.Draw(0, surface, RECT{10, 10, 100, 30});
  // No segment and a line row outside the surface mean that each pixel must still be ground.
  ExpectSeparator(surface, RECT{}, -10, false, {}, RECT{});

  // With DrawRect a black outline; a spacer of height 0 still shows one row.
  for (int height : {0, 10}) {
    SCOPED_TRACE(height);
    Reset();
    DistanceItem item;
    ASSERT_TRUE(Key(item, u"DrawRect", u"yes"));
    item.Draw(0, surface, RECT{10, 10, 100, 10 + height});
    for (int y = 8; y < 24; ++y) {
      for (int x = 8; x < 102; ++x) {
        // Height 0 puts the bottom at 11, so row 10 is the whole outline. Height 10 covers rows 10
        // to 19 and its inside must stay unpainted.
        const int bottom = height == 0 ? 11 : 10 + height;
        const bool inBox = x >= 10 && x < 100 && y >= 10 && y < bottom;
        const bool outline = inBox && (x == 10 || x == 99 || y == 10 || y == bottom - 1);
        ASSERT_EQ(item_test::PixelAt(surface, x, y), outline ? RGB(0, 0, 0) : kSurface)
            << x << "," << y;
      }
    }
    // WHITE_BRUSH is the brush a new DC starts with, so finding it again shows that Draw put back
    // what it replaced.
    EXPECT_EQ(GetCurrentObject(surface.Dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH))
        << "the previous brush is selected back";
  }
}

}  // namespace
