// The configuration program on a booted headless device with Pelmora
// installed, driven by the device's own script words as a person would
// drive it; the file it leaves and what the plug-in then shows.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "device/device_session.h"
#include "device/event_log.h"
#include "platform/base/types.h"

namespace config_test {

class EditorDevice {
 public:
  // Boots a fresh device with a screen of that size and installs the
  // product (the installer's Pelmora.ini included).
  explicit EditorDevice(int screenWidth = 240, int screenHeight = 320);
  ~EditorDevice();
  EditorDevice(const EditorDevice&) = delete;
  EditorDevice& operator=(const EditorDevice&) = delete;

  bool Booted() const { return booted; }

  // Replaces Pelmora.ini: the byte-order mark, then `text` as UTF-16.
  void WriteIni(const std::u16string& text) const;
  // Pelmora.ini as text, without its byte-order mark.
  std::u16string Ini() const;
  std::string IniBytes() const;

  // Starts the configuration program, then plays the script; answers the
  // log lines both caused.
  std::string RunProgram(const std::string& script);
  // Plays more lines in the running device.
  std::string Play(const std::string& script);

  // The plug-in's window on the Today screen.
  HWND Plugin() const;

 private:
  std::filesystem::path dir;
  device::DeviceOptions options;
  device::EventLog log;
  std::unique_ptr<device::DeviceSession> session;
  bool booted = false;
};

// The lines of a log that tell what the dialogs and message boxes did.
std::string DialogLines(const std::string& log);
// The first dump line of control ID after `from`, or empty.
std::string ControlLine(const std::string& log, int id, std::size_t from = 0);

std::string Narrow(const std::u16string& text);

}  // namespace config_test
