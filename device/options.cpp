/*
 * Turns command-line words into a DeviceOptions, or into one complaint for the person who typed
 * them. ParseOptions walks the arguments once, hands an option and its value to ApplyValueOption
 * and a bare word to ParseCommand, and stops at the first problem. The small parsers answer
 * nothing on bad input and leave the wording of the complaint to their caller. An error does not
 * undo the options applied before it, so a caller has to look at the error first.
 */
#include "device/options.h"

#include <cctype>
#include <charconv>

namespace device {
namespace {

// The whole text must be the number: from_chars stops at the first other character, so "12x" fails
// on ptr != end although out already holds 12. A leading '-' is accepted, a '+' or a blank is not.
bool ParseNumber(std::string_view text, int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, since it indexes the table unchecked. February 2000 has 29 days; 1900 divides
// by 100 but not by 400, so its February has 28.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

struct Screen {
  int width, height;
};
// Only the two sizes the product supports: everything is laid out for them.
std::optional<Screen> ParseScreen(const std::string& text) {
  if (text == "240x320") return Screen{240, 320};
  if (text == "480x640") return Screen{480, 640};
  return std::nullopt;
}

bool EndsWithPng(const std::string& text) {
  if (text.size() < 5) return false;
  std::string tail = text.substr(text.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

std::optional<Command> ParseCommand(const std::string& word) {
  if (word == "run") return Command::Run;
  if (word == "boot") return Command::Boot;
  if (word == "script") return Command::Script;
  if (word == "install") return Command::Install;
  if (word == "uninstall") return Command::Uninstall;
  if (word == "create") return Command::Create;
  if (word == "help" || word == "--help" || word == "-h") return Command::Help;
  return std::nullopt;
}

// Applies one `--name VALUE` option; the complaint, or empty when it was good.
std::string ApplyValueOption(const std::string& arg, const std::string& value, DeviceOptions& o) {
  if (arg == "--root") {
    if (value.empty()) return "--root needs a folder";
    o.root = value;
  } else if (arg == "--screen") {
    auto screen = ParseScreen(value);
    if (!screen) return "--screen must be 240x320 or 480x640, not '" + value + "'";
    o.screenWidth = screen->width;
    o.screenHeight = screen->height;
  } else if (arg == "--time") {
    o.time = ParseDeviceTime(value);
    if (!o.time) return "--time must be \"YYYY-MM-DD HH:MM:SS\", not '" + value + "'";
  } else if (arg == "--battery") {
    int percent = -1;
    if (!ParseNumber(value, percent) || percent < 0 || percent > 100)
      return "--battery must be a percentage from 0 to 100, not '" + value + "'";
    o.batteryPercent = percent;
  } else if (arg == "--wallpaper") {
    // The colour is tried first, and the two forms cannot clash: "ab.png" has six characters too,
    // but its '.' is no hex digit. The file is not opened here.
    if (auto color = ParseRgbHex(value)) {
      o.wallpaper = WallpaperChoice{"", *color};
    } else if (EndsWithPng(value)) {
      o.wallpaper = WallpaperChoice{value, 0};
    } else {
      return "--wallpaper must be a .png file or RRGGBB, not '" + value + "'";
    }
  } else if (arg == "--colors") {
    size_t comma = value.find(',');
    std::optional<COLORREF> text, back;
    // Without a comma both colours stay empty and get the same complaint as a bad one. A second
    // comma would land in BACK, where it is no hex digit.
    if (comma != std::string::npos) {
      text = ParseRgbHex(value.substr(0, comma));
      back = ParseRgbHex(value.substr(comma + 1));
    }
    if (!text || !back) return "--colors must be TEXT,BACK as RRGGBB,RRGGBB, not '" + value + "'";
    o.textColor = text;
    o.backColor = back;
  } else {
    return "unknown option " + arg;
  }
  return {};
}

}  // namespace

std::optional<DeviceTime> ParseDeviceTime(const std::string& text) {
  // Fixed widths keep "2026-1-5 9:00:00" from passing as a typo'd date.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  auto field = [&](size_t pos, size_t len, int& out) {
    std::string_view part(text.data() + pos, len);
    // from_chars would take a sign, so "-5" could pass as a two-character month without this
    // check.
    for (char c : part)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return ParseNumber(part, out);
  };
  DeviceTime t;
  if (!field(0, 4, t.year) || !field(5, 2, t.month) || !field(8, 2, t.day) ||
      !field(11, 2, t.hour) || !field(14, 2, t.minute) || !field(17, 2, t.second)) {
    return std::nullopt;
  }
  // The month is tested before the day because DaysInMonth indexes its table with it. The fields
  // held digits only, so hour, minute and second need no lower limit.
  if (t.year < 1601 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return t;
}

std::optional<COLORREF> ParseRgbHex(const std::string& text) {
  if (text.size() != 6) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // Each digit moves the earlier ones up four bits: "FF8000" becomes 0xFF8000, which splits into
    // red 255, green 128 and blue 0. RGB keeps red in the lowest byte, so the COLORREF is
    // 0x0080FF.
    value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : std::tolower(c) - 'a' + 10);
  }
  return RGB(static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8),
             static_cast<BYTE>(value));
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  DeviceOptions& o = result.options;
  bool commandSeen = false;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // This option has no value, so it must be matched before the branch that would swallow the
    // next argument.
    if (arg == "--no-watch") {
      o.watch = false;
      continue;
    }
    // --help falls through to ParseCommand. For the rest, the next argument is the value even when
    // it starts with dashes itself.
    if (arg.size() > 2 && arg.starts_with("--") && arg != "--help") {
      if (i + 1 >= args.size()) return fail("option " + arg + " needs a value");
      std::string problem = ApplyValueOption(arg, args[++i], o);
      if (!problem.empty()) return fail(std::move(problem));
      continue;
    }
    if (commandSeen) {
      // A second bare word is accepted only as the script's file; options may stand between the
      // two.
      if (o.command == Command::Script && o.scriptFile.empty()) {
        o.scriptFile = arg;
        continue;
      }
      return fail("unexpected argument '" + arg + "'");
    }
    auto command = ParseCommand(arg);
    if (!command) return fail("unknown command '" + arg + "'");
    o.command = *command;
    commandSeen = true;
  }
  if (o.command == Command::Script && o.scriptFile.empty())
    return fail("script needs a FILE to play");
  return result;
}

// Written by hand: a new command or option has to be added here as well as in its parser.
std::string UsageText() {
  return "usage: pmdevice [COMMAND] [OPTIONS]\n"
         "commands:\n"
         "  run            create the device and install Pelmora if needed, then boot\n"
         "                 (desktop window with DISPLAY set, else a headless demo)\n"
         "  boot           show the device in a desktop window\n"
         "  script FILE    play a script headless and log what the device does\n"
         "  install        install Pelmora with its installer hooks\n"
         "  uninstall      remove Pelmora with its installer hooks\n"
         "  create         create the device folder only\n"
         "options:\n"
         "  --root DIR                      device folder\n"
         "  --screen 240x320|480x640        screen size\n"
         "  --time \"YYYY-MM-DD HH:MM:SS\"    local time at start\n"
         "  --battery PERCENT               battery charge\n"
         "  --wallpaper FILE.png|RRGGBB     Today wallpaper\n"
         "  --colors TEXT,BACK              theme colours as RRGGBB\n"
         "  --no-watch                      boot and run: do not reload Pelmora.ini\n"
         "                                  when it is saved\n";
}

}  // namespace device
