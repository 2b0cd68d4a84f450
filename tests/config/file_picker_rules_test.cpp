// The picker's path and filter rules, one table each.
#include <gtest/gtest.h>

#include <string>

#include "config/file_picker.h"
#include "model/paths.h"

namespace {

// One row of the filter table. Both strings are owned here, so the pointers the test takes with
// c_str() stay good for the whole call.
struct FilterCase {
  std::u16string name;
  std::u16string filter;
  bool passes;
};

class PickerFilter : public testing::TestWithParam<FilterCase> {};

// The comparison ignores case: PWORD.EXE passes *.exe. A filter of *.* lets a name through even
// when it has no dot at all, as the README row shows.
TEST_P(PickerFilter, ExtensionBeginsWithTheFilters) {
  const FilterCase& c = GetParam();
  EXPECT_EQ(PassesFilter(c.name.c_str(), c.filter.c_str()), c.passes);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickerFilter,
                         testing::Values(FilterCase{u"pword.exe", u"*.exe", true},
                                         FilterCase{u"PWORD.EXE", u"*.exe", true},
                                         FilterCase{u"notes.txt", u"*.exe", false},
                                         FilterCase{u"notes.txt", u"*.*", true},
                                         FilterCase{u"README", u"*.*", true},
                                         // Only the part behind the last dot counts.
                                         FilterCase{u"setup.exe.txt", u"*.exe", false},
                                         FilterCase{u"frame.ico.bak", u"*.ico", false},
                                         // Begins with: a longer extension passes.
                                         FilterCase{u"Frame.icon", u"*.ico", true},
                                         FilterCase{u"Frame.ic", u"*.ico", false},
                                         // No dot: the whole name is the extension.
                                         FilterCase{u"exe", u"*.exe", true},
                                         FilterCase{u"exec", u"*.exe", true},
                                         FilterCase{u"a.lnk", u"*.lnk", true}));

// One row of the start table: the path handed to the picker, and the folder expected from it,
// which ends in a separator in every row.
struct FolderCase {
  std::u16string start;
  std::u16string folder;
};

class PickerStart : public testing::TestWithParam<FolderCase> {};

TEST_P(PickerStart, StartsInTheFolderOfThePath) {
  // Zeroed first because the copy below writes no terminator; the zeros behind the text end the
  // string. A start path must therefore stay shorter than kPathCapacity.
  WCHAR path[kPathCapacity] = {};
  std::copy(GetParam().start.begin(), GetParam().start.end(), path);
  // Works in place: the buffer that held the path holds the folder afterwards.
  ReduceToFolder(path);
  EXPECT_EQ(std::u16string(path), GetParam().folder);
}

// Everything behind the last separator is cut, so a path that already ends in one stays as it is.
// A forward slash counts as a separator and is kept as written. A bare name such as Frame.ico has
// no folder to keep and gives the root.
INSTANTIATE_TEST_SUITE_P(Cases, PickerStart,
                         testing::Values(FolderCase{u"\\Program Files\\Pelmora\\Icons\\Frame.ico",
                                                    u"\\Program Files\\Pelmora\\Icons\\"},
                                         FolderCase{u"\\Windows\\", u"\\Windows\\"},
                                         FolderCase{u"\\", u"\\"},
                                         FolderCase{u"/My Documents/a.ico", u"/My Documents/"},
                                         FolderCase{u"\\Frame.ico", u"\\"},
                                         FolderCase{u"Frame.ico", u"\\"}));

// Going up drops the last name but keeps the separator before it. At the root the call returns
// false and leaves the buffer alone, so a caller can tell that there is no level above.
TEST(PickerFolders, UpGoesOneLevelAndStopsAtTheRoot) {
  WCHAR folder[kPathCapacity] = u"\\Windows\\Start Menu\\";
  ASSERT_TRUE(LeaveFolder(folder));
  EXPECT_EQ(std::u16string(folder), u"\\Windows\\");
  ASSERT_TRUE(LeaveFolder(folder));
  EXPECT_EQ(std::u16string(folder), u"\\");
  EXPECT_FALSE(LeaveFolder(folder));
  EXPECT_EQ(std::u16string(folder), u"\\");
}

// The folder must already end in a separator, since the name is put directly behind it.
TEST(PickerFolders, EnteringAFolderAppendsItsNameAndASeparator) {
  WCHAR folder[kPathCapacity] = u"\\Windows\\";
  ASSERT_TRUE(EnterFolder(folder, u"Start Menu"));
  EXPECT_EQ(std::u16string(folder), u"\\Windows\\Start Menu\\");
}

// The longest path that fits is entered, and the next longer one is refused without being
// shortened.
TEST(PickerFolders, AFolderWhosePathWouldNotFitIsNotEntered) {
  std::u16string deep = u"\\" + std::u16string(240, u'd') + u"\\";
  WCHAR folder[kPathCapacity] = {};
  std::copy(deep.begin(), deep.end(), folder);
  // 242 + 16 + 1 = 259 characters fit; one more would have to be cut.
  EXPECT_TRUE(EnterFolder(folder, std::u16string(16, u'x').c_str()));
  EXPECT_EQ(std::u16string(folder).size(), 259u);
  // Back to the 242 characters, so that the second attempt starts from the same length: 242 + 17 +
  // 1 = 260 is one too many.
  LeaveFolder(folder);
  EXPECT_FALSE(EnterFolder(folder, std::u16string(17, u'x').c_str()));
  // A refused entry leaves no partial name in the buffer.
  EXPECT_EQ(std::u16string(folder), deep);
}

}  // namespace
