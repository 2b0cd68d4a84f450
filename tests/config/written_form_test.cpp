// The written form, key by key: what must appear, what is left out, and the
// values that are stored in another form than the file's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/writers/configuration_writer.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "tests/config/config_test_support.h"

namespace {

using config_test::kProgramFolder;
using config_test::Utf16Bytes;
using config_test::WriterDevice;
using platform::text::ToUtf8;

constexpr char16_t kFile[] = u"\\Program Files\\Pelmora\\Pelmora.ini";
// Lies beside kFile, so relative paths keep their meaning, and has another name, so the source
// stays there to be loaded again.
constexpr char16_t kSaved[] = u"\\Program Files\\Pelmora\\Saved.ini";

// What the configuration program writes for a file it read from `file`.
std::u16string Written(const WriterDevice& device, const std::u16string& text,
                       const std::u16string& file = kFile) {
  // Takes the text through the whole cycle: stored as UTF-16, loaded into a new model, saved under
  // kSaved and returned as text. A failed load is reported but the save still runs, since EXPECT
  // does not stop a function.
  device.WriteFile(file, Utf16Bytes(text));
  KarvelData model;
  EXPECT_TRUE(config_test::Load(model, file));
  return config_test::TextOf(config_test::Save(model, device, kSaved));
}

// The lines of the `occurrence`-th section named `header` (0 = the first),
// up to the next header or empty line.
std::u16string Section(const std::u16string& text, const std::u16string& header,
                       int occurrence = 0) {
  // The brackets and line break are part of what is searched, so Page does not match inside
  // MultiPage's header.
  const std::u16string line = u"[" + header + u"]\r\n";
  std::size_t at = 0;
  for (int i = 0; i <= occurrence; ++i) {
    // Searching from at + 1 steps past the header just found; for occurrence 1 the second round
    // finds the second such header.
    at = text.find(line, i == 0 ? 0 : at + 1);
    // A missing section gets a marker of its own, because an empty string is a valid result: a
    // section whose keys are all at their defaults.
    if (at == std::u16string::npos) return u"(no section)";
  }
  const std::size_t begin = at + line.size();
  std::size_t end = begin;
  // end moves from one line start to the next, so '[' is tested as a line's first character and a
  // bracket inside a value does not end the section. The lines must end in \r\n for this.
  while (end < text.size() && text.compare(end, 2, u"\r\n") != 0 && text[end] != u'[') {
    end = text.find(u"\r\n", end) + 2;
  }
  return text.substr(begin, end - begin);
}

// A row of the table: a complete input file, and the exact lines expected in one section of what
// is saved.
struct KeyCase {
  const char* name;
  std::u16string file;     // read from \Program Files\Pelmora\Pelmora.ini
  std::u16string section;  // the written section looked at
  int occurrence;
  std::u16string keys;  // its keys as written
};

// gtest finds this by argument-dependent lookup and prints the row's name in place of the struct's
// raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// Expected keys stand in the writer's order, not the file's: the page row reads Active first and
// gets it back last. Short names are read too: A comes back as Active and P as PushedIcon. Some
// values change form: Scale=50 becomes three channel keys, DrawRect=yes becomes 1. Count follows
// the sub-tabs present, so 3 with none becomes 0 and -1 with three becomes 3. FontSize and the
// attributes' Size appear even where the file did not set them.
const KeyCase kKeyCases[] = {
    {"MaxExecutionMove 16 is the default", u"[Settings]\r\nMaxExecutionMove=16\r\n", u"Settings", 0,
     u"FontSize = 0\r\n"},
    {"MaxExecutionMove 10 is written as 10", u"[Settings]\r\nMaxExecutionMove=10\r\n", u"Settings",
     0, u"FontSize = 0\r\nMaxExecutionMove = 10\r\n"},
    // The model answers white text on black: these equal the Today colours,
    // yet the file chose them.
    {"colours the file set, at the Today colours",
     u"[Settings]\r\nTextColor=FFFFFF\r\nGridColor=000000\r\n", u"Settings", 0,
     u"FontSize = 0\r\nGridColor = 000000\r\nTextColor = FFFFFF\r\n"},
    {"words at their defaults",
     u"[Settings]\r\nSlideAnimation=Slide\r\nClickAnimation=Blend\r\nAcceleration=SlowDown\r\n"
     u"TitlePos=Top\r\n",
     u"Settings", 0, u"FontSize = 0\r\n"},
    {"attribute shorthands are written per channel",
     u"[PushedIconAttributes]\r\nScale=50\r\nAdd=-20\r\n", u"PushedIconAttributes", 0,
     u"Size = 48\r\nScaleRed = 50\r\nScaleGreen = 50\r\nScaleBlue = 50\r\nAddRed = -20\r\n"
     u"AddGreen = -20\r\nAddBlue = -20\r\n"},
    {"a page at its defaults", u"[IconField]\r\n[Page]\r\nActive=no\r\nhMargin=0\r\n", u"Page", 0,
     u""},
    {"every page key",
     u"[IconField]\r\n[Page]\r\nActive=yes\r\nCmdGestureDown=d.exe\r\nvMargin=-1\r\nhMargin=3\r\n"
     u"Icon=Icons\\PM.ico\r\nTitle=T\r\nCmdGestureLeft=l.exe\r\n",
     u"Page", 0,
     u"Title = T\r\nIcon = Icons\\PM.ico\r\nhMargin = 3\r\nvMargin = -1\r\n"
     u"CmdGestureLeft = l.exe\r\nCmdGestureDown = d.exe\r\nActive = yes\r\n"},
    {"every tab that said Active",
     u"[IconField]\r\n[Page]\r\nA=yes\r\n[IconField]\r\n[Page]\r\nA=1\r\n", u"Page", 0,
     u"Active = yes\r\n"},
    {"a centred field", u"[IconField]\r\nHorizontalAlign=Center\r\nVerticalAlign=Center\r\n",
     u"IconField", 0, u""},
    {"alignments", u"[IconField]\r\nHorizontalAlign=Right\r\nVerticalAlign=Top\r\n", u"IconField",
     0, u"HorizontalAlign = Right\r\nVerticalAlign = Top\r\n"},
    {"one icon size writes both", u"[IconField]\r\nPushedIconSize=40\r\n", u"IconField", 0,
     u"NormalIconSize = 0\r\nPushedIconSize = 40\r\n"},
    {"field colours the file set", u"[IconField]\r\nBkColor=000000\r\nTextColor=FFFFFF\r\n",
     u"IconField", 0, u"TextColor = FFFFFF\r\nBkColor = 000000\r\n"},
    {"Icon once for the same file",
     u"[IconField]\r\n[IconXPButton]\r\nPushedIcon=\\Icons\\PM.ico\r\nNormalIcon=\\Icons\\PM."
     u"ico\r\n",
     u"IconXPButton", 0, u"Icon = \\Icons\\PM.ico\r\n"},
    {"two icons",
     u"[IconField]\r\n[IconXPButton]\r\nIcon=\\Icons\\PM.ico\r\nP=\\Icons\\Mail.ico\r\n",
     u"IconXPButton", 0, u"NormalIcon = \\Icons\\PM.ico\r\nPushedIcon = \\Icons\\Mail.ico\r\n"},
    {"a normal icon alone", u"[IconField]\r\n[IconXPButton]\r\nNormalIcon=n.ico\r\n",
     u"IconXPButton", 0, u"NormalIcon = n.ico\r\n"},
    {"sizes before the icons",
     u"[IconField]\r\n[IconXPButton]\r\nSizePushed=64\r\nSizeNormal=16\r\nIcon=a.ico\r\n",
     u"IconXPButton", 0, u"SizeNormal = 16\r\nSizePushed = 64\r\nIcon = a.ico\r\n"},
    {"a command with parameters",
     u"[IconField]\r\n[TextButton]\r\nText=T\r\nCommand=\"ctlpnl.exe\"   cplmain.cpl 16 1\r\n",
     u"TextButton", 0, u"Command = \"ctlpnl.exe\" cplmain.cpl 16 1\r\nText = T\r\n"},
    {"a quoted command without parameters", u"[IconField]\r\n[TextButton]\r\nCommand=\"q.exe\"\r\n",
     u"TextButton", 0, u"Command = \"q.exe\" \r\n"},
    {"a command without quotes", u"[IconField]\r\n[TextButton]\r\nCommand=a b.exe\r\n",
     u"TextButton", 0, u"Command = a b.exe\r\n"},
    {"ShowType 3 shows the charge as 1 does",
     u"[IconField]\r\n[BatteryTextIconXPButton]\r\nShowType=3\r\n", u"BatteryTextIconXPButton", 0,
     u""},
    {"ShowType 2", u"[IconField]\r\n[BatteryTextIconXPButton]\r\nShowType=2\r\n",
     u"BatteryTextIconXPButton", 0, u"ShowType = 2\r\n"},
    {"ShowType 0 shows nothing", u"[IconField]\r\n[BatteryTextIconXPButton]\r\nShowType=0\r\n",
     u"BatteryTextIconXPButton", 0, u"ShowType = 0\r\n"},
    {"clock Width 0 with Height 40", u"[IconField]\r\n[AnalogClock]\r\nHeight=40\r\nWidth=0\r\n",
     u"AnalogClock", 0, u"Width = 0\r\nHeight = 40\r\n"},
    {"clock without a size", u"[IconField]\r\n[AnalogClock]\r\nWidth=0\r\nHeight=0\r\n",
     u"AnalogClock", 0, u""},
    // Both below 1 mean the icon size, yet the file said these.
    {"clock with a negative size", u"[IconField]\r\n[AnalogClock]\r\nWidth=-5\r\nHeight=-3\r\n",
     u"AnalogClock", 0, u"Width = -5\r\nHeight = -3\r\n"},
    {"clock keys",
     u"[IconField]\r\n[AnalogClock]\r\nDotColor=010203\r\nSecondColor=600000\r\nInterval=992\r\n"
     u"BackgroundIcon=c.ico\r\nHeight=64\r\nWidth=64\r\nHourWidth=2\r\n",
     u"AnalogClock", 0,
     u"Width = 64\r\nHeight = 64\r\nBackgroundIcon = c.ico\r\nHourWidth = 2\r\nDotColor = "
     u"010203\r\n"},
    {"separator keys", u"[IconField]\r\n[Separator]\r\nText=S\r\nBorder=no\r\nds=5\r\nvAlign=2\r\n",
     u"Separator", 0, u"vAlign = 2\r\nBorder = no\r\nText = S\r\n"},
    {"separator at its defaults", u"[IconField]\r\n[Separator]\r\nBorder=yes\r\nhAlign=0\r\n",
     u"Separator", 0, u""},
    {"distance keys",
     u"[IconField]\r\n[Distance]\r\nDrawRect=yes\r\nhDistance=-1\r\nvDistance=3\r\n", u"Distance",
     0, u"vDistance = 3\r\nDrawRect = 1\r\n"},
    {"InputDelay 500 is the default", u"[TodayPlugIn]\r\nInputDelay=500\r\nDisableSlide=no\r\n",
     u"TodayPlugIn", 0, u""},
    {"InputDelay 100", u"[TodayPlugIn]\r\nInputDelay=100\r\n", u"TodayPlugIn", 0,
     u"InputDelay = 100\r\n"},
    {"a quoted Today item keeps its quotes",
     u"[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\nUnload=yes\r\nPreload=yes\r\nDisableSlide=yes\r\n",
     u"TodayPlugIn", 0,
     u"DisableSlide = yes\r\nPreload = yes\r\nUnload = yes\r\nPlugIn = \"Messaging\"\r\n"},
    {"Count of a combined tab without sub-tabs", u"[MultiPage]\r\nCount=3\r\n", u"MultiPage", 0,
     u"Count = 0\r\n"},
    {"Count is the number of sub-tabs",
     u"[MultiPage]\r\nCount=-1\r\n[IconField]\r\n[TodayPlugIn]\r\n[IconField]\r\n", u"MultiPage", 0,
     u"Count = 3\r\n"},
};

class WrittenKeys : public ::testing::TestWithParam<KeyCase> {};

// The section is compared whole, so a key too many fails as surely as a missing one. Defaults are
// left out, yet a colour the file set is written even when it equals the default.
TEST_P(WrittenKeys, AreThoseThatDifferFromANewObject) {
  const KeyCase& c = GetParam();
  WriterDevice device;
  const std::u16string written = Written(device, c.file);
  EXPECT_EQ(ToUtf8(Section(written, c.section, c.occurrence)), ToUtf8(c.keys)) << ToUtf8(written);
}

// gtest allows letters, digits and underscores in these names, so "ShowType 2" becomes ShowType_2.
// Two names that differ in punctuation alone would collide.
INSTANTIATE_TEST_SUITE_P(Cases, WrittenKeys, ::testing::ValuesIn(kKeyCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

// Occurrence 1 is the second [Page]. The table's row for the same input looks at the first, so
// together they show that neither tab loses its mark.
TEST(WrittenForm, TheSecondActiveTabIsWrittenToo) {
  WriterDevice device;
  const std::u16string written =
      Written(device, u"[IconField]\r\n[Page]\r\nA=yes\r\n[IconField]\r\n[Page]\r\nA=1\r\n");
  EXPECT_EQ(ToUtf8(Section(written, u"Page", 1)), "Active = yes\r\n");
}

// Compares the whole file, including the empty lines that Section leaves out. A Today item tab
// follows two empty lines, a combined tab three, an icon tab two, and sections within a tab one.
// The input has no [Page] section, yet one is written for each tab, before the [Distance] or
// [TextButton] it holds.
TEST(WrittenForm, EachPageKindStartsWithItsOwnEmptyLines) {
  WriterDevice device;
  EXPECT_EQ(ToUtf8(Written(device,
                           u"[TodayPlugIn]\r\n[MultiPage]\r\nCount=1\r\n[IconField]\r\n"
                           u"[Distance]\r\n[IconField]\r\n[TextButton]\r\nText=x\r\n")),
            ToUtf8(u"[Settings]\r\nFontSize = 0\r\n"
                   u"\r\n[NormalIconAttributes]\r\nSize = 32\r\n"
                   u"\r\n[PushedIconAttributes]\r\nSize = 48\r\n"
                   u"\r\n\r\n[TodayPlugIn]\r\n\r\n[Page]\r\n"
                   u"\r\n\r\n\r\n[MultiPage]\r\nCount = 1\r\n\r\n[Page]\r\n"
                   u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[Distance]\r\n"
                   u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[TextButton]\r\nText = x\r\n"));
}

// Even with nothing read, three sections are written, since FontSize, and Size with its defaults
// of 32 and 48, are not dropped at their default values.
TEST(WrittenForm, NothingButTheDefaultsForAnEmptyFile) {
  WriterDevice device;
  EXPECT_EQ(ToUtf8(Written(device, u"")),
            ToUtf8(u"[Settings]\r\nFontSize = 0\r\n\r\n[NormalIconAttributes]\r\nSize = 32\r\n"
                   u"\r\n[PushedIconAttributes]\r\nSize = 48\r\n"));
}

struct SelectionCase {
  const char* name;
  std::u16string file;   // where the file was read from
  std::u16string value;  // its SelectionIcon
  // Meant relative to the program's folder, where kSaved lies, unless it starts with a backslash.
  std::u16string written;
};

void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }

const SelectionCase kSelectionCases[] = {
    {"relative beside the program", kFile, u"Icons\\Frame.ico", u"Icons\\Frame.ico"},
    {"relative, climbing", kFile, u"..\\Shared\\sel.ico", u"..\\Shared\\sel.ico"},
    {"absolute", kFile, u"\\Storage\\sel.ico", u"\\Storage\\sel.ico"},
    {"relative to a file elsewhere", u"\\Storage\\Config\\Pelmora.ini", u"Icons\\Frame.ico",
     u"..\\..\\Storage\\Config\\Icons\\Frame.ico"},
    {"climbing from a file elsewhere", u"\\Storage\\Config\\Pelmora.ini", u"..\\sel.ico",
     u"..\\..\\Storage\\sel.ico"},
};

class WrittenSelectionIcon : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(WrittenSelectionIcon, LeadsToTheSameFileFromTheProgramFolder) {
  const SelectionCase& c = GetParam();
  WriterDevice device;
  const std::u16string written =
      Written(device, u"[Settings]\r\nSelectionIcon=" + c.value + u"\r\n", c.file);
  EXPECT_EQ(ToUtf8(Section(written, u"Settings")),
            ToUtf8(u"FontSize = 0\r\nSelectionIcon = " + c.written + u"\r\n"));
  // Written keeps its model to itself, so both files are loaded again here, and their resolved
  // paths must agree although the texts may differ.
  KarvelData read, saved;
  ASSERT_TRUE(config_test::Load(read, c.file));
  ASSERT_TRUE(config_test::Load(saved, kSaved));
  ASSERT_NE(saved.SelectionIconPath(), nullptr);
  EXPECT_EQ(ToUtf8(saved.SelectionIconPath()), ToUtf8(read.SelectionIconPath()));
}

// Names follow the same rule as above: "relative, climbing" becomes relative__climbing, the comma
// and the space each turned into an underscore.
INSTANTIATE_TEST_SUITE_P(Cases, WrittenSelectionIcon, ::testing::ValuesIn(kSelectionCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace

namespace {

// The writer is constructed but not opened, and the call must report that through its result.
TEST(WrittenForm, NothingIsWrittenWithoutAnOpenWriter) {
  WriterDevice device;
  KarvelData model;
  IniWriter writer;
  EXPECT_FALSE(WriteConfiguration(writer, model, SettingsWriteOptions{}));
}

TEST(WrittenForm, OptionsAsReadFollowWhatTheFileSaid) {
  WriterDevice device;
  device.WriteFile(kFile, Utf16Bytes(u"[Settings]\r\nActiveBkColor=000000\r\n"
                                     u"CubeBackgroundColor=010101\r\nSelectionIcon=a\\b.ico\r\n"));
  KarvelData model;
  ASSERT_TRUE(config_test::Load(model, kFile));
  // The caller supplies the room for the rebuilt path and keeps it while options is in use.
  WCHAR selectionIcon[kPathCapacity];
  const SettingsWriteOptions options =
      OptionsAsRead(model, u"\\Program Files\\Other\\", selectionIcon);
  // The file sets two of the five colours, so two entries are false, the one set to 000000 among
  // them: being set counts, not the value.
  EXPECT_EQ(std::vector<bool>(std::begin(options.colorIsDefault), std::end(options.colorIsDefault)),
            (std::vector<bool>{true, false, true, true, false}));
  ASSERT_NE(options.selectionIcon, nullptr);
  // The icon lies in \Program Files\Pelmora\a. Seen from \Program Files\Other that is one step up,
  // then down through Pelmora.
  EXPECT_EQ(ToUtf8(options.selectionIcon), "..\\Pelmora\\a\\b.ico");
}

}  // namespace
