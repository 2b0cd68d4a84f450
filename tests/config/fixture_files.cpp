/*
 * Gathers the configurations that parameterized tests run over and prepares the files they need.
 * The .ini files found on disk come first, sorted by name, followed by six entries without a file,
 * one for each pairing of two screen sizes and three languages. For those entries a test sets up
 * the device itself and then calls InstallDefaultFile, which fills the Start menu before the
 * writer runs.
 */
#include "tests/config/fixture_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "platform/files/host.h"
#include "setup/pm_ini_writer.h"

namespace config_test {

namespace fs = std::filesystem;

namespace {

// Test names may hold only letters, digits and underscores: pages/a-b.ini becomes pages_a_b_ini.
std::string TestName(std::string name) {
  for (char& c : name) {
    // The cast matters, as isalnum is undefined for a negative char.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace

// Found by GoogleTest through the argument's namespace.
void PrintTo(const ConfigurationFixture& fixture, std::ostream* out) { *out << fixture.name; }

std::vector<ConfigurationFixture> ConfigurationFixtures() {
  std::vector<ConfigurationFixture> fixtures;
  const fs::path tests = fs::path(PM_SOURCE_DIR) / "tests";
  for (const auto& entry : fs::recursive_directory_iterator(tests)) {
    if (entry.is_regular_file() && entry.path().extension() == ".ini") {
      fixtures.push_back({TestName(fs::relative(entry.path(), tests).string()), entry.path()});
    }
  }
  // Directory order is unspecified; sorting keeps the test order stable.
  std::sort(
      fixtures.begin(), fixtures.end(),
      [](const ConfigurationFixture& a, const ConfigurationFixture& b) { return a.name < b.name; });
  for (auto [width, height] : {std::pair{240, 320}, std::pair{480, 640}}) {
    for (auto [language, word] :
         {std::pair{LANGID{0x0407}, "German"}, std::pair{LANGID{0x0409}, "English"},
          std::pair{LANGID{0x040C}, "French"}}) {
      fixtures.push_back(
          {"default_" + std::to_string(width) + "x" + std::to_string(height) + "_" + word,
           {},
           width,
           height,
           language});
    }
  }
  return fixtures;
}

void InstallDefaultFile() {
  fs::create_directories(platform::host::HostPath(u"\\Windows\\Start Menu\\Programs"));
  for (int i = 1; i <= 9; ++i) {
    const std::u16string name = u"\\Windows\\Start Menu\\Programs\\Program" +
                                std::u16string(1, static_cast<char16_t>(u'0' + i)) + u".lnk";
    // The temporary stream closes at the end of the statement, so each link is complete on disk
    // before the writer starts.
    std::ofstream(platform::host::HostPath(name), std::ios::binary) << "12#\\Windows\\calendar.exe";
  }
  PMIniWriter writer;
  ASSERT_TRUE(writer.WriteDefaultFile(u"\\Program Files\\Pelmora", nullptr));
}

// Binary mode keeps line ends as stored. A file that can't be opened reads as empty.
std::string ReadHostFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace config_test
