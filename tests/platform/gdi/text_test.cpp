// Text placement, measuring and rendering modes. Expected positions come from
// the cell rule: a line is tmHeight rows high with its glyphs placed by their
// advances, so text drawn anywhere is the reference drawing moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"
#include "tests/platform/gdi/canvas.h"

namespace {

using gdi_test::Canvas;
using gdi_test::Selected;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Makes a font from a zeroed record; the caller has to delete it. A negative height sets the
// character size, a positive one the cell height. The face must be shorter than LF_FACESIZE,
// because the copy takes only the characters and the zeroed record supplies the terminator.
HFONT MakeFont(int height, BYTE quality, const char16_t* face = u"Tahoma", LONG weight = 0) {
  LOGFONT font{};
  font.lfHeight = height;
  font.lfQuality = quality;
  font.lfWeight = weight;
  std::u16string name(face);
  std::copy(name.begin(), name.end(), font.lfFaceName);
  return CreateFontIndirect(&font);
}

RECT Moved(RECT r, int dx, int dy) {
  return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Supplies the two measurements the tests compare against: the ink of a string drawn at the
// origin, and the extent of a string in whatever font the context holds at the time of the call.
class TextTest : public testing::Test {
 protected:
  // The ink of `text` drawn with its cell at (0, 0).
  RECT ReferenceInk(const char16_t* text, HFONT font) {
    // Text that doesn't fit in 200 by 60 would be cut off and give too small an ink box, so
    // callers keep their strings short.
    Canvas canvas(200, 60);
    SelectObject(canvas.Dc(), font);
    SetBkMode(canvas.Dc(), TRANSPARENT);
    TextOut(canvas.Dc(), 0, 0, text, static_cast<int>(std::u16string(text).size()));
    // The stock font takes the place of the caller's one, so the caller can delete its font after
    // this returns.
    SelectObject(canvas.Dc(), GetStockObject(SYSTEM_FONT));
    return canvas.InkBox();
  }
  SIZE Extent(HDC dc, const char16_t* text) {
    SIZE size;
    GetTextExtentPoint32(dc, text, static_cast<int>(std::u16string(text).size()), &size);
    return size;
  }
};

TEST_F(TextTest, AlignmentPlacesTheCellByTheRule) {
  HFONT font = MakeFont(-13, NONANTIALIASED_QUALITY);
  const char16_t* text = u"HOH";
  const RECT ink = ReferenceInk(text, font);
  ASSERT_GT(ink.right, ink.left);
  // The odd width makes the halving in the centred cases matter: an extent 30 wide would leave 71,
  // which halves to 35 and puts the cell at x = 45.
  const RECT rect{10, 10, 111, 60};  // 101 wide, 50 high
  struct Case {
    const char* name;
    UINT format;
    // Cell position from the rectangle and the text's extent.
    int (*x)(const RECT&, SIZE);
    int (*y)(const RECT&, SIZE);
  };
  // The lambdas capture nothing, so they convert to the plain function pointers in Case. The
  // literal 0x829 is DT_NOPREFIX (0x800), DT_SINGLELINE (0x20), DT_BOTTOM (0x8) and DT_CENTER
  // (0x1) together.
  const Case cases[] = {
      {"left top", DT_SINGLELINE, [](const RECT& r, SIZE) { return int(r.left); },
       [](const RECT& r, SIZE) { return int(r.top); }},
      {"centre", DT_CENTER | DT_VCENTER | DT_SINGLELINE,
       [](const RECT& r, SIZE s) { return int(r.left + (r.right - r.left - s.cx) / 2); },
       [](const RECT& r, SIZE s) { return int(r.top + (r.bottom - r.top - s.cy) / 2); }},
      {"right bottom", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE,
       [](const RECT& r, SIZE s) { return int(r.right - s.cx); },
       [](const RECT& r, SIZE s) { return int(r.bottom - s.cy); }},
      {"centre bottom, the icon button caption", 0x829,
       [](const RECT& r, SIZE s) { return int(r.left + (r.right - r.left - s.cx) / 2); },
       [](const RECT& r, SIZE s) { return int(r.bottom - s.cy); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(140, 80);
    HGDIOBJ previous = SelectObject(canvas.Dc(), font);
    SetBkMode(canvas.Dc(), TRANSPARENT);
    const SIZE size = Extent(canvas.Dc(), text);
    // DrawText gets a copy because it takes a rectangle it may write to, while the expected
    // position is worked out from the untouched `rect`.
    RECT r = rect;
    DrawText(canvas.Dc(), text, -1, &r, c.format);
    // Where the ink lies within its cell doesn't depend on where the cell is, so the reference ink
    // moved by the cell's position must match exactly.
    EXPECT_EQ(canvas.InkBox(), Moved(ink, c.x(rect, size), c.y(rect, size)));
    // The font is shared by the cases and deleted after the loop, so it must not stay selected in
    // a canvas.
    SelectObject(canvas.Dc(), previous);
  }
  DeleteObject(font);
}

TEST_F(TextTest, CentredInkIsCentredHorizontallyWithinOnePixel) {
  Canvas canvas(120, 40);
  Selected font(canvas.Dc(), MakeFont(-12, NONANTIALIASED_QUALITY));
  RECT r{0, 0, 120, 40};
  DrawText(canvas.Dc(), u"HOH", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // The right edge of the ink box is exclusive, so 120 - ink.right is the number of blank columns
  // on the right, to be compared with ink.left on the left.
  RECT ink = canvas.InkBox();
  // Symmetric letters: equal margins left and right, give or take a pixel.
  EXPECT_LE(std::abs(static_cast<int>(ink.left) - (120 - static_cast<int>(ink.right))), 1);
  TEXTMETRIC tm{};
  GetTextMetrics(canvas.Dc(), &tm);
  // The blank rows left by the cell are split in half; the ink has to stay between this row and
  // the cell's end.
  const int cellTop = (40 - tm.tmHeight) / 2;
  EXPECT_GE(ink.top, cellTop);
  EXPECT_LE(ink.bottom, cellTop + tm.tmHeight);
}

TEST_F(TextTest, BottomAlignedTextRestsOnTheBottomEdge) {
  Canvas canvas(100, 60);
  Selected font(canvas.Dc(), MakeFont(-12, NONANTIALIASED_QUALITY));
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(canvas.Dc(), &tm));
  RECT r{0, 0, 100, 50};
  int height = DrawText(canvas.Dc(), u"gjpqy", -1, &r, DT_BOTTOM | DT_SINGLELINE);
  EXPECT_EQ(height, 50);  // the bottom of the text, from the top
  RECT ink = canvas.InkBox();
  // Descenders reach into the cell's descent, never past the edge.
  EXPECT_LE(ink.bottom, 50);
  // The baseline lies tmDescent rows above the edge at 50. An exclusive bottom beyond that line
  // means that at least one row of the descent has ink.
  EXPECT_GT(ink.bottom, 50 - tm.tmDescent);
}

TEST_F(TextTest, ExtentsAgreeWithWhatIsDrawn) {
  Canvas whole(200, 30), pieces(200, 30);
  HDC a = whole.Dc(), b = pieces.Dc();
  Selected fa(a, MakeFont(-12, NONANTIALIASED_QUALITY));
  Selected fb(b, MakeFont(-12, NONANTIALIASED_QUALITY));
  // Opaque text would fill the second piece's cell with background and could wipe out ink of the
  // first piece that overhangs the join, so both canvases draw transparently.
  SetBkMode(a, TRANSPARENT);
  SetBkMode(b, TRANSPARENT);
  const std::u16string text = u"Hello World";
  const int n = static_cast<int>(text.size());
  std::vector<int> partial(text.size());
  int fit = -1;
  SIZE size;
  // The limit of 1 << 20 is far wider than the text, so it cuts nothing off and `fit` must be the
  // full length. Each entry of `partial` is the width up to and including that character, which is
  // why the last one equals size.cx.
  ASSERT_TRUE(GetTextExtentExPoint(a, text.c_str(), n, 1 << 20, &fit, partial.data(), &size));
  EXPECT_EQ(fit, n);
  EXPECT_EQ(partial.back(), size.cx);
  EXPECT_TRUE(std::is_sorted(partial.begin(), partial.end()));
  // The whole string and its halves drawn at the partial extent give the same pixels.
  TextOut(a, 0, 0, text.c_str(), n);
  TextOut(b, 0, 0, text.c_str(), 5);
  // partial[4] is the width of the five characters of "Hello", so it is also the x at which the
  // sixth character, the space, starts.
  TextOut(b, partial[4], 0, text.c_str() + 5, n - 5);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 200; ++x) ASSERT_EQ(whole.At(x, y), pieces.At(x, y)) << x << "," << y;
  }
  // The ink stays within the measured width (a glyph may overhang by a pixel).
  EXPECT_LE(whole.InkBox().right, size.cx + 1);
  // Fit counts the characters whose extent is within the maximum.
  GetTextExtentExPoint(a, text.c_str(), n, partial[4], &fit, nullptr, nullptr);
  EXPECT_EQ(fit, 5);
  // One pixel less than the width of five characters leaves room for only four, so the limit
  // itself is inclusive. The partial widths and the size aren't needed here and are passed as
  // null.
  GetTextExtentExPoint(a, text.c_str(), n, partial[4] - 1, &fit, nullptr, nullptr);
  EXPECT_EQ(fit, 4);
  // DT_CALCRECT measures the same.
  RECT r{3, 4, 3, 4};
  // The rectangle starts empty at (3, 4). Measuring keeps that corner and moves only the right and
  // bottom edges, while the return value is the height alone.
  EXPECT_EQ(DrawText(a, text.c_str(), n, &r, DT_CALCRECT | DT_SINGLELINE), size.cy);
  EXPECT_EQ(r, (RECT{3, 4, 3 + size.cx, 4 + size.cy}));
}

TEST_F(TextTest, SmoothingDecidesBetweenTwoColoursAndGreyLevels) {
  struct Case {
    BYTE quality;
    bool system;
    bool smooth;
  };
  // An explicit quality wins over the system setting: the non-antialiased font stays hard-edged
  // with smoothing on, and the antialiased and ClearType ones are smooth with it off. Only
  // DEFAULT_QUALITY follows the setting, so it is tried both ways.
  const Case cases[] = {
      {NONANTIALIASED_QUALITY, true, false}, {ANTIALIASED_QUALITY, false, true},
      {CLEARTYPE_QUALITY, false, true},      {DEFAULT_QUALITY, false, false},
      {DEFAULT_QUALITY, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.quality) << " system " << c.system);
    platform::host::SetFontSmoothing(c.system);
    // Red text on a blue ground makes blended edge pixels show up as further colours. Without
    // smoothing only the two pure colours can be found.
    Canvas canvas(120, 30, RGB(0, 0, 255));
    Selected font(canvas.Dc(), MakeFont(-14, c.quality));
    SetTextColor(canvas.Dc(), RGB(255, 0, 0));
    SetBkMode(canvas.Dc(), TRANSPARENT);
    TextOut(canvas.Dc(), 2, 2, u"Wavy 0Ag", 8);
    std::set<COLORREF> colors = canvas.Colors();
    if (c.smooth) {
      EXPECT_GT(colors.size(), 2u);
    } else {
      EXPECT_EQ(colors, (std::set<COLORREF>{RGB(255, 0, 0), RGB(0, 0, 255)}));
    }
  }
  // The setting belongs to the host, not to a canvas, so it would carry over into later tests if
  // it were left on.
  platform::host::SetFontSmoothing(false);
}

TEST_F(TextTest, OpaqueBackgroundFillsTheCell) {
  Canvas canvas(100, 30, kWhite);
  Selected font(canvas.Dc(), MakeFont(-12, NONANTIALIASED_QUALITY));
  SetBkColor(canvas.Dc(), RGB(0, 255, 0));
  SetBkMode(canvas.Dc(), OPAQUE);
  TextOut(canvas.Dc(), 5, 3, u"ab", 2);
  const SIZE size = Extent(canvas.Dc(), u"ab");
  // The green fill differs from the white canvas and so counts as ink. The box is therefore the
  // whole cell, from (5, 3) to that corner plus the extent, and not just the letters.
  EXPECT_EQ(canvas.InkBox(), (RECT{5, 3, 5 + size.cx, 3 + size.cy}));
  EXPECT_EQ(canvas.At(5, 3), RGB(0, 255, 0));
}

TEST_F(TextTest, PrefixesUnderlineUnlessSwitchedOff) {
  Canvas canvas(100, 30);
  Selected font(canvas.Dc(), MakeFont(-12, NONANTIALIASED_QUALITY));
  SetBkMode(canvas.Dc(), TRANSPARENT);
  TEXTMETRIC tm{};
  GetTextMetrics(canvas.Dc(), &tm);
  RECT calc{0, 0, 0, 0};
  DrawText(canvas.Dc(), u"&File", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
  // The single ampersand is a marker and takes no width, so "&File" measures like "File". With
  // DT_NOPREFIX it is an ordinary character, and a doubled one stands for one literal ampersand.
  EXPECT_EQ(calc.right, Extent(canvas.Dc(), u"File").cx);
  // The rectangle is emptied so that the width from the previous measurement can't influence the
  // next.
  calc = RECT{};
  DrawText(canvas.Dc(), u"&File", -1, &calc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(calc.right, Extent(canvas.Dc(), u"&File").cx);
  calc = RECT{};
  DrawText(canvas.Dc(), u"a&&b", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(calc.right, Extent(canvas.Dc(), u"a&b").cx);

  RECT r{0, 0, 100, 30};
  DrawText(canvas.Dc(), u"&File", -1, &r, DT_SINGLELINE);
  // The underline: the row below the baseline, across the advance of "F".
  const int row = tm.tmAscent + 1;
  const int width = Extent(canvas.Dc(), u"F").cx;
  for (int x = 0; x < width; ++x) EXPECT_EQ(canvas.At(x, row), kBlack) << x;
  // The "i" after the "F" has no descender, so this row is blank again once the underline has
  // ended.
  EXPECT_EQ(canvas.At(width + 1, row), kWhite);
}

TEST_F(TextTest, LinesBreakAtLineEndsUnlessSingleLine) {
  Canvas canvas(100, 60);
  Selected font(canvas.Dc(), MakeFont(-12, NONANTIALIASED_QUALITY));
  SetBkMode(canvas.Dc(), TRANSPARENT);
  TEXTMETRIC tm{};
  GetTextMetrics(canvas.Dc(), &tm);
  const SIZE ab = Extent(canvas.Dc(), u"AB"), c = Extent(canvas.Dc(), u"Cwide");
  RECT r{0, 0, 0, 0};
  // The carriage return and line feed together make one break: two cells high, not three.
  EXPECT_EQ(DrawText(canvas.Dc(), u"AB\r\nCwide", -1, &r, DT_CALCRECT), 2 * tm.tmHeight);
  // The width is that of the widest line, not the sum of the two.
  EXPECT_EQ(r, (RECT{0, 0, std::max(ab.cx, c.cx), 2 * tm.tmHeight}));
  r = RECT{};
  EXPECT_EQ(DrawText(canvas.Dc(), u"AB\r\nCwide", -1, &r, DT_CALCRECT | DT_SINGLELINE),
            tm.tmHeight);
  // With DT_SINGLELINE the line end neither breaks the line nor takes any width, so the text
  // measures like "ABCwide".
  EXPECT_EQ(r.right, Extent(canvas.Dc(), u"ABCwide").cx);

  // The second line is the same drawing one cell lower, each line centred.
  Canvas reference(100, 60);
  Selected rfont(reference.Dc(), MakeFont(-12, NONANTIALIASED_QUALITY));
  SetBkMode(reference.Dc(), TRANSPARENT);
  TextOut(reference.Dc(), (100 - ab.cx) / 2, 0, u"AB", 2);
  TextOut(reference.Dc(), (100 - c.cx) / 2, tm.tmHeight, u"Cwide", 5);
  RECT box{0, 0, 100, 60};
  // The earlier calls on this canvas only measured, so it is still blank here. A lone line feed
  // breaks the line too, and each line is centred by its own width, as in the reference.
  DrawText(canvas.Dc(), u"AB\nCwide", -1, &box, DT_CENTER);
  EXPECT_EQ(canvas.Marked(), reference.Marked());
}

TEST_F(TextTest, WordBreakWrapsAtSpaces) {
  Canvas canvas(60, 80);
  Selected font(canvas.Dc(), MakeFont(-12, NONANTIALIASED_QUALITY));
  TEXTMETRIC tm{};
  GetTextMetrics(canvas.Dc(), &tm);
  // The rectangle is exactly as wide as "one two", so those words share the first line and "three"
  // has to go to a second.
  const int width = Extent(canvas.Dc(), u"one two").cx;
  RECT r{0, 0, width, 0};
  EXPECT_EQ(DrawText(canvas.Dc(), u"one two three", -1, &r, DT_CALCRECT | DT_WORDBREAK),
            2 * tm.tmHeight);
  EXPECT_EQ(r.right, width);
}

TEST_F(TextTest, ClipsToTheRectangleUnlessNoClip) {
  Canvas canvas(100, 30);
  Selected font(canvas.Dc(), MakeFont(-12, NONANTIALIASED_QUALITY));
  SetBkMode(canvas.Dc(), TRANSPARENT);
  RECT r{0, 0, 10, 30};
  DrawText(canvas.Dc(), u"MMMMMM", -1, &r, DT_SINGLELINE);
  EXPECT_LE(canvas.InkBox().right, 10);
  // Ink adds up on the canvas, so the clipped drawing has to be checked before this one crosses
  // the edge at 10.
  DrawText(canvas.Dc(), u"MMMMMM", -1, &r, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(canvas.InkBox().right, 10);
}

TEST_F(TextTest, FacesFallBackToTheStandIn) {
  Canvas a(120, 30), b(120, 30);
  Selected fa(a.Dc(), MakeFont(-12, NONANTIALIASED_QUALITY, u"No Such Face Anywhere"));
  Selected fb(b.Dc(), MakeFont(-12, NONANTIALIASED_QUALITY, u"Tahoma"));
  TextOut(a.Dc(), 0, 0, u"Fallback", 8);
  TextOut(b.Dc(), 0, 0, u"Fallback", 8);
  EXPECT_EQ(a.Marked(), b.Marked());
  // Two blank canvases would also compare equal, so this makes sure that something was drawn.
  EXPECT_FALSE(a.Marked().empty());
  WCHAR face[LF_FACESIZE];
  // The name reported is the one asked for, not the face that stands in for it. The count includes
  // the terminator: 21 characters and one more make 22.
  EXPECT_EQ(GetTextFace(a.Dc(), LF_FACESIZE, face), 22);
  EXPECT_EQ(std::u16string(face), u"No Such Face Anywhere");

  // Bold is its own, wider face.
  Selected bold(b.Dc(), MakeFont(-12, NONANTIALIASED_QUALITY, u"Tahoma", FW_BOLD));
  EXPECT_GT(Extent(b.Dc(), u"Fallback").cx, Extent(a.Dc(), u"Fallback").cx);
}

TEST_F(TextTest, HeightsFollowTheFontRecord) {
  // Negative heights set the character size: twice the height, twice the ink.
  HFONT small = MakeFont(-10, NONANTIALIASED_QUALITY);
  HFONT large = MakeFont(-20, NONANTIALIASED_QUALITY);
  const RECT a = ReferenceInk(u"H", small), b = ReferenceInk(u"H", large);
  // Ink heights are whole pixels, so doubling the size can miss twice the smaller height by one.
  EXPECT_NEAR(b.bottom - b.top, 2 * (a.bottom - a.top), 1);
  DeleteObject(small);
  DeleteObject(large);
  // Positive heights are the cell's (ascent plus descent), each part rounded up.
  Canvas canvas(10, 10);
  Selected font(canvas.Dc(), MakeFont(24, DEFAULT_QUALITY));
  TEXTMETRIC cell{};
  GetTextMetrics(canvas.Dc(), &cell);
  EXPECT_EQ(cell.tmHeight, cell.tmAscent + cell.tmDescent);
  // Rounding both parts up can add a row: an ascent of 19.3 and a descent of 4.7 make 24, but
  // round to 20 and 5, which is 25.
  EXPECT_NEAR(cell.tmHeight, 24, 1);
  SIZE size;
  GetTextExtentPoint32(canvas.Dc(), u"x", 1, &size);
  EXPECT_EQ(size.cy, cell.tmHeight);
}

}  // namespace
