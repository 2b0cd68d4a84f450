/*
 * Runs the configuration program on an installed headless device and hands back what it logged and
 * saved. The constructor boots, installs and lets the device settle; only then does Booted answer
 * true, and tests check it before going on. Scripts go through Play, which appends to one log kept
 * for the device's lifetime, and the free functions pick single lines out of the text it returns.
 */
#include "editor_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "device/device_folder.h"
#include "device/installer.h"
#include "device/script.h"
#include "device/script_player.h"
#include "platform/files/host.h"
#include "platform/headless/host.h"
#include "platform/ui/host.h"

namespace config_test {

namespace fs = std::filesystem;

namespace {

constexpr char16_t kIni[] = u"\\Program Files\\Pelmora\\Pelmora.ini";

}  // namespace

EditorDevice::EditorDevice(int screenWidth, int screenHeight) {
  // Null outside a running test, so the device must be created inside one. A parameterised test
  // has a slash in its name, which puts its folder one level deeper.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir = fs::path(::testing::TempDir()) /
        ("pm_editors_" + std::to_string(::getpid()) + "_" + info->name());
  fs::remove_all(dir);
  options.root = (dir / "device").string();
  options.screenWidth = screenWidth;
  options.screenHeight = screenHeight;
  session = std::make_unique<device::DeviceSession>(options, &log);
  std::string error;
  if (!session->Boot(false, true, &error)) {
    // A constructor cannot use ASSERT, so each failed step records a failure and returns with
    // booted still false.
    ADD_FAILURE() << error;
    return;
  }
  const device::Package package = device::FindPackage(device::BuildLibraryFolder(),
                                                      fs::path(PM_SOURCE_DIR) / "setup" / "Icons");
  if (package.config.empty()) {
    ADD_FAILURE() << "PelmoraConfig.exe is not built";
    return;
  }
  if (!device::Install(package, session->Shell()->Desktop(), &log).ok) {
    ADD_FAILURE() << "not installed";
    return;
  }
  platform::host::RunUntilIdle();
  platform::host::Wait(2500);
  // Cleared after the wait, so boxes raised while the device settles are dropped too.
  platform::host::ClearMessageBoxes();
  booted = true;
}

EditorDevice::~EditorDevice() {
  // The session ends before its folder is deleted.
  if (session) session->Shutdown();
  session.reset();
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}

void EditorDevice::WriteIni(const std::u16string& text) const {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  std::ofstream(platform::host::HostPath(kIni), std::ios::binary) << bytes;
}

// Keeps the byte-order mark, for comparing two saves byte by byte.
std::string EditorDevice::IniBytes() const {
  std::ifstream in(platform::host::HostPath(kIni), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::u16string EditorDevice::Ini() const {
  const std::string bytes = IniBytes();
  std::u16string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                  (static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return text;
}

std::string EditorDevice::Play(const std::string& script) {
  // The log already holds earlier runs: with 40 lines in it now, the answer starts at index 40.
  const std::size_t seen = log.Lines().size();
  const device::ScriptParse parse = device::ParseScript(script);
  EXPECT_EQ(parse.error, "") << parse.errorLine;
  device::ScriptPlayer player(parse.commands, &log);
  EXPECT_TRUE(player.Play()) << player.Error();
  std::string out;
  for (std::size_t i = seen; i < log.Lines().size(); ++i) out += log.Lines()[i] + "\n";
  return out;
}

// The script is pasted in as it is and must end with a line break, or the closing wait would join
// its last line. That wait lets the effects of the script finish before the file is read.
std::string EditorDevice::RunProgram(const std::string& script) {
  return Play("run \\Program Files\\Pelmora\\PelmoraConfig.exe\nwait 500\n" + script +
              "wait 2500\n");
}

HWND EditorDevice::Plugin() const {
  for (const auto& item : session->Shell()->Items()) {
    if (item->name == u"Pelmora") return item->Window();
  }
  // Null when the Today screen has no item of that name.
  return nullptr;
}

std::string DialogLines(const std::string& log) {
  std::istringstream in(log);
  std::string line;
  std::string out;
  while (std::getline(in, line)) {
    if (line.rfind("dialog ", 0) == 0 || line.rfind("messagebox ", 0) == 0) out += line + "\n";
  }
  return out;
}

std::string ControlLine(const std::string& log, int id, std::size_t from) {
  // The space after the number keeps control 105 from matching the line of control 1050.
  const std::string prefix = "control " + std::to_string(id) + " ";
  // A failed find passes npos as the start; clamped to the size it yields an empty answer, where
  // substr alone would throw.
  std::istringstream in(log.substr(std::min(from, log.size())));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) == 0) return line;
  }
  return {};
}

std::string Narrow(const std::u16string& text) {
  std::string out;
  // One character out for each UTF-16 unit in, so positions stay the same; a surrogate pair
  // becomes two question marks.
  for (char16_t c : text) out.push_back(c < 128 ? static_cast<char>(c) : '?');
  return out;
}

}  // namespace config_test
