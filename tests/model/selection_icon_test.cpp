/*
 * Checks how the model finds, sizes and caches the selection image named in its settings, and that
 * it can find its ini file from the module's path alone. The fixture writes a 16-pixel icon into a
 * fresh device root; a test adds the ini file, loads the model and asks for images by size.
 * Changing the icon on disk between requests shows which answers come from the cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graphics/xp_icon.h"
#include "model/karvel_data.h"
#include "platform/modules/host.h"
#include "platform/ui/host.h"
#include "tests/model/model_test_support.h"

namespace {

using model_test::TempDeviceRoot;
using model_test::Utf16Bytes;

// Lowest byte first: 22 in four bytes becomes 16 00 00 00 in hex. The size may be at most 4, as a
// larger shift would exceed the 32-bit value.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// An .ico file with one 32-bit image of `side` pixels: the directory, a
// 40-byte bitmap header, the colour words and an empty mask.
std::string IcoFile(int side) {
  const std::uint32_t pixels = static_cast<std::uint32_t>(side * side * 4);
  // Mask rows hold one bit per pixel, padded to 32 bits: side 16 needs 4 bytes a row, 64 in all.
  const std::uint32_t mask = static_cast<std::uint32_t>(((side + 31) / 32) * 4 * side);
  std::string file;
  PutLittleEndian(file, 0, 2);
  PutLittleEndian(file, 1, 2);
  PutLittleEndian(file, 1, 2);
  file += static_cast<char>(side);
  file += static_cast<char>(side);
  PutLittleEndian(file, 0, 2);
  PutLittleEndian(file, 1, 2);
  PutLittleEndian(file, 32, 2);
  PutLittleEndian(file, 40 + pixels + mask, 4);
  // The image data follows the 6-byte header and the single 16-byte directory entry.
  PutLittleEndian(file, 22, 4);
  PutLittleEndian(file, 40, 4);
  PutLittleEndian(file, static_cast<std::uint32_t>(side), 4);
  // The bitmap header counts the rows of colours and mask together, hence twice the side.
  PutLittleEndian(file, static_cast<std::uint32_t>(2 * side), 4);
  PutLittleEndian(file, 1, 2);
  PutLittleEndian(file, 32, 2);
  // Fills the 16 header bytes written so far up to 40.
  file += std::string(24, '\0');
  for (int i = 0; i < side * side; ++i) PutLittleEndian(file, 0x80FF0000u, 4);
  file += std::string(mask, '\0');
  return file;
}

class SelectionIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model_test::UseParserStrings();
    platform::host::ClearMessageBoxes();
    root.Write("Program Files/Pelmora/sel.ico", IcoFile(16));
  }
  TempDeviceRoot root;
};

TEST_F(SelectionIconTest, LoadedOncePerSizeAndKeptUntilTheNextLoad) {
  root.Write("Program Files/Pelmora/Pelmora.ini",
             Utf16Bytes(u"[Settings]\r\nSelectionIcon = sel.ico\r\n"));
  KarvelData model;
  ASSERT_TRUE(model.LoadFile(u"\\Program Files\\Pelmora\\Pelmora.ini"));
  TitlePageHost& host = model;

  XPIcon* image = host.GetSelectionIcon(20);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Width(), 16u);
  EXPECT_EQ(image->Height(), 16u);
  EXPECT_EQ(host.GetSelectionIcon(8), nullptr);  // no image small enough

  // Answers come from the cache now, also the failed one.
  std::filesystem::remove(root.Path() / "Program Files/Pelmora/sel.ico");
  EXPECT_EQ(host.GetSelectionIcon(20), image);
  root.Write("Program Files/Pelmora/sel.ico", IcoFile(8));
  // The new 8-pixel icon would fit, but the failure for size 8 is remembered.
  EXPECT_EQ(host.GetSelectionIcon(8), nullptr);
  EXPECT_NE(host.GetSelectionIcon(12), nullptr);  // a size not asked for before
  // Sizes 20, 8 and 12; the failed request counts too.
  EXPECT_EQ(model.SelectionImageCount(), 3u);

  // A reload of a file that names no image uses none.
  root.Write("Program Files/Pelmora/Pelmora.ini", Utf16Bytes(u"[Settings]\r\n"));
  ASSERT_TRUE(model.LoadFile(u"\\Program Files\\Pelmora\\Pelmora.ini"));
  EXPECT_EQ(model.SelectionImageCount(), 0u);
  EXPECT_EQ(host.GetSelectionIcon(20), nullptr);
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST_F(SelectionIconTest, LoadReadsPelmoraIniBesideTheModule) {
  root.Write("Program Files/Pelmora/Pelmora.ini", Utf16Bytes(u"[Settings]\r\nhMargin = 6\r\n"));
  HINSTANCE module = platform::host::MakeFakeInstance(u"\\Program Files\\Pelmora\\Pelmora.dll");
  KarvelData model;
  ASSERT_TRUE(model.Load(module));
  // The default is 2, so 6 can only come from the file.
  EXPECT_EQ(model.hMargin, 6);
}

}  // namespace
