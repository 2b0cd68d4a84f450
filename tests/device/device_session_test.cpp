// A whole device run: the folder, the Today screen with the date item, a
// script with taps, soft keys, shortcuts and a message box, and the log.
#include "device/device_session.h"

#include <gtest/gtest.h>

#include <fstream>

#include "device/date_item/date_plan.h"
#include "device/device_folder.h"
#include "device/installer.h"
#include "device/script_player.h"
#include "device/shell_bars.h"
#include "platform/files/files.h"
#include "platform/gdi/host.h"
#include "platform/headless/host.h"
#include "platform/registry/registry.h"
#include "platform/shell/shell.h"
#include "platform/ui/host.h"
#include "platform/ui/messagebox.h"
#include "platform/window/window.h"
#include "tests/device/device_test_support.h"

namespace device {
namespace {

namespace fs = std::filesystem;
namespace host = platform::host;

// A COLORREF has red in its lowest byte, a screen pixel has it in the third, so the two cannot be
// compared directly: RGB(0, 128, 64) is 0x00408000 as a COLORREF and 0x00008040 here. The top byte
// stays 0, which is why callers mask captured pixels with 0xFFFFFF.
DWORD Rgb(COLORREF c) {  // a COLORREF as a screen pixel 0x00RRGGBB
  return static_cast<DWORD>(GetRValue(c)) << 16 | static_cast<DWORD>(GetGValue(c)) << 8 |
         GetBValue(c);
}

// The device lives in a subfolder of the root, so pictures and screenshots can lie beside it. Each
// test makes its session as a local variable, which ends before TearDown deletes the folder under
// it.
class DeviceSessionTest : public testing::Test {
 protected:
  void SetUp() override {
    root = FreshFolder("session");
    baseOptions.root = (root / "device").string();
    // A fixed start time keeps the date and the clock on the screen independent of the host's.
    baseOptions.time = DeviceTime{2026, 3, 5, 8, 0, 0};
  }
  void TearDown() override { fs::remove_all(root); }

  // Parses the whole script before the first command runs. The result is the session's full log,
  // so lines written before the script, such as the date item's, come first.
  std::vector<std::string> Play(DeviceSession& session, const std::string& script) {
    ScriptParse parse = ParseScript(script);
    EXPECT_EQ(parse.error, "");
    ScriptPlayer player(parse.commands);
    EXPECT_TRUE(player.Play()) << player.Error();
    return session.Log()->Lines();
  }

