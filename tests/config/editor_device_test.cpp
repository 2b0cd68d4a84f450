// The tab and item editors as a person uses them: the configuration
// program runs on a simulated device, a script taps its controls, and the
// file it saves on OK is read back.
#include "editor_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "pages/page_makers.h"
#include "platform/files/host.h"
#include "platform/registry/registry.h"
#include "platform/window/window.h"
#include "tests/config/config_test_support.h"

namespace config_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The saved file from its first page section on: [Settings] and the icon
// attribute sections are the settings pages' business.
std::string Tabs(const EditorDevice& device) {
  const std::string text = Narrow(device.Ini());
  const std::size_t first = text.find("\r\n\r\n\r\n");
  // The first CR LF ends the last attribute line.
  return first == std::string::npos ? std::string() : text.substr(first + 2);
}

constexpr char kOk[] = "softkey left\n";
constexpr char kCancel[] = "softkey right\n";

// A file, what a person does in the program, and the tabs that OK writes.
struct ScriptCase {
  const char* name;
  std::u16string ini;
  std::string script;
  std::string tabs;
};

const ScriptCase kScriptCases[] = {
    {"MovingPastTheEndsDoesNothing",
     u"[IconField]\r\n[Page]\r\nTitle=A\r\n[IconField]\r\n[Page]\r\nTitle=B\r\n",
     "control 1028 select 0\ncontrol 1015 click\n"
     "control 1028 select 1\ncontrol 1017 click\n" +
         std::string(kOk),
     "\r\n\r\n[IconField]\r\n\r\n[Page]\r\nTitle = A\r\n\r\n\r\n[IconField]\r\n\r\n"
     "[Page]\r\nTitle = B\r\n"},
    {"ChangingASubTabKeepsTheCombinedTabsStart",
     u"[MultiPage]\r\nCount=1\r\n[Page]\r\nActive=yes\r\n[IconField]\r\n",
     "control 1028 select 0\ncontrol 1009 click\ncontrol 1028 select 0\ncontrol 1009 click\n" +
         std::string(kOk) + kOk + kOk,
     "\r\n\r\n\r\n[MultiPage]\r\nCount = 1\r\n\r\n[Page]\r\nActive = yes\r\n\r\n\r\n"
     "[IconField]\r\n\r\n[Page]\r\n"},
    {"TheListFollowsTabsUnhingedInANewTabsEditor", u"[IconField]\r\n[Page]\r\nTitle=A\r\n",
     "control 1001 click\ncontrol 1218 click\n"                               // a combined tab
     "control 1001 click\ncontrol 1216 click\ncontrol 1004 select \"Tab\"\n"  // its sub-tab
     "control 1003 text S\n" +
         std::string(kOk) + "control 1028 select 0\nanswer Yes\ncontrol 1249 click\n" +
         "control 1004 select \"Tab\"\ncontrol 1003 text C\n" + kOk +
         "control 1028 select 2\nanswer Yes\ncontrol 1022 click\n" + kOk,
     "\r\n\r\n[IconField]\r\n\r\n[Page]\r\nTitle = A\r\n\r\n\r\n[IconField]\r\n\r\n"
     "[Page]\r\nTitle = S\r\n"},
    {"ACancelledNewTabLeavesNothing", u"[IconField]\r\n[Page]\r\nTitle=A\r\n",
     "control 1001 click\ncontrol 1217 click\n" + std::string(kCancel) + kOk,
     "\r\n\r\n[IconField]\r\n\r\n[Page]\r\nTitle = A\r\n"},
    {"ChoosingADifferentPushedIconWritesBothIcons",
     u"[IconField]\r\n[IconXPButton]\r\nIcon=\\Program Files\\Pelmora\\Icons\\PM.ico\r\n",
     "control 1028 select 0\ncontrol 1009 click\ncontrol 1016 select 0\ncontrol 1018 click\n"
     "control 1004 select \"XP-Icon\"\ncontrol 1021 click\ncontrol 1050 select \"Mail.ico\"\n" +
         std::string(kOk) + kOk + kOk,
     "\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[IconXPButton]\r\n"
     "NormalIcon = \\Program Files\\Pelmora\\Icons\\PM.ico\r\n"
     "PushedIcon = \\Program Files\\Pelmora\\Icons\\Mail.ico\r\n"},
};

