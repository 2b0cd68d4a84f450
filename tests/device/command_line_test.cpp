// `pmdevice` as scripts and tests call it: exit status and messages.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "device/device_folder.h"
#include "device/device_lock.h"
#include "tests/device/device_test_support.h"

namespace device {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  // The exit code, or -1 when the command did not exit normally, for example when a signal ended
  // it.
  int status;
  std::string out, err;
};

// Runs the program through the shell from inside dir, so relative names in arguments, and in
// messages such as bad.txt:3, refer to that folder. environment stands before the program, which
// lets it hold assignments or an env command. arguments are not quoted and are split by the shell.
// Output goes to two files, read once system has returned.
Outcome RunDevice(const fs::path& dir, const std::string& arguments,
                  const std::string& environment = "") {
  fs::path pmdevice = BuildLibraryFolder().parent_path() / "bin" / "pmdevice";
  std::string command = "cd '" + dir.string() + "' && " + environment + " '" + pmdevice.string() +
                        "' " + arguments + " > out.txt 2> err.txt";
  int raw = std::system(command.c_str());
  auto read = [&](const char* name) {
    std::ifstream in(dir / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read("out.txt"), read("err.txt")};
}

TEST(CommandLineTest, AScriptLineNotUnderstoodStopsTheRunWithStatusTwo) {
  fs::path dir = FreshFolder("cli");
  std::ofstream(dir / "bad.txt") << "wait 10\n# fine so far\nfly 1 2\ntap 1 1\n";
  Outcome o = RunDevice(dir, "script bad.txt --root device");
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err, "bad.txt:3: error: unknown command 'fly'\n");
  EXPECT_EQ(o.out, "");
  EXPECT_FALSE(fs::exists(dir / "device"));  // stopped before the device booted
  fs::remove_all(dir);
}

TEST(CommandLineTest, AScriptThatIsNoRegularFileOfBoundedSizeIsRefused) {
  fs::path dir = FreshFolder("cli");
  fs::create_directories(dir / "folder");
  {
    // One byte over the limit, made sparse so the test stays cheap.
    std::ofstream big(dir / "big.txt", std::ios::binary);
    // Seeking to 16 << 20 = 16777216 and writing one byte there gives a size of 16777217.
    big.seekp((16 << 20));
    big.put('\n');
  }
  // /dev/zero has no end, so it must be refused by its kind and not by reading it to see how long
  // it is.
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"folder", "pmdevice: folder is not a regular file\n"},
      {"/dev/zero", "pmdevice: /dev/zero is not a regular file\n"},
      {"missing.txt", "pmdevice: cannot read missing.txt\n"},
      {"big.txt", "pmdevice: big.txt is larger than 16 MiB\n"},
  };
  for (const auto& c : cases) {
    Outcome o = RunDevice(dir, std::string("script ") + c.name + " --root device");
    EXPECT_EQ(o.status, 2) << c.name;
    EXPECT_EQ(o.err, c.message);
    EXPECT_EQ(o.out, "");
  }
  EXPECT_FALSE(fs::exists(dir / "device"));
  fs::remove_all(dir);
}

TEST(CommandLineTest, ADeviceFolderInUseByAnotherProcessIsNotTouched) {
  fs::path dir = FreshFolder("cli");
  fs::create_directories(dir / "device");
  std::ofstream(dir / "ok.txt") << "wait 10\n";
  {
    // The lock is taken by the test process itself, so the message must name this process's id.
    // The inner block ends the lock's life before the second run.
    DeviceFolderLock held;
    std::string error;
    ASSERT_TRUE(held.Acquire(dir / "device", &error)) << error;
    Outcome o = RunDevice(dir, "script ok.txt --root device");
    // Status 1 stands for a run that could not start though the command line was right; bad
    // options and scripts give 2.
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "pmdevice: the device folder device is in use by process " +
                         std::to_string(::getpid()) + "\n");
    EXPECT_EQ(o.out, "");
    // Nothing of the device was made while it was held.
    EXPECT_FALSE(fs::exists(dir / "device" / "Registry.txt"));
  }
  // Released (as at the holder's exit): the next start takes the folder.
  Outcome o = RunDevice(dir, "script ok.txt --root device");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_TRUE(fs::exists(dir / "device" / "Registry.txt"));
  fs::remove_all(dir);
}