  fs::path root;
  DeviceOptions baseOptions;
  EventLog events;
};

TEST_F(DeviceSessionTest, ScriptDrivesTheTodayScreenAndLogsWhatItSaw) {
  DeviceSession session(baseOptions, &events);
  std::string error;
  ASSERT_TRUE(session.Boot(false, true, &error)) << error;
  std::string shot = (root / "clock.png").string();
  // The date item covers rows 26 to 45, so a tap at y = 36 hits it; y = 310 lies in the soft key
  // bar. Each tap at (120, 160) closes the program that covers the screen, without which the next
  // tap would not reach the Today screen.
  std::vector<std::string> lines = Play(session,
                                        "tap 120 36\n"  // the date item
                                        "wait 100\n"
                                        "shot " +
                                            shot +
                                            "\n"
                                            "tap 120 160\n"  // closes the clock
                                            "tap 20 310\n"   // the left soft key
                                            "tap 120 160\n"
                                            "run \\Windows\\Start Menu\\Programs\\Notes.lnk\n"
                                            "tap 120 160\n"
                                            "answer No\n"
                                            "run \\Windows\\nothing.exe\n");
  // The log doubles each backslash and the C++ literal doubles it again, hence four in the source.
  // The failed launch is logged before its message box, and the queued No does not change that
  // box's result, which is OK.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "item \"Date\" 0 26 240 20",
                       "launch \"\\\\Windows\\\\clock.exe\" \"\"",
                       "launch \"\\\\Windows\\\\calendar.exe\" \"\"",
                       "launch \"\\\\Windows\\\\Start Menu\\\\Programs\\\\Notes.lnk\" \"\"",
                       "launch \"\\\\Windows\\\\nothing.exe\" \"\" failed",
                       "messagebox \"Error\" \"Cannot open '\\\\Windows\\\\nothing.exe'. Make "
                       "sure the path and file name are correct.\" -> OK",
                   }));
  // The clock stand-in covered the screen: the title bar in its colour, the
  // rest white.
  host::Image image;
  ASSERT_TRUE(host::ReadPng(shot, &image));
  EXPECT_EQ(image.At(2, 2) & 0xFFFFFF, Rgb(kTitleBarColor));
  EXPECT_EQ(image.At(2, 100) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(DeviceSessionTest, TodayScreenShowsWallpaperBarsAndTheDateLeaf) {
  baseOptions.wallpaper = WallpaperChoice{"", RGB(0, 128, 64)};
  DeviceSession session(baseOptions, &events);
  ASSERT_TRUE(session.Boot(false, true, nullptr));
  // Lets pending work, painting included, finish before the screen is captured.
  host::RunUntilIdle();
  host::Image screen = host::CaptureScreen();
  auto at = [&](int x, int y) { return screen.At(x, y) & 0xFFFFFF; };
  EXPECT_EQ(at(120, 200), Rgb(RGB(0, 128, 64)));   // wallpaper below the items
  EXPECT_EQ(at(120, 1), Rgb(kTitleBarColor));      // title bar 0..25
  EXPECT_EQ(at(120, 319), Rgb(kSoftKeyBarColor));  // soft keys 294..319
  // The date item from y = 26: its leaf at (4, 4)-(16, 16), outlined, with
  // a band in the top three rows, on the wallpaper.
  DatePlan plan = PlanDateItem(240, 1);
  // The plan counts from the item's own top left corner, so 26 is added to reach screen rows. With
  // the icon at (4, 4), the samples below fall on (10, 36) for the leaf, (4, 36) for its outline
  // and (3, 36) for the wallpaper just outside.
  EXPECT_EQ(at(plan.icon.left + 6, 26 + plan.leafBand.top + 1), Rgb(kLeafBandColor));
  EXPECT_EQ(at(plan.icon.left + 6, 26 + plan.icon.top + 6), Rgb(kLeafColor));
  EXPECT_EQ(at(plan.icon.left, 26 + plan.icon.top + 6), Rgb(kLeafEdgeColor));
  EXPECT_EQ(at(plan.icon.left - 1, 26 + plan.icon.top + 6), Rgb(RGB(0, 128, 64)));
}

TEST_F(DeviceSessionTest, AWallpaperPictureIsScaledToTheScreenByNearestPixels) {
  // A 480x640 picture on the 240x320 screen: screen pixel (x, y) shows
  // picture pixel (2x, 2y).
  host::Image picture{480, 640, std::vector<DWORD>(480 * 640)};
  // Gives each picture pixel a colour of its own, x from bit 12 up and y below it; 479 and 639
  // both fit in the 24 colour bits. A neighbouring pixel picked by mistake therefore shows: screen
  // (101, 157) must have the colour of (202, 314), 0x0CA13A.
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 480; ++x)
      picture.pixels[y * 480 + x] =
          0xFF000000u | static_cast<DWORD>(x) << 12 | static_cast<DWORD>(y);
  fs::path file = root / "sky.png";
  ASSERT_TRUE(host::WritePng(file, picture));
  baseOptions.wallpaper = WallpaperChoice{file.string(), 0};
  DeviceSession session(baseOptions, &events);
  ASSERT_TRUE(session.Boot(false, true, nullptr));
  host::RunUntilIdle();
  host::Image screen = host::CaptureScreen();
  // The points keep to the rows between the date item and the soft keys, where the wallpaper is
  // uncovered; (239, 293) is the last pixel of that area.
  for (auto [x, y] : {std::pair{0, 100}, {239, 293}, {101, 157}})
    EXPECT_EQ(screen.At(x, y) & 0xFFFFFF, picture.At(2 * x, 2 * y) & 0xFFFFFF) << x << "," << y;
}

