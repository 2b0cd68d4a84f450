// Every configuration file the tests know, read, written as the
// configuration program writes it and read again, gives the same model, and
// writing that again gives the same bytes: the written form loses nothing
// the reader kept, and it is stable.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/host.h"
#include "platform/locale/host.h"
#include "platform/ui/host.h"
#include "tests/config/config_test_support.h"
#include "tests/config/fixture_files.h"
#include "tools/pelmora-lint/page_dump.h"

namespace {

using config_test::WriterDevice;

constexpr char16_t kFile[] = u"\\Program Files\\Pelmora\\Pelmora.ini";
constexpr char16_t kSaved[] = u"\\Program Files\\Pelmora\\Saved.ini";
constexpr char16_t kSavedAgain[] = u"\\Program Files\\Pelmora\\SavedAgain.ini";

using Fixture = config_test::ConfigurationFixture;

class RoundTrip : public ::testing::TestWithParam<Fixture> {};

TEST_P(RoundTrip, GivesTheSameModelAndTheSameBytes) {
  const Fixture& fixture = GetParam();
  WriterDevice device(fixture.screenWidth, fixture.screenHeight);
  if (fixture.file.empty()) {
    platform::host::SetDefaultLanguage(fixture.language);
    config_test::InstallDefaultFile();
    ASSERT_TRUE(platform::host::MessageBoxes().empty());
  } else {
    device.WriteFile(kFile, config_test::ReadHostFile(fixture.file));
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
  EXPECT_EQ(config_test::PreparedDump(again), config_test::PreparedDump(read));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RoundTrip,
                         ::testing::ValuesIn(config_test::ConfigurationFixtures()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
