// The text forms the shell reads: shortcuts and stand-in programs.
#include <algorithm>
#include <string>

#include "platform/shell/host.h"
#include "platform/text/utf8.h"

namespace platform::host {

namespace {

constexpr std::string_view kStandInMark = "PelmoraStandInProgram";

std::u16string_view TrimBlanks(std::u16string_view s) {
  while (!s.empty() && (s.front() == u' ' || s.front() == u'\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == u' ' || s.back() == u'\t')) s.remove_suffix(1);
  return s;
}

std::string_view TrimLine(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) {
    s.remove_suffix(1);
  }
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

}  // namespace

std::optional<ShortcutText> ParseShortcutText(std::u16string_view text) {
  // Files written by desktop tools may carry a byte-order mark.
  if (!text.empty() && text.front() == u'\xFEFF') text.remove_prefix(1);
  const std::size_t hash = text.find(u'#');
  if (hash == std::u16string_view::npos) return std::nullopt;
  std::u16string_view rest = text.substr(hash + 1);
  // The count before '#' is what the writer thought it wrote; the line
  // itself is the truth.
  rest = rest.substr(0, std::min(rest.find(u'\r'), rest.find(u'\n')));
  ShortcutText result;
  if (!rest.empty() && rest.front() == u'"') {
    const std::size_t close = rest.find(u'"', 1);
    if (close == std::u16string_view::npos) return std::nullopt;
    result.target = std::u16string(rest.substr(1, close - 1));
    result.parameters = std::u16string(TrimBlanks(rest.substr(close + 1)));
  } else {
    // Unquoted: the whole rest is the target, blanks included, since device
    // folders have blanks in their names.
    result.target = std::u16string(TrimBlanks(rest));
  }
  if (result.target.empty()) return std::nullopt;
  return result;
}

std::optional<StandInProgram> ParseStandInProgram(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::size_t end = bytes.find('\n');
  if (TrimLine(bytes.substr(0, end)) != kStandInMark) return std::nullopt;
  StandInProgram program;
  while (end != std::string_view::npos) {
    bytes.remove_prefix(end + 1);
    end = bytes.find('\n');
    std::string_view line = TrimLine(bytes.substr(0, end));
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view key = TrimLine(line.substr(0, equals));
    std::string_view value = TrimLine(line.substr(equals + 1));
    if (key == "Name") program.name = platform::text::FromUtf8(value);
    if (key == "Icon") program.iconPath = platform::text::FromUtf8(value);
  }
  return program;
}

std::string StandInProgramText(const StandInProgram& program) {
  std::string text(kStandInMark);
  text += "\nName=" + platform::text::ToUtf8(program.name);
  text += "\nIcon=" + platform::text::ToUtf8(program.iconPath);
  text += "\n";
  return text;
}

}  // namespace platform::host
