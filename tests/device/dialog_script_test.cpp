// The dialog words of scripts on the sample dialog (tests/device/sample_dialog):
// every word, what the dialog's status line says each gesture caused, the
// dump, the dialog lines and the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>

#include "device/device_folder.h"
#include "device/device_session.h"
#include "device/script_player.h"
#include "device/shell_bars.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"
#include "tests/device/device_test_support.h"

namespace device {
namespace {

namespace fs = std::filesystem;

struct Dumped {
  int id = 0;
  std::string className, text;
  RECT rect{};
  std::string words;  // what follows the rectangle
};

// The dumps of a run, in order: the controls listed after each `dump` line.
std::vector<std::vector<Dumped>> Dumps(const std::vector<std::string>& lines) {
  static const std::regex control(
      R"re(control (-?\d+) (\S+) "((?:[^"\\]|\\.)*)" (-?\d+) (-?\d+) (\d+) (\d+)(.*))re");
  std::vector<std::vector<Dumped>> dumps;
  bool inDump = false;
  for (const std::string& line : lines) {
    std::smatch m;
    if (line.rfind("dump ", 0) == 0) {
      dumps.emplace_back();
      inDump = true;
    } else if (inDump && std::regex_match(line, m, control)) {
      Dumped d;
      d.id = std::stoi(m[1]);
      d.className = m[2];
      d.text = m[3];
      const int x = std::stoi(m[4]), y = std::stoi(m[5]);
      d.rect = RECT{x, y, x + std::stoi(m[6]), y + std::stoi(m[7])};
      d.words = m[8];
      dumps.back().push_back(d);
    } else {
      inDump = false;
    }
  }
  return dumps;
}

const Dumped& Control(const std::vector<Dumped>& dump, int id) {
  static const Dumped none{};
  for (const Dumped& d : dump)
    if (d.id == id) return d;
  ADD_FAILURE() << "no control " << id << " in the dump";
  return none;
}

std::string Status(const std::vector<Dumped>& dump) { return Control(dump, 1019).text; }

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class DialogScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    root = FreshFolder("dialogs");
    options.root = (root / "device").string();
    session = std::make_unique<DeviceSession>(options, &log);
    std::string error;
    ASSERT_TRUE(session->Boot(false, true, &error)) << error;
    fs::create_symlink(BuildLibraryFolder() / "libpmtest_sample_dialog.so",
                       root / "device" / "Windows" / "SampleDialog.exe");
  }
  void TearDown() override {
    session.reset();
    fs::remove_all(root);
  }

  const std::vector<std::string>& Play(const std::string& script) {
    ScriptParse parse = ParseScript(script);
    EXPECT_EQ(parse.error, "");
    ScriptPlayer player(parse.commands, &log);
    EXPECT_TRUE(player.Play()) << player.Error();
    return log.Lines();
  }

  fs::path root;
  DeviceOptions options;
  EventLog log;
  std::unique_ptr<DeviceSession> session;
};

TEST_F(DialogScriptTest, TheDumpListsTheVisibleControlsInTabOrderWithTheirState) {
  const auto& lines =
      Play("run \\Windows\\SampleDialog.exe\ndump\ncontrol 1017 select \"Two\"\ndump\n");
  ASSERT_TRUE(Has(lines, "dialog \"Sample\" open"));
  ASSERT_TRUE(Has(lines, "dump \"Sample\""));
  auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 2u);
  // The template's order; of the tab control's pages only the one shown.
  struct Expected {
    int id;
    const char* className;
  };
  const Expected order[] = {
      {1001, "Static"},          {1002, "Edit"},     {1003, "msctls_updown32"}, {1004, "Button"},
      {1005, "Button"},          {1006, "Button"},   {1007, "Button"},          {1008, "Button"},
      {1009, "Button"},          {1010, "Button"},   {1011, "Button"},          {1012, "ListBox"},
      {1013, "ListBox"},         {1014, "ComboBox"}, {1015, "Button"},          {1016, "Button"},
      {1017, "SysTabControl32"}, {2001, "Button"},   {1019, "Static"}};
  const auto& dump = dumps[0];
  ASSERT_EQ(dump.size(), std::size(order));
  for (size_t i = 0; i < dump.size(); ++i) {
    EXPECT_EQ(dump[i].id, order[i].id) << i;
    EXPECT_EQ(dump[i].className, order[i].className) << i;
  }
  // What the dialog set up, read back through the controls' messages.
  EXPECT_EQ(Control(dump, 1002).text, "5");
  EXPECT_EQ(Control(dump, 1003).words, " value 5");
  EXPECT_EQ(Control(dump, 1004).text, "Push");
  EXPECT_EQ(Control(dump, 1009).words, "");
  EXPECT_EQ(Control(dump, 1010).words, " checked");
  EXPECT_EQ(Control(dump, 1012).words, " entries 10");
  EXPECT_EQ(Control(dump, 1013).words, " entries 4");
  EXPECT_EQ(Control(dump, 1014).words, " selected 1 \"Medium\" entries 3");
  EXPECT_EQ(Control(dump, 1014).text, "Medium");
  EXPECT_EQ(Control(dump, 1017).words, " selected 0 \"One\" entries 8");
  // The second page's label comes from a classic template, whose word
  // 0xFFFF is IDC_STATIC: it is listed as -1 too.
  const auto& two = dumps[1];
  EXPECT_EQ(Control(two, -1).text, "Name");
  EXPECT_EQ(Control(two, -1).className, "Static");
  // The dialog answered TRUE to WM_INITDIALOG: the focus is on the first tab stop.
  EXPECT_EQ(Control(dump, 1002).words, " focused");
  // Inside the screen, below the title bar.
  for (const Dumped& d : dump) {
    EXPECT_GE(d.rect.left, 0) << d.id;
    EXPECT_GE(d.rect.top, 26) << d.id;
    EXPECT_LE(d.rect.right, 240) << d.id;
    EXPECT_LE(d.rect.bottom, 320 - 26) << d.id;
  }
}

TEST_F(DialogScriptTest, EveryWordActsAsAPersonsTapWithTheNotificationsOfOne) {
  const auto& lines = Play(
      "run \\Windows\\SampleDialog.exe\n"
      "control 1004 click\n"
      "dump\n"  // 0
      "control 1007 check\n"
      "control 1004 click\n"
      "control 1007 check\n"  // already checked: no tap
      "dump\n"                // 1
      "control 1008 check\n"  // a plain check box: the dialog checks it
      "control 1009 check\n"
      "control 1009 uncheck\n"
      "dump\n"  // 2
      "control 1007 uncheck\n"
      "control 1012 select 8\n"  // below the list's end: scrolled into view first
      "dump\n"                   // 3
      "control 1013 select \"Blue\"\n"
      "dump\n"  // 4
      "control 1014 select \"Large\"\n"
      "dump\n"  // 5
      "control 1017 select \"Two\"\n"
      "dump\n"  // 6
      "control 2001 click\n"
      "control 2101 text \"page\"\n"
      "control 1002 text \"4x2\"\n"
      "dump\n"  // 7
      "control 1002 text \"\"\n"
      "control 1001 click\n"
      "dump\n"  // 8
      "control 1019 text \"x\"\n"
      "control 9999 click\n"
      "control 1012 select 99\n"
      "control 1014 select \"Huge\"\n"
      "control 1016 click\n"
      "dump\n"  // 9
      "control 2201 text \"deep\"\n"
      "control 1 click\n"
      "dump\n"  // 10
      "softkey left\n");
  auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 11u);

