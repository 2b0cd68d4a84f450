// Each editor page through the program: a script changes one thing, the
// saved file shows it; and what a page must leave alone when it is not
// touched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_device.h"

namespace config_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string Pages(const EditorDevice& device) {
  const std::string text = Narrow(device.Ini());
  const std::size_t first = text.find("\r\n\r\n\r\n");
  return first == std::string::npos ? std::string() : text.substr(first + 2);
}

// Opens the first tab's editor, then its first item's.
constexpr char kFirstItem[] =
    "control 1028 select 0\ncontrol 1009 click\ncontrol 1016 select 0\ncontrol 1018 click\n";
constexpr char kOk[] = "softkey left\n";
constexpr char kCancel[] = "softkey right\n";

struct PageCase {
  const char* name;
  std::u16string ini;
  std::string script;
  std::string written;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class EditorPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(EditorPages, StoreWhatTheyShow) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(GetParam().ini);
  const std::string log = device.RunProgram(GetParam().script);
  EXPECT_THAT(DialogLines(log), HasSubstr("dialog \"Pelmora\" closed -> 1")) << log;
  EXPECT_EQ(Pages(device), GetParam().written) << log;
}

const std::string kField = "\r\n\r\n[IconField]\r\n\r\n[Page]\r\n";

// Opens the first tab's editor and makes a new item of the kind of that
// button on the new-item page.
std::string NewItem(int kindButton) {
  return "control 1028 select 0\ncontrol 1009 click\ncontrol 1002 click\ncontrol " +
         std::to_string(kindButton) + " click\n";
}

// The picker starts at the root on its first use in a run.
constexpr char kIconsFolder[] =
    "control 1057 select \"Program Files\"\ncontrol 1057 select \"Pelmora\"\n"
    "control 1057 select \"Icons\"\n";

const std::string kIcons = "\\Program Files\\Pelmora\\Icons\\";

