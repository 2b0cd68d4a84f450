// The default Pelmora.ini the installer writes: its scaled sizes, its
// language-dependent buttons and its program tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/locale/host.h"
#include "platform/ui/host.h"
#include "tests/setup/setup_test_support.h"
#include "tools/pelmora-lint/lint.h"

namespace {

// The constant has no trailing separator, so each expected path below adds its own leading one.
const std::u16string kDir = u"\\Program Files\\Pelmora";

// Runs the install hook as a first installation and reads the file back from kDir, whatever
// spelling `dir` has, so `dir` must name that same folder. The check is an EXPECT because ASSERT
// macros cannot be used in a function that returns a value; after a failed hook ReadIni still runs
// and reports what it finds.
std::vector<IniLine> InstallAndRead(SetupDevice& device, const std::u16string& dir = kDir) {
  EXPECT_EQ(device.installInit(nullptr, TRUE, FALSE, dir.c_str()), codeINSTALL_INIT_CONTINUE);
  return ReadIni(device.Host(kDir + u"\\Pelmora.ini"));
}

// For keys that must occur exactly once. With no value it returns an empty text instead of calling
// front() on an empty vector, so the caller's comparison still runs.
std::u16string Only(const std::vector<std::u16string>& values) {
  EXPECT_EQ(values.size(), 1u);
  return values.empty() ? u"" : values.front();
}

// `scale` is the factor expected for the screen, not an input to the installer.
struct ScaleCase {
  int width, height;
  int scale;
};

class DefaultFileScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(DefaultFileScale, SizesGrowWithTheShorterSideOfTheScreen) {
  const ScaleCase& c = GetParam();
  SetupDevice device(c.width, c.height);
  device.AddPrograms(1);
  auto lines = InstallAndRead(device);
  // Widens the decimal digits one by one, which works because digits are plain ASCII.
  auto number = [](int n) {
    std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
  };
  // With scale 2, as on the 480 by 640 screen, the title height must read 52 and the font size 28.
  EXPECT_EQ(Only(Values(lines, u"Settings", u"HeightTitle")), number(26 * c.scale));
  EXPECT_EQ(Only(Values(lines, u"Settings", u"FontSize")), number(14 * c.scale));
  EXPECT_EQ(Only(Values(lines, u"NormalIconAttributes", u"Size")), number(32 * c.scale));
  EXPECT_EQ(Only(Values(lines, u"PushedIconAttributes", u"Size")), number(48 * c.scale));
  // The hosted tab's page is the first [Page].
  EXPECT_EQ(Values(lines, u"Page", u"vMargin").front(), number(8 * c.scale));
  EXPECT_EQ(Values(lines, u"Page", u"hMargin").front(), number(8 * c.scale));
  // Only also proves that a single [IconField] section writes dx, although the file holds two of
  // these sections.
  EXPECT_EQ(Only(Values(lines, u"IconField", u"dx")), number(8 * c.scale));
  // Sizes fixed by design do not scale.
  EXPECT_EQ(Only(Values(lines, u"AnalogClock", u"Width")), u"64");
  // Two [IconField] sections each write the margin, and both stay at 8 on the 480 by 640 screen
  // instead of growing to 16.
  EXPECT_EQ(Values(lines, u"IconField", u"SelectionMargin"),
            (std::vector<std::u16string>{u"8", u"8"}));
}

// Turning the screen from 240 by 320 to 320 by 240 keeps the shorter side and so the factor 1,
// while a shorter side of 480 gives 2. The 200 by 200 screen guards the lower end: 200 / 240 in
// whole numbers would be 0 and make every scaled size vanish, but the factor must stay 1.
INSTANTIATE_TEST_SUITE_P(Screens, DefaultFileScale,
                         ::testing::Values(ScaleCase{240, 320, 1}, ScaleCase{320, 240, 1},
                                           ScaleCase{480, 640, 2}, ScaleCase{200, 200, 1}));

// `contacts` holds either nothing or exactly two texts, since the test reads entries 0 and 1 as
// soon as it is not empty.
struct LanguageCase {
  LANGID language;
  std::u16string configText;
  std::vector<std::u16string> contacts;  // Command, Text of the fifth button; empty: none
};

class DefaultFileLanguage : public ::testing::TestWithParam<LanguageCase> {};

// A LANGID keeps the primary language in its low ten bits, so 0x0407 and 0x0807 share 0x07 and
// must give the same buttons, as must 0x0409 and 0x0809 with 0x09.
TEST_P(DefaultFileLanguage, ButtonsFollowThePrimaryLanguage) {
  const LanguageCase& c = GetParam();
  SetupDevice device;
  // This has to come after the device is built, because the constructor sets the language to
  // 0x0409, and before the hook runs and picks its texts.
  platform::host::SetDefaultLanguage(c.language);
  auto lines = InstallAndRead(device);
  auto texts = Values(lines, u"TextIconXPButton", u"Text");
  auto commands = Values(lines, u"TextIconXPButton", u"Command");
  // An ASSERT, because the lines below index into `texts` and must not run when buttons are
  // missing.
  ASSERT_EQ(texts.size(), c.contacts.empty() ? 3u : 4u);
  EXPECT_EQ(texts[0], c.configText);
  EXPECT_EQ(commands[0], kDir + u"\\PelmoraConfig.exe");
  EXPECT_EQ(texts[1], u"Explorer");
  EXPECT_EQ(texts[2], u"SMS");
  if (!c.contacts.empty()) {
    EXPECT_EQ(commands[3], c.contacts[0]);
    EXPECT_EQ(texts[3], c.contacts[1]);
    // In the fifth button the icon follows the text.
    auto last = std::find_if(lines.rbegin(), lines.rend(), [](const IniLine& l) {
      // The search runs backwards and passes over headers and blank lines, whose key is empty, so
      // it stops at the last key line of the last such section.
      return l.section == u"TextIconXPButton" && !l.key.empty();
    });
    // Without a match `last` could not be dereferenced below.
    ASSERT_NE(last, lines.rend());
    EXPECT_EQ(last->key, u"Icon");
    EXPECT_EQ(last->value, kDir + u"\\Icons\\Users.ico");
  }
}

// 0x040C stands for a language without texts of its own: it falls back to "Config" and gets no
// contacts button, which leaves three buttons.
INSTANTIATE_TEST_SUITE_P(
    Languages, DefaultFileLanguage,
    ::testing::Values(
        LanguageCase{0x0407, u"Konfig", {u"\\Windows\\Startmen\u00FC\\Kontakte.lnk", u"Kontakte"}},
        LanguageCase{0x0807, u"Konfig", {u"\\Windows\\Startmen\u00FC\\Kontakte.lnk", u"Kontakte"}},
        LanguageCase{0x0409, u"Config", {u"\\Windows\\Start Menu\\Contacts.lnk", u"Contacts"}},
        LanguageCase{0x0809, u"Config", {u"\\Windows\\Start Menu\\Contacts.lnk", u"Contacts"}},
        LanguageCase{0x040C, u"Config", {}}));

// Program tab titles and the number of buttons on each, in file order.
std::vector<std::pair<std::u16string, int>> ProgramTabs(const std::vector<IniLine>& lines) {
  std::vector<std::pair<std::u16string, int>> tabs;
  for (const IniLine& line : lines) {
    // A page counts as a program tab only if it writes a Title; the hand-made tabs have none and
    // so never enter the list.
    if (line.section == u"Page" && line.key == u"Title") tabs.push_back({line.value, 0});
    // Buttons are counted by their section headers and credited to the latest titled page. The
    // empty check is needed because back() on an empty vector is undefined.
    if (line.header && line.section == u"IconButton" && !tabs.empty()) ++tabs.back().second;
  }
  return tabs;
}

// Nine programs fill one tab of eight and start a second with the ninth.
TEST(DefaultFile, OneProgramTabForEveryEightPrograms) {
  SetupDevice device;
  device.AddPrograms(9);
  // A subfolder beside the programs must not become a button, so the count below stays at nine.
  device.MakeFolder(u"\\Windows\\Start Menu\\Programs\\Games");
  auto lines = InstallAndRead(device);
  using Tabs = std::vector<std::pair<std::u16string, int>>;
  EXPECT_EQ(ProgramTabs(lines), (Tabs{{u"#1", 8}, {u"#2", 1}}));
  auto commands = Values(lines, u"IconButton", u"Command");
  ASSERT_EQ(commands.size(), 9u);
  for (const auto& command : commands) {
    // rfind with position 0 can match only at the start, which makes this a prefix test. A button
    // for the Games folder would fail it.
    EXPECT_EQ(command.rfind(u"\\Windows\\Start Menu\\Programs\\Program", 0), 0u) << Utf8(command);
  }
  EXPECT_EQ(Values(lines, u"IconButton", u"ExeFile"), commands);
  // The program tabs come last in the file, so the last page icon belongs to "#2".
  EXPECT_EQ(Values(lines, u"Page", u"Icon").back(), kDir + u"\\Icons\\App.ico");
}

TEST(DefaultFile, FoldersAloneGiveNoProgramTab) {
  SetupDevice device;
  device.MakeFolder(u"\\Windows\\Start Menu\\Programs\\Games");
  auto lines = InstallAndRead(device);
  EXPECT_TRUE(ProgramTabs(lines).empty());
  // The three hand-made tabs are there all the same.
  auto headers = Headers(lines);
  EXPECT_EQ(std::count(headers.begin(), headers.end(), u"IconField"), 2);
  EXPECT_EQ(std::count(headers.begin(), headers.end(), u"TodayPlugIn"), 1);
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST(DefaultFile, MissingProgramsFolderIsReportedAndTheRestWritten) {
  SetupDevice device;
  // The constructor creates this folder, so it is taken away afterwards and before the hook looks
  // for programs.
  std::filesystem::remove_all(device.Host(u"\\Windows\\Start Menu\\Programs"));
  auto lines = InstallAndRead(device);
  ASSERT_EQ(platform::host::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::host::MessageBoxes()[0].caption, u"'Program Files'?");
  EXPECT_EQ(platform::host::MessageBoxes()[0].text,
            u"There is no default directory 'Program Files' defined.");
  // The quotation marks are part of the stored value, and ReadIni does not strip them.
  EXPECT_EQ(Only(Values(lines, u"TodayPlugIn", u"PlugIn")), u"\"Messaging\"");
  EXPECT_TRUE(ProgramTabs(lines).empty());
}

TEST(DefaultFile, InstallationPathsHaveExactlyOneSeparator) {
  for (const std::u16string& dir : {kDir, kDir + u"\\"}) {
    // A new device in each round starts without a Pelmora.ini, so the second installation meets no
    // old file to ask about.
    SetupDevice device;
    auto lines = InstallAndRead(device, dir);
    EXPECT_EQ(Values(lines, u"Page", u"Icon").front(), kDir + u"\\Icons\\Mail.ico") << Utf8(dir);
    EXPECT_EQ(Only(Values(lines, u"AnalogClock", u"BackgroundIcon")), kDir + u"\\Icons\\Clock.ico");
  }
}

TEST(DefaultFile, FixedValuesAreWrittenAsTheyStand) {
  SetupDevice device;
  auto lines = InstallAndRead(device);
  // This path stays relative, unlike the page icons, which are written with the full installation
  // folder.
  EXPECT_EQ(Only(Values(lines, u"Settings", u"SelectionIcon")), u"Icons\\Frame.ico");
  EXPECT_EQ(Only(Values(lines, u"Settings", u"Minimize")), u"no");
  EXPECT_EQ(Only(Values(lines, u"Settings", u"InactiveTitleTransparent")), u"yes");
  EXPECT_EQ(Only(Values(lines, u"PushedIconAttributes", u"Scale")), u"120");
  EXPECT_EQ(Only(Values(lines, u"AnalogClock", u"Command")), u"\"ctlpnl.exe\" cplmain.cpl 16 1");
  // Only requires that a single page writes Active at all, so no second tab can claim to be the
  // open one.
  EXPECT_EQ(Only(Values(lines, u"Page", u"Active")), u"yes");
  // The tabs in their order: hosted item, clock, launcher.
  auto headers = Headers(lines);
  std::vector<std::u16string> creating;
  for (const auto& h : headers) {
    if (h == u"TodayPlugIn" || h == u"IconField") creating.push_back(h);
  }
  EXPECT_EQ(creating, (std::vector<std::u16string>{u"TodayPlugIn", u"IconField", u"IconField"}));
}

TEST(DefaultFile, LoadsWithoutASingleReport) {
  // One language from each group of the button test, so every variant of the default file passes
  // through the linter.
  for (LANGID language : {0x0407, 0x0409, 0x040C}) {
    SetupDevice device(480, 640);
    platform::host::SetDefaultLanguage(language);
    device.AddPrograms(9);
    InstallAndRead(device);
    std::ostringstream out, err;
    // The --root option makes the temporary folder the device root for the linter, so that the
    // device paths in the file are looked up there.
    const int status = RunLint(
        {device.Host(kDir + u"\\Pelmora.ini").string(), "--root", device.Host(u"\\").string()}, out,
        err);
    EXPECT_EQ(status, kLintClean) << out.str() << err.str();
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
