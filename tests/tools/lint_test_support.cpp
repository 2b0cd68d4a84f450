/*
 * Gives each test a fresh folder, moves raw bytes in and out of it, and runs the lint on string
 * streams instead of the console. SetUp has to run before Write, Files or any path built from
 * `folder`, and TearDown removes the folder with all it holds.
 */
#include "tests/tools/lint_test_support.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>

#include "platform/files/host.h"
#include "tools/pelmora-lint/lint.h"

namespace fs = std::filesystem;

std::string Utf16File(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  // The low byte goes first, so U+00F6 becomes F6 00. Line ends are not touched.
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

void LintFixture::SetUp() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test processes apart and the counter keeps tests within one
  // process apart; the removal clears what an earlier process with the same id left.
  folder = fs::temp_directory_path() /
           ("pm_lint_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::remove_all(folder);
  fs::create_directories(folder);
}

void LintFixture::TearDown() {
  platform::host::ClearFileFailures();
  fs::remove_all(folder);
}

std::string LintFixture::Write(const std::string& name, const std::string& bytes) {
  const fs::path file = folder / name;
  // Lets a name such as "device/Windows/calc.exe" bring its folders along.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

std::string LintFixture::Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> LintFixture::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

int LintFixture::Run(const std::vector<std::string>& arguments) {
  out.str("");
  err.str("");
  return RunLint(arguments, out, err);
}