const PageCase kCases[] = {
    // A new item of every kind through its own pages; OK of the item, the
    // tab and the program.
    {"NewXPIconButton", u"[IconField]\r\n",
     NewItem(1203) +
         "control 1036 text tmail.exe\ncontrol 1004 select \"XP-Icon\"\n"
         "control 1038 click\n" +
         kIconsFolder + "control 1050 select \"Mail.ico\"\n" + kOk + kOk + kOk,
     kField + "\r\n[IconXPButton]\r\nCommand = tmail.exe\r\nIcon = " + kIcons + "Mail.ico\r\n"},
    {"NewXPIconButtonWithText", u"[IconField]\r\n",
     NewItem(1204) +
         "control 1036 text fexplore.exe\ncontrol 1037 text \"\\\\My Documents\"\n"
         "control 1004 select \"XP-Icon\"\ncontrol 1038 click\n" +
         kIconsFolder +
         "control 1050 select \"Folder.ico\"\ncontrol 1153 check\n"
         "control 1049 text 24\ncontrol 1007 text 40\n"
         "control 1004 select \"Text\"\ncontrol 1058 text Files\n" +
         kOk + kOk + kOk,
     kField +
         "\r\n[TextIconXPButton]\r\nCommand = \"fexplore.exe\" \\My Documents\r\n"
         "SizeNormal = 24\r\nSizePushed = 40\r\nIcon = " +
         kIcons + "Folder.ico\r\nText = Files\r\n"},
    {"NewProgramIconButtonWithText", u"[IconField]\r\n",
     NewItem(1207) +
         "control 1036 text \\Windows\\calc.exe\ncontrol 1004 select \"Text\"\n"
         "control 1058 text Calc\n" +
         kOk + kOk + kOk,
     kField + "\r\n[TextIconButton]\r\nCommand = \\Windows\\calc.exe\r\n"
              "ExeFile = \\Windows\\calc.exe\r\nText = Calc\r\n"},
    {"NewClock", u"[IconField]\r\n",
     NewItem(1208) + "control 1165 text 500\ncontrol 1158 text 4\ncontrol 1164 text 0\n" + kOk +
         kOk + kOk,
     kField + "\r\n[AnalogClock]\r\nSecondLengthPercent = 0\r\nHourWidth = 4\r\n"
              "Interval = 500\r\n"},
    {"NewBattery", u"[IconField]\r\n",
     NewItem(1209) + "control 1004 select \"XP-Icon\"\ncontrol 1038 click\n" + kIconsFolder +
         "control 1050 select \"PM.ico\"\ncontrol 1004 select \"Battery\"\n"
         "control 1214 click\n" +
         kOk + kOk + kOk,
     kField + "\r\n[BatteryTextIconXPButton]\r\nIcon = " + kIcons + "PM.ico\r\nShowType = 8\r\n"},
    {"NewSeparator", u"[IconField]\r\n",
     NewItem(1211) +
         "control 1199 click\ncontrol 1200 text 3\ncontrol 1004 select \"Text\"\n"
         "control 1058 text Tools\n" +
         kOk + kOk + kOk,
     kField + "\r\n[Separator]\r\nhAlign = 2\r\nvAlign = 2\r\nds = 3\r\nText = Tools\r\n"},
    {"NewMargin", u"[IconField]\r\n",
     NewItem(1242) + "control 1243 uncheck\ncontrol 1244 text 12\ncontrol 1245 text 6\n" + kOk +
         kOk + kOk,
     kField + "\r\n[Distance]\r\nhDistance = 12\r\nvDistance = 6\r\n"},
    // Moves and deletions on the "Items" page are made at once: a later
    // Cancel of the tab's editor keeps them. A cancelled new item leaves
    // nothing.
    {"ItemsMovedAndDeletedStayAfterCancel",
     u"[IconField]\r\n[TextButton]\r\nText=A\r\n[TextButton]\r\nText=B\r\n"
     u"[TextButton]\r\nText=C\r\n",
     "control 1028 select 0\ncontrol 1009 click\n"
     "control 1016 select 2\ncontrol 1020 click\n"              // C moves up
     "control 1016 select 0\ncontrol 1020 click\n"              // the first stays
     "control 1016 select 2\ncontrol 1019 click\n"              // the last stays
     "control 1016 select 0\nanswer Yes\ncontrol 1023 click\n"  // A goes
     "control 1016 select 1\nanswer No\ncontrol 1023 click\n"   // B stays
     "control 1002 click\ncontrol 1206 click\nsoftkey right\n"  // a new item, cancelled
     "softkey right\n" +
         std::string(kOk),
     kField + "\r\n[TextButton]\r\nText = C\r\n\r\n[TextButton]\r\nText = B\r\n"},

    // A size box ticked without touching the sizes keeps the sizes it
    // shows: the configuration's icon sizes, or the larger of them for the
    // clock's cell.
    {"XPIconSizesTickedKeepWhatTheyShow",
     u"[IconField]\r\n[IconXPButton]\r\nIcon=\\Program Files\\Pelmora\\Icons\\PM.ico\r\n",
     std::string(kFirstItem) + "control 1004 select \"XP-Icon\"\ncontrol 1153 check\n" + kOk + kOk +
         kOk,
     kField + "\r\n[IconXPButton]\r\nSizeNormal = 32\r\nSizePushed = 48\r\nIcon = " + kIcons +
         "PM.ico\r\n"},
    {"ClockSizeTickedKeepsTheCell", u"[IconField]\r\n[AnalogClock]\r\n",
     std::string(kFirstItem) + "control 1168 check\n" + kOk + kOk + kOk,
     kField + "\r\n[AnalogClock]\r\nWidth = 48\r\nHeight = 48\r\n"},
    // Left clear, the box keeps a size the clock has below 1.
    {"ClockSizeLeftClearKeepsItsValues",
     u"[IconField]\r\n[AnalogClock]\r\nWidth=-5\r\nHeight=-3\r\n",
     std::string(kFirstItem) + kOk + kOk + kOk,
     kField + "\r\n[AnalogClock]\r\nWidth = -5\r\nHeight = -3\r\n"},
    // A command whose edits were left alone keeps its empty parameters.
    {"CommandLeftAloneKeepsItsForm",
     u"[IconField]\r\n[TextButton]\r\nText=Q\r\nCommand=\"q.exe\"\r\n",
     std::string(kFirstItem) + kOk + kOk + kOk,
     kField + "\r\n[TextButton]\r\nCommand = \"q.exe\" \r\nText = Q\r\n"},
    // The "Icon" page loads a chosen program at once; the item editor's
    // Cancel takes it back, its OK keeps it.
    {"ProgramIconChosenThenCancelled",
     u"[IconField]\r\n[IconButton]\r\nCommand=a.exe\r\nExeFile=\\Windows\\calc.exe\r\n",
     std::string(kFirstItem) +
         "control 1004 select \"Icon\"\ncontrol 1059 click\n"
         "control 1057 select \"Windows\"\ncontrol 1050 select \"fexplore.exe\"\n" +
         kCancel + kOk + kOk,
     kField + "\r\n[IconButton]\r\nCommand = a.exe\r\nExeFile = \\Windows\\calc.exe\r\n"},
    {"ProgramIconChosen",
     u"[IconField]\r\n[IconButton]\r\nCommand=a.exe\r\nExeFile=\\Windows\\calc.exe\r\n",
     std::string(kFirstItem) +
         "control 1004 select \"Icon\"\ncontrol 1059 click\n"
         "control 1057 select \"Windows\"\ncontrol 1050 select \"fexplore.exe\"\n" +
         kOk + kOk + kOk,
     kField + "\r\n[IconButton]\r\nCommand = a.exe\r\nExeFile = \\Windows\\fexplore.exe\r\n"},
    {"BatteryShowsTheTemperature", u"[IconField]\r\n[BatteryTextIconXPButton]\r\n",
     std::string(kFirstItem) + "control 1004 select \"Battery\"\ncontrol 1213 click\n" + kOk + kOk +
         kOk,
     kField + "\r\n[BatteryTextIconXPButton]\r\nShowType = 2\r\n"},
    // 12 shows the current, and so it stays when the page is only looked at.
    {"BatteryValueOfTwoBitsStaysUntouched",
     u"[IconField]\r\n[BatteryTextIconXPButton]\r\nShowType=12\r\n",
     std::string(kFirstItem) + "control 1004 select \"Battery\"\n" + kOk + kOk + kOk,
     kField + "\r\n[BatteryTextIconXPButton]\r\nShowType = 12\r\n"},
    {"SeparatorCentredWithoutBorder", u"[IconField]\r\n[Separator]\r\nText=Tools\r\nds=7\r\n",
     std::string(kFirstItem) + "control 1195 click\ncontrol 1194 uncheck\n" + kOk + kOk + kOk,
     kField + "\r\n[Separator]\r\nhAlign = 1\r\nds = 7\r\nBorder = no\r\nText = Tools\r\n"},
    {"MarginLineBreakWritesNoWidth", u"[IconField]\r\n[Distance]\r\nhDistance=8\r\nvDistance=4\r\n",
     std::string(kFirstItem) + "control 1243 check\ncontrol 1248 check\n" + kOk + kOk + kOk,
     kField + "\r\n[Distance]\r\nvDistance = 4\r\nDrawRect = 1\r\n"},
    {"MarginClearedAgainKeepsTheWidth", u"[IconField]\r\n[Distance]\r\nhDistance=8\r\n",
     std::string(kFirstItem) + "control 1243 check\ncontrol 1243 uncheck\n" + kOk + kOk + kOk,
     kField + "\r\n[Distance]\r\nhDistance = 8\r\n"},
    {"TextClearedRemovesIt", u"[IconField]\r\n[TextButton]\r\nText=Old\r\nCommand=a.exe\r\n",
     std::string(kFirstItem) + "control 1004 select \"Text\"\ncontrol 1058 text \"New\"\n" + kOk +
         kOk + kOk,
     kField + "\r\n[TextButton]\r\nCommand = a.exe\r\nText = New\r\n"},
    {"ClearedParametersWriteTheFileAlone",
     u"[IconField]\r\n[TextButton]\r\nText=P\r\nCommand=\"ctlpnl.exe\" cplmain.cpl 16 1\r\n",
     std::string(kFirstItem) + "control 1037 text \"\"\n" + kOk + kOk + kOk,
     kField + "\r\n[TextButton]\r\nCommand = ctlpnl.exe\r\nText = P\r\n"},
    {"ClockWithoutBackground",
     u"[IconField]\r\n[AnalogClock]\r\nWidth=0\r\nHeight=40\r\nBackgroundIcon=\\Program "
     u"Files\\Pelmora\\Icons\\Clock.ico\r\n",
     std::string(kFirstItem) + "control 1157 click\ncontrol 1165 text 500\n" + kOk + kOk + kOk,
     kField + "\r\n[AnalogClock]\r\nWidth = 0\r\nHeight = 40\r\nInterval = 500\r\n"},
    {"FieldDisplay", u"[IconField]\r\nTextColor=FF0000\r\n",
     "control 1028 select 0\ncontrol 1009 click\ncontrol 1004 select \"Display\"\n"
     "control 1040 select \"Left\"\ncontrol 1153 check\ncontrol 1049 text 40\n"
     "control 1125 check\n" +
         std::string(kOk) + kOk,
     "\r\n\r\n[IconField]\r\nHorizontalAlign = Left\r\nNormalIconSize = 40\r\n"
     "PushedIconSize = 48\r\n\r\n[Page]\r\n"},
    {"TabCaptionClearedAndMargins", u"[IconField]\r\n[Page]\r\nTitle=Old\r\n",
     "control 1028 select 0\ncontrol 1009 click\ncontrol 1004 select \"Tab\"\n"
     "control 1003 text \"\"\ncontrol 1118 text 5\n" +
         std::string(kOk) + kOk,
     "\r\n\r\n[IconField]\r\n\r\n[Page]\r\nhMargin = 5\r\n"},
    // A tab icon whose file is not there today keeps its name unless the
    // user chooses another.
    {"TabIconThatDoesNotLoadIsKept", u"[IconField]\r\n[Page]\r\nIcon=\\Storage Card\\Tab.ico\r\n",
     "control 1028 select 0\ncontrol 1009 click\ncontrol 1004 select \"Tab\"\n"
     "control 1003 text \"T\"\n" +
         std::string(kOk) + kOk,
     "\r\n\r\n[IconField]\r\n\r\n[Page]\r\nTitle = T\r\nIcon = \\Storage Card\\Tab.ico\r\n"},
    {"NoIconRemovesTheTabIcon",
     u"[IconField]\r\n[Page]\r\nIcon=\\Program Files\\Pelmora\\Icons\\PM.ico\r\n",
     "control 1028 select 0\ncontrol 1009 click\ncontrol 1004 select \"Tab\"\ncontrol 1013 "
     "click\n" +
         std::string(kOk) + kOk,
     "\r\n\r\n[IconField]\r\n\r\n[Page]\r\n"},
    {"GestureLaunchesAProgram", u"[IconField]\r\n[Page]\r\nCmdGestureUp=up.exe\r\n",
     "control 1028 select 0\ncontrol 1009 click\ncontrol 1004 select \"Gestures\"\n"
     "control 1136 click\ncontrol 1057 select \"Windows\"\ncontrol 1050 select \"calc.exe\"\n"
     "control 1138 click\n" +
         std::string(kOk) + kOk,
     "\r\n\r\n[IconField]\r\n\r\n[Page]\r\nCmdGestureLeft = \\Windows\\calc.exe\r\n"},
    {"TodayPluginSettings", u"[TodayPlugIn]\r\nPlugIn=Date\r\n",
     "control 1028 select 0\ncontrol 1009 click\ncontrol 1043 check\ncontrol 1219 text 100\n"
     "control 1237 check\n" +
         std::string(kOk) + kOk,
     "\r\n\r\n[TodayPlugIn]\r\nDisableSlide = yes\r\nInputDelay = 100\r\nUnload = yes\r\n"
     "PlugIn = Date\r\n\r\n[Page]\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, EditorPages, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Fields that a choice makes meaningless are disabled: the separator's
// margin while its text is centred, the distance's width with "Line
// break", the icon sizes without "Individual iconsize".
TEST(EditorPagesDevice, FieldsFollowTheChoicesThatGiveThemMeaning) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(u"[IconField]\r\n[Separator]\r\nhAlign=1\r\n[Distance]\r\n[IconXPButton]\r\n");
  const std::string log = device.RunProgram(
      std::string(kFirstItem) + "dump\ncontrol 1187 click\ndump\n" + kOk +  // the separator
      "control 1016 select 1\ncontrol 1018 click\ndump\ncontrol 1243 uncheck\ndump\n" + kOk +
      "control 1016 select 2\ncontrol 1018 click\ncontrol 1004 select \"XP-Icon\"\ndump\n"
      "control 1153 check\ndump\n" +
      kOk + kOk + kOk);
  std::vector<std::size_t> dumps;
  for (std::size_t at = log.find("dump "); at != std::string::npos;
       at = log.find("dump ", at + 1)) {
    dumps.push_back(at);
  }
  ASSERT_EQ(dumps.size(), 6u) << log;
  const struct {
    int id;
    bool disabled;
  } expected[] = {{1200, true},  {1200, false}, {1244, true},
                  {1244, false}, {1049, true},  {1049, false}};
  for (std::size_t i = 0; i < dumps.size(); ++i) {
    const std::string line = ControlLine(log, expected[i].id, dumps[i]);
    ASSERT_FALSE(line.empty()) << i << "\n" << log;
    EXPECT_EQ(line.find(" disabled") != std::string::npos, expected[i].disabled)
        << i << ": " << line;
  }
}

// The sub-tabs of a combined tab are edited inside its editor: no
// open-on-start box, no slides of their own.
TEST(EditorPagesDevice, ASubTabHasNoStartBoxAndNoGestures) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(u"[MultiPage]\r\nCount=1\r\n[IconField]\r\n");
  const std::string log = device.RunProgram(
      "control 1028 select 0\ncontrol 1009 click\ncontrol 1028 select 0\ncontrol 1009 click\n"
      "control 1004 select \"Tab\"\ndump\n" +
      std::string(kOk) + kOk + kOk);
  const std::size_t dump = log.find("dump ");
  ASSERT_NE(dump, std::string::npos) << log;
  // Items, Display, Tab.
  EXPECT_THAT(ControlLine(log, 1004, dump), HasSubstr("entries 3")) << log;
  EXPECT_EQ(ControlLine(log, 1041, dump), "") << log;
}

}  // namespace
}  // namespace config_test
