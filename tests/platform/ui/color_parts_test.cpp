// The colour chooser's self-drawn parts on the screen: their pixels against
// their drawing rules, and what a tap, a drag or an arrow key picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"
#include "platform/headless/host.h"
#include "platform/ui/color_chooser_parts.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/window/window.h"

namespace {

using namespace platform::ui::color;

constexpr COLORREF kBackground = RGB(10, 200, 30);  // the parent's WM_CTLCOLORSTATIC brush
constexpr int kPartId = 77;

struct Pick {
  int id;
  int code;
  HWND from;
};
std::vector<Pick> picks;
HBRUSH background = nullptr;

LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(background);
    case WM_COMMAND:
      picks.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

class ColorPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    background = CreateSolidBrush(kBackground);
    Start(240, 320);
  }
  void Start(int screenWidth, int screenHeight) {
    platform::host::BootOptions options;
    options.screenWidth = screenWidth;
    options.screenHeight = screenHeight;
    platform::host::Boot(options);
    picks.clear();
    RegisterColorChooserParts();
    WNDCLASS wc{};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = u"PartsParent";
    ASSERT_NE(RegisterClass(&wc), 0);
    parent = CreateWindowEx(0, u"PartsParent", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 240, 320,
                            nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
  }
  void TearDown() override {
    platform::host::Boot();
    DeleteObject(background);
  }

  // A part with its client's top left corner at `origin` on the screen.
  HWND Part(LPCWSTR cls, POINT origin, int width, int height) {
    partOrigin = origin;
    const HWND part = CreateWindowEx(
        0, cls, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, origin.x, origin.y, width, height,
        parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kPartId)), nullptr, nullptr);
    EXPECT_NE(part, nullptr);
    platform::host::RunUntilIdle();
    return part;
  }
  // A pixel of the part's client area as the screen holds it.
  COLORREF At(int x, int y) const {
    const DWORD p =
        platform::gdi::ScreenPixels()[(partOrigin.y + y) * platform::gdi::ScreenWidth() +
                                      partOrigin.x + x];
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
  }
  void Tap(int x, int y) {
    platform::host::StylusDown(partOrigin.x + x, partOrigin.y + y);
    platform::host::StylusUp(partOrigin.x + x, partOrigin.y + y);
  }

  void CheckSwatchPixels(int ringWidth);

  HWND parent = nullptr;
  POINT partOrigin{};
};

TEST_F(ColorPartsTest, SwatchPixelsFollowTheGridFramesAndMark) {
  for (const int screenWidth : {240, 480}) {  // rings of 1 pixel, and of 2 on a VGA screen
    SCOPED_TRACE(screenWidth);
    Start(screenWidth, screenWidth * 4 / 3);
    CheckSwatchPixels(screenWidth / 240);
  }
}

