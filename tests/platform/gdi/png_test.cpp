// Screenshots written and read back; wallpapers loaded into bitmaps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"
#include "platform/gdi/screen.h"
#include "tests/platform/gdi/canvas.h"

namespace {

namespace fs = std::filesystem;
using platform::host::Image;

// Gives the tests a directory for their files and removes it afterwards. The process id in its
// name keeps test processes running at the same time apart.
class PngTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("pm_gdi_png_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(PngTest, ScreenshotReadsBackIdentical) {
  platform::gdi::ResetScreen(240, 320);
  HDC dc = platform::gdi::CreateScreenDC(POINT{0, 0}, RECT{0, 0, 240, 320});
  // Scatters 240 differently coloured pixels, one per column, so that swapped channels or shifted
  // rows would show in the comparison.
  for (int i = 0; i < 240; ++i) SetPixel(dc, i, (i * 7) % 320, RGB(i, 255 - i, (i * 3) & 255));
  RECT r{20, 30, 90, 60};
  HBRUSH brush = CreateSolidBrush(RGB(12, 34, 56));
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  DeleteDC(dc);

  const fs::path file = dir / "shot.png";
  ASSERT_TRUE(platform::host::WriteScreenPng(file));
  Image read;
  ASSERT_TRUE(platform::host::ReadPng(file, &read));
  Image screen = platform::host::CaptureScreen();
  EXPECT_EQ(read.width, 240);
  EXPECT_EQ(read.height, 320);
  EXPECT_EQ(read.pixels, screen.pixels);
  // RGB(12, 34, 56) is 0C, 22, 38 in hex, with full alpha on top. The fixed value pins the channel
  // order, which comparing two captures alone would not.
  EXPECT_EQ(read.At(20, 30), 0xFF0C2238u);
}

TEST_F(PngTest, AlphaSurvivesAndWallpapersLoadBottomUp) {
  Image image;
  image.width = 2;
  image.height = 2;
  // Top row first. The third pixel has alpha 0 but keeps its blue, and the first keeps full red at
  // half alpha, so multiplying colours by alpha on the way would be noticed.
  image.pixels = {0x80FF0000, 0xFF00FF00, 0x000000FF, 0xFF123456};
  const fs::path file = dir / "alpha.png";
  ASSERT_TRUE(platform::host::WritePng(file, image));
  Image read;
  ASSERT_TRUE(platform::host::ReadPng(file, &read));
  EXPECT_EQ(read.pixels, image.pixels);

  HBITMAP bitmap = platform::host::LoadPngBitmap(file);
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  GetObject(bitmap, sizeof info, &info);
  ASSERT_NE(info.bmBits, nullptr);
  const auto* bits = static_cast<const DWORD*>(info.bmBits);
  // The bitmap stores the bottom row first, so bits[0] is image.pixels[2] and bits[3] is
  // image.pixels[1].
  EXPECT_EQ(bits[0], 0x000000FFu);  // bottom-left first in memory
  EXPECT_EQ(bits[3], 0xFF00FF00u);  // top-right last
  // CaptureBitmap turns the rows back to top first, so the result equals the image as written.
  EXPECT_EQ(platform::host::CaptureBitmap(bitmap).pixels, image.pixels);
  DeleteObject(bitmap);
}

TEST_F(PngTest, UnreadableFilesFail) {
  Image read;
  EXPECT_FALSE(platform::host::ReadPng(dir / "missing.png", &read));
  const fs::path junk = dir / "junk.png";
  std::ofstream(junk) << "not a png at all";
  EXPECT_FALSE(platform::host::ReadPng(junk, &read));
  // A failed read must leave the image empty, not with a size but no pixels.
  EXPECT_EQ(read.width, 0);
  EXPECT_EQ(platform::host::LoadPngBitmap(junk), nullptr);
  EXPECT_FALSE(platform::host::WritePng(dir / "no" / "such" / "dir.png", Image{}));
}

}  // namespace