class EditorScripts : public testing::TestWithParam<ScriptCase> {};

TEST_P(EditorScripts, WriteTheTabsTheyLeave) {
  const ScriptCase& c = GetParam();
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(c.ini);
  const std::string log = device.RunProgram(c.script);
  EXPECT_EQ(Tabs(device), c.tabs) << log;
}

INSTANTIATE_TEST_SUITE_P(EditorDevice, EditorScripts, testing::ValuesIn(kScriptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditorDevice, MoveCombineAndDeleteTabs) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(
      u"[IconField]\r\n[Page]\r\nTitle=A\r\n"
      u"[IconField]\r\n[Page]\r\nTitle=B\r\nActive=yes\r\nCmdGestureLeft=left.exe\r\n"
      u"[TodayPlugIn]\r\nPlugIn=Date\r\n[Page]\r\nTitle=C\r\n");
  const std::string log = device.RunProgram(
      "control 1028 select 1\ncontrol 1015 click\n"                // B moves up
      "control 1028 select 0\nanswer Yes\ncontrol 1249 click\n"    // B is combined
      "control 1028 select 2\nanswer Yes\ncontrol 1022 click\n" +  // C goes
      std::string(kOk));
  EXPECT_THAT(DialogLines(log), HasSubstr("messagebox \"Transform?\" "
                                          "\"Do you want to transform the tab into a combined "
                                          "tab?\" -> Yes"));
  EXPECT_THAT(DialogLines(log), HasSubstr("messagebox \"Delete tab?\""));
  EXPECT_EQ(Tabs(device),
            "\r\n\r\n\r\n[MultiPage]\r\nCount = 1\r\n\r\n[Page]\r\nTitle = B\r\n"
            "CmdGestureLeft = left.exe\r\nActive = yes\r\n\r\n\r\n[IconField]\r\n\r\n[Page]\r\n"
            "Title = B\r\nActive = yes\r\n\r\n\r\n[IconField]\r\n\r\n[Page]\r\nTitle = A\r\n")
      << log;
}

TEST(EditorDevice, UnhingingAppendsTheTabWithTheCombinedTabsGestures) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(
      u"[MultiPage]\r\nCount=2\r\n[Page]\r\nTitle=Both\r\nCmdGestureDown=down.exe\r\n"
      u"[IconField]\r\n[Page]\r\nTitle=Up\r\n[TodayPlugIn]\r\nPlugIn=Date\r\n"
      u"[IconField]\r\n[Page]\r\nTitle=Last\r\n");
  const std::string log = device.RunProgram(
      "control 1028 select 0\ncontrol 1009 click\n"                // the combined tab's editor
      "control 1028 select 0\nanswer Yes\ncontrol 1249 click\n" +  // "Up" leaves it
      std::string(kOk) +
      kOk);
  EXPECT_THAT(DialogLines(log),
              HasSubstr("\"Do you want to unhinge the selected tab from the combination?\""));
  EXPECT_EQ(Tabs(device),
            "\r\n\r\n\r\n[MultiPage]\r\nCount = 1\r\n\r\n[Page]\r\nTitle = Both\r\n"
            "CmdGestureDown = down.exe\r\n\r\n\r\n[TodayPlugIn]\r\nPlugIn = Date\r\n\r\n[Page]\r\n"
            "\r\n\r\n[IconField]\r\n\r\n[Page]\r\nTitle = Last\r\n"
            "\r\n\r\n[IconField]\r\n\r\n[Page]\r\nTitle = Up\r\nCmdGestureDown = down.exe\r\n")
      << log;
}

struct StartCase {
  const char* answer;
  const char* written;
};

class OpenOnStart : public ::testing::TestWithParam<StartCase> {};

