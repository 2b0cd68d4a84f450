// The header strip's grid, the fading and the blur of the headers of pages
// that are not open, through the loaded library over a plain wallpaper. The
// expected strip is drawn here by the same steps in the same order: the grid
// of each header, then the blend toward the wallpaper and the blur passes of
// an inactive one, then the whole item's blend while it is closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/plugin/today_host.h"

namespace {

constexpr COLORREF kGrid = RGB(0, 255, 0);  // GridColor=00FF00
constexpr int kAlphaNormal = 40 * 255 / 100;
// Three headers at width 240 with hMargin 2: edges 2 + 236 i / 3.
constexpr int kLeft[3] = {2, 79, 158};
constexpr int kRight[3] = {79, 158, 237};
constexpr int kRows = 40;  // ConstantHeight: the whole item
constexpr int kHeightTitle = 10;
// Headers on top: rows 2..11 below the margin; at the bottom: 40 - 2 - 10.
int StripTop(bool bottom) { return bottom ? 28 : 2; }

struct Canvas {
  std::vector<COLORREF> pixels = std::vector<COLORREF>(240 * kRows);
  COLORREF& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * 240 + x]; }
  COLORREF at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * 240 + x]; }
};

// A line as the platform draws it: the start pixel, not the end pixel.
void Line(Canvas& c, int x0, int y0, int x1, int y1) {
  const int dx = x1 > x0 ? 1 : x1 < x0 ? -1 : 0;
  const int dy = y1 > y0 ? 1 : y1 < y0 ? -1 : 0;
  for (int x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy) c.at(x, y) = kGrid;
}

// The 3x3 binomial blur over the inside of [l, r) x [t, b), `runs` times.
void Blur(Canvas& c, int l, int t, int r, int b, int runs) {
  for (int pass = 0; pass < runs; ++pass) {
    const Canvas before = c;
    const auto in = [&](int x, int y) { return before.at(x, y); };
    for (int y = t + 1; y < b - 1; ++y) {
      for (int x = l + 1; x < r - 1; ++x) {
        const auto channel = [&](int shift) {
          const auto v = [&](int px, int py) { return (in(px, py) >> shift) & 0xFF; };
          const unsigned corners =
              v(x - 1, y - 1) + v(x + 1, y - 1) + v(x - 1, y + 1) + v(x + 1, y + 1);
          const unsigned edges = v(x, y - 1) + v(x - 1, y) + v(x + 1, y) + v(x, y + 1);
          return ((corners + 2 * edges + 4 * v(x, y)) >> 4) << shift;
        };
        c.at(x, y) = channel(0) | channel(8) | channel(16);
      }
    }
  }
}

struct StripCase {
  const char* name;
  int open;  // -1: closed
  bool grid, transparent;
  int blurRuns;
  int visibleTitles;
  bool bottom = false;  // TitlePos
};

const StripCase kStripCases[] = {
    {"GridAroundEveryHeader", 1, true, false, 0, 5},
    {"NoGrid", 1, false, false, 0, 5},
    {"GridOfAClosedItem", -1, true, false, 0, 5},
    {"NoGridOnAClosedItem", -1, false, false, 0, 5},
    {"InactiveHeadersFade", 1, true, true, 0, 5},
    {"TheLastVisibleHeaderFadesItsRightLine", 1, true, true, 0, 3},
    {"AHeaderAfterTheOpenOneKeepsTheSharedLine", 0, true, true, 0, 3},
    {"AClosedItemFadesOnlyOnce", -1, true, true, 0, 3},
    {"InactiveHeadersBlurred", 1, true, false, 1, 5},
    {"FadedThenBlurred", 0, true, true, 3, 3},
    {"AClosedItemIsNotBlurred", -1, true, false, 2, 5},
    {"GridAtTheBottom", 1, true, false, 0, 5, true},
    {"FadedAndBlurredAtTheBottom", 0, true, true, 2, 3, true},
    {"ClosedAtTheBottom", -1, true, true, 1, 3, true},
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

Canvas ExpectedStrip(const StripCase& c, COLORREF wallpaper) {
  Canvas s;
  for (COLORREF& p : s.pixels) p = wallpaper;
  for (int i = 0; i < 3; ++i) {
    const int l = kLeft[i], r = kRight[i], t = StripTop(c.bottom), b = t + kHeightTitle;
    const bool current = i == c.open;
    // Open toward the page: the open header's box lacks its page-side line.
    if (c.grid && !c.bottom) {
      Line(s, l, b - 1, l, t);
      Line(s, l, t, r, t);
      Line(s, r, t, r, b - 1);
      if (!current) Line(s, r, b - 1, l, b - 1);
    } else if (c.grid) {
      Line(s, l, t, l, b - 1);
      Line(s, l, b - 1, r, b - 1);
      Line(s, r, b - 1, r, t);
      if (!current) Line(s, r, t, l, t);
    }
    if (current || c.open < 0) continue;
    if (c.transparent) {
      const int from = i > 0 && i - 1 == c.open ? l + 1 : l;
      const int to = i + 1 == c.visibleTitles ? r + 1 : r;
      for (int y = t; y < b; ++y) {
        for (int x = from; x < to; ++x)
          s.at(x, y) = BlendColor(s.at(x, y), wallpaper, kAlphaNormal);
      }
    }
    Blur(s, l, t, r + 1, b, c.blurRuns);
  }
  if (c.open < 0) {
    for (COLORREF& p : s.pixels) p = BlendColor(p, wallpaper, kAlphaNormal);
  }
  return s;
}

class HeaderStrip : public testing::TestWithParam<StripCase> {};

TEST_P(HeaderStrip, DrawnByTheRules) {
  const StripCase& c = GetParam();
  std::string ini;
  for (int i = 0; i < 3; ++i) {
    ini += "[IconField]\r\n";
    if (i == c.open) ini += "[Page]\r\nActive=yes\r\n";
  }
  if (c.bottom) ini += "[Settings]\r\nTitlePos=Bottom\r\n";
  ini += std::string(
             "[Settings]\r\nConstantHeight=40\r\nAnimationDuration=0\r\nGridColor=00FF00\r\n") +
         "AlphaNormal=40\r\nDrawTitleGrid=" + (c.grid ? "yes" : "no") +
         "\r\nInactiveTitleTransparent=" + (c.transparent ? "yes" : "no") +
         "\r\nBlurInactiveTitle=" + std::to_string(c.blurRuns) +
         "\r\nVisibleTitles=" + std::to_string(c.visibleTitles) + "\r\n";
  TodayHost host(ini);
  const COLORREF wallpaper = host.options().wallpaper;
  const Canvas expected = ExpectedStrip(c, wallpaper);
  const platform::host::Image screen = host.Capture();
  int wrong = 0;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < 240; ++x) {
      // The open header's gradient has tests of its own: on top it fills
      // the box below its top line, at the bottom the box above its bottom
      // line.
      const int t = StripTop(c.bottom);
      const bool gradientRow =
          c.bottom ? y >= t && y < t + kHeightTitle - 1 : y > t && y < t + kHeightTitle;
      if (c.open >= 0 && x > kLeft[c.open] && x < kRight[c.open] && gradientRow) continue;
      const DWORD p = screen.At(x, y);
      const COLORREF seen =
          RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
      if (seen != expected.at(x, y) && ++wrong <= 8) {
        ADD_FAILURE() << "at " << x << "," << y << ": 0x" << std::hex << seen << " instead of 0x"
                      << expected.at(x, y);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, HeaderStrip, testing::ValuesIn(kStripCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
