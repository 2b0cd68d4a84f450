/*
 * Runs BlurEffect on small surfaces of random pixels and compares the result with ReferencePass,
 * applied as often as the effect should run. A recording hook writes each call into a string, so
 * one comparison checks the clipped rectangle, the number of passes and their order. The remaining
 * tests cover rectangles that leave nothing to blur, a surface without pixels, and who destroys
 * the hooks.
 */
#include "graphics/blur_effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/surface.h"
#include "platform/gdi/screen.h"
#include "tests/graphics/reference.h"
#include "tests/graphics/surface_pixels.h"

namespace {

using test::ReferencePass;

// Records the hook calls as text.
class RecordingDraw : public BlurEffect::BlurDraw {
 public:
  // The optional flag is set by the destructor, which lets a test see whether the effect destroyed
  // the hook.
  explicit RecordingDraw(std::string* log, bool* destroyed = nullptr)
      : log(log), destroyed(destroyed) {}
  ~RecordingDraw() override {
    if (destroyed) *destroyed = true;
  }
  void Begin(Surface&, const RECT& r) override { *log += "begin " + Text(r) + ";"; }
  void BeforePass(Surface&, const RECT&, WORD pass) override {
    *log += "pass " + std::to_string(pass) + ";";
  }
  void End(Surface&, const RECT& r) override { *log += "end " + Text(r) + ";"; }

 private:
  static std::string Text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
  }
  std::string* log;
  bool* destroyed;
};

// Makes SetDraw public so that the tests can install their hooks.
class HookedBlur : public BlurEffect {
 public:
  using BlurEffect::BlurEffect;
  using BlurEffect::SetDraw;
};

class BlurEffectTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::gdi::ResetScreen(240, 320); }

  // The block (left, top, w, h) of a top-down image of width `stride`.
  static std::vector<DWORD> Cut(const std::vector<DWORD>& image, UINT stride, UINT left, UINT top,
                                UINT w, UINT h) {
    std::vector<DWORD> out;
    for (UINT r = 0; r < h; ++r) {
      for (UINT c = 0; c < w; ++c) out.push_back(image[(top + r) * stride + left + c]);
    }
    return out;
  }
  // The reverse of Cut: entry i of the block goes to row i / w and column i % w, counted from
  // (left, top).
  static void Paste(std::vector<DWORD>& image, UINT stride, UINT left, UINT top, UINT w,
                    const std::vector<DWORD>& block) {
    for (std::size_t i = 0; i < block.size(); ++i) {
      image[(top + i / w) * stride + left + i % w] = block[i];
    }
  }
};

TEST_F(BlurEffectTest, ThreeTintsThenOneBlurInsideTheRectangle) {
  Surface s;
  ASSERT_TRUE(s.Create(9, 8, true));
  const std::vector<DWORD> image = test::RandomPixels(9 * 8, 42);
  test::FillTopDown(s, image);
  const COLORREF colour = RGB(250, 20, 130);
  std::string log;
  HookedBlur effect(colour, 3, 1);
  effect.SetDraw(std::make_unique<RecordingDraw>(&log));
  effect.Apply(s, RECT{1, 2, 8, 7});

  // The rectangle 1,2,8,7 is 8 - 1 = 7 wide and 7 - 2 = 5 high. The reference sees only the cut
  // block, so the effect must treat the rectangle's border as an edge and take nothing from the
  // pixels outside it.
  std::vector<DWORD> block = Cut(image, 9, 1, 2, 7, 5);
  for (int i = 0; i < 3; ++i) block = ReferencePass(block, 7, 5, true, colour);
  block = ReferencePass(block, 7, 5, false, 0);
  std::vector<DWORD> expected = image;
  Paste(expected, 9, 1, 2, 7, block);
  EXPECT_EQ(test::PixelsTopDown(s), expected);
  EXPECT_EQ(log, "begin 1,2,8,7;pass 0;pass 1;pass 2;pass 3;end 1,2,8,7;");
}

TEST_F(BlurEffectTest, RectangleBeyondTheSurfaceIsClippedAndItsEdgePixelsStay) {
  Surface s;
  ASSERT_TRUE(s.Create(6, 5, true));
  const std::vector<DWORD> image = test::RandomPixels(30, 7);
  test::FillTopDown(s, image);
  std::string log;
  HookedBlur effect(2);
  effect.SetDraw(std::make_unique<RecordingDraw>(&log));
  // Clipped to the 6 by 5 surface, this becomes 0,0,6,5, which is also what the hooks receive.
  effect.Apply(s, RECT{-3, -1, 100, 50});
  const std::vector<DWORD> once = ReferencePass(image, 6, 5, false, 0);
  EXPECT_EQ(test::PixelsTopDown(s), ReferencePass(once, 6, 5, false, 0));
  EXPECT_EQ(log, "begin 0,0,6,5;pass 0;pass 1;end 0,0,6,5;");
}

// Only a block of at least 3 by 3 has inner pixels. The second case is 2 wide and the third 2
// high, so their passes are counted but change nothing. A rectangle that is empty after clipping
// calls no hook at all.
TEST_F(BlurEffectTest, NothingChangesWithoutRunsOrInnerPixels) {
  const struct {
    RECT rect;
    BYTE runs;
    const char* log;
  } cases[] = {
      {{0, 0, 6, 6}, 0, "begin 0,0,6,6;end 0,0,6,6;"},  // hooks still run
      {{1, 1, 3, 6}, 4, "begin 1,1,3,6;pass 0;pass 1;pass 2;pass 3;end 1,1,3,6;"},
      {{0, 2, 6, 4}, 1, "begin 0,2,6,4;pass 0;end 0,2,6,4;"},
      {{6, 0, 9, 6}, 1, ""},  // entirely right of the surface
      {{3, 3, 2, 5}, 1, ""},  // right before left
  };
  for (const auto& c : cases) {
    Surface s;
    ASSERT_TRUE(s.Create(6, 6, true));
    const std::vector<DWORD> image = test::RandomPixels(36, 5);
    test::FillTopDown(s, image);
    std::string log;
    HookedBlur effect(RGB(255, 255, 255), c.runs, 0);
    effect.SetDraw(std::make_unique<RecordingDraw>(&log));
    effect.Apply(s, c.rect);
    EXPECT_EQ(test::PixelsTopDown(s), image) << c.log;
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(BlurEffectTest, SurfaceWithoutPixelsIsLeftAlone) {
  Surface s;
  // Without pixels Apply returns before Begin, so the log stays empty.
  ASSERT_TRUE(s.Create(6, 6, false));
  std::string log;
  HookedBlur effect(3);
  effect.SetDraw(std::make_unique<RecordingDraw>(&log));
  effect.Apply(s, RECT{0, 0, 6, 6});
  EXPECT_EQ(log, "");
}

TEST_F(BlurEffectTest, OwnedHooksDieWithTheEffectBorrowedOnesDoNot) {
  std::string log;
  bool ownedGone = false;
  bool borrowedGone = false;
  // Declared outside the effect's block, because a hook passed by reference stays the caller's and
  // has to outlive the effect. One passed as a unique_ptr is destroyed along with it.
  RecordingDraw borrowed(&log, &borrowedGone);
  {
    HookedBlur effect(1);
    effect.SetDraw(std::make_unique<RecordingDraw>(&log, &ownedGone));
  }
  EXPECT_TRUE(ownedGone);
  {
    HookedBlur effect(1);
    effect.SetDraw(borrowed);
  }
  EXPECT_FALSE(borrowedGone);
}

}  // namespace
