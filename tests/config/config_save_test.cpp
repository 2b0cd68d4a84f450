// Saving on OK: the written form, the colours left at "Default", the
// relative selection image, and a save that fails.
#include <gtest/gtest.h>

#include <string>

#include "config/config_strings.h"
#include "config/karvel_config.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/ui/host.h"
#include "tests/config/program_folder.h"

namespace {

using config_test::ProgramFolder;

// Writes the given text as the ini, loads it into a fresh KarvelConfig and saves without an edit,
// so what differs between input and result comes from Load and SaveFile alone. A failed save is
// reported with EXPECT, so the text still comes back for the caller's comparison.
std::u16string SavedFrom(ProgramFolder& folder, std::u16string_view ini) {
  folder.WriteIni(ini);
  KarvelConfig config(folder.Instance());
  config.Load(folder.Instance());
  EXPECT_TRUE(config.SaveFile());
  return folder.IniText();
}

// Tail of a saved file when the input gives no icon sizes. It opens with the blank line between
// sections, so it can be appended straight after the last line of [Settings].
constexpr char16_t kAttributes[] =
    u"\r\n[NormalIconAttributes]\r\nSize = 32\r\n\r\n[PushedIconAttributes]\r\nSize = 48\r\n";

// The comparison covers the whole text, so one extra key fails it. None of the five keys given
// comes back, while FontSize and both sizes appear though the input lacks them.
TEST(ConfigSave, DefaultsWriteOnlyTheFontSizeAndTheIconSizes) {
  ProgramFolder folder;
  EXPECT_EQ(SavedFrom(folder,
                      u"[Settings]\r\nhMargin=2\r\nSlideAnimation=Slide\r\nClickAnimation=Blend\r\n"
                      u"Acceleration=SlowDown\r\nMaxExecutionMove=16\r\n"),
            u"[Settings]\r\nFontSize = 0\r\n" + std::u16string(kAttributes));
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

// Being present in the file is what keeps a colour key: the test above gives none and none is
// written. MaxExecutionMove returns here at 10, but was dropped there at 16.
TEST(ConfigSave, ColourKeysOfTheFileAreWrittenBackEvenAtTheTodayColour) {
  ProgramFolder folder;
  // No Today screen runs: its colours are the model's white text and black
  // background, the values the file gives here.
  EXPECT_EQ(SavedFrom(folder,
                      u"[Settings]\r\nTextColor=FFFFFF\r\nCubeBackgroundColor=000000\r\n"
                      u"MaxExecutionMove=10\r\n"),
            u"[Settings]\r\nFontSize = 0\r\nTextColor = FFFFFF\r\nCubeBackgroundColor = 000000\r\n"
            u"MaxExecutionMove = 10\r\n" +
                std::u16string(kAttributes));
}

struct SelectionCase {
  const char16_t* inFile;
  const char16_t* written;
};

class SelectionIconSave : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionIconSave, KeepsItsFormAndLeadsToTheSameFile) {
  ProgramFolder folder;
  const std::u16string saved =
      SavedFrom(folder, u"[Settings]\r\nSelectionIcon=" + std::u16string(GetParam().inFile));
  EXPECT_EQ(saved, u"[Settings]\r\nFontSize = 0\r\nSelectionIcon = " +
                       std::u16string(GetParam().written) + u"\r\n" + kAttributes);
}

// Seen from \Program Files\Pelmora, the second path means \Program Files\Shared\Frame.ico and the
// third \Frame.ico. The last starts at the root and must stay so, not turn into a chain of "..\"
// steps.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionIconSave,
    testing::Values(SelectionCase{u"Icons\\Frame.ico", u"Icons\\Frame.ico"},
                    SelectionCase{u"..\\Shared\\Frame.ico", u"..\\Shared\\Frame.ico"},
                    SelectionCase{u"..\\..\\Frame.ico", u"..\\..\\Frame.ico"},
                    SelectionCase{u"\\Windows\\Frame.ico", u"\\Windows\\Frame.ico"}));

TEST(ConfigSave, TheTabsOfTheFileAreWrittenBackWithTheirItems) {
  ProgramFolder folder;
  const std::u16string saved =
      SavedFrom(folder,
                u"[IconField]\r\ndx=6\r\n[Page]\r\nTitle=Tools\r\nActive=yes\r\n"
                u"[TextButton]\r\nCommand=\\Windows\\pword.exe\r\nText=Word\r\n");
  // Each search takes a section header together with its keys, so a key that moved to another
  // section fails. The order of the sections among themselves is not checked.
  EXPECT_NE(saved.find(u"[IconField]\r\ndx = 6\r\n"), std::u16string::npos)
      << std::string(saved.begin(), saved.end());
  EXPECT_NE(saved.find(u"[Page]\r\nTitle = Tools\r\nActive = yes\r\n"), std::u16string::npos);
  EXPECT_NE(saved.find(u"[TextButton]\r\nCommand = \\Windows\\pword.exe\r\nText = Word\r\n"),
            std::u16string::npos);
}

