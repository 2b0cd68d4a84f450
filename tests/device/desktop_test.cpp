// The real window path: `pmdevice boot` under a virtual X server, a mouse
// click on the date item, the clock program started; a dialog opened with a
// soft key, typed into and closed with the other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "device/device_folder.h"

namespace device {
namespace {

namespace fs = std::filesystem;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  return false;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DesktopTest, ClickOnTheDateItemStartsTheClock) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  ASSERT_TRUE(OnPath("xdotool")) << "xdotool is needed to click in the window";
  fs::path dir = fs::path(testing::TempDir()) / "desktop_test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path pmdevice = BuildLibraryFolder().parent_path() / "bin" / "pmdevice";
  fs::path out = dir / "out.txt";

  // The date item is the first line under the 26-pixel title bar; the window
  // shows the 240x320 screen doubled, so its middle is at (240, 72).
  std::string script =
      std::string("'") + pmdevice.string() + "' boot --root '" + (dir / "device").string() +
      "' > '" + out.string() +
      "' & pid=$!\n"
      "for i in $(seq 100); do grep -q '^item \"Date\"' '" +
      out.string() +
      "' && break; sleep 0.1; done\n"
      "wid=$(xdotool search --sync --onlyvisible --name '^pmdevice$' | head -n 1)\n"
      // A click that arrives before the window takes input is lost: click
      // again until the start shows (a second click only closes the clock).
      "for i in $(seq 20); do xdotool mousemove --window \"$wid\" 240 72 click 1\n"
      "  for j in $(seq 10); do grep -q '^launch' '" +
      out.string() +
      "' && break 2; sleep 0.1; done\n"
      "done\n"
      // SDL turns SIGTERM into a quit request, as closing the window does.
      "kill -TERM $pid; wait $pid\n";
  std::ofstream(dir / "run.sh") << script;
  // The desktop libraries (X, D-Bus) keep memory to the end of the process;
  // that is theirs, not a leak of the device.
  std::string command =
      "ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a -s '-screen 0 640x800x24' "
      "bash '" +
      (dir / "run.sh").string() + "'";
  int status = std::system(command.c_str());
  std::string log = ReadFile(out);
  EXPECT_EQ(status, 0) << log;
  EXPECT_NE(log.find("item \"Date\" 0 26 240 20\n"), std::string::npos) << log;
  EXPECT_NE(log.find("launch \"\\\\Windows\\\\clock.exe\" \"\"\n"), std::string::npos) << log;
  // A clean shutdown left the registry on disk.
  EXPECT_TRUE(fs::exists(dir / "device" / "Registry.txt"));
  fs::remove_all(dir);
}

// F2 is the right soft key; on the Today screen it starts what Contacts.lnk
// leads to, here the sample dialog. Its count edit has the focus: Backspace
// and typed digits replace it, and F1 (OK) ends the dialog with 100 plus the
// count.
TEST(DesktopTest, ADialogOpensTakesTypedTextAndClosesWithTheSoftKeys) {
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  ASSERT_TRUE(OnPath("xdotool")) << "xdotool is needed to type in the window";
  fs::path dir = fs::path(testing::TempDir()) / "desktop_dialog_test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path pmdevice = BuildLibraryFolder().parent_path() / "bin" / "pmdevice";
  fs::path device = dir / "device";
  ASSERT_EQ(std::system(
                ("'" + pmdevice.string() + "' create --root '" + device.string() + "' > /dev/null")
                    .c_str()),
            0);
  fs::create_symlink(BuildLibraryFolder() / "libpmtest_sample_dialog.so",
                     device / "Windows" / "SampleDialog.exe");
  std::ofstream(device / "Windows" / "Start Menu" / "Contacts.lnk")
      << "26#\\Windows\\SampleDialog.exe";
  fs::path out = dir / "out.txt";
  auto waitFor = [&](const std::string& pattern, int tenths) {
    return "for j in $(seq " + std::to_string(tenths) + "); do grep -q '" + pattern + "' '" +
           out.string() + "' && break; sleep 0.1; done\n";
  };
  std::string script =
      "'" + pmdevice.string() + "' boot --root '" + device.string() + "' > '" + out.string() +
      "' & pid=$!\n" + waitFor("^item \"Date\"", 100) +
      "wid=$(xdotool search --sync --onlyvisible --name '^pmdevice$' | head -n 1)\n"
      "xdotool windowfocus --sync \"$wid\"\n"
      // A key that arrives before the window takes input is lost: press
      // again until the dialog shows.
      "for i in $(seq 10); do xdotool key F2\n  " +
      waitFor("^dialog \"Sample\" open", 20) + "  grep -q '^dialog \"Sample\" open' '" +
      out.string() +
      "' && break\n"
      "done\n"
      "xdotool key BackSpace BackSpace\n"
      "xdotool type 37\n"
      "xdotool key F1\n" +
      waitFor("^dialog \"Sample\" closed", 50) + "kill -TERM $pid; wait $pid\n";
  std::ofstream(dir / "run.sh") << script;
  std::string command =
      "ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a -s '-screen 0 640x800x24' "
      "bash '" +
      (dir / "run.sh").string() + "'";
  int status = std::system(command.c_str());
  std::string log = ReadFile(out);
  EXPECT_EQ(status, 0) << log;
  EXPECT_NE(log.find("launch \"\\\\Windows\\\\Start Menu\\\\Contacts.lnk\" \"\"\n"
                     "dialog \"Sample\" open\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("dialog \"Sample\" closed -> 137\n"), std::string::npos) << log;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace device
