/*
 * Checks how device paths, UTF-16 text with backslashes, turn into host paths under one root
 * directory and back again. HostPath and DevicePath are called directly for the plain translation,
 * while CreateFile, FindFirstFile, DeleteFile and their kin show the same mapping at work on real
 * files. The fixture supplies `root`, which stands for the device's `\`, and `base`, a place
 * outside it where the tests look for anything that got out or was wrongly removed.
 */
#include "device_root_fixture.h"
#include "platform/files/files.h"

namespace {

using PathsTest = DeviceRootTest;

TEST_F(PathsTest, NoPathReachesOutsideTheRoot) {
  struct Case {
    std::u16string device;
    std::filesystem::path host;  // relative to the root
  };
  // A ".." with nothing left to remove is dropped. In `\Windows\..\..\..\x.txt` the first one
  // removes Windows, the other two find nothing, and x.txt lands directly in the root.
  const Case cases[] = {
      {u"..\\..\\..\\etc\\passwd", "etc/passwd"},           {u"/../../etc", "etc"},
      {u"\\Windows\\..\\..\\..\\x.txt", "x.txt"},           {u"\\a\\.\\b\\..\\c", "a/c"},
      {u"\\\\Windows//Start Menu\\", "Windows/Start Menu"}, {u"..", ""},
  };
  for (const Case& c : cases) {
    // root / "" would end in a separator and compare unequal to root, so the empty case uses root
    // itself.
    const std::filesystem::path expected = c.host.empty() ? root : root / c.host;
    EXPECT_EQ(platform::host::HostPath(c.device), expected);
  }
  // A file made through a climbing path lands inside the root.
  const HANDLE file = CreateFile(u"..\\..\\outside.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  EXPECT_TRUE(std::filesystem::exists(root / "outside.txt"));
  EXPECT_FALSE(std::filesystem::exists(base / "outside.txt"));
}

TEST_F(PathsTest, ExistingNamesMatchWithoutRegardToCaseAndNewNamesKeepTheirs) {
  HostFile("Windows/Start Menu/Programs/Contacts.lnk", "contacts");
  const HANDLE file = CreateFile(u"\\windows\\START MENU\\programs\\contacts.LNK", GENERIC_READ,
                                 FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  char buffer[16] = {};
  DWORD read = 0;
  EXPECT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr));
  EXPECT_EQ(std::string(buffer, read), "contacts");
  CloseHandle(file);

  // Only the last name is new and keeps its spelling; WINDOWS must resolve to the existing
  // Windows, or a case-sensitive host would end up with both folders.
  ASSERT_TRUE(CreateDirectory(u"\\WINDOWS\\New Folder", nullptr));
  EXPECT_TRUE(std::filesystem::is_directory(root / "Windows" / "New Folder"));
  EXPECT_FALSE(std::filesystem::exists(root / "WINDOWS"));
}

TEST_F(PathsTest, HostPathsTranslateBackOnlyFromInsideTheRoot) {
  HostFile("Program Files/Pelmora/Pelmora.ini");
  EXPECT_EQ(platform::host::DevicePath(root / "Program Files" / "Pelmora" / "Pelmora.ini"),
            u"\\Program Files\\Pelmora\\Pelmora.ini");
  EXPECT_EQ(platform::host::DevicePath(root), u"\\");
  EXPECT_EQ(platform::host::DevicePath(base / "elsewhere"), std::nullopt);
  // This path begins with the root's own components, so a plain prefix comparison would accept it;
  // the ".." has to be resolved before comparing.
  EXPECT_EQ(platform::host::DevicePath(root / ".." / "device2"), std::nullopt);
}

TEST_F(PathsTest, SymbolicLinksAreListedAndRemovedAsLinks) {
  // A folder outside the device that a link inside it points to: removing
  // the link must never reach the folder's contents.
  std::filesystem::create_directories(base / "outside");
  std::ofstream(base / "outside" / "keep.txt") << "keep";
  std::filesystem::create_directories(root / "Install");
  std::filesystem::create_directory_symlink(base / "outside", root / "Install" / "folderlink");
  std::filesystem::create_symlink(base / "outside" / "keep.txt", root / "Install" / "filelink");

  WIN32_FIND_DATA data{};
  const HANDLE find = FindFirstFile(u"\\Install\\*.*", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  int listed = 0;
  do {
    ++listed;
    // A link to a folder must not look like a folder, or code that deletes trees by this flag
    // would descend into the target.
    EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u)
        << std::u16string(data.cFileName).size();
  } while (FindNextFile(find, &data));
  FindClose(find);
  // Just the two links: "." and ".." are not reported, and *.* also matches names without a dot.
  EXPECT_EQ(listed, 2);

  EXPECT_TRUE(platform::host::IsSymbolicLink(u"\\install\\FOLDERLINK"));
  EXPECT_FALSE(platform::host::IsSymbolicLink(u"\\Install"));
  // Named exactly, a link is the link itself, and no way through it.
  EXPECT_TRUE(platform::host::IsSymbolicLink(u"\\Install\\folderlink"));
  EXPECT_TRUE(platform::host::IsSymbolicLink(u"\\Install\\filelink"));
  for (const char16_t* through :
       {u"\\Install\\folderlink\\keep.txt", u"\\install\\folderlink\\keep.txt"}) {
    EXPECT_EQ(GetFileAttributes(through), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  }
  EXPECT_TRUE(DeleteFile(u"\\Install\\filelink"));
  EXPECT_TRUE(RemoveDirectory(u"\\Install\\folderlink"));
  // Removing a directory needs it to be empty, so success here also shows that both links are
  // gone.
  EXPECT_TRUE(RemoveDirectory(u"\\Install"));
  EXPECT_TRUE(std::filesystem::exists(base / "outside" / "keep.txt"));
}

}  // namespace