// breakIt runs between Load and SaveFile. reason has no full stop, because the test adds it when
// it builds the expected message.
struct FailureCase {
  const char* what;
  std::function<void(ProgramFolder&)> breakIt;
  const char16_t* reason;
};

class FailedSave : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedSave, ShowsTheFileAndTheReasonAndLeavesTheOldFile) {
  ProgramFolder folder;
  folder.WriteIni(u"[Settings]\r\nhMargin=7\r\n");
  // Raw bytes, so a change of encoding or byte order mark would count as well as a change of text.
  const std::string before = folder.IniBytes();
  KarvelConfig config(folder.Instance());
  config.Load(folder.Instance());
  config.hMargin = 9;
  // The obstacle is set only after Load, so that SaveFile is the call that meets it.
  GetParam().breakIt(folder);
  EXPECT_FALSE(config.SaveFile());
  // Both kinds of obstacle are lifted whatever the case, since the second SaveFile below has to
  // succeed.
  platform::host::ClearFileFailures();
  SetFileAttributes(u"\\Program Files\\Pelmora\\Pelmora.ini", FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(folder.IniBytes(), before);
  EXPECT_FALSE(folder.Root().Exists("Program Files/Pelmora/Pelmora.ini.tmp"));
  const auto& boxes = platform::host::MessageBoxes();
  // ASSERT stops the test here, as boxes[0] below would be out of range on an empty list.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"Not saved");
  EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONERROR);
  EXPECT_NE(boxes[0].text.find(u"\\Program Files\\Pelmora\\Pelmora.ini:\n" +
                               std::u16string(GetParam().reason) + u"."),
            std::u16string::npos)
      << std::string(boxes[0].text.begin(), boxes[0].text.end());
  // The edit is still there for the next OK.
  EXPECT_EQ(config.hMargin, 9);
  // The same object saves again without a reload, so the 9 in the file can only come from the edit
  // kept in memory.
  EXPECT_TRUE(config.SaveFile());
  EXPECT_NE(folder.IniText().find(u"hMargin = 9\r\n"), std::u16string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSave,
                         testing::Values(FailureCase{"FolderNotWritable",
                                                     [](ProgramFolder&) {
                                                       platform::host::FailNextFileOperation(
                                                           platform::host::FileOperation::kCreate);
                                                     },
                                                     u"access denied"},
                                         FailureCase{"ReadOnlyFile",
                                                     [](ProgramFolder&) {
                                                       SetFileAttributes(
                                                           u"\\Program Files\\Pelmora\\Pelmora.ini",
                                                           FILE_ATTRIBUTE_READONLY);
                                                     },
                                                     u"access denied"},
                                         FailureCase{"StorageFails",
                                                     [](ProgramFolder&) {
                                                       platform::host::FailNextFileOperation(
                                                           platform::host::FileOperation::kWrite);
                                                     },
                                                     u"writing to the storage failed"}),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                           // The name becomes part of the test's name, where gtest accepts only
                           // letters, digits and underscores, and no duplicates.
                           return info.param.what;
                         });

// With present false no file is created and bytes is ignored.
struct UnreadCase {
  const char* what;
  bool present;
  std::string bytes;
  bool unread;  // OK asks before replacing it
};

class UnreadFile : public testing::TestWithParam<UnreadCase> {};

TEST_P(UnreadFile, IsMarkedOnlyWhenItHeldSomethingTheReaderRefused) {
  ProgramFolder folder;
  // Written as raw bytes, because WriteIni takes UTF-16 text and could not express the UTF-8 case.
  if (GetParam().present) folder.Root().Write(config_test::kIniFile, GetParam().bytes);
  KarvelConfig config(folder.Instance());
  config.Load(folder.Instance());
  EXPECT_EQ(config.FileUnread(), GetParam().unread);
}

// Only text without the FF FE mark counts as unread; a missing file, an empty one or a lone mark
// holds nothing to lose. The length 8 is needed for the last case: without it the string would end
// at the first zero byte, after 3 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadFile,
    testing::Values(UnreadCase{"Missing", false, "", false}, UnreadCase{"Empty", true, "", false},
                    UnreadCase{"Utf8", true, "[Settings]\r\nhMargin=5\r\n", true},
                    UnreadCase{"OnlyTheMark", true, "\xFF\xFE", false},
                    UnreadCase{"Unicode", true, std::string("\xFF\xFE[\0S\0]\0", 8), false}),
    [](const testing::TestParamInfo<UnreadCase>& info) { return info.param.what; });

}  // namespace
