// The whole road through the device simulator: installed by the installer
// hooks, loaded by the Today screen shell, shown over a plain-colour
// wallpaper in the theme's colours, and read back from a screenshot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/gdi/host.h"
#include "tests/plugin/today_host.h"
#include "tests/plugin/transition_rule.h"

namespace {

namespace fs = std::filesystem;

std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

TEST(Device, ClosedStripOverAPlainWallpaper) {
  const fs::path dir =
      fs::path(testing::TempDir()) / ("pelmora_device_run_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string device = std::string(PM_DEVICE_PROGRAM) + " --root " + (dir / "root").string() +
                             " --wallpaper 0000C8 --colors FFFFFF,C80000";
  const std::string installed = RunCommand(device + " install");
  ASSERT_NE(installed.find("Pelmora installed"), std::string::npos) << installed;
  WriteUtf16HostFile(dir / "root" / "Program Files" / "Pelmora" / "Pelmora.ini",
                     "[IconField]\r\n[IconField]\r\n");
  std::ofstream(dir / "script.txt") << "wait 3000\nshot " << (dir / "shot.png").string() << "\n";
  const std::string log = RunCommand(device + " script " + (dir / "script.txt").string());

  std::smatch item;
  ASSERT_TRUE(std::regex_search(log, item, std::regex("item \"Pelmora\" 0 (\\d+) 240 (\\d+)")))
      << log;
  const int top = std::stoi(item[1]);
  EXPECT_EQ(std::stoi(item[2]), 14);
  platform::host::Image shot;
  ASSERT_TRUE(platform::host::ReadPng(dir / "shot.png", &shot));
  const auto at = [&](int x, int y) {
    const DWORD p = shot.At(x, top + y);
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
  };
  const COLORREF wallpaper = RGB(0, 0, 0xC8);
  // The grid is drawn in the theme's background colour and blended with
  // AlphaNormal 66 % (168 of 255) over the wallpaper.
  const COLORREF grid = BlendColor(RGB(0xC8, 0, 0), wallpaper, 66 * 255 / 100);
  EXPECT_EQ(at(60, 2), grid);
  EXPECT_EQ(at(2, 6), grid);
  EXPECT_EQ(at(119, 6), grid);
  EXPECT_EQ(at(60, 6), wallpaper);
  EXPECT_EQ(at(60, 13), wallpaper);
  fs::remove_all(dir);
}

// The frames of a page switch as `record` writes them: each is the rule's
// frame of its kind at the progress value that the frame's tick gives
// (AnimationDuration 200, Zero: v = e * maximum / 200, e counted from 16 ms
// before the start). A frame drawn again for a value that did not change
// shows after one millisecond that passed meanwhile.
struct RecordedCase {
  const char* name;
  transition_rule::Kind kind;
  const char* kindName;
  int from, to;
};

void PrintTo(const RecordedCase& c, std::ostream* os) { *os << c.name; }

class RecordedSwitch : public testing::TestWithParam<RecordedCase> {};

TEST_P(RecordedSwitch, FramesFollowTheRuleOfTheirKindAndTheirTicks) {
  using namespace transition_rule;
  const RecordedCase& c = GetParam();
  const Geometry& g = kWide;
  const fs::path dir = fs::path(testing::TempDir()) /
                       ("pelmora_recorded_" + std::string(c.name) + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  platform::host::Image wallpaper;
  wallpaper.width = 240;
  wallpaper.height = 320;
  for (int y = 0; y < wallpaper.height; ++y) {
    for (int x = 0; x < wallpaper.width; ++x) {
      const COLORREF p = WallpaperPattern(x, y);
      wallpaper.pixels.push_back(0xFF000000u | static_cast<DWORD>(GetRValue(p)) << 16 |
                                 static_cast<DWORD>(GetGValue(p)) << 8 | GetBValue(p));
    }
  }
  ASSERT_TRUE(platform::host::WritePng(dir / "wallpaper.png", wallpaper));
  const std::string device = std::string(PM_DEVICE_PROGRAM) + " --root " + (dir / "root").string() +
                             " --wallpaper " + (dir / "wallpaper.png").string();
  const std::string installed = RunCommand(device + " install");
  ASSERT_NE(installed.find("Pelmora installed"), std::string::npos) << installed;
  WriteUtf16HostFile(dir / "root" / "Program Files" / "Pelmora" / "Pelmora.ini",
                     TwoPages(c.from, c.kindName, "ConstantHeight=100\r\n", ""));

  // The item's place is known only from the run's log: the first run finds
  // it, the second records the switch on the header of page `to`.
  std::ofstream(dir / "place.txt") << "wait 3000\n";
  std::smatch item;
  const std::string placed = RunCommand(device + " script " + (dir / "place.txt").string());
  ASSERT_TRUE(std::regex_search(placed, item, std::regex("item \"Pelmora\" 0 (\\d+) 240 100")))
      << placed;
  const int top = std::stoi(item[1]);
  const int headerWidth = (g.width - 2 * g.hMargin) / 2;
  std::ofstream(dir / "script.txt")
      << "wait 3000\nshot " << (dir / "old.png").string() << "\nrecord "
      << (dir / "frames").string() << "\ntap " << g.hMargin + headerWidth * c.to + headerWidth / 2
      << " " << top + 6 << "\nrecord off\nshot " << (dir / "new.png").string() << "\n";
  const std::string log = RunCommand(device + " script " + (dir / "script.txt").string());

  const auto itemOf = [&](const fs::path& file) {
    platform::host::Image screen, out;
    EXPECT_TRUE(platform::host::ReadPng(file, &screen)) << file;
    out.width = g.width;
    out.height = 100;
    for (int y = 0; y < out.height && !screen.pixels.empty(); ++y) {
      for (int x = 0; x < out.width; ++x) out.pixels.push_back(screen.At(x, top + y) & 0xFFFFFF);
    }
    return out;
  };
  const Image oldImage = itemOf(dir / "old.png");
  const Image newImage = itemOf(dir / "new.png");
  ASSERT_FALSE(SameImage(oldImage, newImage));

  std::vector<Image> frames;
  std::vector<long> ticks;
  const std::regex frameLine("frame (\\d+) (\\d+)");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), frameLine);
       it != std::sregex_iterator(); ++it) {
    const int n = std::stoi((*it)[1]);
    ASSERT_EQ(n, static_cast<int>(frames.size()) + 1) << log;
    char name[16];
    std::snprintf(name, sizeof name, "%04d.png", n);
    frames.push_back(itemOf(dir / "frames" / name));
    ticks.push_back(std::stol((*it)[2]));
  }
  // The end presents the whole new composition, which may be seen once more.
  if (!frames.empty() && SameImage(frames.back(), newImage)) {
    frames.pop_back();
    ticks.pop_back();
  }
  ASSERT_GE(frames.size(), 2u) << log;

