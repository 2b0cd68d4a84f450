/*
 * Writes settings files into a temporary device root, compares their bytes and loads some of them
 * back through the model, so that writer and reader are held to one format. The calls run in the
 * order Open, write, Close, and the target changes only when Close succeeds: a failed, abandoned
 * or unclosed writer leaves the old file and no temporary one. Failures are provoked by telling
 * the host which file operation is to fail next. A small table checks the integer square root as
 * well.
 */
#include "model/ini_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/karvel_data.h"
#include "model/settings_keys.h"
#include "model/settings_writer.h"
#include "platform/files/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "tests/model/model_test_support.h"

namespace {

using model_test::TempDeviceRoot;
using model_test::Utf16Bytes;
using platform::host::FileOperation;
using platform::text::ToUtf8;

// One file under two names: the writer opens the device path, and the checks look for the host
// name inside the root.
constexpr const char16_t* kDevicePath = u"\\Pelmora.ini";
constexpr const char* kHostName = "Pelmora.ini";

class IniWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model_test::UseParserStrings();
    platform::host::ClearMessageBoxes();
  }
  TempDeviceRoot root;
};

TEST_F(IniWriterTest, WritesEachLineForm) {
  IniWriter writer;
  ASSERT_TRUE(writer.Open(kDevicePath));
  EXPECT_TRUE(writer.WriteSection(u"Settings"));
  EXPECT_TRUE(writer.WriteString(u"FontName", u"Tahoma Bold"));
  EXPECT_TRUE(writer.WriteInt(u"hMargin", -5));
  EXPECT_TRUE(writer.WriteInt(u"vMargin", 2147483647));
  // A COLORREF keeps red in its lowest byte, but the file has red first: 255, 128, 0 becomes
  // FF8000. Zero is padded to six digits.
  EXPECT_TRUE(writer.WriteColor(u"GridColor", RGB(255, 128, 0)));
  EXPECT_TRUE(writer.WriteColor(u"TextColor", 0));
  EXPECT_TRUE(writer.WriteBool(u"Minimize", false));
  EXPECT_TRUE(writer.WriteBool(u"Realistic", true));
  EXPECT_TRUE(writer.WriteNewLine());
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(root.Read(kHostName),
            Utf16Bytes(u"[Settings]\r\nFontName = Tahoma Bold\r\nhMargin = -5\r\n"
                       u"vMargin = 2147483647\r\nGridColor = FF8000\r\nTextColor = 000000\r\n"
                       u"Minimize = no\r\nRealistic = yes\r\n\r\n"));
  // The listing shows that nothing was left beside the finished file.
  EXPECT_EQ(root.List(""), std::vector<std::string>{kHostName});
}

TEST_F(IniWriterTest, LinesTheFormatCannotHoldAreLeftOutAndTheRestIsSaved) {
  // The reader takes 259 characters before CR LF: "K = " leaves 255 for the
  // value, the compact "K=" 257.
  const std::u16string spaced(255, u'v');
  // A value of 255 makes 4 + 255 = 259 characters. With 256 the blanks are dropped, giving 2 + 256
  // = 258; 257 just fits at 259, and 258 would make 260 even so and is refused.
  const std::u16string compact(256, u'v');
  const std::u16string compactAtLimit(257, u'v');
  const std::u16string tooLong(258, u'v');
  IniWriter writer;
  ASSERT_TRUE(writer.Open(kDevicePath));
  // A value with CR or LF would be read back as several lines, here even as a new section, so the
  // whole line is refused.
  const struct {
    const char16_t* value;
    const char16_t* written;  // the line, or null when refused
  } cases[] = {
      {u"", nullptr},           {nullptr, nullptr},      {u"a\r\n[Settings]", nullptr},
      {u"a\nb", nullptr},       {u"a\rb", nullptr},      {tooLong.c_str(), nullptr},
      {spaced.c_str(), u" = "}, {compact.c_str(), u"="}, {compactAtLimit.c_str(), u"="},
      {u"ok", u" = "},
  };
  std::u16string expected;
  for (const auto& c : cases) {
    EXPECT_EQ(writer.WriteString(u"K", c.value), c.written != nullptr);
    if (c.written) expected += u"K" + std::u16string(c.written) + c.value + u"\r\n";
  }
  EXPECT_FALSE(writer.WriteSection(u"Sec\r\ntion"));
  // The empty and null values are no lines at all; the others are refused.
  EXPECT_EQ(writer.RefusedLines(), 5);
  // Refused lines do not count as a failed save: Close succeeds and the accepted lines are in the
  // file.
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(root.Read(kHostName), Utf16Bytes(expected));
}

