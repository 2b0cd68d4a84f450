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

#include "platform/gdi/host.h"
#include "tests/plugin/today_host.h"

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

}  // namespace