  EXPECT_EQ(Status(dumps[0]), "BN_CLICKED 1004 checked 0");
  EXPECT_EQ(Control(dumps[0], 1004).words, " focused");

  EXPECT_EQ(Control(dumps[1], 1007).words, " checked");
  EXPECT_EQ(Status(dumps[1]), "BN_CLICKED 1004 checked 0");

  EXPECT_EQ(Control(dumps[2], 1008).words, " checked");
  EXPECT_EQ(Control(dumps[2], 1009).words, " checked focused");
  EXPECT_EQ(Control(dumps[2], 1010).words, "");  // the group's other radio button
  EXPECT_TRUE(Has(lines, "control 1009 stays checked"));

  EXPECT_EQ(Control(dumps[3], 1007).words, "");
  EXPECT_EQ(Control(dumps[3], 1012).words, " focused selected 8 \"Entry 8\" entries 10");
  EXPECT_EQ(Status(dumps[3]), "LBN_SELCHANGE 1012 8");

  EXPECT_EQ(Control(dumps[4], 1013).words, " focused selected 2 \"Blue\" entries 4");
  EXPECT_EQ(Status(dumps[4]), "LBN_SELCHANGE 1013 2");

  EXPECT_EQ(Control(dumps[5], 1014).text, "Large");
  EXPECT_EQ(Status(dumps[5]), "CBN_SELCHANGE 1014 2");

