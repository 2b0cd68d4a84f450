#include "graphics/pixel_blend.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/graphics/reference.h"

namespace {

using test::RandomPixels;
using test::RuleChannel;
using test::RulePixel;

struct ChannelCase {
  int d, s, a, expected;
};

TEST(BlendChannel, FollowsTheRuleWithFlooredShift) {
  const ChannelCase cases[] = {
      {0, 255, 128, 127},  // white over black
      {255, 0, 128, 127},  // black over white: 255 - 128
      {10, 20, 0, 10},     // weight 0 keeps the destination
      {0, 255, 255, 254},  // the rule itself is not a copy at 255
      {255, 0, 255, 0},    // 255 + floor(-65025 / 256) = 255 - 255
      {100, 99, 1, 99},    // a tiny negative step still moves by one
      {99, 100, 1, 99},    // a tiny positive one does not
      {200, 50, 64, 162},  // 200 + floor(-150 * 64 / 256) = 200 - 38 (floor of -37.5)
  };
  for (const ChannelCase& c : cases) {
    EXPECT_EQ(RuleChannel(c.d, c.s, c.a), c.expected) << c.d << " " << c.s << " " << c.a;
    EXPECT_EQ(BlendChannel(static_cast<BYTE>(c.d), static_cast<BYTE>(c.s), c.a), c.expected)
        << c.d << " " << c.s << " " << c.a;
  }
}

// Counts around the four- and eight-pixel blocks, so the block loops and the
// tail are each compared with the rule, for every weight and vector level.
TEST(BlendRow, MatchesTheRuleForEveryWeightAndKeepsTheFourthByte) {
  for (VectorLevel level : test::AvailableLevels()) {
    test::ScopedVectorLevel scoped(level);
    for (std::size_t count : {1u, 3u, 4u, 5u, 8u, 13u, 19u}) {
      for (int a = 0; a < 256; ++a) {
        const std::vector<DWORD> src = RandomPixels(count, 7 * a + 1);
        const std::vector<DWORD> before = RandomPixels(count, 11 * a + 2);
        std::vector<DWORD> dst = before;
        BlendRow(dst.data(), src.data(), count, static_cast<BYTE>(a));
        for (std::size_t i = 0; i < count; ++i) {
          ASSERT_EQ(dst[i], RulePixel(before[i], src[i], a))
              << test::LevelName(level) << " count " << count << " a " << a;
        }
      }
    }
  }
}

TEST(BlendColorRow, UsesTheColoursAlphaAsWeight) {
  const Quad colour{30, 140, 250, 100};
  const DWORD colourPixel = PixelFromQuad(colour);
  for (VectorLevel level : test::AvailableLevels()) {
    test::ScopedVectorLevel scoped(level);
    const std::vector<DWORD> before = RandomPixels(19, 5);
    std::vector<DWORD> dst = before;
    BlendColorRow(dst.data(), dst.size(), colour);
    for (std::size_t i = 0; i < dst.size(); ++i) {
      EXPECT_EQ(dst[i], RulePixel(before[i], colourPixel, 100)) << test::LevelName(level) << i;
    }
  }
}

// Runs of opaque and of transparent pixels (whole vector blocks among them)
// and mixed stretches, for every vector level.
TEST(BlendIconRow, MatchesTheIconRuleOnEveryPath) {
  const std::size_t count = 61;
  std::vector<DWORD> icon = RandomPixels(count, 23);
  for (std::size_t i = 0; i < count; ++i) {
    const DWORD alpha = i < 16   ? 0xFF
                        : i < 28 ? 0x00
                                 : (i % 3 == 0   ? 0xFF
                                    : i % 3 == 1 ? 0
                                                 : i * 4);
    icon[i] = (icon[i] & 0x00FFFFFFu) | (alpha << 24);
  }
  const std::vector<DWORD> before = RandomPixels(count, 29);
  for (VectorLevel level : test::AvailableLevels()) {
    test::ScopedVectorLevel scoped(level);
    for (std::size_t offset : {0u, 1u, 3u}) {
      std::vector<DWORD> dst = before;
      BlendIconRow(dst.data() + offset, icon.data(), count - offset);
      for (std::size_t i = 0; i < count; ++i) {
        const DWORD want =
            i < offset ? before[i] : test::RuleIconPixel(before[i], icon[i - offset]);
        ASSERT_EQ(dst[i], want) << test::LevelName(level) << " offset " << offset << " at " << i;
      }
    }
  }
}

// A row's last pixels go through a block of their own: every count up to
// two blocks blends exactly its pixels and leaves the ones after them.
TEST(BlendRows, TouchOnlyTheirOwnPixels) {
  constexpr std::size_t kRow = 24;
  const std::vector<DWORD> src = RandomPixels(kRow, 41);
  std::vector<DWORD> icon = RandomPixels(kRow, 43);
  for (std::size_t i = 0; i < kRow; ++i)
    icon[i] = (icon[i] & 0x00FFFFFFu) | ((i * 37u % 256) << 24);
  const std::vector<DWORD> before = RandomPixels(kRow, 47);
  const Quad colour{9, 99, 199, 77};
  for (VectorLevel level : test::AvailableLevels()) {
    test::ScopedVectorLevel scoped(level);
    for (std::size_t count = 1; count <= 16; ++count) {
      std::vector<DWORD> blended = before, coloured = before, iconed = before;
      BlendRow(blended.data(), src.data(), count, 130);
      BlendColorRow(coloured.data(), count, colour);
      BlendIconRow(iconed.data(), icon.data(), count);
      for (std::size_t i = 0; i < kRow; ++i) {
        const bool inside = i < count;
        ASSERT_EQ(blended[i], inside ? RulePixel(before[i], src[i], 130) : before[i])
            << test::LevelName(level) << " count " << count << " at " << i;
        ASSERT_EQ(coloured[i], inside ? RulePixel(before[i], PixelFromQuad(colour), 77) : before[i])
            << test::LevelName(level) << " count " << count << " at " << i;
        ASSERT_EQ(iconed[i], inside ? test::RuleIconPixel(before[i], icon[i]) : before[i])
            << test::LevelName(level) << " count " << count << " at " << i;
      }
    }
  }
}

TEST(BlendIconPixel, OpaqueReplacesWholeTransparentKeepsOthersBlend) {
  const DWORD d = 0x11203040;
  const struct {
    DWORD s;
    DWORD expected;
  } cases[] = {
      {0xFF0A0B0C, 0xFF0A0B0C},                     // opaque: alpha byte included
      {0x00FFFFFF, d},                              // transparent
      {0x80FFFFFF, RulePixel(d, 0x80FFFFFF, 128)},  // half: colours only, d's fourth byte
  };
  for (const auto& c : cases) EXPECT_EQ(BlendIconPixel(d, c.s), c.expected) << std::hex << c.s;
  EXPECT_EQ(BlendIconPixel(d, 0x80FFFFFF) >> 24, 0x11u);
}

}  // namespace