void ColorPartsTest::CheckSwatchPixels(int ringWidth) {
  ASSERT_EQ(platform::ui::ControlScale(), ringWidth);
  // A size that the grid does not divide, and fewer colours than cells.
  const int width = 53, height = 23, columns = 5, rows = 2;
  const COLORREF colors[] = {RGB(255, 0, 0), RGB(0, 255, 0),     RGB(0, 0, 255),
                             RGB(1, 2, 3),   RGB(255, 255, 255), RGB(128, 128, 128),
                             RGB(0, 0, 0),   RGB(9, 99, 199),    0xFF00FFFF};  // high byte ignored
  const int count = 9, mark = 3;
  const HWND part = Part(kSwatchesClass, {30, 40}, width, height);
  SendMessage(part, CPM_SETGRID, columns, rows);
  SendMessage(part, CPM_SETCOLORS, count, reinterpret_cast<LPARAM>(colors));
  SendMessage(part, CPM_SETMARK, mark, 0);
  platform::host::RunUntilIdle();

  const RECT client{0, 0, width, height};
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int i = SwatchAt(client, columns, rows, POINT{x, y});
      const RECT r = SwatchRect(client, columns, rows, i);
      ASSERT_TRUE(x >= r.left && x < r.right && y >= r.top && y < r.bottom);
      const int ring =
          std::min({x - r.left, r.right - 1 - x, y - r.top, r.bottom - 1 - y}) / ringWidth;
      COLORREF expected = kBackground;
      if (i < count) {
        if (ring == 0) {
          expected = i == mark ? frame : kBackground;
        } else if (ring == 1) {
          expected = i == mark ? frame : shadow;
        } else {
          expected = colors[i] & 0x00FFFFFF;
        }
      }
      ASSERT_EQ(At(x, y), expected) << x << "," << y << " swatch " << i;
    }
  }
  // Cell edges of the rule: columns at 0, 10, 21, 31, 42; rows at 0, 11.
  EXPECT_EQ(SwatchRect(client, columns, rows, 7), (RECT{21, 11, 31, 23}));
  EXPECT_EQ(SendMessage(part, CPM_GETCOLOR, 8, 0), static_cast<LRESULT>(RGB(255, 255, 0)));
  EXPECT_EQ(SendMessage(part, CPM_GETCOLOR, 9, 0), static_cast<LRESULT>(CLR_INVALID));
}

TEST_F(ColorPartsTest, ATapMarksAndReportsTheSwatchUnderIt) {
  const COLORREF colors[6] = {};
  const HWND part = Part(kSwatchesClass, {0, 100}, 80, 20);  // 4 x 2, 20 x 10 each
  SendMessage(part, CPM_SETGRID, 4, 2);
  SendMessage(part, CPM_SETCOLORS, 6, reinterpret_cast<LPARAM>(colors));
  struct Case {
    POINT at{};
    int mark;  // expected afterwards
    bool reported;
  };
  const Case cases[] = {
      {{0, 0}, 0, true},   {{79, 9}, 3, true},   {{20, 10}, 5, true},
      {{19, 19}, 4, true}, {{60, 15}, 4, false},  // swatch 7 is beyond the six colours
  };
  for (const Case& c : cases) {
    picks.clear();
    Tap(c.at.x, c.at.y);
    EXPECT_EQ(SendMessage(part, CPM_GETMARK, 0, 0), c.mark) << c.at.x << "," << c.at.y;
    ASSERT_EQ(picks.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(picks[0].id, kPartId);
      EXPECT_EQ(picks[0].code, CPN_CHANGED);
      EXPECT_EQ(picks[0].from, part);
    }
  }
  // The tap gave the part the focus; arrows walk the grid and stop at its edges.
  EXPECT_EQ(GetFocus(), part);
  const std::pair<UINT, int> keys[] = {{VK_UP, 0},   {VK_UP, 0},    {VK_RIGHT, 1},
                                       {VK_DOWN, 5}, {VK_RIGHT, 5},  // 6 is beyond the colours
                                       {VK_LEFT, 4}, {VK_LEFT, 4}};
  for (const auto& [key, mark] : keys) {
    platform::host::Key(key);
    EXPECT_EQ(SendMessage(part, CPM_GETMARK, 0, 0), mark);
  }
  // Marks set by the parent are not reported.
  picks.clear();
  SendMessage(part, CPM_SETMARK, 2, 0);
  SendMessage(part, CPM_SETMARK, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(SendMessage(part, CPM_GETMARK, 0, 0), -1);
  EXPECT_TRUE(picks.empty());
}

TEST_F(ColorPartsTest, APartWithTheFocusShowsTheFocusFrameOnItsOutline) {
  const int width = 20, height = 9;
  const COLORREF red = RGB(255, 0, 0);
  const HWND part = Part(kSwatchesClass, {3, 4}, width, height);
  SendMessage(part, CPM_SETCOLORS, 1, reinterpret_cast<LPARAM>(&red));
  for (const bool focused : {true, false}) {
    SetFocus(focused ? part : parent);
    platform::host::RunUntilIdle();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool outline = x == 0 || y == 0 || x == width - 1 || y == height - 1;
        if (!outline) continue;
        // Logical coordinates of the part's own context decide the dots.
        const bool dot = focused && (x + y) % 2 == 0;
        ASSERT_EQ(At(x, y), dot ? GetSysColor(COLOR_WINDOWTEXT) : kBackground) << x << "," << y;
      }
    }
    EXPECT_EQ(At(2, 2), red);
  }
}