// "Change" asks when another tab opens on start already; "No" takes the
// changed tab's flag back, "Yes" the other tab's.
TEST_P(OpenOnStart, ChangeAsksAboutTheOtherTab) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(
      u"[IconField]\r\n[Page]\r\nTitle=A\r\nActive=yes\r\n"
      u"[IconField]\r\n[Page]\r\nTitle=B\r\n");
  const std::string log =
      device.RunProgram(std::string("control 1028 select 1\ncontrol 1009 click\n") +
                        "control 1004 select \"Tab\"\ncontrol 1041 check\nanswer " +
                        GetParam().answer + "\n" + kOk + kOk);
  EXPECT_THAT(DialogLines(log), HasSubstr("messagebox \"Open on startup\""));
  EXPECT_EQ(Tabs(device), GetParam().written) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OpenOnStart,
    ::testing::Values(
        StartCase{"No",
                  "\r\n\r\n[IconField]\r\n\r\n[Page]\r\nTitle = A\r\nActive = yes\r\n\r\n\r\n"
                  "[IconField]\r\n\r\n[Page]\r\nTitle = B\r\n"},
        StartCase{"Yes",
                  "\r\n\r\n[IconField]\r\n\r\n[Page]\r\nTitle = A\r\n\r\n\r\n"
                  "[IconField]\r\n\r\n[Page]\r\nTitle = B\r\nActive = yes\r\n"}));

TEST(EditorDevice, ANewTabIsNotComparedWithTheOthers) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(u"[IconField]\r\n[Page]\r\nTitle=A\r\nActive=yes\r\n");
  const std::string log = device.RunProgram(
      "control 1001 click\ncontrol 1216 click\n"
      "control 1004 select \"Tab\"\ncontrol 1003 text \"New\"\ncontrol 1041 check\n" +
      std::string(kOk) + kOk);
  EXPECT_THAT(DialogLines(log), Not(HasSubstr("Open on startup")));
  EXPECT_EQ(Tabs(device),
            "\r\n\r\n[IconField]\r\n\r\n[Page]\r\nTitle = A\r\nActive = yes\r\n\r\n\r\n"
            "[IconField]\r\n\r\n[Page]\r\nTitle = New\r\nActive = yes\r\n")
      << log;
}

// The Today items the device has: the date item (on the Today screen) and
// the messaging item (installed, switched off), whose key is in quotes.
TEST(EditorDevice, ANewTodayPluginTabListsTheDevicesItems) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(u"");
  const std::string log = device.RunProgram(
      "control 1001 click\ncontrol 1217 click\ndump\ncontrol 1117 select \"Messaging\"\n" +
      std::string(kOk) + kOk);
  EXPECT_THAT(log, HasSubstr("entries 2"));
  EXPECT_EQ(Tabs(device), "\r\n\r\n[TodayPlugIn]\r\nPlugIn = \"Messaging\"\r\n\r\n[Page]\r\n")
      << log;
}

void AddTodayItem(const std::u16string& name, const DWORD* type, const char16_t* textType) {
  HKEY key = nullptr;
  const std::u16string path = u"Software\\Microsoft\\Today\\Items\\" + name;
  ASSERT_EQ(
      RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr),
      ERROR_SUCCESS);
  if (type != nullptr) {
    RegSetValueEx(key, u"Type", 0, REG_DWORD, reinterpret_cast<const BYTE*>(type), sizeof *type);
  }
  if (textType != nullptr) {
    RegSetValueEx(key, u"Type", 0, REG_SZ, reinterpret_cast<const BYTE*>(textType),
                  static_cast<DWORD>((std::char_traits<char16_t>::length(textType) + 1) * 2));
  }
  RegCloseKey(key);
}

