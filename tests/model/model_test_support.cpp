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
  platform::host::RegisterResources(instance, english ? pm_reader_texts_en : pm_reader_texts_de);
  SetStringModule(instance);
}

TempDeviceRoot::TempDeviceRoot() {
  static std::atomic<int> counter{0};
  root_ = std::filesystem::temp_directory_path() /
          ("pm_model_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  platform::host::SetDeviceRoot(root_);
}

TempDeviceRoot::~TempDeviceRoot() {
  platform::host::ClearFileFailures();
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void TempDeviceRoot::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = root_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempDeviceRoot::Read(const std::string& name) const {
  std::ifstream in(root_ / name, std::ios::binary);
  std::ostringstream bytes;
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
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace model_test
