/*
 * Fills fresh temporary folders with the contents of a device and checks the result from both
 * sides: through the device's own file, icon and registry calls, and through the host paths behind
 * them. The fixture boots the platform and makes an empty root, but PrepareDeviceFolder has to run
 * before a test uses any device path. One test then changes the device as a user would and
 * prepares it a second time, to separate what is kept from what is renewed. The icon tests need no
 * prepared device: one sends drawn images through an icon file and back, the other looks at single
 * pixels of a drawing.
 */
#include "device/device_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "device/icon_file.h"
#include "device/today_items.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/icon_pixels.h"
#include "platform/headless/host.h"
#include "platform/registry/host.h"
#include "platform/registry/registry.h"
#include "platform/shell/host.h"
#include "platform/shell/shell.h"
#include "platform/text/utf8.h"
#include "tests/device/device_test_support.h"

namespace device {
namespace {

namespace fs = std::filesystem;
namespace host = platform::host;

// Reads through the host file behind a device path, in binary so that no byte is translated. A
// file that cannot be opened gives an empty string, which shows up in the caller's parse check.
std::string ReadDeviceFile(std::u16string_view path) {
  std::ifstream in(host::HostPath(path), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DeviceFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    host::Boot();
    root = FreshFolder("device_folder");
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(DeviceFolderTest, AFreshDeviceHasProgramsShortcutsAndTheDateItem) {
  DeviceFolderResult result = PrepareDeviceFolder(root, BuildLibraryFolder());
  // FreshFolder has already made the directory, so `created` tells that a device was set up in it,
  // not that the path was new.
  EXPECT_TRUE(result.created);
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  for (const char16_t* folder : {u"\\My Documents", u"\\Program Files", u"\\Windows\\Start Menu"})
    EXPECT_EQ(GetFileAttributes(folder) & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);

  for (const StandInInfo& program : StandInPrograms()) {
    std::u16string file = std::u16string(u"\\Windows\\") + program.file;
    auto parsed = host::ParseStandInProgram(ReadDeviceFile(file));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->name, program.name);
    HICON large = nullptr, small = nullptr;
    EXPECT_EQ(ExtractIconEx(file.c_str(), 0, &large, &small, 1), 1u);
    int w = 0, h = 0;
    std::vector<DWORD> pixels;
    EXPECT_TRUE(platform::gdi::IconPixels(small, &w, &h, &pixels));
    EXPECT_EQ(w, 16);
    DestroyIcon(large);
    DestroyIcon(small);
  }

  // Every shortcut leads to a program of the device; Programs has nine.
  int programs = 0;
  WIN32_FIND_DATA found{};
  HANDLE find = FindFirstFile(u"\\Windows\\Start Menu\\Programs\\*.lnk", &found);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  // FindFirstFile has already delivered the first shortcut, so the body runs once before
  // FindNextFile is asked for more.
  do {
    ++programs;
    std::u16string path = std::u16string(u"\\Windows\\Start Menu\\Programs\\") + found.cFileName;
    std::string bytes = ReadDeviceFile(path);
    // Widens byte by byte, which is right only while the shortcut text is ASCII.
    auto shortcut = host::ParseShortcutText(std::u16string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(shortcut.has_value()) << bytes;
    EXPECT_NE(GetFileAttributes(shortcut->target.c_str()), INVALID_FILE_ATTRIBUTES) << bytes;
  } while (FindNextFile(find, &found));
  FindClose(find);
  EXPECT_EQ(programs, 9);
  EXPECT_NE(GetFileAttributes(u"\\Windows\\Start Menu\\Contacts.lnk"), INVALID_FILE_ATTRIBUTES);

  // The date item is the one the Today screen shows; other sample items
  // arrive switched off, for a launcher to host.
  std::vector<TodayItemEntry> shown = ItemsToShow(ReadTodayItems());
  ASSERT_EQ(shown.size(), 1u) << platform::text::ToUtf8(shown.back().name);
  EXPECT_EQ(shown[0].name, kDateItemName);
  EXPECT_EQ(shown[0].dll, kDateItemPath);
  EXPECT_EQ(shown[0].selectability, 1u);
  EXPECT_TRUE(fs::is_symlink(host::HostPath(kDateItemPath)));
}

// Three changes are made between the two preparations: the date item is switched off, a program is
// deleted and the item's library link is removed. The first two must survive, the third must be
// undone.
TEST_F(DeviceFolderTest, ASecondBootKeepsWhatTheUserChanged) {
  PrepareDeviceFolder(root, BuildLibraryFolder());
  HKEY key = nullptr;
  std::u16string path = std::u16string(kTodayItemsKey) + u"\\" + kDateItemName;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, 0, &key), ERROR_SUCCESS);
  DWORD off = 0;
  RegSetValueEx(key, u"Enabled", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&off), 4);
  RegCloseKey(key);
  ASSERT_TRUE(DeleteFile(u"\\Windows\\notes.exe"));
  fs::remove(host::HostPath(kDateItemPath));