// Which Today items the list offers: custom items (Type 4 and up, or no
// Type at all, or one that is no number), never the Today screen's own rows
// (lower types) nor Pelmora itself.
TEST(EditorDevice, TheTodayPluginListOffersCustomItemsOnly) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(u"");
  const DWORD row = 2;
  const DWORD custom = 4;
  AddTodayItem(u"Owner", &row, nullptr);
  AddTodayItem(u"Untyped", nullptr, nullptr);
  AddTodayItem(u"Custom", &custom, nullptr);
  AddTodayItem(u"Texted", nullptr, u"9");
  const std::string log = device.RunProgram(
      "control 1001 click\ncontrol 1217 click\ndump\ncontrol 1117 select \"Untyped\"\n" +
      std::string(kOk) + kOk);
  // Date and Messaging, which the device has, and the three above.
  EXPECT_THAT(ControlLine(log, 1117, log.find("dump ")), HasSubstr("entries 5")) << log;
  EXPECT_EQ(Tabs(device), "\r\n\r\n[TodayPlugIn]\r\nPlugIn = Untyped\r\n\r\n[Page]\r\n") << log;
}

// After OK the plug-in shows the new tab at once (as a header: no tab opens
// on start), and its new button starts what the editor gave it.
TEST(EditorDevice, ANewButtonWorksOnTheTodayScreenAfterOk) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(u"");
  device.RunProgram(
      "control 1001 click\ncontrol 1216 click\ncontrol 1002 click\ncontrol 1206 click\n"
      "control 1036 text fexplore.exe\ncontrol 1004 select \"Text\"\ncontrol 1058 text Files\n" +
      std::string(kOk) + kOk + kOk);
  RECT shown{};
  GetWindowRect(device.Plugin(), &shown);
  const int middle = (shown.left + shown.right) / 2;
  // The header (10 pixels below a margin of 2) opens the tab; the button
  // lies in the first row below it.
  const std::string log = device.Play(
      "tap " + std::to_string(middle) + " " + std::to_string(shown.top + 5) + "\nwait 1000\ntap " +
      std::to_string(middle) + " " + std::to_string(shown.top + 25) + "\nwait 1000\n");
  EXPECT_THAT(log, HasSubstr("launch \"fexplore.exe\"")) << log;
}

TEST(EditorDevice, ANewProgramIconButtonOnlyAsksForTheApplication) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(u"[IconField]\r\n");
  const std::string log = device.RunProgram(
      "control 1028 select 0\ncontrol 1009 click\n"     // the tab's editor, "Items" first
      "control 1002 click\ncontrol 1205 click\ndump\n"  // a new program-icon button
      "control 1036 text \\Windows\\calc.exe\n" +
      std::string(kOk) + "control 1002 click\ncontrol 1206 click\n" +  // and a text button
      "control 1036 text \"fexplore.exe\"\ncontrol 1004 select \"Text\"\n"
      "control 1058 text \"Files\"\n" +
      kOk + "control 1016 select 0\ncontrol 1018 click\ndump\n" + kCancel + kOk + kOk);
  // The first dump is the new button's editor, the second the same button's
  // when it is changed later.
  const std::size_t first = log.find("dump ");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_THAT(ControlLine(log, 1004, first),
              HasSubstr("selected 0 \"Choose application\" entries 1"))
      << log;
  const std::size_t second = log.find("dump ", first + 1);
  ASSERT_NE(second, std::string::npos) << log;
  EXPECT_THAT(ControlLine(log, 1004, second), HasSubstr("selected 0 \"Command\" entries 2"));
  EXPECT_EQ(Tabs(device),
            "\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[IconButton]\r\n"
            "Command = \\Windows\\calc.exe\r\nExeFile = \\Windows\\calc.exe\r\n\r\n[TextButton]\r\n"
            "Command = fexplore.exe\r\nText = Files\r\n")
      << log;
}

