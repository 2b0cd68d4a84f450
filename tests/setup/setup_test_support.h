// A temporary device with the setup library installed where the cabinet
// installer would load it from, and a reader of the files it writes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/installer/installer.h"

struct IniLine {
  std::u16string section;  // the section the line belongs to
  std::u16string key;      // empty for a section header or a blank line
  std::u16string value;
  bool header = false;
  bool operator==(const IniLine&) const = default;
};

class SetupDevice {
 public:
  explicit SetupDevice(int screenWidth = 240, int screenHeight = 320);
  ~SetupDevice();

  std::filesystem::path Host(const std::u16string& devicePath) const;
  void WriteFile(const std::u16string& devicePath, const std::string& bytes) const;
  void MakeFolder(const std::u16string& devicePath) const;
  // `count` programs `Program1.lnk` ... in the Start menu's Programs folder.
  void AddPrograms(int count) const;

  PFN_Install_Init installInit = nullptr;
  PFN_Install_Exit installExit = nullptr;
  PFN_Uninstall_Init uninstallInit = nullptr;
  PFN_Uninstall_Exit uninstallExit = nullptr;

 private:
  std::filesystem::path root;
  HINSTANCE module = nullptr;
};

// Lines of a UTF-16 configuration file (checked for its byte-order mark and
// CR LF line ends), with the section each line belongs to.
std::vector<IniLine> ReadIni(const std::filesystem::path& file);
// The values of `key` in the sections named `section`, in file order.
std::vector<std::u16string> Values(const std::vector<IniLine>& lines, const std::u16string& section,
                                   const std::u16string& key);
// The section headers in file order.
std::vector<std::u16string> Headers(const std::vector<IniLine>& lines);

std::string Utf8(const std::u16string& text);
