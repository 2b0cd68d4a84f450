#include "editor_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace config_test {

namespace fs = std::filesystem;

namespace {

std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

constexpr char kIni[] = "Program Files/Pelmora/Pelmora.ini";

}  // namespace

EditorDevice::EditorDevice() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  folder_ = fs::path(::testing::TempDir()) /
            ("pm_editors_" + std::to_string(::getpid()) + "_" + test->name());
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  root_ = folder_ / "root";
  const std::string installed = RunCommand(Device() + " install");
  EXPECT_NE(installed.find("Pelmora installed"), std::string::npos) << installed;
}

EditorDevice::~EditorDevice() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

std::string EditorDevice::Device() const {
  return std::string(PM_DEVICE_PROGRAM) + " --root " + Quote(root_);
}

void EditorDevice::WriteFile(const std::string& devicePath, const std::string& bytes) const {
  std::string relative = devicePath.substr(devicePath[0] == '\\' ? 1 : 0);
  for (char& c : relative) c = c == '\\' ? '/' : c;
  const fs::path file = root_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

void EditorDevice::WriteIni(const std::u16string& text) const {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  std::ofstream(root_ / kIni, std::ios::binary) << bytes;
}

std::string EditorDevice::IniBytes() const {
  std::ifstream in(root_ / kIni, std::ios::binary);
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

std::string EditorDevice::RunProgram(const std::string& script) const {
  const fs::path file = folder_ / "script.txt";
  std::ofstream(file) << "run \\Program Files\\Pelmora\\PelmoraConfig.exe\n" << script;
  return RunCommand(Device() + " script " + Quote(file));
}

std::string DialogLines(const std::string& log) {
  std::istringstream in(log);
  std::string line;
  std::string out;
  while (std::getline(in, line)) {
    if (line.rfind("dialog ", 0) == 0 || line.rfind("messagebox ", 0) == 0 ||
        line.rfind("control ", 0) == 0 || line.rfind("softkey", 0) == 0) {
      out += line + "\n";
    }
  }
  return out;
}

std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out.push_back(c < 128 ? static_cast<char>(c) : '?');
  return out;
}

}  // namespace config_test