TEST(CommandLineTest, AScriptPrintsTheEventsOfTheRun) {
  fs::path dir = FreshFolder("cli");
  std::ofstream(dir / "ok.txt") << "tap 240 72\nwait 50\nshot shot.png\n";
  // The tap is aimed at the item's centre: it covers 52 to 92 down and 0 to 480 across, so 240, 72
  // is the middle. Options are accepted on either side of the command.
  Outcome o = RunDevice(dir, "--screen 480x640 script ok.txt --root device");
  EXPECT_EQ(o.status, 0) << o.err;
  // At 480x640 everything is twice the size.
  EXPECT_EQ(o.out, "item \"Date\" 0 52 480 40\nlaunch \"\\\\Windows\\\\clock.exe\" \"\"\n");
  EXPECT_TRUE(fs::exists(dir / "shot.png"));
  fs::remove_all(dir);
}

// A failed launch does not end the script: the second run command still starts the clock and the
// status stays 0.
TEST(CommandLineTest, AStartThatFailsIsLoggedBeforeItsBox) {
  fs::path dir = FreshFolder("cli");
  std::ofstream(dir / "fail.txt") << "run \\Windows\\missing.exe\nrun \\Windows\\clock.exe\n";
  Outcome o = RunDevice(dir, "script fail.txt --root device");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out,
            "item \"Date\" 0 26 240 20\n"
            "launch \"\\\\Windows\\\\missing.exe\" \"\" failed\n"
            "messagebox \"Error\" \"Cannot open '\\\\Windows\\\\missing.exe'. Make sure the path "
            "and file name are correct.\" -> OK\n"
            "launch \"\\\\Windows\\\\clock.exe\" \"\"\n");
  fs::remove_all(dir);
}

// Both display variables are removed from the environment, so the run finds no X11 or Wayland
// display named there even on a desktop machine.
TEST(CommandLineTest, RunWithoutADisplayPlaysTheDemoAndNamesItsScreenshots) {
  fs::path dir = FreshFolder("cli");
  // The product's modules have their own leak-checked tests; here only the
  // run's outcome counts.
  Outcome o = RunDevice(dir, "run --root dev/device",
                        "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0");
  EXPECT_EQ(o.status, 0) << o.err;
  for (const char* name : {"today.png", "slide.png", "clock.png", "today-again.png"}) {
    // The screenshots go beside the device folder, not into it: dev/device gives dev/screenshots.
    // The path is made absolute because the program prints it so.
    fs::path shot = fs::absolute(dir / "dev" / "screenshots" / name);
    EXPECT_NE(o.out.find("screenshot: " + shot.string() + "\n"), std::string::npos) << o.out;
    EXPECT_TRUE(fs::exists(shot)) << shot;
  }
  EXPECT_NE(o.out.find("launch \"\\\\Windows\\\\clock.exe\" \"\"\n"), std::string::npos) << o.out;
  fs::remove_all(dir);
}

// blocker is a plain file, so no folder can be made under it.
TEST(CommandLineTest, ADeviceFolderThatCannotBeMadeStopsTheRun) {
  fs::path dir = FreshFolder("cli");
  std::ofstream(dir / "blocker") << "a file, not a folder";
  std::ofstream(dir / "ok.txt") << "wait 10\n";
  Outcome o = RunDevice(dir, "script ok.txt --root blocker/device");
  EXPECT_EQ(o.status, 1);
  // rfind with position 0 tests the start of the text, leaving the rest of the message open.
  EXPECT_EQ(o.err.rfind("pmdevice: cannot create blocker/device", 0), 0u) << o.err;
  // Nothing of a device landed where it was started.
  EXPECT_FALSE(fs::exists(dir / "Registry.txt"));
  EXPECT_FALSE(fs::exists(dir / "Windows"));
  fs::remove_all(dir);
}

TEST(CommandLineTest, BadOptionsAreRefusedWithStatusTwo) {
  fs::path dir = FreshFolder("cli");
  Outcome o = RunDevice(dir, "boot --screen 800x600");
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err.substr(0, o.err.find('\n')),
            "pmdevice: --screen must be 240x320 or 480x640, not '800x600'");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace device
