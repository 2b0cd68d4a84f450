// Every configuration file the tests know, opened in the configuration
// program and saved with OK: the plug-in reads the saved file into the same
// model it read from the original, opening and saving that file again gives
// it byte for byte, and the written form without the program (what
// pelmora-lint --format prints) is exactly those bytes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config/config_strings.h"
#include "config/karvel_config.h"
#include "config/resource.h"
#include "items/item_strings.h"
#include "model/string_module.h"
#include "platform/headless/host.h"
#include "platform/locale/host.h"
#include "platform/modules/exports.h"
#include "platform/modules/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "platform/window/window.h"
#include "tests/config/config_test_support.h"
#include "tests/config/fixture_files.h"
#include "tools/pelmora-lint/lint.h"

namespace {

using config_test::ConfigurationFixture;
using config_test::WriterDevice;

constexpr char16_t kFile[] = u"\\Program Files\\Pelmora\\Pelmora.ini";
constexpr char16_t kFormatted[] = u"\\Program Files\\Pelmora\\Formatted.ini";

// The program's module as the shell loads it: its resources, the texts it
// shares with the plug-in among them, and its templates.
HINSTANCE ProgramInstance() {
  HINSTANCE instance =
      platform::host::MakeFakeInstance(u"\\Program Files\\Pelmora\\PelmoraConfig.exe");
  platform::host::RegisterResources(instance, pm_resources);
  SetStringModule(instance);
  return instance;
}

// Opens Pelmora.ini in the program with its main pages and presses OK as
// soon as the dialog is up; answers the dialog's result.
INT_PTR OpenAndOk() {
  HINSTANCE instance = ProgramInstance();
  bool pressed = false;
  platform::host::SetIdleHandler([&] {
    if (pressed) return false;
    HWND dialog = GetActiveWindow();
    if (dialog == nullptr || GetDlgItem(dialog, IDC_MAIN_TABS) == nullptr) return false;
    pressed = true;
    PostMessage(dialog, WM_COMMAND, IDM_OK, 0);
    return true;
  });
  KarvelConfig config(instance);
  config.Load(instance);
  // What the reader reports of the file is the plug-in's business; only
  // what the program shows from here on counts.
  platform::host::ClearMessageBoxes();
  config.AddMainPages();
  const INT_PTR result = config.Run(nullptr);
  platform::host::SetIdleHandler(nullptr);
  return result;
}

class ProgramRoundTrip : public ::testing::TestWithParam<ConfigurationFixture> {};

TEST_P(ProgramRoundTrip, OkKeepsTheModelAndSavesTheFormattedBytes) {
  const ConfigurationFixture& fixture = GetParam();
  WriterDevice device(fixture.screenWidth, fixture.screenHeight);
  if (fixture.file.empty()) {
    platform::host::SetDefaultLanguage(fixture.language);
    config_test::InstallDefaultFile();
  } else {
    device.WriteFile(kFile, config_test::ReadHostFile(fixture.file));
  }
  const std::string originalBytes = device.ReadFile(kFile);
  KarvelData original;
  ASSERT_TRUE(config_test::Load(original, kFile));
  const std::string formatted = config_test::Save(original, device, kFormatted);

  ASSERT_EQ(OpenAndOk(), IDOK);
  for (const auto& box : platform::host::MessageBoxes()) {
    ADD_FAILURE() << platform::host::FormatMessageBoxLine(box);
  }
  const std::string saved = device.ReadFile(kFile);
  EXPECT_EQ(saved, formatted) << "the program saves what --format prints";

  KarvelData read;
  ASSERT_TRUE(config_test::Load(read, kFile));
  EXPECT_TRUE(platform::host::MessageBoxes().empty()) << "every key saved is one the reader takes";
  EXPECT_EQ(config_test::ModelText(read), config_test::ModelText(original));
  EXPECT_EQ(config_test::PreparedDump(read), config_test::PreparedDump(original));

  ASSERT_EQ(OpenAndOk(), IDOK);
  EXPECT_EQ(device.ReadFile(kFile), saved);

  // The formatter itself, from the same folder: those bytes as UTF-8 text.
  constexpr char16_t kOriginal[] = u"\\Program Files\\Pelmora\\Original.ini";
  device.WriteFile(kOriginal, originalBytes);
  std::ostringstream out;
  std::ostringstream err;
  RunLint({device.Host(kOriginal).string(), "--format", "--lang", "en", "--root",
           device.Host(u"\\").string()},
          out, err);
  EXPECT_EQ(out.str(), platform::text::ToUtf8(config_test::TextOf(saved))) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ProgramRoundTrip,
                         ::testing::ValuesIn(config_test::ConfigurationFixtures()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