// The field's mark by its rule: arms 2t to 5t from the centre, lines t wide
// from -(t - 1) / 2 to t / 2 across.
bool OnMark(int x, int y, int cx, int cy, int t) {
  const int u = x - cx, v = y - cy;
  const bool acrossRow = v >= -(t - 1) / 2 && v <= t / 2;
  const bool acrossColumn = u >= -(t - 1) / 2 && u <= t / 2;
  return (acrossRow && std::abs(u) >= 2 * t && std::abs(u) <= 5 * t) ||
         (acrossColumn && std::abs(v) >= 2 * t && std::abs(v) <= 5 * t);
}

TEST_F(ColorPartsTest, FieldPixelsAreHueAcrossAndSaturationDownWithTheMark) {
  const int width = 121, height = 47;
  for (const int t : {1, 2}) {  // the 240 and the 480 pixel wide screen
    SCOPED_TRACE(t);
    Start(240 * t, 320 * t);
    const HWND part = Part(kSpectrumClass, {10, 20}, width, height);
    for (const Hsl& mark : {Hsl{100, 200, 0}, Hsl{0, 240, 0}, Hsl{239, 0, 0}}) {
      SendMessage(part, CPM_SETHSL, 0, PackHsl(mark));
      platform::host::RunUntilIdle();
      const int cx = ColumnOfHue(mark.hue, width), cy = RowOfLevel(mark.saturation, height);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const COLORREF expected =
              OnMark(x, y, cx, cy, t)
                  ? kMarkColor
                  : HslToRgb({HueAtColumn(x, width), LevelAtRow(y, height), 120});
          ASSERT_EQ(At(x, y), expected) << x << "," << y;
        }
      }
    }
    // The mark at a glance: the first arm pixel right of the centre, the
    // field just inside it, the last arm pixel, the line's width.
    const int cx = ColumnOfHue(239, width), cy = RowOfLevel(0, height);
    EXPECT_EQ(At(cx - 2 * t, cy), kMarkColor);
    EXPECT_NE(At(cx - 2 * t + 1, cy), kMarkColor);
    EXPECT_EQ(At(cx - 5 * t, cy), kMarkColor);
    EXPECT_NE(At(cx - 5 * t - 1, cy), kMarkColor);
    EXPECT_EQ(At(cx - 3 * t, cy + t / 2), kMarkColor);
    EXPECT_NE(At(cx - 3 * t, cy - (t - 1) / 2 - 1), kMarkColor);
    // The corners by name: red at full saturation, grey at none.
    SendMessage(part, CPM_SETHSL, 0, PackHsl({120, 120, 0}));
    platform::host::RunUntilIdle();
    EXPECT_EQ(At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(At(0, height - 1), RGB(128, 128, 128));
    EXPECT_EQ(At(width - 1, height - 1), RGB(128, 128, 128));
  }
}

