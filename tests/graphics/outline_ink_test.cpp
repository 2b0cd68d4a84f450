#include "graphics/outline_ink.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/graphics/reference.h"

namespace {

// Nine draws with full coverage, written out: the ring's eight shifts in the
// frame colour, then the text one pixel right and down; a covered pixel takes
// the colour of the last draw that covers it.
DWORD RuleOutlinePixel(DWORD d, const BYTE* c0, const BYTE* c1, const BYTE* c2, std::size_t j,
                       DWORD frame, DWORD text) {
  DWORD v = d;
  const BYTE* rows[3] = {c0, c1, c2};
  // (dx, dy) of each draw: pixel j reads column j + 2 - dx of row dy.
  const int shifts[9][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}};
  for (int k = 0; k < 9; ++k) {
    if (rows[shifts[k][1]][j + 2 - shifts[k][0]] != 0) v = k == 8 ? text : frame;
  }
  return v;
}

// Sparse and dense coverage over counts around the sixteen-pixel blocks;
// the classes applied at every vector level give the nine draws' pixels.
TEST(OutlineInk, GivesTheColourOfTheLastCoveringDraw) {
  const DWORD frame = 0x00102030, text = 0x00FFEEDD;
  for (VectorLevel level : test::AvailableLevels()) {
    test::ScopedVectorLevel scoped(level);
    for (std::size_t count : {1u, 7u, 15u, 16u, 17u, 33u, 48u}) {
      for (unsigned density : {0u, 1u, 4u, 9u}) {
        std::vector<BYTE> cover[3];
        const std::vector<DWORD> noise = test::RandomPixels(3 * (count + 2), count * 31 + density);
        for (int r = 0; r < 3; ++r) {
          cover[r].resize(count + 2);
          for (std::size_t i = 0; i < count + 2; ++i) {
            const DWORD n = noise[r * (count + 2) + i];
            cover[r][i] = (n % 10) < density ? static_cast<BYTE>(1 + (n >> 8) % 255) : 0;
          }
        }
        std::vector<BYTE> classes(count);
        OutlineClassRow(classes.data(), cover[0].data(), cover[1].data(), cover[2].data(), count);
        const std::vector<DWORD> before = test::RandomPixels(count, count + 7 * density);
        std::vector<DWORD> row = before;
        InkClassRow(row.data(), classes.data(), count, frame, text);
        for (std::size_t j = 0; j < count; ++j) {
          ASSERT_EQ(row[j], RuleOutlinePixel(before[j], cover[0].data(), cover[1].data(),
                                             cover[2].data(), j, frame, text))
              << test::LevelName(level) << " count " << count << " density " << density << " at "
              << j;
        }
      }
    }
  }
}

// The display's text rule, one channel at a time.
DWORD RuleInk(DWORD d, DWORD ink, int c) {
  if (c == 0) return d;
  DWORD out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int dc = static_cast<int>((d >> shift) & 0xFF);
    const int ic = static_cast<int>((ink >> shift) & 0xFF);
    out |= static_cast<DWORD>((ic * c + dc * (255 - c) + 127) / 255) << shift;
  }
  return out;
}

// Smoothed coverage: the nine draws blend one over the other, in order;
// full coverage, none, and every partial value in between, with pixels
// whose fourth byte must stay where no draw covers them.
TEST(OutlineInk, BlendsTheNineDrawsInTheirOrder) {
  const DWORD frame = 0x000A1E6E, text = 0x00FAF00A;
  const int shifts[9][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}};
  for (VectorLevel level : test::AvailableLevels()) {
    test::ScopedVectorLevel scoped(level);
    for (std::size_t count : {1u, 3u, 4u, 5u, 9u, 16u, 37u}) {
      for (unsigned density : {0u, 2u, 6u, 10u}) {
        std::vector<BYTE> cover[3];
        const std::vector<DWORD> noise = test::RandomPixels(3 * (count + 2), count * 13 + density);
        for (int r = 0; r < 3; ++r) {
          cover[r].resize(count + 2);
          for (std::size_t i = 0; i < count + 2; ++i) {
            const DWORD n = noise[r * (count + 2) + i];
            const BYTE kinds[3] = {255, static_cast<BYTE>(n >> 8), 1};
            cover[r][i] = (n % 10) < density ? kinds[(n >> 16) % 3] : 0;
          }
        }
        const std::vector<DWORD> before = test::RandomPixels(count, count + 5 * density);
        std::vector<DWORD> row = before;
        InkCoverageRow(row.data(), cover[0].data(), cover[1].data(), cover[2].data(), count, frame,
                       text);
        for (std::size_t j = 0; j < count; ++j) {
          DWORD want = before[j];
          for (int k = 0; k < 9; ++k) {
            want = RuleInk(want, k == 8 ? text : frame, cover[shifts[k][1]][j + 2 - shifts[k][0]]);
          }
          ASSERT_EQ(row[j], want) << test::LevelName(level) << " count " << count << " density "
                                  << density << " at " << j;
          ASSERT_EQ(InkPixel(before[j], text, 0), before[j]);
        }
      }
    }
  }
}

}  // namespace
