/*
 * Runs the lint inside the test process and compares its exit status and its two output streams
 * with exact expected text. A test writes bytes into the fixture's folder with Write, hands the
 * returned host path to Run with the options, and then reads `out` and `err`. Run clears both
 * streams first, so a result has to be checked before the next Run. The boxes are expected in
 * German unless `--lang en` is given. The dump tests split the output into lines and compare them
 * by position, with SettingsKeys giving the order of the settings.
 */
#include "tools/pelmora-lint/lint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/settings_keys.h"
#include "platform/text/utf8.h"
#include "tests/tools/lint_test_support.h"

namespace {

// The device path a host path has when the host's / is the device root.
std::string DeviceName(const std::filesystem::path& host) {
  // The change is made character by character, so the length stays the same: /tmp/a/b.ini becomes
  // \tmp\a\b.ini. Nothing is resolved or checked against the disk.
  std::string name = host.string();
  for (char& c : name) c = c == '/' ? '\\' : c;
  return name;
}

class LintTest : public LintFixture {};

const std::u16string kFaulty =
    u"hMargin = 1\r\n"
    u"[Settings]\r\n"
    u"SlideAnimation = Fade\r\n"
    u"My Key = 1\r\n"
    u"  Colour=red\r\n"
    u"[Settings] \r\n"
    u"vMargin = 3\r\n";

TEST_F(LintTest, OneLinePerReportInEitherLanguage) {
  const std::string file = Write("Pelmora.ini", Utf16File(kFaulty));
  EXPECT_EQ(Run({file}), kLintReported);
  EXPECT_EQ(out.str(),
            file + ":1: IniParser - Ignoriere sektionsloses Attribut: hMargin = 1\n" + file +
                ":3: InitParser - Ignoriere unbekanntes Attribut: SlideAnimation = Fade\n" + file +
                ":4: IniParser - Ignoriere Fehler: My Key = 1\n" + file +
                ":5: InitParser - Ignoriere unbekanntes Attribut: Colour red\n" + file +
                ":6: IniParser - Ignoriere unbekannte Sektion: [Settings] \n" + file +
                ":7: IniParser - Ignoriere sektionsloses Attribut: vMargin = 3\n");

  // The same file is run again with the option in front of it; other tests put `--lang` behind the
  // file, so both orders have to work.
  EXPECT_EQ(Run({"--lang", "en", file}), kLintReported);
  EXPECT_EQ(out.str(), file + ":1: IniParser - Ignoring sectionless attribute: hMargin = 1\n" +
                           file +
                           ":3: InitParser - Ignoring unknown attribute: SlideAnimation = Fade\n" +
                           file + ":4: IniParser - Ignoring error: My Key = 1\n" + file +
                           ":5: InitParser - Ignoring unknown attribute: Colour red\n" + file +
                           ":6: IniParser - Ignoring unknown section: [Settings] \n" + file +
                           ":7: IniParser - Ignoring sectionless attribute: vMargin = 3\n");
  EXPECT_TRUE(err.str().empty());
}

TEST_F(LintTest, ACleanFileSaysNothing) {
  const std::string file = Write("Pelmora.ini", Utf16File(u"[Settings]\r\nhMargin = 4\r\n"));
  EXPECT_EQ(Run({file}), kLintClean);
  EXPECT_EQ(out.str(), "");
}

// A file that is missing and a file in the wrong encoding end with the same status; the text in
// `out` tells them apart, and nothing goes to `err`.
TEST_F(LintTest, FilesThatCannotBeReadGiveStatus2) {
  // The boxes name the file as it was typed, not by the device path it is
  // read through.
  const std::string missing = folder.string() + "/./Missing.ini";
  EXPECT_EQ(Run({missing}), kLintUnreadable);
  EXPECT_EQ(out.str(), missing + ": Datei nicht gefunden: " + missing + "\n");

  // The mark is FE FF, the reverse of the FF FE that Utf16File writes, and single-byte text
  // follows it, so the reader refuses the file before any line of it is reported.
  const std::string plain = Write("Plain.ini", "\xFE\xFF[Settings]\nhMargin = 4\n");
  EXPECT_EQ(Run({plain, "--lang", "en"}), kLintUnreadable);
  // The box's line break is printed as one blank.
  EXPECT_EQ(out.str(), plain + ": IniParser - Error The file is empty or not in unicode format: " +
                           plain + "\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(LintTest, OtherBoxesShowTheirCaptionAndText) {
  // The quote before ab is never closed. This box belongs to no line, so the expected output has
  // no number between the file name and the message.
  const std::string file =
      Write("Pelmora.ini", Utf16File(u"[IconField]\r\n[TextButton]\r\nCommand = \"ab -x\r\n"));
  EXPECT_EQ(Run({file}), kLintReported);
  EXPECT_EQ(out.str(), file + ": Fehlendes \" im Command: \"ab -x\n");
  EXPECT_EQ(Run({file, "--lang", "en"}), kLintReported);
  EXPECT_EQ(out.str(), file + ": Missing \" in command: \"ab -x\n");
}

TEST_F(LintTest, BadArgumentsShowTheUsage) {
  // In order: no file at all, an option without a file, a language that is not offered, `--lang`
  // without its value, an unknown option, and two files where one is taken.
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {"--dump"},
                                                       {"a.ini", "--lang", "fr"},
                                                       {"a.ini", "--lang"},
                                                       {"a.ini", "--what"},
                                                       {"a.ini", "b.ini"}};
  for (const auto& arguments : cases) {
    EXPECT_EQ(Run(arguments), kLintUnreadable);
    // Looking for the start of the usage text leaves the rest of it free to change; `out` must
    // stay empty so that a caller reading it never takes the usage for reports.
    EXPECT_NE(err.str().find("usage: pelmora-lint"), std::string::npos);
    EXPECT_EQ(out.str(), "");
  }
}

// A line break at the end adds no empty entry: "a\nb\n" gives two lines, and an empty text gives
// none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The file sets some keys and leaves others out, so the dump has to mix values that were read with
// defaults such as vMargin = 2 and Minimize = yes.
TEST_F(LintTest, DumpListsEverySettingInTheReadersOrder) {
  const std::string file = Write(
      "Pelmora.ini",
      Utf16File(
          u"[Settings]\r\nhMargin = 3\r\nGridColor = FF8000\r\nMaxExecutionMove = 10\r\n"
          u"Acceleration = SpeedUp\r\nTitlePos = Bottom\r\nRealistic = yes\r\n"
          u"FontName = DejaVu Sans\r\n[PushedIconAttributes]\r\nAdd = -20\r\nGray = yes\r\n"));
  EXPECT_EQ(Run({file, "--dump"}), kLintClean);
  const std::vector<std::string> lines = Lines(out.str());
  const auto keys = SettingsKeys();
  // The lines are read by index below, so a short dump has to stop the test here. The sum is the
  // [Settings] header, one line per key, and two icon blocks of 11 lines; more lines may follow.
  ASSERT_GE(lines.size(), 1 + keys.size() + 2 * 11);
  EXPECT_EQ(lines[0], "[Settings]");
  std::map<std::string, std::string> values;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string name = platform::text::ToUtf8(keys[i].name);
    const std::string& line = lines[1 + i];
    ASSERT_EQ(line.substr(0, name.size() + 3), name + " = ") << line;
    values[name] = line.substr(name.size() + 3);
  }
  EXPECT_EQ(values["hMargin"], "3");
  EXPECT_EQ(values["vMargin"], "2");
  EXPECT_EQ(values["GridColor"], "FF8000");
  EXPECT_EQ(values["ActiveTextColor"], "FFFFFF");  // the host's white text
  EXPECT_EQ(values["ActiveBkColor"], "000000");    // on its black background
  // The file says 10, but the dump shows the value in force after reading, which is 100. Without
  // `--warn` this change is silent, so the status is still kLintClean.
  EXPECT_EQ(values["MaxExecutionMove"], "100");
  EXPECT_EQ(values["Acceleration"], "SpeedUp");
  EXPECT_EQ(values["SlideAnimation"], "Slide");
  EXPECT_EQ(values["TitlePos"], "Bottom");
  EXPECT_EQ(values["Realistic"], "yes");
  EXPECT_EQ(values["Minimize"], "yes");
  EXPECT_EQ(values["FontName"], "DejaVu Sans");
  EXPECT_EQ(values["SelectionIcon"], "");

