#include "graphics/outline_ink.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/graphics/reference.h"

namespace {

// (dx, dy) of each of the nine draws in their order: pixel j reads column
// j + 2 - dx of coverage row dy.
constexpr int kShifts[9][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2},
                               {1, 2}, {0, 2}, {0, 1}, {1, 1}};

// Three coverage rows of count + 2 bytes from seeded noise: a byte is
// covered, with the value `covered` makes of its noise, where the noise
// falls under `density` in ten.
template <typename Covered>
std::array<std::vector<BYTE>, 3> CoverRows(std::size_t count, unsigned density, unsigned seed,
                                           Covered covered) {
  std::array<std::vector<BYTE>, 3> cover;
  const std::vector<DWORD> noise = test::RandomPixels(3 * (count + 2), seed);
  for (std::size_t r = 0; r < 3; ++r) {
    cover[r].resize(count + 2);
    for (std::size_t i = 0; i < count + 2; ++i) {
      const DWORD n = noise[r * (count + 2) + i];
      cover[r][i] = (n % 10) < density ? covered(n) : 0;
    }
  }
  return cover;
}

// Nine draws with full coverage, written out: the ring's eight shifts in the
// frame colour, then the text one pixel right and down; a covered pixel takes
// the colour of the last draw that covers it.
DWORD RuleOutlinePixel(DWORD d, const BYTE* c0, const BYTE* c1, const BYTE* c2, std::size_t j,
                       DWORD frame, DWORD text) {
  DWORD v = d;
  const BYTE* rows[3] = {c0, c1, c2};
  for (int k = 0; k < 9; ++k) {
    if (rows[kShifts[k][1]][j + 2 - kShifts[k][0]] != 0) v = k == 8 ? text : frame;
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
        const auto cover = CoverRows(count, density, static_cast<unsigned>(count * 31 + density),
                                     [](DWORD n) { return static_cast<BYTE>(1 + (n >> 8) % 255); });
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
  for (VectorLevel level : test::AvailableLevels()) {
    test::ScopedVectorLevel scoped(level);
    for (std::size_t count : {1u, 3u, 4u, 5u, 9u, 16u, 37u}) {
      for (unsigned density : {0u, 2u, 6u, 10u}) {
        // Full coverage, any partial value, and the faintest.
        const auto cover =
            CoverRows(count, density, static_cast<unsigned>(count * 13 + density), [](DWORD n) {
              const BYTE kinds[3] = {255, static_cast<BYTE>(n >> 8), 1};
              return kinds[(n >> 16) % 3];
            });
        const std::vector<DWORD> before = test::RandomPixels(count, count + 5 * density);
        std::vector<DWORD> row = before;
        InkCoverageRow(row.data(), cover[0].data(), cover[1].data(), cover[2].data(), count, frame,
                       text);
        for (std::size_t j = 0; j < count; ++j) {
          DWORD want = before[j];
          for (int k = 0; k < 9; ++k) {
            want =
                RuleInk(want, k == 8 ? text : frame, cover[kShifts[k][1]][j + 2 - kShifts[k][0]]);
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
