/*
 * Pins down the arithmetic that divides a header strip into slots and maps a tap back to a header
 * or a scroll arrow. Strip builds a geometry from page count, visible count and first shown page,
 * and the tests compare its edges, rectangles, arrow flags and tap results with hand-computed
 * numbers. Arrows take room from the slots, so the same page count gives different edges as the
 * first page changes. The last test covers margins that leave no width at all.
 */
#include "plugin/header_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

HeaderGeometry Strip(unsigned pages, unsigned visible, unsigned first, unsigned width = 240,
                     int hMargin = 2, int heightTitle = 10) {
  HeaderGeometry g;
  g.pages = pages;
  g.visible = visible;
  g.first = first;
  g.width = width;
  g.hMargin = hMargin;
  g.heightTitle = heightTitle;
  return g;
}

// Runs through EndVisible inclusive, so n shown headers give n + 1 values, the last being the
// strip's right end.
std::vector<LONG> Edges(const HeaderGeometry& g) {
  std::vector<LONG> xs;
  for (unsigned i = g.first; i <= g.EndVisible(); ++i) xs.push_back(g.HeaderX(i));
  return xs;
}

TEST(HeaderGeometry, FewPagesShareTheWidthEvenly) {
  // 236 pixels between the margins, three headers: 2 + 236 * i / 3.
  const HeaderGeometry g = Strip(3, 5, 0);
  EXPECT_FALSE(g.HasLeftArrow());
  EXPECT_FALSE(g.HasRightArrow());
  EXPECT_EQ(Edges(g), (std::vector<LONG>{2, 80, 159, 238}));
  // Neighbours share a column: edge 80 puts both the right side of header 0 and the left side of
  // header 1 at 79, while header 0 keeps its left at 2.
  EXPECT_EQ(g.HeaderRect(0, 0, 10), (RECT{2, 0, 79, 10}));
  EXPECT_EQ(g.HeaderRect(1, 0, 10), (RECT{79, 0, 158, 10}));
  EXPECT_EQ(g.HeaderRect(2, 0, 10), (RECT{158, 0, 237, 10}));
}

TEST(HeaderGeometry, ScrollingStripMakesRoomForItsArrows) {
  // Seven pages, five shown. F = 0: one arrow, 226 pixels for five slots.
  HeaderGeometry g = Strip(7, 5, 0);
  EXPECT_FALSE(g.HasLeftArrow());
  EXPECT_TRUE(g.HasRightArrow());
  EXPECT_EQ(Edges(g), (std::vector<LONG>{2, 47, 92, 137, 182, 228}));
  // F = 1: both arrows, 240 - 2 * 12 = 216 pixels starting at 12.
  g.first = 1;
  // Only first was changed, so the arrows and edges must follow from the current fields.
  EXPECT_TRUE(g.HasLeftArrow());
  EXPECT_TRUE(g.HasRightArrow());
  EXPECT_EQ(Edges(g), (std::vector<LONG>{12, 55, 98, 141, 184, 228}));
  // F = 2 ends the list: the left arrow only, 226 pixels starting at 12.
  g.first = 2;
  EXPECT_TRUE(g.HasLeftArrow());
  EXPECT_FALSE(g.HasRightArrow());
  EXPECT_EQ(Edges(g), (std::vector<LONG>{12, 57, 102, 147, 192, 238}));
}

struct TapCase {
  const char* name;
  unsigned pages, visible, first;
  int x;
  HeaderTapResult expected;
};

constexpr HeaderTapResult Nothing{};
// The index is the page's absolute number, not its slot: with first = 1, slot 2 is Header(3).
constexpr HeaderTapResult Header(unsigned i) { return {HeaderTapResult::kHeader, i}; }
constexpr HeaderTapResult Left{HeaderTapResult::kScrollLeft, 0};
constexpr HeaderTapResult Right{HeaderTapResult::kScrollRight, 0};

// Width 240, hM 2, HT 10. Indices follow (x - start) * count / slot.
const TapCase kTaps[] = {
    {"FirstColumn", 3, 5, 0, 2, Header(0)},
    {"SecondHeaderStarts", 3, 5, 0, 81, Header(1)},  // 79 * 3 / 236 = 1
    {"StillFirst", 3, 5, 0, 80, Header(0)},          // 78 * 3 / 236 = 0
    {"LastColumn", 3, 5, 0, 237, Header(2)},
    {"PastTheLastHeader", 3, 5, 0, 238, Nothing},
    {"LeftOfMargin", 3, 5, 0, 1, Nothing},
    {"FarLeft", 3, 5, 0, -40, Nothing},
    {"NoPages", 0, 5, 0, 100, Nothing},
    {"RightArrowScrolls", 7, 5, 0, 235, Right},
    {"LeftZoneWithoutArrowIsAHeader", 7, 5, 0, 5, Header(0)},
    {"SlotBeforeRightArrow", 7, 5, 0, 227, Header(4)},  // 225 * 5 / 226 = 4
    {"LeftArrowScrolls", 7, 5, 1, 11, Left},
    {"FirstSlotAfterLeftArrow", 7, 5, 1, 12, Header(1)},
    {"MarginBesideLeftArrow", 7, 5, 1, 2, Nothing},
    {"MiddleWithBothArrows", 7, 5, 1, 120, Header(3)},               // 1 + 108 * 5 / 216
    {"RightZoneAtEndBelongsToLastHeader", 7, 5, 2, 235, Header(6)},  // no scrolling
    {"LastSlotAtEnd", 7, 5, 2, 227, Header(6)},                      // 2 + 215 * 5 / 226
};

class HeaderTaps : public testing::TestWithParam<TapCase> {};

TEST_P(HeaderTaps, MapsToTheRule) {
  const TapCase& c = GetParam();
  EXPECT_EQ(Strip(c.pages, c.visible, c.first).Tap(c.x), c.expected);
}

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Taps, HeaderTaps, testing::ValuesIn(kTaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeaderGeometry, MarginsOfHalfTheWidthLeaveNoRoom) {
  // hM >= W / 2 makes the slot width zero or negative: nothing is hit and
  // every edge collapses instead of dividing by zero.
  for (int hMargin : {120, 121, 200}) {
    for (unsigned pages : {3u, 7u}) {
      for (unsigned first : {0u, 1u}) {
        // Three pages fit into five slots, so first stays 0 for them; only seven pages are also
        // tried scrolled, with both arrows.
        const HeaderGeometry g = Strip(pages, 5, pages > 5 ? first : 0, 240, hMargin);
        EXPECT_FALSE(g.HasRoom());
        for (int x = -10; x < 260; x += 7) {
          const HeaderTapResult r = g.Tap(x);
          // Only header hits are ruled out here; an arrow result would still pass.
          EXPECT_NE(r.kind, HeaderTapResult::kHeader) << hMargin << " " << x;
        }
        EXPECT_EQ(g.HeaderX(g.first), g.HeaderX(g.EndVisible()));
      }
    }
  }
}

}  // namespace