  DeviceFolderResult again = PrepareDeviceFolder(root, BuildLibraryFolder());
  EXPECT_FALSE(again.created);
  host::LoadRegistry();
  // With Enabled at 0 the list is empty, where a fresh device shows one item.
  EXPECT_TRUE(ItemsToShow(ReadTodayItems()).empty());
  EXPECT_EQ(GetFileAttributes(u"\\Windows\\notes.exe"), INVALID_FILE_ATTRIBUTES);
  // The device's own library is linked anew on every boot.
  EXPECT_TRUE(fs::is_symlink(host::HostPath(kDateItemPath)));
}

TEST(IconFileTest, IcoFileCarriesTheDrawnImagesExactly) {
  host::Boot();
  fs::path root = FreshFolder("icon_file");
  host::SetDeviceRoot(root);
  IconDesign design{RGB(200, 40, 90), Emblem::Cross};
  // Both streams are temporaries, closed at the end of their statements, so the files are complete
  // before ExtractIconEx reads them. The program text names the icon by its device path, \t.ico
  // under the root set above.
  std::ofstream(root / "t.ico", std::ios::binary) << IcoFile(design, {16, 32});
  std::ofstream(root / "t.exe") << host::StandInProgramText({u"T", u"\\t.ico"});
  HICON large = nullptr, small = nullptr;
  ASSERT_EQ(ExtractIconEx(u"\\t.exe", 0, &large, &small, 1), 1u);
  for (auto [icon, size] : {std::pair{large, 32}, std::pair{small, 16}}) {
    int w = 0, h = 0;
    std::vector<DWORD> pixels;
    ASSERT_TRUE(platform::gdi::IconPixels(icon, &w, &h, &pixels));
    EXPECT_EQ(w, size);
    // The file holds both sizes asked for, so nothing needs scaling and the pixels can be compared
    // exactly.
    EXPECT_EQ(pixels, IconImage(design, size));
    DestroyIcon(icon);
  }
  fs::remove_all(root);
}

TEST(IconFileTest, TileWithEmblemAndTransparentCorners) {
  const int size = 32;
  std::vector<DWORD> px = IconImage({RGB(10, 20, 30), Emblem::Disc}, size);
  // Pixels lie row by row from the top: (1, 16) is index 16 * 32 + 1 = 513. Each is 0xAARRGGBB, so
  // RGB(10, 20, 30) at full opacity reads 0xFF0A141E.
  auto at = [&](int x, int y) { return px[y * size + x]; };
  EXPECT_EQ(at(0, 0), 0u);             // outside the tile
  EXPECT_EQ(at(2, 2), 0u);             // cut off by the rounded corner (radius 8)
  EXPECT_EQ(at(1, 16), 0xFF0A141Eu);   // tile colour at the left edge
  EXPECT_EQ(at(16, 16), 0xFFFFFFFFu);  // the white disc in the middle
  EXPECT_EQ(at(31, 16), 0u);           // the tile ends one pixel inside
}

}  // namespace
}  // namespace device