// Browsing a new icon loads it at once; leaving the item's editor with
// Cancel brings back the icons it had.
TEST(EditorDevice, CancelRestoresThePreviousIcons) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(
      u"[IconField]\r\n[IconXPButton]\r\nIcon=\\Program Files\\Pelmora\\Icons\\PM.ico\r\n"
      u"Command=a.exe\r\n");
  const std::string log = device.RunProgram(
      "control 1028 select 0\ncontrol 1009 click\ncontrol 1016 select 0\ncontrol 1018 click\n"
      "control 1004 select \"XP-Icon\"\ncontrol 1038 click\n"  // the picker, in \Program
                                                               // Files\Pelmora\Icons
      "control 1050 select \"Mail.ico\"\n" +
      std::string(kCancel) + kOk + kOk);
  EXPECT_THAT(DialogLines(log), HasSubstr("dialog \"Open file...\" closed -> 1"));
  EXPECT_EQ(Tabs(device),
            "\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[IconXPButton]\r\nCommand = a.exe\r\n"
            "Icon = \\Program Files\\Pelmora\\Icons\\PM.ico\r\n")
      << log;
}

// An icon file without a usable image is not taken on the "Tab" page: the
// tab, whose icon the user replaced with it, then has none.
TEST(EditorDevice, ATabIconWithoutAnImageIsRejected) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  std::ofstream(platform::host::HostPath(u"\\Program Files\\Pelmora\\Icons\\Broken.ico"),
                std::ios::binary)
      << "not an icon";
  device.WriteIni(
      u"[Settings]\r\nHeightTitle=32\r\n[IconField]\r\n[Page]\r\n"
      u"Icon=\\Program Files\\Pelmora\\Icons\\PM.ico\r\n");
  const std::string log = device.RunProgram(
      "control 1028 select 0\ncontrol 1009 click\ncontrol 1004 select \"Tab\"\n"
      "control 1011 click\ncontrol 1050 select \"Broken.ico\"\n" +
      std::string(kOk) + kOk);
  EXPECT_THAT(DialogLines(log), HasSubstr("dialog \"Open file...\" closed -> 1")) << log;
  EXPECT_EQ(Tabs(device), "\r\n\r\n[IconField]\r\n\r\n[Page]\r\n") << log;
}

// A sub-tab unhinged inside a new combined tab's editor joins the tabs
// before the combined tab does: the list shows both where the model has
// them, so the last entry is the combined tab.
// A sub-tab changed with OK does not take the combined tab's own
// open-on-start flag away.
TEST(EditorDevice, ACombinedTabIsNotCombinedAgainAndChangeNeedsASelection) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  device.WriteIni(u"[MultiPage]\r\n");
  const std::string log = device.RunProgram(
      "control 1028 select 0\ncontrol 1249 click\ncontrol 1028 select 0\nanswer Yes\n"
      "control 1022 click\ncontrol 1009 click\ndump\n" +
      std::string(kOk));
  const std::string lines = DialogLines(log);
  EXPECT_THAT(lines, HasSubstr("messagebox \"Already combined\" \"The tab is already a combined "
                               "tab.\" -> OK"));
  EXPECT_THAT(lines, HasSubstr("messagebox \"Selection\" \"Select the tab, you want to change, "
                               "in the list.\" -> OK"));
  EXPECT_THAT(ControlLine(log, 1028, log.find("dump ")), Not(HasSubstr("selected"))) << log;
  EXPECT_EQ(Tabs(device), "") << log;
}

// The model a file gives the plug-in's own reader, as text.
std::string ModelOf(const std::string& bytes) {
  const std::u16string path = u"\\Program Files\\Pelmora\\Compared.ini";
  std::ofstream(platform::host::HostPath(path), std::ios::binary) << bytes;
  KarvelData model;
  RegisterPageMakers(model);
  model.LoadFile(path.c_str());
  return ModelText(model);
}

// Open, OK: the same model; open, OK again: the same bytes.
TEST(EditorDevice, TheDefaultFileRoundTripsThroughTheProgram) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  const std::string installed = device.IniBytes();
  const std::string log = device.RunProgram(kOk);
  EXPECT_THAT(DialogLines(log), Not(HasSubstr("messagebox"))) << log;
  const std::string once = device.IniBytes();
  device.RunProgram(kOk);
  EXPECT_EQ(device.IniBytes(), once);
  EXPECT_EQ(ModelOf(once), ModelOf(installed));
}

