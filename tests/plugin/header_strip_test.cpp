// The header strip's grid, the fading and the blur of the headers of pages
// that are not open, through the loaded library over a plain wallpaper. Each
// expected pixel follows from where it lies: on a side of a header's box or
// not, inside the faded span of a header that is not open, inside the box a
// blur softens, and whether the item is closed.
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

bool Within(int v, int from, int to) { return v >= from && v <= to; }

// The box of header i has four sides, each a line that takes its first pixel
// and not its last, drawn round from the corner at the page: on top from the
// lower left (up, right, down, back left), at the bottom from the upper left
// (down, right, up, back left). The open header has no side toward the page.
bool OnBox(const StripCase& c, int i, int x, int y) {
  const int l = kLeft[i], r = kRight[i], t = StripTop(c.bottom), b = t + kHeightTitle;
  const bool pageSide = i != c.open;
  if (!c.bottom) {
    return (x == l && Within(y, t + 1, b - 1)) || (y == t && Within(x, l, r - 1)) ||
           (x == r && Within(y, t, b - 2)) || (pageSide && y == b - 1 && Within(x, l + 1, r));
  }
  return (x == l && Within(y, t, b - 2)) || (y == b - 1 && Within(x, l, r - 1)) ||
         (x == r && Within(y, t + 1, b - 1)) || (pageSide && y == t && Within(x, l + 1, r));
}

// A header that is not open, while another one is.
bool Inactive(const StripCase& c, int i) { return c.open >= 0 && i != c.open; }

// The grid, then the fade toward the wallpaper of the inactive headers up to
// `last`, each over [l, r) x [t, b): one column further right on the last
// visible header, one column less on the left just after the open one (their
// shared line).
COLORREF BeforeBlur(const StripCase& c, COLORREF wallpaper, int last, int x, int y) {
  COLORREF p = wallpaper;
  for (int i = 0; i < 3; ++i) {
    if (c.grid && OnBox(c, i, x, y)) p = kGrid;
  }
  const int t = StripTop(c.bottom);
  if (!c.transparent || y < t || y >= t + kHeightTitle) return p;
  for (int i = 0; i <= last; ++i) {
    if (!Inactive(c, i)) continue;
    const int from = i > 0 && i - 1 == c.open ? kLeft[i] + 1 : kLeft[i];
    const int to = i + 1 == c.visibleTitles ? kRight[i] + 1 : kRight[i];
    if (x >= from && x < to) return BlendColor(p, wallpaper, kAlphaNormal);
  }
  return p;
}

Canvas BeforeBlur(const StripCase& c, COLORREF wallpaper, int last) {
  Canvas s;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < 240; ++x) s.at(x, y) = BeforeBlur(c, wallpaper, last, x, y);
  }
  return s;
}

Canvas ExpectedStrip(const StripCase& c, COLORREF wallpaper) {
  Canvas s = BeforeBlur(c, wallpaper, 2);
  // The blur softens the inside of an inactive header's box [l, r] x [t, b).
  // Each header is finished before the next one is drawn, so a blur sees the
  // side it shares with the next header before that header fades it.
  const int t = StripTop(c.bottom), b = t + kHeightTitle;
  for (int i = 0; i < 3; ++i) {
    if (!Inactive(c, i) || c.blurRuns == 0) continue;
    Canvas box = BeforeBlur(c, wallpaper, i);
    Blur(box, kLeft[i], t, kRight[i] + 1, b, c.blurRuns);
    for (int y = t + 1; y < b - 1; ++y) {
      for (int x = kLeft[i] + 1; x < kRight[i]; ++x) s.at(x, y) = box.at(x, y);
    }
  }
  // A closed item is blended toward the wallpaper as a whole.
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
  const COLORREF wallpaper = host.Options().wallpaper;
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
