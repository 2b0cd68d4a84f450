/*
 * Prepares what the model tests run against: a string table for the parser's messages, a host
 * folder that stands for the device's file system, and a table of expected settings. A test calls
 * UseParserStrings and constructs a TempDeviceRoot before it loads a model, then writes files
 * through that object, which the model opens by device path. The string module and the device root
 * are set outside these objects, so a test should put its own in place.
 */
#include "tests/model/model_test_support.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "model/string_module.h"
#include "platform/files/host.h"
#include "platform/modules/host.h"
#include "tools/pelmora-lint/reader_texts.h"

namespace model_test {

void UseParserStrings(bool english) {
  HINSTANCE instance =
      platform::host::MakeFakeInstance(english ? u"\\Program Files\\Pelmora\\PelmoraConfig.exe"
                                               : u"\\Program Files\\Pelmora\\Pelmora.dll");
  // Registered before SetStringModule, so the instance already has its texts when lookups turn to
  // it.
  platform::host::RegisterResources(instance, english ? pm_reader_texts_en : pm_reader_texts_de);
  SetStringModule(instance);
}

// Each row's value differs from its default, or an ignored setting would pass as one that was
// read. MaxExecutionMove shows why value and shown are separate: 10 in a file is dumped as 10 * 10
// = 100.
std::span<const SettingsCase> SettingsCases() {
  // The model's own host answers give the colours: white text on black.
  static constexpr SettingsCase kCases[] = {
      {u"hMargin", u"2", u"3", u"3"},
      {u"vMargin", u"2", u"-4", u"-4"},
      {u"HeightTitle", u"10", u"16", u"16"},
      {u"VisibleTitles", u"5", u"3", u"3"},
      {u"DrawTitleGrid", u"yes", u"no", u"no"},
      {u"FontSize", u"0", u"11", u"11"},
      {u"FontName", u"", u"DejaVu Sans", u"DejaVu Sans"},
      {u"ActiveTextColor", u"FFFFFF", u"FF8000", u"FF8000"},
      {u"ActiveBkColor", u"000000", u"010203", u"010203"},
      {u"GridColor", u"000000", u"ABCDEF", u"ABCDEF"},
      {u"TextColor", u"FFFFFF", u"00FF00", u"00FF00"},
      {u"AlphaNormal", u"66", u"50", u"50"},
      {u"AlphaActive", u"0", u"100", u"100"},
      {u"Minimize", u"yes", u"no", u"no"},
      {u"UpdateTitle", u"yes", u"no", u"no"},
      {u"Realistic", u"no", u"yes", u"yes"},
      {u"SlideAnimation", u"Slide", u"Stripes", u"Stripes"},
      {u"ClickAnimation", u"Blend", u"None", u"None"},
      {u"AnimationDuration", u"500", u"4000", u"4000"},
      {u"Acceleration", u"SlowDown", u"SpeedUp", u"SpeedUp"},
      {u"CubeBackgroundColor", u"000000", u"102030", u"102030"},
      {u"SlidePercentHorizontal", u"20", u"0", u"0"},
      {u"SlidePercentVertical", u"50", u"100", u"100"},
      {u"MaxExecutionMove", u"256", u"10", u"100"},  // kept squared
      {u"ConstantHeight", u"0", u"120", u"120"},
      {u"SelectionIcon", u"", u"\\Icons\\select.ico", u"\\Icons\\select.ico"},
      {u"NavSwitchPage", u"no", u"yes", u"yes"},
      {u"FramedText", u"yes", u"no", u"no"},
      {u"TitlePos", u"Top", u"Bottom", u"Bottom"},
      {u"BlurInactiveTitle", u"0", u"3", u"3"},
      {u"BlurBkColorRuns", u"0", u"2", u"2"},
      {u"BlurBkBlurRuns", u"0", u"255", u"255"},
      {u"InactiveTitleTransparent", u"no", u"yes", u"yes"},
      {u"ReturnStartPage", u"0", u"300000", u"300000"},
  };
  return kCases;
}

const SettingsKey* SettingsKeyNamed(std::u16string_view key) {
  // Bound by reference, since the returned pointer must lead to the table's entry and not to a
  // loop copy.
  for (const SettingsKey& k : SettingsKeys()) {
    if (key == k.name) return &k;
  }
  return nullptr;
}

TempDeviceRoot::TempDeviceRoot() {
  // The process ID keeps test programs running side by side apart, the counter keeps roots within
  // one process apart.
  static std::atomic<int> counter{0};
  root_ = std::filesystem::temp_directory_path() /
          ("pm_model_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  // An earlier process with the same ID may have left its folder behind.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  platform::host::SetDeviceRoot(root_);
}

TempDeviceRoot::~TempDeviceRoot() {
  platform::host::ClearFileFailures();
  // With an error code a failed removal does not throw; an exception leaving a destructor would
  // end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void TempDeviceRoot::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = root_ / name;
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps line ends and UTF-16 bytes as given. The temporary stream closes with this
  // statement, so the file is complete when Write returns.
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempDeviceRoot::Read(const std::string& name) const {
  std::ifstream in(root_ / name, std::ios::binary);
  std::ostringstream bytes;
  // A missing file also comes back as an empty string; Exists tells the two apart.
  bytes << in.rdbuf();
  return bytes.str();
}

bool TempDeviceRoot::Exists(const std::string& name) const {
  return std::filesystem::exists(root_ / name);
}

std::vector<std::string> TempDeviceRoot::List(const std::string& folder) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(root_ / folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order, so tests could not compare the list unsorted.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace model_test