  const bool fromLeft = c.to < c.from;
  const unsigned maximum = Maximum(c.kind, g);
  const auto valueAt = [&](long e) {
    return e >= 200 ? maximum : static_cast<unsigned>(e) * maximum / 200;
  };
  // The first frame may be the screen as the tap left it, shown when the
  // animation reads the clock to start: progress 0, 16 ms before the start.
  const long start = ticks[0] + (SameImage(frames[0], oldImage) ? 16 : 0);
  int between = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1) + " at " + std::to_string(ticks[i]));
    if (i > 0) {
      EXPECT_GT(ticks[i], ticks[i - 1]);
    }
    const long e = ticks[i] - start + 16;
    EXPECT_TRUE(ShowsValue(c.kind, valueAt(e), fromLeft, frames[i], oldImage, newImage, g) ||
                ShowsValue(c.kind, valueAt(e - 1), fromLeft, frames[i], oldImage, newImage, g))
        << "not the frame of e = " << e;
    between += Between(c.kind, frames[i], oldImage, newImage, g);
  }
  EXPECT_GE(between, 1) << "no frame showed the transition under way";
  // The frame of the last value is shown by the end's whole composition.
  EXPECT_GE(ticks.back() - start + 16, 200 - 16) << "frames stop before the end";
  fs::remove_all(dir);
}

const RecordedCase kRecordedSwitches[] = {
    {"Blend", transition_rule::kBlend, "Blend", 0, 1},
    {"SlideFromTheRight", transition_rule::kSlide, "Slide", 0, 1},
    {"CubeFromTheLeft", transition_rule::kCube, "Cube", 1, 0},
    {"TurnFromTheRight", transition_rule::kTurn, "Turn", 0, 1},
    {"StripesFromTheLeft", transition_rule::kStripes, "Stripes", 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RecordedSwitch, testing::ValuesIn(kRecordedSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
