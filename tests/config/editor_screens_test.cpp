// Every editor page of the tabs and items on both screen sizes: a picture
// of each in the tests' output folder (to be looked at), the page asked for
// being the one shown, and each of its controls on the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "editor_device.h"

namespace config_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Turns a table of shots into one long script, runs it once for each screen size and checks the
// log that comes back. Shots pairs a picture's name with the steps to its page; the test appends
// the picture, a dump and the Cancels that lead back to the main dialog, where the next shot
// begins. Only their order ties the dumps in the log to the shots. Controls turns a dump's text
// into boxes, which are measured against the Screen. The steps select tabs and items by position
// in kIni, so the two have to change together.
struct Screen {
  int width;
  int height;
};

// One picture: the script that leads to the page from the "Tabs" main
// page's editor or list, and a control only that page has.
struct Shot {
  std::string name;
  std::string steps;
  int ownControl;
  // A wrong count leaves the following shots starting in the wrong dialog, because control ids
  // such as 1028 and 1009 are used both in the main dialog and in a tab's editor.
  int dialogsOpened;  // above the main dialog, closed again with Cancel
};

constexpr char kCancel[] = "softkey right\n";

// The caption has to be spelled as the program shows it, which is why the table below has
// "Seperator" and "Analoguhr".
std::string Page(const std::string& caption) { return "control 1004 select \"" + caption + "\"\n"; }

// A tab of every kind; the command field holds an item of every kind.
const std::u16string kIni =
    u"[Settings]\r\nHeightTitle=26\r\n"
    u"[IconField]\r\n[Page]\r\nTitle=Items\r\nIcon=\\Program Files\\Pelmora\\Icons\\PM.ico\r\n"
    u"[IconXPButton]\r\nCommand=fexplore.exe\r\nIcon=\\Program "
    u"Files\\Pelmora\\Icons\\Folder.ico\r\n"
    u"[TextIconXPButton]\r\nCommand=tmail.exe\r\nIcon=\\Program Files\\Pelmora\\Icons\\Mail.ico\r\n"
    u"Text=Mail\r\n"
    u"[IconButton]\r\nCommand=\\Windows\\calc.exe\r\nExeFile=\\Windows\\calc.exe\r\n"
    u"[TextIconButton]\r\nCommand=\\Windows\\calc.exe\r\nExeFile=\\Windows\\calc.exe\r\n"
    u"Text=Calculator\r\n"
    u"[TextButton]\r\nCommand=\"ctlpnl.exe\" cplmain.cpl 16 1\r\nText=Settings\r\n"
    u"[AnalogClock]\r\nWidth=48\r\nHeight=48\r\n"
    u"BackgroundIcon=\\Program Files\\Pelmora\\Icons\\Clock.ico\r\n"
    u"[BatteryTextIconXPButton]\r\nIcon=\\Program Files\\Pelmora\\Icons\\PM.ico\r\n"
    u"[Separator]\r\nText=Tools\r\n"
    u"[Distance]\r\nvDistance=4\r\nDrawRect=1\r\n"
    u"[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\n[Page]\r\nTitle=Mail\r\n"
    u"[MultiPage]\r\nCount=1\r\n[Page]\r\nTitle=Both\r\n[IconField]\r\n[Page]\r\nTitle=Sub\r\n";

constexpr char kFieldEditor[] = "control 1028 select 0\ncontrol 1009 click\n";

// The index counts the items of the first tab in kIni from 0: 0 is the IconXPButton, 5 the
// AnalogClock, 8 the Distance. An item inserted there shifts the ones after it.
std::string ItemEditor(int index) {
  return kFieldEditor + std::string("control 1016 select ") + std::to_string(index) +
         "\ncontrol 1018 click\n";
}

std::vector<Shot> Shots() {
  std::vector<Shot> shots = {
      {"new-tab", "control 1001 click\n", 1216, 1},
      {"items", kFieldEditor + Page("Items"), 1016, 1},
      {"field-display", kFieldEditor + Page("Display"), 1040, 1},
      {"tab", kFieldEditor + Page("Tab"), 1003, 1},
      {"gestures", kFieldEditor + Page("Gestures"), 1134, 1},
      {"new-item", kFieldEditor + std::string("control 1002 click\n"), 1203, 2},
      // The chooser closes and the new item's editor opens.
      {"choose-application", kFieldEditor + std::string("control 1002 click\ncontrol 1205 click\n"),
       1036, 2},
      {"today-plugin", "control 1028 select 1\ncontrol 1009 click\n", 1117, 1},
      {"combined-tabs", "control 1028 select 2\ncontrol 1009 click\n", 1028, 1},
      {"combined-new-tab", "control 1028 select 2\ncontrol 1009 click\ncontrol 1001 click\n", 1216,
       2},
      {"sub-tab", "control 1028 select 2\ncontrol 1009 click\ncontrol 1009 click\n" + Page("Tab"),
       1003, 2},
  };
  const struct {
    int item;
    const char* page;
    const char* name;
    int ownControl;
  } itemPages[] = {
      {0, "Command", "command", 1037},     {0, "XP-Icon", "xp-icon", 1038},
      {1, "Text", "text", 1058},           {2, "Icon", "icon", 1152},
      {5, "Analoguhr", "analoguhr", 1155}, {6, "Battery", "battery", 1212},
      {7, "Seperator", "seperator", 1187}, {8, "Margin", "margin", 1243},
  };
  // Two dialogs are open for each of these, the tab's editor and the item's editor on top of it.
  for (const auto& p : itemPages) {
    shots.push_back({p.name, ItemEditor(p.item) + Page(p.page), p.ownControl, 2});
  }
  return shots;
}

