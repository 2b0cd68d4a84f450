#include "tests/config/program_folder.h"

#include <filesystem>
#include <vector>

#include "model/string_module.h"
#include "platform/modules/host.h"
#include "platform/ui/host.h"

namespace config_test {

ProgramFolder::ProgramFolder() {
  instance = platform::host::MakeFakeInstance(u"\\Program Files\\Pelmora\\PelmoraConfig.exe");
  // The program's own resources, its texts among them.
  platform::host::RegisterResources(instance, pm_resources);
  SetStringModule(instance);
  platform::host::ClearMessageBoxes();
  platform::host::ClearMessageBoxAnswers();
  std::filesystem::create_directories(root.Path() / "Program Files" / "Pelmora");
}

ProgramFolder::~ProgramFolder() {
  platform::host::ClearMessageBoxes();
  platform::host::ClearMessageBoxAnswers();
}

void ProgramFolder::WriteIni(std::u16string_view text) {
  root.Write(kIniFile, model_test::Utf16Bytes(text));
}

std::u16string ProgramFolder::IniText() {
  const std::string bytes = IniBytes();
  std::u16string text;
  // Starts at 2 to skip the byte-order mark and joins each pair low byte first: 0x37 0x00 gives
  // "7". The casts keep bytes from 0x80 up from being sign-extended; an odd last byte is dropped.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                  (static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return text;
}

void ProgramFolder::CopyInstalledIcons() {
  namespace fs = std::filesystem;
  const fs::path icons = root.Path() / "Program Files" / "Pelmora" / "Icons";
  fs::create_directories(icons);
  fs::copy(fs::path(PM_SOURCE_DIR) / "setup" / "Icons", icons,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

INT_PTR ProgramFolder::RunMainDialog() {
  KarvelConfig config(instance);
  config.Load(instance);
  config.AddMainPages();
  return config.Run(nullptr);
}

}  // namespace config_test