  // The second page in place of the first.
  EXPECT_EQ(Control(dumps[6], 1017).words.find(" selected 1 \"Two\""), 0u);
  EXPECT_EQ(Status(dumps[6]), "TCN_SELCHANGE 1");
  EXPECT_EQ(Control(dumps[6], 2101).className, "Edit");
  for (const Dumped& d : dumps[6]) EXPECT_NE(d.id, 2001);
  EXPECT_TRUE(Has(lines, "control 2001 hidden"));

  // Typed: the number edit takes only the digits.
  EXPECT_EQ(Control(dumps[7], 2101).text, "page");
  EXPECT_EQ(Control(dumps[7], 1002).text, "42");
  EXPECT_EQ(Control(dumps[7], 1002).words, " focused");
  EXPECT_EQ(Status(dumps[7]), "EN_CHANGE 1002 42");

  EXPECT_EQ(Control(dumps[8], 1002).text, "");
  EXPECT_EQ(Status(dumps[8]), "STN_CLICKED 1001");

  for (const char* problem : {"control 1019 takes no text", "control 9999 not found",
                              "control 1012 has no entry 99", "control 1014 has no entry \"Huge\""})
    EXPECT_TRUE(Has(lines, problem)) << problem;

  // The nested dialog is the one in use while it runs.
  ASSERT_TRUE(Has(lines, "dialog \"More\" open"));
  ASSERT_EQ(dumps[9].size(), 3u);
  EXPECT_EQ(Control(dumps[9], 2201).text, "nested");
  EXPECT_EQ(Control(dumps[9], 1).text, "OK");
  EXPECT_TRUE(Has(lines, "dialog \"More\" closed -> 1"));
  EXPECT_EQ(Status(dumps[10]), "More 1");

  // The left soft key is OK: the sample ends with 100 plus its count, empty
  // by now.
  EXPECT_EQ(lines.back(), "dialog \"Sample\" closed -> 100");
  // Each dialog opens once and closes once, the nested one inside the other.
  std::vector<std::string> dialogLines;
  for (const std::string& line : lines)
    if (line.rfind("dialog ", 0) == 0) dialogLines.push_back(line);
  EXPECT_EQ(dialogLines, (std::vector<std::string>{"dialog \"Sample\" open", "dialog \"More\" open",
                                                   "dialog \"More\" closed -> 1",
                                                   "dialog \"Sample\" closed -> 100"}));
}

TEST_F(DialogScriptTest, SoftKeysEndTheDialogThenPressTheTodayScreens) {
  const auto& lines = Play(
      "dump\n"
      "run \\Windows\\SampleDialog.exe\n"
      "softkey right\n"  // Cancel
      "dump\n"
      "softkey right\n"  // the Today screen's Contacts
      "wait 10\n"
      "softkey left\n"  // the stand-in program covers the Today screen's keys
      "control 1004 click\n");
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "item \"Date\" 0 26 240 20", "dump none",
                       "launch \"\\\\Windows\\\\SampleDialog.exe\" \"\"", "dialog \"Sample\" open",
                       "dialog \"Sample\" closed -> 2", "dump none",
                       "launch \"\\\\Windows\\\\Start Menu\\\\Contacts.lnk\" \"\"",
                       "softkey left: nothing to press", "control 1004 not found"}));
}