// Runs one script on two separate new devices and compares the pictures pixel by pixel. The waits
// of 2500 and 4000 ms outlast the Today screen's refresh, so a picture that depended on real
// elapsed time could differ between the runs.
TEST_F(DeviceSessionTest, TheSameScriptGivesTheSameScreenshots) {
  const std::string script =
      "wait 2500\nhold 120 36 300\nwait 100\nshot {}/a.png\ntap 120 160\nkey down\nwait 4000\n"
      "shot {}/b.png\n";
  std::vector<host::Image> shots;
  for (const char* run : {"one", "two"}) {
    fs::path dir = root / run;
    fs::create_directories(dir);
    DeviceOptions options = baseOptions;
    options.root = (dir / "device").string();
    std::string text = script;
    // Puts this run's folder in place of each {} until none is left, so the second run does not
    // overwrite the first one's pictures.
    for (size_t at; (at = text.find("{}")) != std::string::npos;) text.replace(at, 2, dir.string());
    EventLog log;
    DeviceSession session(options, &log);
    ASSERT_TRUE(session.Boot(false, true, nullptr));
    Play(session, text);
    // Ends this device before the next round boots another in the same process.
    session.Shutdown();
    for (const char* name : {"a.png", "b.png"}) {
      host::Image image;
      ASSERT_TRUE(host::ReadPng(dir / name, &image));
      shots.push_back(std::move(image));
    }
  }
  // The order is one/a, one/b, two/a, two/b, so equal pictures are two places apart.
  EXPECT_EQ(shots[0].pixels, shots[2].pixels);
  EXPECT_EQ(shots[1].pixels, shots[3].pixels);
  EXPECT_NE(shots[0].pixels, shots[1].pixels);  // the script did change the screen
}

TEST_F(DeviceSessionTest, AProgramStartedJustBeforeSwitchingOffNeverRuns) {
  DeviceSession session(baseOptions, &events);
  ASSERT_TRUE(session.Boot(false, false, nullptr));
  // The test owns this runner through a pointer so that it can end it while a start is still
  // pending.
  auto runner = std::make_unique<ProgramRunner>(&events);
  SHELLEXECUTEINFO info{};
  info.cbSize = sizeof info;
  info.lpFile = u"\\Windows\\clock.exe";
  // The call succeeds and the launch is logged at once, but the program itself waits for the
  // message loop.
  ASSERT_TRUE(ShellExecuteEx(&info));
  runner.reset();  // before the loop turns
  // Turns the loop after the runner has gone; without this a start left in the queue would go
  // unnoticed and the window check would prove nothing.
  host::RunUntilIdle();
  EXPECT_EQ(FindWindow(kStandInClass, nullptr), nullptr);
  EXPECT_EQ(events.Lines(), std::vector<std::string>{"launch \"\\\\Windows\\\\clock.exe\" \"\""});
}

TEST(KeepUserFilesTest, QuestionsAreAnsweredNoOtherBoxesAsUsual) {
  host::Boot();
  // Answers are queued for the whole process, so one left by an earlier test would be taken for
  // the first box here.
  host::ClearMessageBoxAnswers();
  {
    // The inner block sets how long the object lives: the changed answer to yes/no questions must
    // end with it, as the last check shows by getting IDYES.
    KeepUserFiles keep;
    EXPECT_EQ(MessageBox(nullptr, u"Delete them?", u"Pelmora", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox(nullptr, u"Card?", u"Caution", MB_OKCANCEL), IDOK);
    // A queued answer comes before the usual one even while the object lives: the same box gave
    // IDOK just above.
    host::QueueMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, u"Card?", u"Caution", MB_OKCANCEL), IDCANCEL);
  }
  EXPECT_EQ(MessageBox(nullptr, u"Delete them?", u"Pelmora", MB_YESNO), IDYES);
}

}  // namespace
}  // namespace device
