// The configuration program on a simulated device, driven by the device's
// own script words as a person would drive it, and the file it leaves.
#pragma once

#include <filesystem>
#include <string>

namespace config_test {

class EditorDevice {
 public:
  // A fresh device folder with Pelmora installed (the installer's default
  // Pelmora.ini included).
  EditorDevice();
  ~EditorDevice();
  EditorDevice(const EditorDevice&) = delete;
  EditorDevice& operator=(const EditorDevice&) = delete;

  // Replaces Pelmora.ini: the byte-order mark, then `text` as UTF-16.
  void WriteIni(const std::u16string& text) const;
  // Pelmora.ini as text, without its byte-order mark.
  std::u16string Ini() const;
  std::string IniBytes() const;
  // A file below the device root ('\' separated).
  void WriteFile(const std::string& devicePath, const std::string& bytes) const;

  // Plays the script headless after starting the configuration program;
  // answers the device's log.
  std::string RunProgram(const std::string& script) const;

  std::filesystem::path Root() const { return root_; }

 private:
  std::string Device() const;

  std::filesystem::path folder_;
  std::filesystem::path root_;
};

// The lines of the log that tell what the dialogs and message boxes did.
std::string DialogLines(const std::string& log);

// Text for test messages.
std::string Narrow(const std::u16string& text);

}  // namespace config_test