// A combo box's open list lies over the controls below it and holds the
// stylus: they get the taps directly, as if tapped, and the list stays open
// for the next choice.
TEST_F(DialogScriptTest, AControlUnderAnOpenListGetsTheTapItself) {
  const auto& lines = Play(
      "run \\Windows\\SampleDialog.exe\n"
      "control 1014 click\n"
      "control 2001 check\n"
      "dump\n"
      "control 1014 select \"Small\"\n"
      "dump\n");
  auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(Status(dumps[0]), "BN_CLICKED 2001 checked 1");
  EXPECT_EQ(Control(dumps[0], 1014).text, "Medium");
  EXPECT_EQ(Status(dumps[1]), "CBN_SELCHANGE 1014 0");
  EXPECT_EQ(Control(dumps[1], 1014).text, "Small");
  EXPECT_EQ(Control(dumps[1], 2001).words.find(" checked"), 0u);
}

// Every tab is selected by `select`, whichever way the row is scrolled: a
// tab that reaches in under the scroll arrows is tapped beside them, one
// scrolled out of view is selected with the notifications of a tap.
TEST_F(DialogScriptTest, EveryTabIsSelectedWhereverTheRowIsScrolled) {
  const char* const captions[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};
  const int order[] = {6, 7, 0, 5, 1, 7, 2, 4, 3, 0};
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    if (scale == 2) {  // the same dialog on a device of twice the size
      session.reset();
      options.screenWidth = 480;
      options.screenHeight = 640;
      session = std::make_unique<DeviceSession>(options, &log);
      std::string error;
      ASSERT_TRUE(session->Boot(false, true, &error)) << error;
    }
    std::string script = "run \\Windows\\SampleDialog.exe\n";
    for (const int i : order)
      script += std::string("control 1017 select \"") + captions[i] + "\"\ndump\n";
    const std::size_t before = log.Lines().size();
    const auto& all = Play(script);
    const std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(before),
                                         all.end());
    const auto dumps = Dumps(lines);
    ASSERT_EQ(dumps.size(), std::size(order));
    int previous = 0;
    for (std::size_t k = 0; k < dumps.size(); ++k) {
      const int i = order[k];
      EXPECT_EQ(Control(dumps[k], 1017)
                    .words.find(" selected " + std::to_string(i) + " \"" + captions[i] + "\""),
                0u)
          << k;
      if (i != previous) {
        EXPECT_EQ(Status(dumps[k]), "TCN_SELCHANGE " + std::to_string(i)) << k;
      }
      previous = i;
    }
  }
}

// The title bar as its rule draws it, with the title, the button and the
// time the device shows now.
platform::host::Image TitleBarImage(const std::u16string& title, LPCWSTR button) {
  const ShellGeometry g = ComputeShellGeometry(240, 320);
  SYSTEMTIME now{};
  GetLocalTime(&now);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 240, -320, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  PaintTitleBar(dc, g, now, title.c_str(), button);
  SelectObject(dc, old);
  DeleteDC(dc);
  platform::host::Image image = platform::host::CaptureBitmap(bitmap);
  DeleteObject(bitmap);
  return image;
}

