// Command line of `pmdevice`: the sub-command and the settings of the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace device {

// A local date and time as a person writes it: "YYYY-MM-DD HH:MM:SS".
struct DeviceTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  friend bool operator==(const DeviceTime&, const DeviceTime&) = default;
};

// The wallpaper is either a PNG file or one plain colour.
struct WallpaperChoice {
  std::string png;  // host path; empty when `color` is used
  COLORREF color = 0;
  friend bool operator==(const WallpaperChoice&, const WallpaperChoice&) = default;
};

enum class Command { Run, Boot, Script, Install, Uninstall, Create, Help };

struct DeviceOptions {
  Command command = Command::Run;
  std::string scriptFile;  // for Command::Script
  std::string root;        // empty: the default device folder
  int screenWidth = 240;
  int screenHeight = 320;
  std::optional<DeviceTime> time;            // none: the run's default start time
  std::optional<int> batteryPercent;         // none: the run's default battery
  std::optional<WallpaperChoice> wallpaper;  // none: the device folder's own
  std::optional<COLORREF> textColor;         // none: the theme's
  std::optional<COLORREF> backColor;
  // boot and run: reload Pelmora.ini whenever it is saved (--no-watch: off).
  bool watch = true;
};

struct ParsedOptions {
  DeviceOptions options;
  std::string error;  // empty when the command line was understood
};

// Options may stand before or after the sub-command.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// Pieces the script player and the tests reuse.
std::optional<DeviceTime> ParseDeviceTime(const std::string& text);
std::optional<COLORREF> ParseRgbHex(const std::string& text);  // "RRGGBB"

std::string UsageText();

}  // namespace device