TEST_F(ColorPartsTest, TheFieldPicksWhereTheStylusIsAndHoldsItInside) {
  const int width = 120, height = 60;
  const HWND part = Part(kSpectrumClass, {50, 50}, width, height);
  auto current = [&] { return UnpackHsl(SendMessage(part, CPM_GETHSL, 0, 0)); };
  Tap(30, 15);
  EXPECT_EQ(current().hue, HueAtColumn(30, width));
  EXPECT_EQ(current().saturation, LevelAtRow(15, height));
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].code, CPN_CHANGED);

  // A drag that leaves the field keeps picking at its nearest edge.
  picks.clear();
  platform::host::StylusDown(50 + 10, 50 + 10);
  platform::host::StylusMove(50 + 200, 50 - 30);
  EXPECT_EQ(current(), (Hsl{HueAtColumn(width - 1, width), 240, 0}));
  platform::host::StylusMove(50 - 5, 50 + 100);
  EXPECT_EQ(current(), (Hsl{0, 0, 0}));
  platform::host::StylusUp(50 + 60, 50 + 30);
  EXPECT_EQ(current(), (Hsl{HueAtColumn(60, width), LevelAtRow(30, height), 0}));
  EXPECT_EQ(picks.size(), 4u);
  EXPECT_EQ(GetCapture(), nullptr);

  // Arrow keys move the mark a pixel; the hue runs round.
  SendMessage(part, CPM_SETHSL, 0, PackHsl({0, 240, 0}));
  platform::host::Key(VK_LEFT);
  EXPECT_EQ(current(), (Hsl{HueAtColumn(width - 1, width), 240, 0}));
  platform::host::Key(VK_DOWN);
  EXPECT_EQ(current().saturation, LevelAtRow(1, height));
  platform::host::Key(VK_UP);
  platform::host::Key(VK_UP);
  EXPECT_EQ(current().saturation, 240);
}

TEST_F(ColorPartsTest, BarPixelsRunFromWhiteToBlackWithTheArrow) {
  const int width = 30, height = 61;
  for (const int t : {1, 2}) {
    SCOPED_TRACE(t);
    Start(240 * t, 320 * t);
    const HWND part = Part(kLightnessClass, {100, 100}, width, height);
    for (const Hsl& hsl : {Hsl{40, 240, 90}, Hsl{200, 100, 240}, Hsl{0, 0, 0}}) {
      SendMessage(part, CPM_SETHSL, 0, PackHsl(hsl));
      platform::host::RunUntilIdle();
      const int bar = width - 7 * t;
      const int r = RowOfLevel(hsl.lightness, height);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          COLORREF expected = kBackground;
          if (x < bar) {
            expected = HslToRgb({hsl.hue, hsl.saturation, LevelAtRow(y, height)});
          } else {
            const int i = x - bar - t;  // the arrow's tip is one line right of the bar
            if (i >= 0 && i < 6 * t && std::abs(y - r) <= i) expected = kMarkColor;
          }
          ASSERT_EQ(At(x, y), expected) << x << "," << y;
        }
      }
      EXPECT_EQ(At(0, 0), RGB(255, 255, 255));
      EXPECT_EQ(At(0, height - 1), RGB(0, 0, 0));
    }
  }
}

TEST_F(ColorPartsTest, TheBarPicksTheLevelOfTheRowAndKeepsHueAndSaturation) {
  const int height = 81;
  const HWND part = Part(kLightnessClass, {0, 0}, 24, height);
  SendMessage(part, CPM_SETHSL, 0, PackHsl({160, 200, 10}));
  auto current = [&] { return UnpackHsl(SendMessage(part, CPM_GETHSL, 0, 0)); };
  const std::pair<int, int> taps[] = {{0, 240}, {80, 0}, {40, 120}, {13, LevelAtRow(13, height)}};
  for (const auto& [y, level] : taps) {
    Tap(22, y);  // the arrow's column picks too
    EXPECT_EQ(current(), (Hsl{160, 200, level})) << y;
  }
  EXPECT_EQ(picks.size(), 4u);
  platform::host::Key(VK_UP);
  EXPECT_EQ(current().lightness, LevelAtRow(12, height));
  platform::host::StylusDown(5, 20);
  platform::host::StylusMove(5, 500);
  platform::host::StylusUp(5, 500);
  EXPECT_EQ(current().lightness, 0);
}

}  // namespace