// The title bar names the dialog in use, a nested one while it runs, a new
// title within the Today screen's 2 s refresh, and the Today screen again
// once they have ended; a dialog made with SHIDIF_CANCELBUTTON has "X" at
// the bar's right end, the time left of it. Every pixel of the bar follows
// the bar's rule.
TEST_F(DialogScriptTest, TheTitleBarNamesTheDialogInUseWithItsButton) {
  struct Case {
    const char16_t* title;
    LPCWSTR button;
  };
  const Case cases[] = {{u"Start", nullptr}, {u"Sample", u"X"},  {u"More", nullptr},
                        {u"Sample", u"X"},   {u"Applied", u"X"}, {u"Start", nullptr}};
  std::string script;
  auto shot = [&](int i) {
    script += "shot " + (root / ("title" + std::to_string(i) + ".png")).string() + "\n";
  };
  shot(0);
  script += "run \\Windows\\SampleDialog.exe\n";
  shot(1);
  script += "control 1016 click\n";  // More...: a nested modal dialog of no shell flags
  shot(2);
  script += "control 2 click\n";  // its Cancel
  shot(3);
  script += "control 1005 click\nwait 2000\n";  // Apply retitles the dialog
  shot(4);
  script += "softkey right\n";
  shot(5);
  Play(script);

  const ShellGeometry g = ComputeShellGeometry(240, 320);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(i);
    platform::host::Image screen;
    ASSERT_TRUE(platform::host::ReadPng(root / ("title" + std::to_string(i) + ".png"), &screen));
    const platform::host::Image expected = TitleBarImage(cases[i].title, cases[i].button);
    int differing = 0;
    for (LONG y = g.title.top; y < g.title.bottom; ++y)
      for (LONG x = g.title.left; x < g.title.right; ++x)
        differing += (screen.At(x, y) & 0xFFFFFF) != (expected.At(x, y) & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
  }
  // The rule itself: with a button the time moves left, to end at the button
  // instead of 6 pixels before the bar's end.
  const platform::host::Image with = TitleBarImage(u"Start", u"X");
  const platform::host::Image without = TitleBarImage(u"Start", nullptr);
  const RECT button = TitleButtonRect(g);
  EXPECT_EQ(button, (RECT{240 - kTitleButtonWidth, 0, 240, g.title.bottom}));
  int same = 0, inkInButton = 0;
  const DWORD bar = with.At(0, 0) & 0xFFFFFF;
  for (LONG y = g.title.top; y < g.title.bottom; ++y) {
    for (LONG x = 120; x < button.left; ++x)
      same += (with.At(x, y) & 0xFFFFFF) == (without.At(x + kTitleButtonWidth - 6, y) & 0xFFFFFF);
    for (LONG x = button.left; x < button.right; ++x)
      inkInButton += (with.At(x, y) & 0xFFFFFF) != bar;
  }
  EXPECT_EQ(same, (button.left - 120) * (g.title.bottom - g.title.top));
  EXPECT_GT(inkInButton, 0);
}

// A tap on the title bar's "X" cancels the dialog in use, as IDCANCEL; a
// dialog without a button and the Today screen ignore a tap there.
TEST_F(DialogScriptTest, TheTitleBarsXCancelsTheDialog) {
  const ShellGeometry g = ComputeShellGeometry(240, 320);
  const RECT button = TitleButtonRect(g);
  const std::string tap = "tap " + std::to_string((button.left + button.right) / 2) + " " +
                          std::to_string((button.top + button.bottom) / 2) + "\n";
  const auto& lines = Play(tap + "run \\Windows\\SampleDialog.exe\n" + "control 1016 click\n" +
                           tap +  // More has no button: nothing
                           "control 1 click\n" + tap + "control 1002 text \"7\"\n" + tap);
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "item \"Date\" 0 26 240 20", "launch \"\\\\Windows\\\\SampleDialog.exe\" \"\"",
                "dialog \"Sample\" open", "dialog \"More\" open", "dialog \"More\" closed -> 1",
                "dialog \"Sample\" closed -> 2", "control 1002 not found"}));
}

