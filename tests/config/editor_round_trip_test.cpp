// Every configuration file the tests know, opened in the program on a
// device, with the editor of every tab, sub-tab and item opened and left
// with OK without a change: the saved file is the one OK alone saves. An
// editor page that is only looked at changes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "editor_device.h"
#include "pages/command_field.h"
#include "pages/multi_page.h"
#include "pages/page_makers.h"
#include "tests/config/config_test_support.h"
#include "tests/config/fixture_files.h"

namespace config_test {
namespace {

using ::testing::HasSubstr;

constexpr char16_t kIni[] = u"\\Program Files\\Pelmora\\Pelmora.ini";
constexpr char kOk[] = "softkey left\n";
constexpr char kCancel[] = "softkey right\n";

// Opens and closes with OK the editor of every item of a command field
// whose "Items" page is shown.
std::string EveryItem(const TitlePage& tab) {
  std::string script;
  if (const auto* field = dynamic_cast<const CommandField*>(&tab)) {
    for (std::size_t i = 0; i < field->Items().size(); ++i) {
      script += "control 1016 select " + std::to_string(i) + "\ncontrol 1018 click\n" + kOk;
    }
  }
  return script;
}

// Every tab's editor, and within it every sub-tab's and item's. The "Tabs"
// page asks about another tab that opens on start when a changed tab opens
// on start too; such a tab's editor is left with Cancel, which its items'
// editors do not depend on.
std::string EveryEditor(const KarvelData& model) {
  int opening = 0;
  for (const auto& page : model.Pages()) opening += page->AsTitlePage()->OpenOnStart() ? 1 : 0;
  std::string script;
  for (std::size_t t = 0; t < model.Pages().size(); ++t) {
    const TitlePage& tab = *model.Pages()[t]->AsTitlePage();
    script += "control 1028 select " + std::to_string(t) + "\ncontrol 1009 click\n";
    script += EveryItem(tab);
    if (const auto* combined = dynamic_cast<const MultiPage*>(&tab)) {
      for (std::size_t s = 0; s < combined->SubPages().size(); ++s) {
        script += "control 1028 select " + std::to_string(s) + "\ncontrol 1009 click\n" +
                  EveryItem(*combined->SubPages()[s]) + kOk;
      }
    }
    script += tab.OpenOnStart() && opening > 1 ? kCancel : kOk;
  }
  return script + kOk;
}

class EditorRoundTrip : public ::testing::TestWithParam<ConfigurationFixture> {};

TEST_P(EditorRoundTrip, EditorsLeftWithOkChangeNothing) {
  const ConfigurationFixture& fixture = GetParam();
  EditorDevice device;
  ASSERT_TRUE(device.Booted());
  if (!fixture.file.empty()) {
    device.WriteIni(TextOf(ReadHostFile(fixture.file)));
  }
  KarvelData model;
  RegisterPageMakers(model);
  model.LoadFile(kIni);
  const std::string script = EveryEditor(model);

  const std::string once = device.RunProgram(kOk);
  ASSERT_THAT(DialogLines(once), HasSubstr("dialog \"Pelmora\" closed -> 1")) << once;
  const std::string saved = device.IniBytes();
  const std::string log = device.RunProgram(script);
  EXPECT_THAT(DialogLines(log), HasSubstr("dialog \"Pelmora\" closed -> 1")) << log;
  EXPECT_EQ(Narrow(device.Ini()), Narrow(TextOf(saved))) << script << log;
}

// The files of the tests, and the installer's file once, as this device
// has it.
std::vector<ConfigurationFixture> FilesAndTheDefault() {
  std::vector<ConfigurationFixture> fixtures;
  for (const ConfigurationFixture& fixture : ConfigurationFixtures()) {
    if (!fixture.file.empty()) fixtures.push_back(fixture);
  }
  fixtures.push_back({"default", {}});
  return fixtures;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EditorRoundTrip, ::testing::ValuesIn(FilesAndTheDefault()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace config_test
