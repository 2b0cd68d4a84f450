// Lines and shapes against their pixel rules.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/canvas.h"

namespace {

using gdi_test::Canvas;
using gdi_test::Selected;
using Pixels = std::set<std::pair<int, int>>;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

Pixels Box(int l, int t, int r, int b) {
  Pixels out;
  for (int y = t; y < b; ++y) {
    for (int x = l; x < r; ++x) out.insert({x, y});
  }
  return out;
}

Pixels Minus(Pixels a, const Pixels& b) {
  for (const auto& p : b) a.erase(p);
  return a;
}

struct LineCase {
  const char* name;
  POINT from{}, to{};
  int style, width;
  Pixels expected;
};

TEST(Lines, FollowTheStepRuleWithoutTheEndPoint) {
  const std::vector<LineCase> cases = {
      {"horizontal", {1, 1}, {5, 1}, PS_SOLID, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"vertical upward", {2, 6}, {2, 2}, PS_SOLID, 1, {{2, 6}, {2, 5}, {2, 4}, {2, 3}}},
      {"diagonal", {0, 0}, {4, 4}, PS_SOLID, 1, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      // Offsets 0.5 and 1.5 round away from the start.
      {"shallow", {0, 0}, {4, 2}, PS_SOLID, 1, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {"shallow reversed", {4, 2}, {0, 0}, PS_SOLID, 1, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
      {"single step", {3, 3}, {4, 3}, PS_SOLID, 1, {{3, 3}}},
      {"zero length", {3, 3}, {3, 3}, PS_SOLID, 1, {}},
      // A 3-pixel pen paints a 3x3 square on every step, centred on it.
      {"three pixels wide", {2, 5}, {8, 5}, PS_SOLID, 3, Box(1, 4, 9, 7)},
      // Even widths reach one further right and down: x - 0 .. x + 1.
      {"two pixels wide", {2, 5}, {4, 5}, PS_SOLID, 2, Box(2, 5, 5, 7)},
      // Dashes: 4 steps drawn, 2 left out.
      {"dashed",
       {0, 0},
       {14, 0},
       PS_DASH,
       1,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {12, 0}, {13, 0}}},
      // With width 2 the dash is 8 steps and the gap 4.
      {"dashed wide", {0, 1}, {14, 1}, PS_DASH, 2, Minus(Box(0, 1, 15, 3), Box(9, 1, 12, 3))},
      {"null pen", {0, 0}, {9, 9}, PS_NULL, 1, {}},
      {"horizontal reversed", {5, 2}, {1, 2}, PS_SOLID, 1, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
      {"vertical downward", {7, 1}, {7, 4}, PS_SOLID, 1, {{7, 1}, {7, 2}, {7, 3}}},
      // A pen of width 0 draws one pixel wide.
      {"width zero", {1, 3}, {4, 3}, PS_SOLID, 0, {{1, 3}, {2, 3}, {3, 3}}},
      {"two wide upward", {4, 6}, {4, 3}, PS_SOLID, 2, Box(4, 4, 6, 8)},
      {"three wide leftward", {6, 4}, {3, 4}, PS_SOLID, 3, Box(3, 3, 8, 6)},
      // What leaves the bitmap is cut off, on either side.
      {"off the right edge", {17, 9}, {25, 9}, PS_SOLID, 1, Box(17, 9, 20, 10)},
      {"off the top, wide", {1, 2}, {1, -5}, PS_SOLID, 3, Box(0, 0, 3, 4)},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(20, 12);
    Selected pen(canvas.Dc(), CreatePen(c.style, c.width, kBlack));
    POINT previous{-1, -1};
    ASSERT_TRUE(MoveToEx(canvas.Dc(), c.from.x, c.from.y, &previous));
    ASSERT_TRUE(LineTo(canvas.Dc(), c.to.x, c.to.y));
    EXPECT_EQ(canvas.Marked(), c.expected);
    // The end point becomes the current position.
    MoveToEx(canvas.Dc(), 0, 0, &previous);
    EXPECT_EQ(previous, c.to);
  }
}

TEST(Lines, PolylineJoinsSegmentsAndCarriesTheDash) {
  Canvas canvas(12, 12);
  Selected pen(canvas.Dc(), CreatePen(PS_DASH, 1, kBlack));
  const POINT points[] = {{0, 0}, {3, 0}, {3, 8}};
  ASSERT_TRUE(Polyline(canvas.Dc(), points, 3));
  // Steps: (0,0) (1,0) (2,0) | (3,0) (3,1) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7);
  // step numbers 0..10, drawn when n mod 6 < 4.
  Pixels expected{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 3}, {3, 4}, {3, 5}, {3, 6}};
  EXPECT_EQ(canvas.Marked(), expected);
}

TEST(Shapes, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  struct Case {
    const char* name;
    int pen;  // 0: null pen
    int width;
    bool hollow;
    RECT box{};
    Pixels pen_pixels, brush_pixels;
  };
  const std::vector<Case> cases = {
      {"hollow brush", 1, 1, true, {2, 2, 7, 6}, Minus(Box(2, 2, 7, 6), Box(3, 3, 6, 5)), {}},
      {"solid brush",
       1,
       1,
       false,
       {2, 2, 7, 6},
       Minus(Box(2, 2, 7, 6), Box(3, 3, 6, 5)),
       Box(3, 3, 6, 5)},
      // Corners given in the other order draw the same.
      {"swapped corners",
       1,
       1,
       false,
       {7, 6, 2, 2},
       Minus(Box(2, 2, 7, 6), Box(3, 3, 6, 5)),
       Box(3, 3, 6, 5)},
      // Width 3 straddles the edges: one pixel outside, one inside.
      {"three pixel pen",
       1,
       3,
       false,
       {5, 5, 15, 12},
       Minus(Box(4, 4, 16, 13), Box(7, 7, 13, 10)),
       Box(7, 7, 13, 10)},
      // The null pen leaves the right column and bottom row out.
      {"null pen", 0, 1, false, {2, 2, 7, 6}, {}, Box(2, 2, 6, 5)},
      // A zero-height rectangle draws nothing; height one is a line.
      {"one row high", 1, 1, true, {2, 4, 9, 5}, Box(2, 4, 9, 5), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(20, 16);
    Selected pen(canvas.Dc(), c.pen ? static_cast<HGDIOBJ>(CreatePen(PS_SOLID, c.width, kRed))
                                    : GetStockObject(NULL_PEN));
    Selected brush(canvas.Dc(), c.hollow ? GetStockObject(NULL_BRUSH) : CreateSolidBrush(kBlue));
    ASSERT_TRUE(Rectangle(canvas.Dc(), c.box.left, c.box.top, c.box.right, c.box.bottom));
    EXPECT_EQ(canvas.Marked(), [&] {
      Pixels all = c.pen_pixels;
      all.insert(c.brush_pixels.begin(), c.brush_pixels.end());
      return all;
    }());
    for (auto [x, y] : c.pen_pixels) EXPECT_EQ(canvas.At(x, y), kRed) << x << "," << y;
    for (auto [x, y] : c.brush_pixels) EXPECT_EQ(canvas.At(x, y), kBlue) << x << "," << y;
  }
}

TEST(Shapes, DashedRectangleCountsAlongTheBorder) {
  Canvas canvas(16, 16);
  Selected pen(canvas.Dc(), CreatePen(PS_DASH, 1, kBlack));
  Selected brush(canvas.Dc(), GetStockObject(NULL_BRUSH));
  Rectangle(canvas.Dc(), 0, 0, 8, 5);
  // p runs clockwise from (0,0) along the outer border; drawn where p mod 6 < 4.
  Pixels expected;
  for (int x = 0; x < 8; ++x)
    if (x % 6 < 4) expected.insert({x, 0});
  for (int y = 1; y < 5; ++y)
    if ((7 + y) % 6 < 4) expected.insert({7, y});
  for (int x = 0; x < 7; ++x)
    if ((7 + 4 + (7 - x)) % 6 < 4) expected.insert({x, 4});
  for (int y = 1; y < 4; ++y)
    if ((14 + 4 + (4 - y)) % 6 < 4) expected.insert({0, y});
  EXPECT_EQ(canvas.Marked(), expected);
}

TEST(Shapes, EllipseFitsItsBoxSymmetrically) {
  Canvas canvas(20, 14);
  Selected pen(canvas.Dc(), CreatePen(PS_SOLID, 1, kRed));
  Selected brush(canvas.Dc(), CreateSolidBrush(kBlue));
  ASSERT_TRUE(Ellipse(canvas.Dc(), 2, 3, 12, 9));
  EXPECT_EQ(canvas.InkBox(), (RECT{2, 3, 12, 9}));
  for (int y = 3; y < 9; ++y) {
    for (int x = 2; x < 12; ++x) {
      EXPECT_EQ(canvas.At(x, y), canvas.At(2 + 12 - 1 - x, y)) << x << "," << y;
      EXPECT_EQ(canvas.At(x, y), canvas.At(x, 3 + 9 - 1 - y)) << x << "," << y;
    }
  }
  // The middle rows run from edge to edge: pen, brush inside, pen.
  EXPECT_EQ(canvas.At(2, 5), kRed);
  EXPECT_EQ(canvas.At(3, 5), kBlue);
  EXPECT_EQ(canvas.At(11, 6), kRed);
  // The corners of the box stay clear.
  EXPECT_EQ(canvas.At(2, 3), kWhite);
}

TEST(Shapes, EllipseWithoutPenFillsTheSmallerBox) {
  Canvas canvas(8, 8);
  Selected pen(canvas.Dc(), GetStockObject(NULL_PEN));
  Selected brush(canvas.Dc(), GetStockObject(BLACK_BRUSH));
  Ellipse(canvas.Dc(), 0, 0, 5, 5);
  // The box shrinks to [0,4) x [0,4); pixel centres at offsets -3,-1,1,3
  // (doubled) are inside when x^2 + y^2 <= 16: all but the four corners.
  EXPECT_EQ(canvas.Marked(), Minus(Box(0, 0, 4, 4), {{0, 0}, {3, 0}, {0, 3}, {3, 3}}));
}

TEST(Shapes, RoundRectCutsItsCorners) {
  Canvas canvas(16, 12);
  Selected pen(canvas.Dc(), CreatePen(PS_SOLID, 1, kBlack));
  Selected brush(canvas.Dc(), GetStockObject(NULL_BRUSH));
  ASSERT_TRUE(RoundRect(canvas.Dc(), 1, 1, 11, 9, 4, 4));
  EXPECT_EQ(canvas.InkBox(), (RECT{1, 1, 11, 9}));
  // A 4x4 corner ellipse excludes only the corner pixel itself.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {10, 1}, {1, 8}, {10, 8}}) {
    EXPECT_EQ(canvas.At(x, y), kWhite) << x << "," << y;
  }
  for (auto [x, y] : std::vector<std::pair<int, int>>{{2, 1}, {1, 2}, {9, 8}, {10, 7}, {5, 1}}) {
    EXPECT_EQ(canvas.At(x, y), kBlack) << x << "," << y;
  }
  EXPECT_EQ(canvas.At(5, 4), kWhite);  // hollow inside
}

TEST(Shapes, RoundRectWithoutCornersIsARectangle) {
  Canvas a(12, 12), b(12, 12);
  Rectangle(a.Dc(), 1, 2, 9, 10);
  RoundRect(b.Dc(), 1, 2, 9, 10, 0, 0);
  EXPECT_EQ(a.Marked(RGB(1, 2, 3)), b.Marked(RGB(1, 2, 3)));
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) ASSERT_EQ(a.At(x, y), b.At(x, y));
  }
}

TEST(Shapes, FillRectTakesBrushesAndSystemColourIndices) {
  Canvas canvas(6, 6, kBlack);
  RECT r{1, 1, 4, 3};
  HBRUSH brush = CreateSolidBrush(kRed);
  ASSERT_NE(FillRect(canvas.Dc(), &r, brush), 0);
  EXPECT_EQ(canvas.Marked(kBlack), Box(1, 1, 4, 3));
  EXPECT_EQ(canvas.At(1, 1), kRed);
  RECT all{0, 0, 6, 6};
  FillRect(canvas.Dc(), &all,
           reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)));
  EXPECT_EQ(canvas.At(5, 5), GetSysColor(COLOR_WINDOW));
  DeleteObject(brush);
}

TEST(Pixels, SetAndGetHonourBoundsAndClip) {
  Canvas canvas(4, 4);
  EXPECT_EQ(SetPixel(canvas.Dc(), 1, 2, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(canvas.Dc(), 1, 2), RGB(1, 2, 3));
  EXPECT_EQ(SetPixel(canvas.Dc(), 4, 0, kBlack), CLR_INVALID);
  EXPECT_EQ(GetPixel(canvas.Dc(), -1, 0), CLR_INVALID);
  IntersectClipRect(canvas.Dc(), 0, 0, 2, 2);
  EXPECT_EQ(SetPixel(canvas.Dc(), 3, 3, kBlack), CLR_INVALID);
  EXPECT_EQ(canvas.At(3, 3), kWhite);
  RECT clip;
  EXPECT_EQ(GetClipBox(canvas.Dc(), &clip), SIMPLEREGION);
  EXPECT_EQ(clip, (RECT{0, 0, 2, 2}));
}

}  // namespace