  // The first icon block follows the last setting directly, without an empty line. Its header and
  // ten values make 11 lines, so the second block starts at normal + 11 and ends before normal +
  // 22.
  const std::size_t normal = 1 + keys.size();
  const std::vector<std::string> expectedNormal = {"[NormalIconAttributes]",
                                                   "Size = 32",
                                                   "ScaleRed = 100",
                                                   "ScaleGreen = 100",
                                                   "ScaleBlue = 100",
                                                   "ScaleAlpha = 100",
                                                   "AddRed = 0",
                                                   "AddGreen = 0",
                                                   "AddBlue = 0",
                                                   "AddAlpha = 0",
                                                   "Gray = no"};
  // The single line Add = -20 reaches red, green and blue but leaves AddAlpha at 0. Size = 48 is
  // the default of this block, against 32 in the normal one.
  const std::vector<std::string> expectedPushed = {
      "[PushedIconAttributes]", "Size = 48",        "ScaleRed = 100", "ScaleGreen = 100",
      "ScaleBlue = 100",        "ScaleAlpha = 100", "AddRed = -20",   "AddGreen = -20",
      "AddBlue = -20",          "AddAlpha = 0",     "Gray = yes"};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + normal, lines.begin() + normal + 11),
            expectedNormal);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + normal + 11, lines.begin() + normal + 22),
            expectedPushed);
}

TEST_F(LintTest, DevicePathsLeadIntoTheRootFolder) {
  const std::string file = Write("device/Program Files/Pelmora/Pelmora.ini",
                                 Utf16File(u"[Settings]\r\nSelectionIcon = sel.ico\r\n"));
  // With folder/device as the root, the file's own folder becomes \Program Files\Pelmora, and the
  // relative name sel.ico is completed with it.
  EXPECT_EQ(Run({file, "--dump", "--root", (folder / "device").string()}), kLintClean);
  EXPECT_NE(out.str().find("\nSelectionIcon = \\Program Files\\Pelmora\\sel.ico\n"),
            std::string::npos)
      << out.str();

  // A file outside the device folder is still read, from the host.
  const std::string outside = Write("elsewhere/Pelmora.ini", Utf16File(u"[Settings]\r\nStray\r\n"));
  EXPECT_EQ(Run({outside, "--root", (folder / "device").string()}), kLintReported);
  EXPECT_EQ(out.str(), outside + ":2: IniParser - Ignoriere Fehler: Stray\n");

  // Without `--root` the host's / is the device root, so the same icon now gets the whole host
  // folder in front, written with backslashes.
  EXPECT_EQ(Run({file, "--dump"}), kLintClean);
  const std::string hostFolder = DeviceName((folder / "device/Program Files/Pelmora").string());
  EXPECT_NE(out.str().find("\nSelectionIcon = " + hostFolder + "\\sel.ico\n"), std::string::npos)
      << out.str();
}

}  // namespace