int Height(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r.bottom - r.top;
}

// The installer's three tabs of the default file, as the program saves it,
// without the program tabs that follow them.
std::string DefaultTabs(const std::string& tabs) {
  return tabs.substr(0, tabs.find("\r\n\r\n[IconField]\r\ndx = 8\r\n"));
}

// A person builds the default configuration's three tabs with the program
// alone, from a file without any: first the header height (tab icons must
// fit it), then the tabs.
TEST(EditorDevice, TheDefaultTabsCanBeBuiltFromAnEmptyFile) {
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  const int shownHeight = Height(device.Plugin());
  // What the program makes of the installer's file, for comparison.
  device.RunProgram(kOk);
  const std::string expected = DefaultTabs(Tabs(device));
  ASSERT_THAT(expected, HasSubstr("[TodayPlugIn]")) << Narrow(device.Ini());

  device.WriteIni(u"");
  device.RunProgram("control 1004 select \"Headers\"\ncontrol 1065 text 26\n" + std::string(kOk));
  const std::string icons =
      "control 1057 select \"Program Files\"\ncontrol 1057 select \"Pelmora\"\n"
      "control 1057 select \"Icons\"\n";
  auto button = [&](const std::string& command, const std::string& icon, const std::string& text,
                    bool first) {
    return "control 1002 click\ncontrol 1204 click\n"
           "control 1036 text " +
           command +
           "\n"
           "control 1004 select \"XP-Icon\"\ncontrol 1038 click\n" +
           (first ? icons : "") + "control 1050 select \"" + icon +
           "\"\n"
           "control 1004 select \"Text\"\ncontrol 1058 text \"" +
           text + "\"\n" + kOk;
  };
  const std::string log = device.RunProgram(
      // The hosted messaging item, with the mail icon and margins of 8.
      "control 1001 click\ncontrol 1217 click\ncontrol 1117 select \"Messaging\"\n"
      "control 1004 select \"Tab\"\ncontrol 1011 click\n" +
      icons + "control 1050 select \"Mail.ico\"\ncontrol 1118 text 8\ncontrol 1119 text 8\n" + kOk +
      // The clock, which starts the settings.
      "control 1001 click\ncontrol 1216 click\n"
      "control 1002 click\ncontrol 1208 click\n"
      "control 1155 click\n" +
      icons +
      "control 1050 select \"Clock.ico\"\n"
      "control 1158 text 2\ncontrol 1168 check\ncontrol 1169 text 64\ncontrol 1170 text 64\n"
      "control 1004 select \"Command\"\ncontrol 1036 text \"ctlpnl.exe\"\n"
      "control 1037 text \"cplmain.cpl 16 1\"\n" +
      kOk +
      "control 1004 select \"Display\"\ncontrol 1154 check\ncontrol 1008 text 0\n"
      "control 1010 text 8\n"
      "control 1004 select \"Tab\"\ncontrol 1011 click\ncontrol 1050 select \"Clock.ico\"\n" +
      kOk +
      // The launcher, which opens on start.
      "control 1001 click\ncontrol 1216 click\n" +
      button("\\Program Files\\Pelmora\\PelmoraConfig.exe", "PM.ico", "Config", true) +
      button("fexplore.exe", "Folder.ico", "Explorer", false) +
      button("tmail.exe", "Mail.ico", "SMS", false) +
      button("\\Windows\\Start Menu\\Contacts.lnk", "Users.ico", "Contacts", false) +
      "control 1004 select \"Display\"\ncontrol 1154 check\ncontrol 1008 text 0\n"
      "control 1010 text 8\n"
      "control 1004 select \"Tab\"\ncontrol 1011 click\ncontrol 1050 select \"PM.ico\"\n"
      "control 1041 check\n" +
      kOk + kOk);
  EXPECT_EQ(Tabs(device), expected) << log;
  // The plug-in read the new file and shows the launcher as it did at first.
  EXPECT_EQ(Height(device.Plugin()), shownHeight) << log;
}

}  // namespace
}  // namespace config_test
