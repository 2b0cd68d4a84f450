/*
 * Feeds icon files built or damaged in memory, and a folder of stored inputs, to
 * XPIcon::LoadFromBytes. All of them pass through Parse, which copies the bytes into a tight heap
 * block before loading. Good files carry a tag and an index in their pixels, so a test can tell
 * which image was chosen and from which byte its pixels were read. A failed load is expected to
 * leave the icon empty, even if it held an image before.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "graphics/xp_icon.h"
#include "tests/graphics/ico_writer.h"

namespace {

using test::IcoImage;
using test::NumberedImage;
using test::NumberedPixel;
using test::WriteIco;

// Parses from a heap block of exactly the file's size, so that the address
// sanitizer sees any read past the end.
bool Parse(XPIcon& icon, const std::vector<BYTE>& file, UINT maxWidth, UINT maxHeight) {
  // An empty file still gets a block of one byte, but the span passed on has length 0.
  std::unique_ptr<BYTE[]> exact(new BYTE[file.size() == 0 ? 1 : file.size()]);
  std::copy(file.begin(), file.end(), exact.get());
  return icon.LoadFromBytes(std::span<const BYTE>(exact.get(), file.size()), maxWidth, maxHeight);
}

struct ChoiceCase {
  const char* name;
  std::vector<IcoImage> images;
  UINT maxWidth, maxHeight;
  int expectedTag;  // -1: nothing chosen
};

// Size is not judged by area: a 16 x 32 image has twice the pixels of the 16 x 16 one before it,
// yet the first is kept because the widths are equal.
TEST(XPIconLoad, ChoosesTheLargestFittingImageTheFirstOneOnTies) {
  const ChoiceCase cases[] = {
      {"16, 32, 48 within 32",
       {NumberedImage(16, 16, 1), NumberedImage(32, 32, 2), NumberedImage(48, 48, 3)},
       32,
       32,
       2},
      {"32x24 then 24x32", {NumberedImage(32, 24, 1), NumberedImage(24, 32, 2)}, 48, 48, 1},
      {"only 8-bit images", {NumberedImage(16, 16, 1, 8), NumberedImage(32, 32, 2, 8)}, 48, 48, -1},
      {"the larger one first", {NumberedImage(48, 48, 1), NumberedImage(32, 32, 2)}, 48, 48, 1},
      {"limits apply per direction",
       {NumberedImage(16, 16, 1), NumberedImage(32, 16, 2)},
       16,
       32,
       1},
      {"8-bit skipped", {NumberedImage(32, 32, 1, 8), NumberedImage(16, 16, 2)}, 32, 32, 2},
      {"equal width keeps the first",
       {NumberedImage(16, 16, 1), NumberedImage(16, 32, 2)},
       48,
       48,
       1},
      {"a zero-sized entry loses to a real one",
       {NumberedImage(0, 0, 1), NumberedImage(8, 8, 2)},
       48,
       48,
       2},
      {"a zero-sized entry alone", {NumberedImage(0, 0, 1)}, 48, 48, -1},
      {"nothing small enough", {NumberedImage(48, 48, 1)}, 32, 32, -1},
  };
  for (const ChoiceCase& c : cases) {
    XPIcon icon;
    const bool loaded = Parse(icon, WriteIco(c.images), c.maxWidth, c.maxHeight);
    if (c.expectedTag < 0) {
      EXPECT_FALSE(loaded) << c.name;
      EXPECT_TRUE(icon.IsEmpty()) << c.name;
      EXPECT_EQ(icon.Pixels(), nullptr) << c.name;
      continue;
    }
    // A failed assertion leaves the test here, before the pixels of an icon that did not load are
    // read.
    ASSERT_TRUE(loaded) << c.name;
    // The tags count the images of a case from 1, so tag 2 is images[1].
    const IcoImage& want = c.images[c.expectedTag - 1];
    EXPECT_EQ(icon.Width(), want.width) << c.name;
    EXPECT_EQ(icon.Height(), want.height) << c.name;
    // The colour words arrive as stored, rows still bottom-up.
    for (std::size_t i = 0; i < want.pixels.size(); ++i) {
      ASSERT_EQ(icon.Pixels()[i], want.pixels[i]) << c.name << " pixel " << i;
    }
  }
}

TEST(XPIconLoad, PixelsStartAfterTheHeaderSizeTheImageGives) {
  std::vector<BYTE> file = WriteIco({NumberedImage(2, 2, 7)});
  // The offset is read back from the directory entry, where WriteIco stored it.
  const std::size_t data = test::GetDword(file, test::IcoEntryOffset(0) + test::kEntryDataOffset);
  // Claim a 44-byte header: the pixels then start one word later.
  test::PutDword(file, data, 44);
  XPIcon icon;
  ASSERT_TRUE(Parse(icon, file, 2, 2));
  EXPECT_EQ(icon.Pixels()[0], NumberedPixel(7, 1));
  EXPECT_EQ(icon.Pixels()[2], NumberedPixel(7, 3));
  EXPECT_EQ(icon.Pixels()[3], 0u);  // the first byte of the mask
}

// Damaged files, each made from the same good one-image file.
TEST(XPIconLoad, DamagedFilesGiveAnEmptyIconWithoutReadingOutside) {
  // The good file has 142 bytes: 22 of header and directory, then 120 of image data, made of a
  // 40-byte header, 64 bytes of pixels and 16 of mask.
  const std::vector<BYTE> good = WriteIco({NumberedImage(4, 4, 1)});
  const std::size_t entry = test::IcoEntryOffset(0);
  const std::size_t data = test::GetDword(good, entry + test::kEntryDataOffset);
  const std::size_t colours = data + 40;
  struct Damage {
    const char* name;
    std::vector<BYTE> file;
  };
  // Changes a copy, so a damage never carries over into the next case.
  auto with = [&](auto change) {
    std::vector<BYTE> f = good;
    change(f);
    return f;
  };
  // Several cases miss by a single byte. In "pixels reach past the end" the header claims 142 - 22
  // - 63 = 57 bytes, and 57 + 64 is 121 where the data has 120. The offset 0xFFFFFFF0 plus the
  // size 120 would wrap to 104 in 32 bits and seem to lie inside the file.
  const Damage cases[] = {
      {"empty", {}},
      {"header cut", std::vector<BYTE>(good.begin(), good.begin() + 5)},
      {"reserved not 0", with([](auto& f) { test::PutWord(f, 0, 1); })},
      {"a cursor, not an icon", with([](auto& f) { test::PutWord(f, 2, 2); })},
      {"no entries", with([](auto& f) { test::PutWord(f, test::kIcoCountOffset, 0); })},
      {"more entries than the file holds",
       with([](auto& f) { test::PutWord(f, test::kIcoCountOffset, 0xFFFF); })},
      {"directory cut", std::vector<BYTE>(good.begin(), good.begin() + entry + 15)},
      {"data offset past the end",
       with([&](auto& f) { test::PutDword(f, entry + test::kEntryDataOffset, 0xFFFFFFF0u); })},
      {"data size past the end",
       with([&](auto& f) { test::PutDword(f, entry + test::kEntryDataSize, 0x7FFFFFFFu); })},
      {"header size past the end", with([&](auto& f) { test::PutDword(f, data, 0xFFFFFFFFu); })},
      {"pixels reach past the end",
       with([&](auto& f) { test::PutDword(f, data, static_cast<DWORD>(f.size() - data - 63)); })},
      {"header size field cut", with([&](auto& f) {
         // The entry itself stays within the file, but its two bytes cannot hold the four-byte
         // header size.
         test::PutDword(f, entry + test::kEntryDataOffset, static_cast<DWORD>(f.size() - 2));
         test::PutDword(f, entry + test::kEntryDataSize, 2);
       })},
      {"pixels cut", std::vector<BYTE>(good.begin(), good.begin() + colours + 63)},
      {"mask cut", std::vector<BYTE>(good.begin(), good.end() - 1)},
  };
  for (const Damage& c : cases) {
    XPIcon icon;
    ASSERT_TRUE(Parse(icon, good, 48, 48));  // a loaded icon is emptied by a failed load
    EXPECT_FALSE(Parse(icon, c.file, 48, 48)) << c.name;
    EXPECT_TRUE(icon.IsEmpty()) << c.name;
    EXPECT_EQ(icon.Width(), 0u) << c.name;
    EXPECT_EQ(icon.Pixels(), nullptr) << c.name;
  }
}

// Inputs the fuzz target kept because each reached a different outcome (and
// any input that ever broke the reader): replayed under the sanitizers.
TEST(XPIconLoad, FuzzInputsStayHarmless) {
  // Without the variable the folder is looked up from the current directory.
  const char* source = std::getenv("PM_SOURCE_DIR");
  const std::filesystem::path folder =
      std::filesystem::path(source ? source : ".") / "tests/graphics/fuzz_inputs";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".ico") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<BYTE> file((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    // 255 is the largest value a directory's width byte can hold, so the last round shuts out no
    // width that byte can state.
    for (UINT limit : {16u, 48u, 255u}) {
      XPIcon icon;
      // Either outcome is accepted; what must hold is that the result and the icon's state agree.
      if (Parse(icon, file, limit, limit)) {
        EXPECT_FALSE(icon.IsEmpty()) << entry.path();
        EXPECT_LE(icon.Width(), limit) << entry.path();
      } else {
        EXPECT_TRUE(icon.IsEmpty()) << entry.path();
      }
    }
    ++replayed;
  }
  // Without this, a folder with no .ico files would pass without testing anything.
  EXPECT_GT(replayed, 0);
}

}  // namespace
