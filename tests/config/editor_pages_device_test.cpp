// Each editor page through the program: a script changes one thing, the
// saved file shows it; and what a page must leave alone when it is not
// touched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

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
  ASSERT_TRUE(device.booted());
  device.WriteIni(GetParam().ini);
  const std::string log = device.RunProgram(GetParam().script);
  EXPECT_THAT(DialogLines(log), HasSubstr("dialog \"Pelmora\" closed -> 1")) << log;
  EXPECT_EQ(Pages(device), GetParam().written) << log;
}

const std::string kField = "\r\n\r\n[IconField]\r\n\r\n[Page]\r\n";

const PageCase kCases[] = {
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

// The sub-tabs of a combined tab are edited inside its editor: no
// open-on-start box, no slides of their own.
TEST(EditorPagesDevice, ASubTabHasNoStartBoxAndNoGestures) {
  EditorDevice device;
  ASSERT_TRUE(device.booted());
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
