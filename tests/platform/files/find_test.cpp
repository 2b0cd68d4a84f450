/*
 * Lists folders of the device root through the find calls and compares names, kinds, sizes and
 * order with what the test put there. List walks one search from first to last and closes it, and
 * also returns the error that ended it. That error separates a finished listing from one that
 * matched nothing or had no folder to search.
 */
#include <string>
#include <vector>

#include "device_root_fixture.h"
#include "platform/files/files.h"

namespace {

using FindTest = DeviceRootTest;

struct Entry {
  std::u16string name;
  bool folder;
  DWORD size;
  friend bool operator==(const Entry&, const Entry&) = default;
};

// Sets *error on both ways out. A listing that found something should end with
// ERROR_NO_MORE_FILES, since the loop stops on any failure of FindNextFile.
std::vector<Entry> List(LPCWSTR pattern, DWORD* error) {
  std::vector<Entry> entries;
  WIN32_FIND_DATA data{};
  const HANDLE find = FindFirstFile(pattern, &data);
  if (find == INVALID_HANDLE_VALUE) {
    *error = GetLastError();
    return entries;
  }
  do {
    entries.push_back({data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                       data.nFileSizeLow});
  } while (FindNextFile(find, &data));
  *error = GetLastError();
  // Closed only after the error has been saved, so FindClose cannot change what is reported.
  EXPECT_TRUE(FindClose(find));
  return entries;
}

TEST_F(FindTest, ListsWhatIsThereByPattern) {
  HostFile("Programs/Contacts.lnk", "12345");
  HostFile("Programs/GAMES.LNK", "1");
  HostFile("Programs/notes.exe", "123");
  HostFile("Programs/README", "");
  std::filesystem::create_directories(root / "Programs" / "Accessories");

  struct Case {
    LPCWSTR pattern;
    std::vector<Entry> expected;
    DWORD error;  // after the listing
  };
  // Names are expected sorted without regard to case: notes.exe comes before README, though byte
  // order would put it after. The pattern *.* also matches README, which has no dot.
  const Case cases[] = {
      {u"\\Programs\\*.*",
       {{u"Accessories", true, 0},
        {u"Contacts.lnk", false, 5},
        {u"GAMES.LNK", false, 1},
        {u"notes.exe", false, 3},
        {u"README", false, 0}},
       ERROR_NO_MORE_FILES},
      {u"\\programs\\*.lnk",
       {{u"Contacts.lnk", false, 5}, {u"GAMES.LNK", false, 1}},
       ERROR_NO_MORE_FILES},
      {u"/PROGRAMS/?otes.EXE", {{u"notes.exe", false, 3}}, ERROR_NO_MORE_FILES},
      {u"\\Programs\\*.ico", {}, ERROR_FILE_NOT_FOUND},
      {u"\\Missing\\*.*", {}, ERROR_PATH_NOT_FOUND},
      {u"\\Programs\\notes.exe\\*.*", {}, ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    DWORD error = 0;
    EXPECT_EQ(List(c.pattern, &error), c.expected) << std::u16string(c.pattern).size();
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(FindTest, ListsTheRootAndClosesOnlyFindHandles) {
  HostFile("Windows/x.exe");
  DWORD error = 0;
  // Exactly one entry, so the listing holds no dot folders.
  EXPECT_EQ(List(u"\\*.*", &error), (std::vector<Entry>{{u"Windows", true, 0}}));
  WIN32_FIND_DATA data{};
  // A made-up value that no search returned.
  EXPECT_FALSE(FindNextFile(reinterpret_cast<HANDLE>(0x1234), &data));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
}

}  // namespace
