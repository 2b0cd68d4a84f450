// pelmora-lint --warn: what the readers take silently, one warning per line
// after the boxes, each saying what the reader made of the value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/utf8.h"
#include "tests/tools/lint_test_support.h"
#include "tools/pelmora-lint/lint.h"

namespace {

namespace fs = std::filesystem;

// UTF-16 with its byte-order mark; "\n" becomes CR LF.
std::string DeviceFile(const std::string& utf8) {
  // For example, "a\n" becomes FF FE 61 00 0D 00 0A 00. The text is decoded from UTF-8 first, so
  // the loop sees UTF-16 units and not bytes.
  std::string bytes = "\xFF\xFE";
  for (char16_t c : platform::text::FromUtf8(utf8)) {
    if (c == u'\n') {
      // The length keeps the zero byte, which would otherwise end the literal. The line feed
      // itself is added by the two lines below, as for any other character.
      bytes += std::string("\r\0", 2);
    }
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

class LintWarnTest : public LintFixture {};

// One file and the complete output it has to give. Both are kept short by leaving out what is
// known only at run time: the path, and the device's encoding.
struct WarnCase {
  const char* file;  // the lines of Pelmora.ini
  // Every line lint prints, "FILE" standing for the file's name; empty for
  // a file that draws no warning.
  const char* expected;
};

// The readers' own rules: ParseColor reads exactly six characters, each a
// digit or an upper-case A-F, anything else (a lower-case letter, a missing
// character) as 0; ParseInt reads an optional '-' and digits up to the first
// other character; ParseBool looks at the first character only.
const WarnCase kValueCases[] = {
    {"[Settings]\nTextColor = ff8000\n",
     "FILE:2: warning: TextColor = ff8000: lower-case digits count as 0; read as 008000\n"},
    {"[Settings]\nGridColor = F80\n",
     "FILE:2: warning: GridColor = F80: fewer than six digits: the missing ones count as 0; "
     "read as F80000\n"},
    {"[Settings]\nActiveBkColor = #FF8000\n",
     "FILE:2: warning: ActiveBkColor = #FF8000: characters that are not hexadecimal digits count "
     "as 0; only the first six characters count; read as 0FF800\n"},
    {"[IconField]\n[AnalogClock]\nDotColor = 00ff00\n",
     "FILE:3: warning: DotColor = 00ff00: lower-case digits count as 0; read as 000000\n"},
    {"[Settings]\nTextColor = FF8000\nGridColor = 000000\n", ""},

    {"[Settings]\nAlphaNormal = 150\n",
     "FILE:2: warning: AlphaNormal = 150: above the largest value 100; held at 100\n"},
    {"[Settings]\nAlphaActive = -5\n",
     "FILE:2: warning: AlphaActive = -5: below the least value 0; held at 0\n"},
    {"[Settings]\nVisibleTitles = -3\n",
     "FILE:2: warning: VisibleTitles = -3: below the least value 1; held at 1\n"},
    {"[Settings]\nAnimationDuration = 5000\n",
     "FILE:2: warning: AnimationDuration = 5000: above the largest value 4000; held at 4000\n"},
    {"[Settings]\nSlidePercentVertical = 250\n",
     "FILE:2: warning: SlidePercentVertical = 250: above the largest value 100; held at 100\n"},
    {"[Settings]\nMaxExecutionMove = 50000\n",
     "FILE:2: warning: MaxExecutionMove = 50000: above the largest value 46340; held at 46340\n"},
    {"[Settings]\nBlurBkColorRuns = 300\n",
     "FILE:2: warning: BlurBkColorRuns = 300: outside 0 to 255: only the low 8 bits are kept, "
     "which give 44\n"},
    {"[IconField]\n[IconXPButton]\nSizeNormal = 70000\n",
     "FILE:3: warning: SizeNormal = 70000: outside 0 to 65535: only the low 16 bits are kept, "
     "which give 4464\n"},
    {"[TodayPlugIn]\nInputDelay = -5\n",
     "FILE:2: warning: InputDelay = -5: below 0: taken as the unsigned number 4294967291\n"},
    {"[Settings]\nAlphaNormal = 100\nVisibleTitles = 1\nAnimationDuration = 4000\n", ""},

    {"[Settings]\nFontSize = 12px\n",
     "FILE:2: warning: FontSize = 12px: reading stops at \"px\"; read as 12\n"},
    {"[Settings]\nhMargin = 1.5\n",
     "FILE:2: warning: hMargin = 1.5: reading stops at \".5\"; read as 1\n"},
    {"[Settings]\nHeightTitle = +7\n",
     "FILE:2: warning: HeightTitle = +7: not a number; read as 0\n"},
    {"[Settings]\nReturnStartPage = 9999999999\n",
     "FILE:2: warning: ReturnStartPage = 9999999999: more digits than the reader takes; read as "
     "999999999\n"},
    {"[Settings]\nConstantHeight = 2400000000\n",
     "FILE:2: warning: ConstantHeight = 2400000000: too large for 32 bits; read as "
     "-1894967296\n"},
    {"[Settings]\nhMargin = -7\nvMargin = 007\n", ""},

    {"[Settings]\nMinimize = Yes\n",
     "FILE:2: warning: Minimize = Yes: not a word the reader knows (only 1, y, j and t at the "
     "start, in lower case, mean yes); read as no\n"},
    {"[Settings]\nRealistic = on\n",
     "FILE:2: warning: Realistic = on: not a word the reader knows (only 1, y, j and t at the "
     "start, in lower case, mean yes); read as no\n"},
    {"[Settings]\nUpdateTitle = yep\n",
     "FILE:2: warning: UpdateTitle = yep: only the first character counts; read as yes\n"},
    {"[Settings]\nFramedText = n\n",
     "FILE:2: warning: FramedText = n: only the first character counts; read as no\n"},
    {"[Settings]\nMinimize = yes\nRealistic = ja\nFramedText = false\nNavSwitchPage = 0\n", ""},

    {"[Settings]\nSlideAnimation = Cu\n",
     "FILE:2: warning: SlideAnimation = Cu: taken by its prefix as Cube\n"},
    {"[IconField]\nVerticalAlign = B\n[TextButton]\nText = a\n",
     "FILE:2: warning: VerticalAlign = B: taken by its prefix as Bottom\n"},
    // The box is the plug-in's; the warning says what stays.
    {"[Settings]\nTitlePos = bottom\n",
     "FILE:2: InitParser - Ignoring unknown attribute: TitlePos = bottom\n"
     "FILE:2: warning: TitlePos = bottom: not one of Top, Bottom nor the beginning of one "
     "(capitals count); TitlePos stays Top\n"},
    {"[Settings]\nClickAnimation = Cube\nClickAnimation = Fade\n",
     "FILE:3: InitParser - Ignoring unknown attribute: ClickAnimation = Fade\n"
     "FILE:3: warning: ClickAnimation = Fade: not one of Blend, Slide, Cube, Turn, Stripes, None "
     "nor the beginning of one (capitals count); ClickAnimation stays Cube\n"},
    {"[Settings]\nAcceleration = SpeedUp\n", ""},

    {"[NormalIconAttributes]\nSc = 50\n",
     "FILE:2: warning: Sc = 50: the key is taken by its prefix as Scale\n"},
    {"[IconField]\n[Icon]\n", "FILE:2: warning: [Icon] is taken by its prefix as [IconXPButton]\n"},

    {"[Settings]\nFontName = Tahoma\nFontName = Arial\n",
     "FILE:3: warning: FontName is given again in this section (first on line 2): this line's "
     "value is used\n"},
    {"[IconField]\n[TextButton]\nText = a\nTe = b\n",
     "FILE:4: warning: Te = b: the key is taken by its prefix as Text\n"
     "FILE:4: warning: Text is given again in this section (first on line 3): this line's value "
     "is used\n"},
    {"[IconField]\n[Page]\nActive = yes\nActive = no\n[TextButton]\nText = a\n",
     "FILE:4: warning: Active is given again in this section (first on line 3): the earlier "
     "value stays\n"},
    // A second section of the same name starts afresh; so does another item.
    {"[Settings]\nhMargin = 1\n[Settings]\nhMargin = 2\n[IconField]\n[TextButton]\nText = a\n"
     "[TextButton]\nText = b\n",
     ""},

    {"[IconField]\n[Page]\nTitle = Empty\n",
     "FILE:1: warning: [IconField] has no items: the tab is empty\n"},
    {"[MultiPage]\nCount = 3\n[IconField]\n[TextButton]\nText = a\n[TodayPlugIn]\n",
     "FILE:2: warning: Count = 3, but only 2 tabs follow it: the combined tab holds 2\n"},
    {"[MultiPage]\nCount = 2\n[IconField]\n[TextButton]\nText = a\n[MultiPage]\nCount = 1\n"
     "[IconField]\n[TextButton]\nText = b\n",
     "FILE:2: warning: Count = 2, but only 1 tab follows it: the combined tab holds 1\n"},
    {"[MultiPage]\nCount = -1\n[IconField]\n[TextButton]\nText = a\n[IconField]\n[TextButton]\n"
     "Text = b\n",
     "FILE:2: warning: Count = -1 is below 0: every [IconField] and [TodayPlugIn] after it joins "
     "the combined tab (2 did)\n"},
    {"[MultiPage]\n[Page]\nTitle = None\n",
     "FILE:1: warning: [MultiPage] holds no tabs: the tab is empty\n"},
    {"[MultiPage]\nCount = 2\n[IconField]\n[TextButton]\nText = a\n[IconField]\n",
     "FILE:6: warning: [IconField] has no items: the tab is empty\n"},
    {"[MultiPage]\nCount = 1\n[IconField]\n[TextButton]\nText = a\n", ""},
};

// Numbers outside a range are treated in two ways. Some are held at the limit, as AlphaNormal =
// 150 at 100. Others lose their upper bits: 300 in 8 bits gives 300 - 256 = 44, 70000 in 16 bits
// gives 70000 - 65536 = 4464, and 2400000000 in signed 32 bits gives 2400000000 - 4294967296 =
// -1894967296. In #FF8000 the # uses up one of the six places and counts as 0, so the last 0 is
// cut off and 0FF800 remains.
TEST_F(LintWarnTest, EachWarningSaysWhatTheReaderMadeOfTheLine) {
  // The cases with an empty expected text guard the other side: values exactly on a limit, such as
  // AlphaNormal = 100 or AnimationDuration = 4000, and unusual but accepted spellings, such as
  // vMargin = 007 or Realistic = ja, must stay silent.
  for (const WarnCase& c : kValueCases) {
    // Each round overwrites the same file, and opening it for writing drops the old content, so no
    // line of an earlier case is left behind.
    const std::string file = Write("Pelmora.ini", DeviceFile(c.file));
    // A copy, because the placeholder is replaced by the path, which differs from run to run.
    std::string expected = c.expected;
    // A case can expect several lines, so the search repeats until no placeholder is left. It
    // starts from the front each time and therefore needs a path that does not itself contain
    // "FILE:".
    for (std::size_t at; (at = expected.find("FILE:")) != std::string::npos;) {
      // Five characters are searched for but four are replaced: the colon stays and separates the
      // path from the line number. Searching with the colon also keeps a plain "FILE" in a message
      // untouched.
      expected.replace(at, 4, file);
    }
    // The language is set because some cases expect a box beside the warning, and the boxes are
    // German by default.
    const int status = Run({"--warn", "--lang", "en", file});
    // Comparing the whole text also fixes the order. A box comes before the warning for the same
    // line, and in the case with Te = b the warning about the shortened key comes before the one
    // about the repeated key, since the repetition is found under the full name Text.
    EXPECT_EQ(out.str(), expected) << c.file;
    // A warning counts like a box: one of either is enough for kLintReported, and a file that
    // draws neither gives kLintClean.
    EXPECT_EQ(status, expected.empty() ? kLintClean : kLintReported) << c.file;
    EXPECT_EQ(err.str(), "") << c.file;
  }
}

// The lower-case colour and the misspelt position stand in one file to show the difference: the
// reader takes the first silently as 008000, while the second brings up a box even without the
// option. The file with the colour alone is therefore clean.
TEST_F(LintWarnTest, WithoutWarnTheOutputIsTheBoxesAlone) {
  const std::string file =
      Write("Pelmora.ini", DeviceFile("[Settings]\nTextColor = ff8000\nTitlePos = bottom\n"));
  EXPECT_EQ(Run({file, "--lang", "en"}), kLintReported);
  EXPECT_EQ(out.str(), file + ":3: InitParser - Ignoring unknown attribute: TitlePos = bottom\n");
  const std::string quiet = Write("Quiet.ini", DeviceFile("[Settings]\nTextColor = ff8000\n"));
  EXPECT_EQ(Run({quiet}), kLintClean);
  EXPECT_EQ(out.str(), "");
}

TEST_F(LintWarnTest, WithFormatTheWarningsGoBesideTheFileAndKeepItInPlace) {
  const std::string text = "[Settings]\nTextColor = ff8000\n";
  const std::string file = Write("Pelmora.ini", DeviceFile(text));
  // With `--format` the file's new text takes `out`, so the warnings move to `err`; mixed into
  // `out` they would end up in a file the user redirects it to. They are in English although no
  // language is given.
  EXPECT_EQ(Run({file, "--format", "--warn"}), kLintReported);
  // The written form holds the value the reader arrived at, not the typed one: the two lower-case
  // digits have become 0.
  EXPECT_NE(out.str().find("TextColor = 008000\r\n"), std::string::npos) << out.str();
  EXPECT_EQ(err.str(), file + ":2: warning: TextColor = ff8000: lower-case digits count as 0; " +
                           "read as 008000\n");

  // Replacing the file would turn ff8000 into 008000 for good, and the typed colour, which the
  // user may still want to correct, would be lost. So one warning is enough to keep the file, and
  // the refusal follows the warning in `err`.
  EXPECT_EQ(Run({file, "--format", "--in-place", "--warn"}), kLintReported);
  EXPECT_EQ(err.str(), file + ":2: warning: TextColor = ff8000: lower-case digits count as 0; " +
                           "read as 008000\n" + file +
                           ": not replaced: the written form would keep what was warned about\n");
  std::ifstream in(file, std::ios::binary);
  std::stringstream kept;
  kept << in.rdbuf();
  // Compared byte for byte, encoding and line ends included, so even a rewrite with the same
  // meaning would be noticed.
  EXPECT_EQ(kept.str(), DeviceFile(text));
}

// Files are looked for where the plug-in would open them: icons and the
// selection image as named (relative to Pelmora.ini for the selection),
// commands as the shell starts them (a bare name in \Windows, without an
// extension also as .exe; a shortcut's target; a web address never).
TEST_F(LintWarnTest, WithARootFilesThatAreNotOnTheDeviceAreNamed) {
  // This host folder stands for the device's root: \Windows\calc.exe is looked up as
  // device/Windows/calc.exe below it.
  const fs::path root = folder / "device";
  Write("device/Windows/calc.exe", "PelmoraStandInProgram\nName=Calc\n");
  Write("device/Windows/Icons/Calc.ico", "icon");
  // The shortcut itself exists but the program behind the # does not. The warning has to follow
  // the shortcut and name its target, since a check of the .lnk file alone would find nothing
  // wrong.
  Write("device/Windows/Start Menu/Gone.lnk", "18#\\Windows\\gone.exe");
  Write("device/Windows/Start Menu/Calc.lnk", "18#\\Windows\\calc.exe");
  fs::create_directories(root / "Program Files" / "Pelmora" / "Icons");
  const std::string file = Write("device/Program Files/Pelmora/Pelmora.ini",
                                 DeviceFile("[Settings]\n"
                                            "SelectionIcon = Frame.ico\n"
                                            "[IconField]\n"
                                            "[Page]\n"
                                            "Icon = \\Windows\\Icons\\Calc.ico\n"
                                            "CmdGestureLeft = \\Windows\\Start Menu\\Gone.lnk\n"
                                            "[IconXPButton]\n"
                                            "Icon = \\Windows\\Icons\\Mail.ico\n"
                                            "Command = calc\n"
                                            "[IconXPButton]\n"
                                            "NormalIcon = \\Program Files\\Pelmora\\Icons\n"
                                            "Command = \"\\Windows\\Start Menu\\Calc.lnk\" -x\n"
                                            "[IconButton]\n"
                                            "ExeFile = \\Windows\\clock.exe\n"
                                            "Command = www.example.com\n"
                                            "[AnalogClock]\n"
                                            "BackgroundIcon = \\Windows\\Face.ico\n"
                                            "[TextButton]\n"
                                            "Command = \\Windows\\nothere.exe\n"));
  // Seven warnings in the order of the lines. The first adds the full path in brackets because
  // Frame.ico is relative and the reader of the warning could not tell which folder was searched;
  // the names that are already full paths are not repeated.
  const std::string expected =
      file +
      ":2: warning: SelectionIcon = Frame.ico: no such file on the device "
      "(\\Program Files\\Pelmora\\Frame.ico)\n" +
      file +
      ":6: warning: CmdGestureLeft = \\Windows\\Start Menu\\Gone.lnk: the shortcut leads to "
      "\\Windows\\gone.exe, which is not on the device\n" +
      file + ":8: warning: Icon = \\Windows\\Icons\\Mail.ico: no such file on the device\n" + file +
      ":11: warning: NormalIcon = \\Program Files\\Pelmora\\Icons: a folder, not a file\n" + file +
      ":14: warning: ExeFile = \\Windows\\clock.exe: no such file on the device\n" + file +
      ":17: warning: BackgroundIcon = \\Windows\\Face.ico: no such file on the device\n" + file +
      ":19: warning: Command = \\Windows\\nothere.exe: no such file on the device\n";
  // The root is given as a host path, while the paths in the warnings are device paths.
  EXPECT_EQ(Run({"--warn", "--lang", "en", "--root", root.string(), file}), kLintReported);
  EXPECT_EQ(out.str(), expected);
  // Without the device folder nothing is looked for.
  EXPECT_EQ(Run({"--warn", "--lang", "en", file}), kLintClean);
  // The same file is now clean, which also shows that all seven warnings came from looking for
  // files and none from the values themselves.
  EXPECT_EQ(out.str(), "");
}

}  // namespace