struct ControlBox {
  int id;
  std::string text;
  int x, y, w, h;
};

// Lines that don't match the whole pattern, such as the dump's header or other log output, are
// skipped. For example, control 1003 edit "Mail" 10 20 100 18 disabled gives id 1003 at 10,20 with
// size 100x18, and the optional last group takes the trailing word. Positions may be negative, so
// a control beyond the left or top edge is still returned for the test to reject.
std::vector<ControlBox> Controls(const std::string& dump) {
  static const std::regex line(
      R"re(^control (-?\d+) \S+ "(.*?)" (-?\d+) (-?\d+) (\d+) (\d+)( .*)?$)re");
  std::vector<ControlBox> boxes;
  std::istringstream in(dump);
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (!std::regex_match(text, m, line)) continue;
    boxes.push_back({std::stoi(m[1]), m[2], std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                     std::stoi(m[6])});
  }
  return boxes;
}

class EditorScreens : public ::testing::TestWithParam<Screen> {};

TEST_P(EditorScreens, EveryPageShowsWithItsControlsOnTheScreen) {
  const Screen screen = GetParam();
  EditorDevice device(screen.width, screen.height);
  ASSERT_TRUE(device.Booted());
  device.WriteIni(kIni);
  const fs::path out = fs::path(PM_TEST_OUTPUT_DIR);
  fs::create_directories(out);
  // One run of the program: it ends with the script that started it.
  const std::vector<Shot> shots = Shots();
  std::string script;
  std::vector<fs::path> files;
  for (const Shot& shot : shots) {
    files.push_back(out / ("editor-" + std::to_string(screen.width) + "x" +
                           std::to_string(screen.height) + "-" + shot.name + ".png"));
    // A picture left by an earlier run would otherwise satisfy the exists check below.
    fs::remove(files.back());
    script += shot.steps + "shot " + files.back().string() + "\ndump\n";
    // One Cancel for each open dialog, innermost first, which also keeps a shot from changing the
    // configuration the next one sees.
    for (int i = 0; i < shot.dialogsOpened; ++i) script += kCancel;
  }
  const std::string log = device.RunProgram(script);
  std::vector<std::size_t> dumps;
  for (std::size_t at = log.find("dump "); at != std::string::npos;
       at = log.find("dump ", at + 1)) {
    dumps.push_back(at);
  }
  // Stops here on a mismatch, since the loop indexes dumps by shot and one missing dump would pair
  // the later ones with the wrong pages.
  ASSERT_EQ(dumps.size(), shots.size()) << log;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const Shot& shot = shots[i];
    EXPECT_TRUE(fs::exists(files[i])) << shot.name;
    // A dump's text runs to the start of the next one, or to the end of the log for the last. With
    // dumps at 100 and 900, the first is the 800 characters from 100.
    const std::size_t end = i + 1 < dumps.size() ? dumps[i + 1] : log.size();
    const std::string dump = log.substr(dumps[i], end - dumps[i]);
    bool own = false;
    for (const ControlBox& c : Controls(dump)) {
      own = own || c.id == shot.ownControl;
      // Touching the right or bottom edge is allowed: on a width of 240, a control at x 200 may be
      // 40 wide but not 41. A failure doesn't end the loop, so one run reports every control that
      // sticks out.
      EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= screen.width && c.y + c.h <= screen.height)
          << shot.name << ": control " << c.id << " \"" << c.text << "\" at " << c.x << "," << c.y
          << " " << c.w << "x" << c.h;
    }
    EXPECT_TRUE(own) << shot.name << " does not show control " << shot.ownControl << "\n" << dump;
  }
  EXPECT_THAT(DialogLines(log), Not(HasSubstr("messagebox"))) << log;
}

INSTANTIATE_TEST_SUITE_P(Sizes, EditorScreens,
                         ::testing::Values(Screen{240, 320}, Screen{480, 640}),
                         [](const auto& info) {
                           // Test names in googletest can't hold punctuation such as a comma, so
                           // the size is written like 240x320, the same form as in the picture
                           // files' names.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace config_test
