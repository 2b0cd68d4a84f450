// A configuration program in the test's own process: a device root in a
// temporary folder, the program's stand-in instance with its string table
// beside \Program Files\Pelmora\Pelmora.ini, and that file's bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/karvel_config.h"
#include "tests/model/model_test_support.h"

namespace config_test {

inline constexpr char kIniFile[] = "Program Files/Pelmora/Pelmora.ini";

class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  HINSTANCE Instance() const { return instance; }
  model_test::TempDeviceRoot& Root() { return root; }
  // Writes Pelmora.ini as UTF-16 with its byte-order mark.
  void WriteIni(std::u16string_view text);
  // The bytes of Pelmora.ini.
  std::string IniBytes() { return root.Read(kIniFile); }
  // Pelmora.ini as text, without its byte-order mark.
  std::u16string IniText();
  // The icons the installer puts beside the program.
  void CopyInstalledIcons();
  // Opens Pelmora.ini in the program with its main pages, as it starts;
  // the dialog's result.
  INT_PTR RunMainDialog();

 private:
  model_test::TempDeviceRoot root;
  HINSTANCE instance;
};

}  // namespace config_test