// The screen shows what the dump says, by the controls' drawing rules.
TEST_F(DialogScriptTest, TheScreenShowsTheStatesAtTheDumpedRectangles) {
  const fs::path shot = root / "dialog.png";
  const auto& lines = Play(
      "run \\Windows\\SampleDialog.exe\n"
      "control 1007 check\n"
      "control 1009 check\n"
      "control 1013 select \"Blue\"\n"
      "dump\n"
      "shot " +
      shot.string() + "\n");
  auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 1u);
  platform::host::Image image;
  ASSERT_TRUE(platform::host::ReadPng(shot, &image));
  auto pixel = [&](LONG x, LONG y) { return image.At(x, y) & 0xFFFFFF; };
  auto screen = [](COLORREF c) {
    return static_cast<DWORD>(GetRValue(c)) << 16 | static_cast<DWORD>(GetGValue(c)) << 8 |
           GetBValue(c);
  };
  const DWORD ink = screen(GetSysColor(COLOR_WINDOWTEXT));
  const DWORD frame = screen(GetSysColor(COLOR_WINDOWFRAME));
  auto count = [&](const RECT& r, DWORD color) {
    int n = 0;
    for (LONG y = r.top; y < r.bottom; ++y)
      for (LONG x = r.left; x < r.right; ++x) n += pixel(x, y) == color;
    return n;
  };
  // A check box's box is 12 pixels square, centred at the left of the
  // control; the tick lies inside it less 2 pixels on each side, and nowhere
  // else inside its frame.
  auto box = [](const RECT& control) {
    const LONG side = std::min<LONG>(12, control.bottom - control.top);
    const LONG top = control.top + (control.bottom - control.top - side) / 2;
    return RECT{control.left, top, control.left + side, top + side};
  };
  auto inset = [](RECT r, LONG by) {
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
  };
  const RECT checked = box(Control(dumps[0], 1007).rect);
  const RECT unchecked = box(Control(dumps[0], 1008).rect);
  EXPECT_GT(count(inset(checked, 2), ink), 4);
  EXPECT_EQ(count(inset(checked, 1), ink), count(inset(checked, 2), ink));
  EXPECT_EQ(count(inset(unchecked, 1), ink), 0);
  // A checked radio button's dot fills its circle less 3 pixels on each side.
  EXPECT_GT(count(inset(box(Control(dumps[0], 1009).rect), 3), ink), 12);
  EXPECT_EQ(count(inset(box(Control(dumps[0], 1010).rect), 3), ink), 0);
  // A push button is framed at its rectangle's edges.
  const RECT push = Control(dumps[0], 1004).rect;
  const LONG midX = (push.left + push.right) / 2, midY = (push.top + push.bottom) / 2;
  EXPECT_EQ(pixel(push.left, midY), frame);
  EXPECT_EQ(pixel(push.right - 1, midY), frame);
  EXPECT_EQ(pixel(midX, push.top), frame);
  EXPECT_EQ(pixel(midX, push.bottom - 1), frame);
  // The owner-drawn list's selected entry: the dialog draws it on navy with a
  // square swatch of its colour, 14 - 4 pixels wide.
  const RECT list = Control(dumps[0], 1013).rect;
  RECT blue{list.right, list.bottom, list.left, list.top};
  for (LONG y = list.top; y < list.bottom; ++y)
    for (LONG x = list.left; x < list.right; ++x)
      if (pixel(x, y) == 0x0000FF)
        blue = RECT{std::min(blue.left, x), std::min(blue.top, y), std::max(blue.right, x + 1),
                    std::max(blue.bottom, y + 1)};
  EXPECT_EQ(blue.right - blue.left, 10);
  EXPECT_EQ(blue.bottom - blue.top, 10);
  EXPECT_EQ(count(blue, 0x0000FF), 100);
  EXPECT_EQ(pixel(blue.left - 1, blue.top), 0x000080u);
  EXPECT_EQ(pixel(blue.left, blue.top - 1), 0x000080u);
}

}  // namespace
}  // namespace device
