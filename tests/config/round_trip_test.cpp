// Every configuration file the tests know, read, written as the
// configuration program writes it and read again, gives the same model, and
// writing that again gives the same bytes: the written form loses nothing
// the reader kept, and it is stable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/host.h"
#include "platform/locale/host.h"
#include "platform/ui/host.h"
#include "setup/pm_ini_writer.h"
#include "tests/config/config_test_support.h"
#include "tools/pelmora-lint/page_dump.h"

namespace {

namespace fs = std::filesystem;
using config_test::kProgramFolder;
using config_test::WriterDevice;

constexpr char16_t kFile[] = u"\\Program Files\\Pelmora\\Pelmora.ini";
constexpr char16_t kSaved[] = u"\\Program Files\\Pelmora\\Saved.ini";
constexpr char16_t kSavedAgain[] = u"\\Program Files\\Pelmora\\SavedAgain.ini";

struct Fixture {
  std::string name;
  fs::path file;  // a configuration file of the tests; empty for the installer's
  int screenWidth = 240;
  int screenHeight = 320;
  LANGID language = 0x0409;
};

void PrintTo(const Fixture& fixture, std::ostream* out) { *out << fixture.name; }

std::string TestName(std::string name) {
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// Every .ini below tests/, then the installer's default file on both screen
// sizes in German, English and a third language.
std::vector<Fixture> Fixtures() {
  std::vector<Fixture> fixtures;
  const fs::path tests = fs::path(PM_SOURCE_DIR) / "tests";
  for (const auto& entry : fs::recursive_directory_iterator(tests)) {
    if (entry.is_regular_file() && entry.path().extension() == ".ini") {
      fixtures.push_back({TestName(fs::relative(entry.path(), tests).string()), entry.path()});
    }
  }
  std::sort(fixtures.begin(), fixtures.end(),
            [](const Fixture& a, const Fixture& b) { return a.name < b.name; });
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

// The installer's first Pelmora.ini on this device, with nine programs in
// the Start menu (two program tabs).
void InstallDefaultFile() {
  for (int i = 1; i <= 9; ++i) {
    const std::u16string name = u"\\Windows\\Start Menu\\Programs\\Program" +
                                std::u16string(1, static_cast<char16_t>(u'0' + i)) + u".lnk";
    std::ofstream(platform::host::HostPath(name), std::ios::binary) << "12#\\Windows\\calendar.exe";
  }
  PMIniWriter writer;
  ASSERT_TRUE(writer.WriteDefaultFile(u"\\Program Files\\Pelmora", nullptr));
}

std::string ReadHostFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the plug-in shows of a model (pelmora-lint --dump), once prepared.
std::string PreparedDump(KarvelData& model) {
  PreparePages(model);
  std::ostringstream out;
  DumpPages(model, out);
  return out.str();
}

class RoundTrip : public ::testing::TestWithParam<Fixture> {};

TEST_P(RoundTrip, GivesTheSameModelAndTheSameBytes) {
  const Fixture& fixture = GetParam();
  WriterDevice device(fixture.screenWidth, fixture.screenHeight);
  fs::create_directories(device.Host(u"\\Windows\\Start Menu\\Programs"));
  if (fixture.file.empty()) {
    platform::host::SetDefaultLanguage(fixture.language);
    InstallDefaultFile();
    ASSERT_TRUE(platform::host::MessageBoxes().empty());
  } else {
    device.WriteFile(kFile, ReadHostFile(fixture.file));
  }

  KarvelData read;
  ASSERT_TRUE(config_test::Load(read, kFile));
  platform::host::ClearMessageBoxes();
  const std::string saved = config_test::Save(read, device, kSaved);

  KarvelData again;
  ASSERT_TRUE(config_test::Load(again, kSaved));
  // Every key written is one its reader takes.
  for (const auto& box : platform::host::MessageBoxes()) {
    ADD_FAILURE() << platform::host::FormatMessageBoxLine(box);
  }
  EXPECT_EQ(config_test::ModelText(again), config_test::ModelText(read));
  EXPECT_EQ(config_test::Save(again, device, kSavedAgain), saved);
  EXPECT_EQ(PreparedDump(again), PreparedDump(read));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RoundTrip, ::testing::ValuesIn(Fixtures()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
