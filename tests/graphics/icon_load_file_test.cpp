/*
 * Loads icons by device path from real files in a temporary folder that stands in for the device
 * root. The fixture writes the files before a test and removes them afterwards, and the tests load
 * them through XPIcon::Load or LoadXPIcon. Pixel tags show which image, and which state of the
 * file, a load delivered. The last test rewrites files while an IconFileReads scope is open to see
 * when the disk is read again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "graphics/icon_file_reads.h"
#include "graphics/xp_icon.h"
#include "platform/files/host.h"
#include "tests/graphics/ico_writer.h"

namespace {

using test::NumberedImage;
using test::NumberedPixel;

// A device root of its own with \Icons\Frame.ico holding 16, 32 and 48 pixel
// images tagged 1, 2 and 3.
class IconFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("pm_graphics_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name; a leftover Later.ico would
    // make the copy_file in the scope test fail.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Icons");
    const std::vector<BYTE> file = test::WriteIco(
        {NumberedImage(16, 16, 1), NumberedImage(32, 32, 2), NumberedImage(48, 48, 3)});
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before any test loads it.
    std::ofstream(root / "Icons" / "Frame.ico", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
    // Opening the stream for output is enough to create a file of zero bytes.
    std::ofstream(root / "Icons" / "Empty.ico", std::ios::binary);
    platform::host::SetDeviceRoot(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // Frame.ico replaced by a file with one 32 pixel image tagged `tag`.
  void RewriteFrame(BYTE tag) {
    const std::vector<BYTE> file = test::WriteIco({NumberedImage(32, 32, tag)});
    std::ofstream(root / "Icons" / "Frame.ico", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
  }

  std::filesystem::path root;
};

TEST_F(IconFileTest, LoadReadsTheFileThroughTheDevicePath) {
  XPIcon icon;
  ASSERT_TRUE(icon.Load(u"\\Icons\\Frame.ico", 40, 40));
  EXPECT_EQ(icon.Width(), 32u);
  EXPECT_EQ(icon.Height(), 32u);
  EXPECT_EQ(icon.Pixels()[0], NumberedPixel(2, 0));
  EXPECT_EQ(icon.Pixels()[32 * 32 - 1], NumberedPixel(2, 32 * 32 - 1));
}

// Covers a missing file, a file of no bytes, a folder and a missing folder; Load reports each with
// false, LoadXPIcon with a null pointer.
TEST_F(IconFileTest, UnreadableFilesGiveAnEmptyIcon) {
  for (LPCWSTR path :
       {u"\\Icons\\Missing.ico", u"\\Icons\\Empty.ico", u"\\Icons", u"\\Nowhere\\x.ico"}) {
    XPIcon icon;
    EXPECT_FALSE(icon.Load(path, 48, 48));
    EXPECT_TRUE(icon.IsEmpty());
    EXPECT_EQ(LoadXPIcon(path, 48, 48), nullptr);
  }
}

TEST_F(IconFileTest, LoadTakesTheLargestImageThatFitsTheSize) {
  const struct {
    UINT size;
    // One pixel less than an image's size rules it out: 47 falls back to 32, and 15 is below even
    // the smallest.
    UINT expectedWidth;  // 0: none
  } cases[] = {{48, 48}, {47, 32}, {32, 32}, {20, 16}, {15, 0}};
  for (const auto& c : cases) {
    const std::unique_ptr<XPIcon> image = LoadXPIcon(u"\\Icons\\Frame.ico", c.size, c.size);
    if (c.expectedWidth == 0) {
      EXPECT_EQ(image, nullptr) << c.size;
    } else {
      ASSERT_NE(image, nullptr) << c.size;
      EXPECT_EQ(image->Width(), c.expectedWidth) << c.size;
      EXPECT_EQ(image->Height(), c.expectedWidth) << c.size;
    }
  }
}

// Inside a scope a path is read once: a file rewritten meanwhile still
// gives what the first load read, every size of it; after the scope the
// file is read again.
TEST_F(IconFileTest, AScopeReadsEachFileOnce) {
  {
    // The scope lasts as long as this object, so it needs a name; a temporary would end on its own
    // line.
    const IconFileReads reads;
    ASSERT_EQ(LoadXPIcon(u"\\Icons\\Frame.ico", 40, 40)->Pixels()[0], NumberedPixel(2, 0));
    RewriteFrame(7);
    {
      const IconFileReads nested;  // serves from the outer scope
      EXPECT_EQ(LoadXPIcon(u"\\Icons\\Frame.ico", 40, 40)->Pixels()[0], NumberedPixel(2, 0));
    }
    // The file on disk now holds only a 32 pixel image, so a width of 48 proves that the outer
    // scope still serves the first read after the nested one has ended.
    const std::unique_ptr<XPIcon> large = LoadXPIcon(u"\\Icons\\Frame.ico", 48, 48);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->Width(), 48u);
    EXPECT_EQ(large->Pixels()[48 * 48 - 1], NumberedPixel(3, 48 * 48 - 1));
    // A file missing at its first load stays missing for the scope.
    EXPECT_EQ(LoadXPIcon(u"\\Icons\\Later.ico", 48, 48), nullptr);
    std::filesystem::copy_file(root / "Icons" / "Frame.ico", root / "Icons" / "Later.ico");
    EXPECT_EQ(LoadXPIcon(u"\\Icons\\Later.ico", 48, 48), nullptr);
  }
  // With the scope closed, the same request gives the rewritten file's only image, 32 pixels wide
  // with tag 7.
  const std::unique_ptr<XPIcon> fresh = LoadXPIcon(u"\\Icons\\Frame.ico", 48, 48);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->Width(), 32u);
  EXPECT_EQ(fresh->Pixels()[0], NumberedPixel(7, 0));
  ASSERT_NE(LoadXPIcon(u"\\Icons\\Later.ico", 48, 48), nullptr);
}

}  // namespace
