#include "graphics/blur_kernel.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/graphics/reference.h"

namespace {

using test::ReferencePass;

std::vector<DWORD> RunKernel(const std::vector<DWORD>& in, UINT w, UINT h, bool tint,
                             COLORREF colour) {
  std::vector<DWORD> target = in;
  const ConstPixelBlock source{in.data(), static_cast<std::ptrdiff_t>(w)};
  const PixelBlock block{target.data(), static_cast<std::ptrdiff_t>(w)};
  if (tint) {
    TintPass(source, block, w, h, colour);
  } else {
    BlurPass(source, block, w, h);
  }
  return target;
}

TEST(BlurKernel, AgreesWithThePlainSumsOnRandomImages) {
  for (VectorLevel level : test::AvailableLevels()) {
    test::ScopedVectorLevel scoped(level);
    std::mt19937 random(20261222);
    const struct {
      UINT w, h;
    } sizes[] = {{3, 3}, {4, 3}, {5, 7}, {6, 4}, {9, 9}, {17, 5}, {32, 6}, {61, 23}};
    for (const auto& size : sizes) {
      for (bool tint : {false, true}) {
        std::vector<DWORD> image(size.w * size.h);
        for (DWORD& p : image) p = static_cast<DWORD>(random());
        // Saturated images push every sum to its largest value.
        std::vector<DWORD> white(size.w * size.h, 0xFFFFFFFFu);
        const COLORREF colour = static_cast<COLORREF>(random()) & 0xFFFFFF;
        for (const auto* in : {&image, &white}) {
          EXPECT_EQ(RunKernel(*in, size.w, size.h, tint, colour),
                    ReferencePass(*in, size.w, size.h, tint, colour))
              << test::LevelName(level) << " " << size.w << "x" << size.h
              << (tint ? " tint" : " blur");
        }
        EXPECT_EQ(RunKernel(white, size.w, size.h, true, 0xFFFFFF), white);
      }
    }
  }
}

// In place, each row must be summed before it is overwritten: the bytes are
// those of a pass over a separate copy. Every width up to a few vector blocks
// is run, so each split into whole blocks and a plain tail occurs, and the
// block sits at every offset of a wider image, so its rows start at every
// alignment the vector loads and stores can meet.
TEST(BlurKernel, InPlaceGivesTheSameBytesAsFromACopyForEverySmallSize) {
  constexpr UINT kStride = 48;
  for (VectorLevel level : test::AvailableLevels()) {
    test::ScopedVectorLevel scoped(level);
    for (UINT w = 3; w <= 40; ++w) {
      for (UINT h = 3; h <= 10; ++h) {
        const UINT left = (w + h) % 8;  // kStride leaves room for 40 + 7
        for (bool tint : {false, true}) {
          const COLORREF colour = RGB(10 + w, 200 - h, 90);
          std::vector<DWORD> image = test::RandomPixels(kStride * h, w * 31 + h);
          std::vector<DWORD> block(w * h);
          for (UINT r = 0; r < h; ++r) {
            for (UINT c = 0; c < w; ++c) block[r * w + c] = image[r * kStride + left + c];
          }
          std::vector<DWORD> expected = image;
          const std::vector<DWORD> passed = ReferencePass(block, w, h, tint, colour);
          for (UINT r = 0; r < h; ++r) {
            for (UINT c = 0; c < w; ++c) expected[r * kStride + left + c] = passed[r * w + c];
          }
          const ConstPixelBlock before{image.data() + left, kStride};
          const PixelBlock target{image.data() + left, kStride};
          if (tint) {
            TintPass(before, target, w, h, colour);
          } else {
            BlurPass(before, target, w, h);
          }
          ASSERT_EQ(image, expected) << test::LevelName(level) << " " << w << "x" << h << " at "
                                     << left << (tint ? " tint" : " blur");
        }
      }
    }
  }
}

// The source and target may have different row strides (a rectangle inside
// a larger surface); only the target's rectangle changes.
TEST(BlurKernel, WritesOnlyInsideTheTargetBlock) {
  const UINT w = 6, h = 5, stride = 9;
  std::vector<DWORD> source(w * h);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<DWORD>(i * 0x01030507u);
  const std::vector<DWORD> expected = ReferencePass(source, w, h, false, 0);
  for (VectorLevel level : test::AvailableLevels()) {
    test::ScopedVectorLevel scoped(level);
    std::vector<DWORD> surface(stride * (h + 2), 0xA5A5A5A5u);
    BlurPass({source.data(), w}, {surface.data() + stride + 2, stride}, w, h);
    for (UINT r = 0; r < h + 2; ++r) {
      for (UINT c = 0; c < stride; ++c) {
        const bool inner = r >= 2 && r <= h - 1 && c >= 3 && c <= w;
        const DWORD want =
            inner ? (expected[(r - 1) * w + (c - 2)] & 0x00FFFFFFu) | 0xA5000000u : 0xA5A5A5A5u;
        EXPECT_EQ(surface[r * stride + c], want) << test::LevelName(level) << " " << r << "," << c;
      }
    }
  }
}

TEST(BlurKernel, WorkedValues) {
  // One white pixel on black: centre 4 * 255 >> 4, edges 2 * 255 >> 4,
  // corners 255 >> 4.
  std::vector<DWORD> dot(5 * 5, 0);
  dot[2 * 5 + 2] = 0x00FFFFFF;
  const std::vector<DWORD> blurred = RunKernel(dot, 5, 5, false, 0);
  const DWORD centre = 63 * 0x010101u, edge = 31 * 0x010101u, corner = 15 * 0x010101u;
  const std::vector<DWORD> expected = {
      0, 0,      0,      0,      0,  //
      0, corner, edge,   corner, 0,  //
      0, edge,   centre, edge,   0,  //
      0, corner, edge,   corner, 0,  //
      0, 0,      0,      0,      0,
  };
  EXPECT_EQ(blurred, expected);

  // A uniform area stays itself under a blur and moves an eighth of the
  // way under a tint: (28 v + 4 c) >> 5 per channel.
  const std::vector<DWORD> uniform(4 * 4, 0x00C86432);  // r 200, g 100, b 50
  EXPECT_EQ(RunKernel(uniform, 4, 4, false, 0), uniform);
  const COLORREF colour = RGB(0, 255, 10);
  const DWORD tinted = ((28u * 200 + 4 * 0) >> 5) << 16 | ((28u * 100 + 4 * 255) >> 5) << 8 |
                       ((28u * 50 + 4 * 10) >> 5);
  const std::vector<DWORD> result = RunKernel(uniform, 4, 4, true, colour);
  for (UINT r = 0; r < 4; ++r) {
    for (UINT c = 0; c < 4; ++c) {
      const bool inner = r >= 1 && r <= 2 && c >= 1 && c <= 2;
      EXPECT_EQ(result[r * 4 + c], inner ? tinted : 0x00C86432u) << r << "," << c;
    }
  }
}

TEST(BlurKernel, BlocksWithoutInnerPixelsStayUnchanged) {
  for (const auto& [w, h] : {std::pair<UINT, UINT>{2, 6}, {6, 2}, {1, 1}, {2, 2}}) {
    std::vector<DWORD> image(w * h);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<DWORD>(i * 977 + 13);
    EXPECT_EQ(RunKernel(image, w, h, false, 0), image) << w << "x" << h;
    EXPECT_EQ(RunKernel(image, w, h, true, 0xFFFFFF), image) << w << "x" << h;
  }
}

}  // namespace
