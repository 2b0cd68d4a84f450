/*
 * Tests the two icon items, one that loads .ico files itself and one that takes its icons from the
 * shell. The test files hold a different plain colour for each image size, so a single pixel tells
 * which image was chosen. The tests set keys, call Measure and then check sizes, handles or the
 * pixels left by Draw, with state 0 for normal and 1 for pushed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "item_test_support.h"
#include "items/icon_item.h"
#include "items/icon_xp_item.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/icon_pixels.h"

namespace {

constexpr DWORD kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// Returns the colour without its alpha byte. If the icon can't be read it returns 0 and leaves
// *size as it was, so callers set that to 0 beforehand.
DWORD FirstPixel(HICON icon, int* size) {
  int w = 0, h = 0;
  std::vector<DWORD> pixels;
  if (!platform::gdi::IconPixels(icon, &w, &h, &pixels)) return 0;
  *size = w;
  return pixels[0] & 0xFFFFFF;
}

// Gives every test a fresh device holding one icon file, and a provider whose defaults are 32
// pixels for the normal state and 48 for the pushed one. Tests may change the provider before they
// load an icon.
class IconXPItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device.Write("\\Icons\\a.ico", item_test::IcoBytes({{16, kRed}, {32, kGreen}, {48, kBlue}}));
  }
  bool Key(IconXPItem& item, const std::u16string& key, const std::u16string& value) {
    return item.OnKeyValue(key.c_str(), static_cast<int>(key.size()), value.c_str(),
                           static_cast<int>(value.size()));
  }
  item_test::Device device;
  item_test::FixedProvider provider;
};

TEST_F(IconXPItemTest, LoadsEachStateWithItsLimitAndRecord) {
  provider.pushed.Gray = true;
  IconXPItem item(provider);
  // One Icon key fills both states; each picks the image that fits its own size from the provider,
  // 32 or 48.
  ASSERT_TRUE(Key(item, u"Icon", u"\\Icons\\a.ico"));
  ASSERT_TRUE(item.NormalIcon() && item.PushedIcon());
  EXPECT_EQ(item.NormalIcon()->Width(), 32u);
  EXPECT_EQ(item.PushedIcon()->Width(), 48u);
  // Pixels() holds alpha in the top byte, then red, green and blue. The normal icon stays green
  // because only the pushed attributes ask for grey.
  EXPECT_EQ(item.NormalIcon()->Pixels()[0], 0xFF00FF00u);
  // Pure blue in grey: (11 * 255) / 100 = 28.
  EXPECT_EQ(item.PushedIcon()->Pixels()[0], 0xFF1C1C1Cu);
  ASSERT_TRUE(item.Measure());
  EXPECT_EQ(item.width, 48u);
  EXPECT_EQ(item.height, 48u);
}

// An icon takes the size known when its key is read. With SizeNormal 16 ahead of Icon the 16-pixel
// image is loaded; with the keys swapped the 32-pixel one stays. Measure succeeds in the cases
// where both states have an icon and fails when NormalIcon stands alone or the file is missing.
TEST_F(IconXPItemTest, SizeKeysCountOnlyForIconsLoadedAfterThem) {
  struct Case {
    std::vector<std::pair<std::u16string, std::u16string>> keys;
    bool measured;
    UINT normalWidth;
  } cases[] = {
      {{{u"NormalIcon", u"\\Icons\\a.ico"}}, false, 32},
      {{{u"SizeNormal", u"16"}, {u"Icon", u"\\Icons\\a.ico"}}, true, 16},
      {{{u"Icon", u"\\Icons\\a.ico"}, {u"SizeNormal", u"16"}}, true, 32},
      {{{u"SizePushed", u"20"},
        {u"NormalIcon", u"\\Icons\\a.ico"},
        {u"PushedIcon", u"\\Icons\\a.ico"}},
       true,
       32},
      {{{u"Icon", u"\\Icons\\missing.ico"}}, false, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    IconXPItem item(provider);
    // The key is accepted even when its file doesn't exist; the failure shows up later, in
    // Measure.
    for (const auto& [key, value] : cases[i].keys) ASSERT_TRUE(Key(item, key, value));
    EXPECT_EQ(item.Measure(), cases[i].measured);
    // The missing file leaves no icon, so there is no width to compare.
    if (item.NormalIcon()) {
      EXPECT_EQ(item.NormalIcon()->Width(), cases[i].normalWidth);
    }
  }
  IconXPItem item(provider);
  EXPECT_FALSE(Key(item, u"ExeFile", u"\\Icons\\a.ico"));
}

TEST_F(IconXPItemTest, DrawsTheStatesImageCentredInTheCell) {
  IconXPItem item(provider);
  ASSERT_TRUE(Key(item, u"Icon", u"\\Icons\\a.ico"));
  ASSERT_TRUE(item.Measure());
  Surface surface;
  ASSERT_TRUE(surface.Create(100, 100, true));
  for (int pushed : {0, 1}) {
    SCOPED_TRACE(pushed);
    item_test::Clear(surface, RGB(1, 2, 3));
    // The cell covers pixels 10 to 57 on both axes, as the right and bottom edges of a RECT are
    // exclusive.
    item.Draw(pushed, surface, RECT{10, 10, 58, 58});
    // 32 pixels in a 48-pixel cell start 8 pixels in; 48 fill it.
    const int first = pushed ? 10 : 18;
    // The last pixel is the start plus the image size less one: 18 + 32 - 1 = 49, or 10 + 48 - 1 =
    // 57.
    const int last = pushed ? 57 : 49;
    const COLORREF color = pushed ? RGB(0, 0, 255) : RGB(0, 255, 0);
    EXPECT_EQ(item_test::PixelAt(surface, first, first), color);
    EXPECT_EQ(item_test::PixelAt(surface, last, last), color);
    // One pixel beyond either end must keep the background, which catches an image that is shifted
    // or stretched.
    EXPECT_EQ(item_test::PixelAt(surface, first - 1, first), RGB(1, 2, 3));
    EXPECT_EQ(item_test::PixelAt(surface, last + 1, last), RGB(1, 2, 3));
  }
}

TEST(IconItem, ChoosesBetweenTheSystemsTwoSizesByTheNormalSize) {
  item_test::Device device;
  device.Write("\\Icons\\app.ico", item_test::IcoBytes({{16, kRed}, {32, kGreen}}));
  // The program is a short text whose Icon line leads to the file above, so the shell has a
  // 16-pixel red and a 32-pixel green image to offer.
  device.Write("\\Windows\\app.exe", "PelmoraStandInProgram\nName=App\nIcon=\\Icons\\app.ico\n");
  struct Case {
    int normalSize;
    bool sameHandle;
    DWORD normalColor, pushedColor;
    int normalDrawn, pushedDrawn;
  } cases[] = {
      {24, false, kRed, kGreen, 16, 32},
      {32, true, kGreen, kGreen, 32, 32},
      {40, true, kGreen, kGreen, 32, 32},
      {16, true, kRed, kRed, 16, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.normalSize);
    item_test::FixedProvider provider;
    provider.normalSize = c.normalSize;
    IconItem item(provider);
    ASSERT_TRUE(item.OnKeyValue(u"ExeFile", 7, u"\\Windows\\app.exe", 16));
    ASSERT_TRUE(item.Measure());
    // All four normal sizes are below 48, so each case expects a 48-pixel cell.
    EXPECT_EQ(item.width, static_cast<std::uint32_t>(std::max(c.normalSize, 48)));
    EXPECT_EQ(item.height, item.width);
    EXPECT_EQ(item.NormalIcon() == item.PushedIcon(), c.sameHandle);
    int size = 0;
    EXPECT_EQ(FirstPixel(item.NormalIcon(), &size), c.normalColor);
    EXPECT_EQ(FirstPixel(item.PushedIcon(), &size), c.pushedColor);
    EXPECT_EQ(item.NormalSize(), static_cast<std::uint32_t>(c.normalDrawn));
    EXPECT_EQ(item.PushedSize(), static_cast<std::uint32_t>(c.pushedDrawn));
  }
}

TEST(IconItem, FallsBackToTheShellsTypeIconAndCentresIt) {
  item_test::Device device;
  item_test::FixedProvider provider;
  provider.normalSize = 16;
  provider.pushedSize = 16;
  IconItem item(provider);
  // No file at all: the type icon by its name is still there.
  ASSERT_TRUE(item.OnKeyValue(u"ExeFile", 7, u"\\My Documents\\notes.txt", 23));
  ASSERT_TRUE(item.Measure());
  int size = 0;
  FirstPixel(item.NormalIcon(), &size);
  EXPECT_EQ(size, 16);

  Surface surface;
  // The surface is larger than the 40-pixel cell, so drawing outside the cell is noticed as well.
  // A 16-pixel icon centred in that cell starts at (40 - 16) / 2 = 12.
  ASSERT_TRUE(surface.Create(64, 64, true));
  item_test::Clear(surface, RGB(9, 9, 9));
  item.Draw(0, surface, RECT{0, 0, 40, 40});
  // The icon occupies (12, 12)..(27, 27); everything outside stays.
  int changedOutside = 0, changedInside = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 12 && x < 28 && y >= 12 && y < 28;
      const bool changed = item_test::PixelAt(surface, x, y) != RGB(9, 9, 9);
      (inside ? changedInside : changedOutside) += changed;
    }
  }
  EXPECT_EQ(changedOutside, 0);
  // One changed pixel is enough, because the look of the type icon isn't fixed here.
  EXPECT_GT(changedInside, 0);
}

}  // namespace