TEST_F(IniWriterTest, AValueAsLongAsTheReaderTakesReadsBackUnchanged) {
  // A font name as long as a line may hold, written and read again.
  const std::u16string name = std::u16string(200, u'F') + std::u16string(48, u'g');
  // "FontName = " takes 11 characters and the name 248, which makes 259, the longest line the
  // reader takes in one piece.
  KarvelData model;
  // The array starts out zeroed, so the extra element is the terminator and the copy need not
  // write one.
  model.FontName = std::make_unique<WCHAR[]>(name.size() + 1);
  std::copy(name.begin(), name.end(), model.FontName.get());
  {
    IniWriter writer;
    ASSERT_TRUE(writer.Open(kDevicePath));
    WriteSettingsSection(writer, model, SettingsWriteOptions{});
    ASSERT_EQ(writer.RefusedLines(), 0);
    ASSERT_TRUE(writer.Close());
  }
  KarvelData read;
  ASSERT_TRUE(read.LoadFile(kDevicePath));
  ASSERT_NE(read.FontName.get(), nullptr);
  EXPECT_EQ(std::u16string(read.FontName.get()), name);
  // One character more on the line would come back as a second line and be reported in a box.
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST_F(IniWriterTest, NothingIsWrittenWhileClosed) {
  IniWriter writer;
  EXPECT_FALSE(writer.WriteSection(u"Settings"));
  EXPECT_FALSE(writer.WriteInt(u"K", 1));
  EXPECT_FALSE(writer.WriteNewLine());
  // Closing a writer that was not opened has nothing to save and counts as success, and no file
  // appears.
  EXPECT_TRUE(writer.Close());
  EXPECT_FALSE(root.Exists(kHostName));
}

TEST_F(IniWriterTest, AFailureAnywhereLeavesTheOldFileByteForByte) {
  const std::string old = Utf16Bytes(u"[Settings]\r\nhMargin = 9\r\n");
  // Listed in the order a save meets them: Open creates, the write calls write, Close flushes and
  // renames. An old file is put in place before each round.
  const FileOperation failures[] = {FileOperation::kCreate, FileOperation::kWrite,
                                    FileOperation::kFlush, FileOperation::kRename};
  for (FileOperation failure : failures) {
    root.Write(kHostName, old);
    IniWriter writer;
    if (failure == FileOperation::kCreate) {
      platform::host::FailNextFileOperation(failure);
      EXPECT_FALSE(writer.Open(kDevicePath));
    } else {
      ASSERT_TRUE(writer.Open(kDevicePath));
      EXPECT_TRUE(writer.WriteSection(u"Settings"));
      if (failure == FileOperation::kWrite) {
        // Set after the section has been written, so that it is the next line that fails.
        platform::host::FailNextFileOperation(failure);
        EXPECT_FALSE(writer.WriteInt(u"hMargin", 1));
        EXPECT_TRUE(writer.WriteInt(u"vMargin", 1));  // the save goes on, but is lost
      } else {
        platform::host::FailNextFileOperation(failure);
      }
      // The writer remembers the failed line: although the later write succeeded, Close refuses to
      // replace the old file.
      EXPECT_FALSE(writer.Close());
    }
    // Drops a failure that was not used up, so that it cannot hit the next round.
    platform::host::ClearFileFailures();
    EXPECT_EQ(root.Read(kHostName), old) << static_cast<int>(failure);
    // No temporary file is left behind.
    EXPECT_EQ(root.List(""), std::vector<std::string>{kHostName}) << static_cast<int>(failure);
  }
}

TEST_F(IniWriterTest, AWriterNeverClosedLeavesTheOldFileAsItWas) {
  root.Write(kHostName, Utf16Bytes(u"[Settings]\r\nFontSize = 9\r\n"));
  {
    IniWriter writer;
    ASSERT_TRUE(writer.Open(kDevicePath));
    // The block ends the writer without Close, so its destructor has to discard the unfinished
    // file before the checks below.
    writer.WriteSection(u"Settings");
  }
  EXPECT_EQ(root.Read(kHostName), Utf16Bytes(u"[Settings]\r\nFontSize = 9\r\n"));
  EXPECT_EQ(root.List(""), std::vector<std::string>{kHostName});
}

TEST_F(IniWriterTest, AnAbandonedFileLeavesTheOldOneAndTheWriterClosed) {
  root.Write(kHostName, Utf16Bytes(u"[Settings]\r\nFontSize = 9\r\n"));
  IniWriter writer;
  ASSERT_TRUE(writer.Open(kDevicePath));
  writer.WriteSection(u"Settings");
  writer.Abandon();
  EXPECT_FALSE(writer.IsOpen());
  // After Abandon the writer behaves like one that was not opened, so Close is true and changes
  // nothing.
  EXPECT_TRUE(writer.Close());
  EXPECT_EQ(root.Read(kHostName), Utf16Bytes(u"[Settings]\r\nFontSize = 9\r\n"));
  EXPECT_EQ(root.List(""), std::vector<std::string>{kHostName});
}

TEST(SquareRootTest, RoundsDown) {
  // -1 is taken as the unsigned value 4294967295, just under 65536 squared, hence 65535. 46340
  // squared is 2147395600, and 46341 squared is already above the largest signed value, so both
  // last rows give 46340.
  const struct {
    std::int32_t square;
    std::int32_t root;
  } cases[] = {{0, 0},
               {1, 1},
               {99, 9},
               {100, 10},
               {256, 16},
               {255, 15},
               {-1, 65535},
               {2147395600, 46340},
               {2147483647, 46340}};
  for (const auto& c : cases) EXPECT_EQ(SquareRoot(c.square), c.root) << c.square;
}

// Uses EXPECT because the fatal ASSERT forms need a function that returns void. The content is
// read after Close, since the file is not in place before.
std::string Save(const KarvelData& model, const SettingsWriteOptions& options,
                 const TempDeviceRoot& root) {
  IniWriter writer;
  EXPECT_TRUE(writer.Open(kDevicePath));
  WriteSettingsSection(writer, model, options);
  WriteIconAttributeSections(writer, model);
  EXPECT_TRUE(writer.Close());
  return root.Read(kHostName);
}

TEST_F(IniWriterTest, DefaultsWriteOnlyWhatIsAlwaysWritten) {
  // An untouched model still writes the font size and both icon sizes; other settings are left out
  // while they have their default.
  KarvelData model;
  EXPECT_EQ(Save(model, SettingsWriteOptions{}, root),
            Utf16Bytes(u"[Settings]\r\nFontSize = 0\r\n\r\n[NormalIconAttributes]\r\n"
                       u"Size = 32\r\n\r\n[PushedIconAttributes]\r\nSize = 48\r\n"));
}

TEST_F(IniWriterTest, EverythingWrittenIsReadBackWithoutAMessage) {
  // Every setting away from its default, so that every key is written.
  KarvelData model;
  for (const auto& c : model_test::SettingsCases()) {
    const SettingsKey* key = model_test::SettingsKeyNamed(c.key);
    ASSERT_NE(key, nullptr) << ToUtf8(c.key);
    const std::u16string value(c.value);
    // The value goes in through the key's own reader, the way a loaded file would set it.
    ASSERT_TRUE(key->read(model, value.c_str(), static_cast<int>(value.size()))) << ToUtf8(c.key);
    // A setting still at its default would be left out of the file, and its round trip would go
    // untested.
    ASSERT_NE(ToUtf8(key->show(model)), ToUtf8(c.byDefault)) << ToUtf8(c.key);
  }
  model.SetIconAttributes(0, {50, 60, 70, 80, -1, -2, -3, -4, true}, 24);
  // One field differs from the default here, so the checks below show that a written field returns
  // and an omitted one stays 0.
  IconAttributes pushed;
  pushed.AddAlpha = 9;
  model.SetIconAttributes(1, pushed, 40);

  SettingsWriteOptions options;
  // A colour whose flag stays set is not written, so all the flags are cleared.
  for (bool& isDefault : options.colorIsDefault) isDefault = false;
  const std::string bytes = Save(model, options, root);

  KarvelData read;
  ASSERT_TRUE(read.LoadFile(kDevicePath));
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
  for (const auto& c : model_test::SettingsCases()) {
    // Compared with the shown form and not with the text first given, as the two may be spelled
    // differently.
    EXPECT_EQ(ToUtf8(model_test::SettingsKeyNamed(c.key)->show(read)), ToUtf8(c.shown))
        << ToUtf8(c.key);
  }
  const IconAttributes& n = read.GetIconAttributes(0);
  EXPECT_EQ((std::vector<int>{n.ScaleRed, n.ScaleGreen, n.ScaleBlue, n.ScaleAlpha, n.AddRed,
                              n.AddGreen, n.AddBlue, n.AddAlpha, n.Gray}),
            (std::vector<int>{50, 60, 70, 80, -1, -2, -3, -4, 1}));
  EXPECT_EQ(read.GetIconSize(0), 24);
  EXPECT_EQ(read.GetIconAttributes(1).AddAlpha, 9);
  EXPECT_EQ(read.GetIconAttributes(1).AddRed, 0);
  EXPECT_EQ(read.GetIconSize(1), 40);

  // The written form of what was read is the same file again.
  EXPECT_EQ(Save(read, options, root), bytes);
}

TEST_F(IniWriterTest, ColoursLeftAtDefaultAndTheWrittenSelectionName) {
  KarvelData model;
  model.SetColor(kGridColor, RGB(9, 9, 9));
  model.SetSelectionIcon(u"\\Program Files\\Pelmora\\sel.ico");
  SettingsWriteOptions options;
  // The flag, not the colour's value, decides about writing, so GridColor is the one colour in the
  // file.
  options.colorIsDefault[kGridColor] = false;
  // This name goes into the file in place of the full path held by the model.
  options.selectionIcon = u"sel.ico";
  EXPECT_EQ(Save(model, options, root),
            Utf16Bytes(u"[Settings]\r\nFontSize = 0\r\nGridColor = 090909\r\n"
                       u"SelectionIcon = sel.ico\r\n\r\n[NormalIconAttributes]\r\n"
                       u"Size = 32\r\n\r\n[PushedIconAttributes]\r\nSize = 48\r\n"));
}

}  // namespace
