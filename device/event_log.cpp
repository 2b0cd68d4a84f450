/*
 * Builds the text line for an event and keeps and prints the finished lines. The line functions
 * are pure: they take values and return a string without a line end, and EventLog::Write adds that
 * when it prints. Window texts, names and paths pass through Quoted, while numbers, class names
 * and fixed words stay bare, so a reader can tell them apart.
 */
#include "device/event_log.h"

#include "platform/text/utf8.h"

namespace device {

std::string Quoted(std::u16string_view text) {
  std::string utf8 = platform::text::ToUtf8(text);
  std::string out = "\"";
  // Going byte by byte is sound in UTF-8, because the bytes of a multi-byte character are 0x80 or
  // above and cannot match a quote, backslash or line feed. The text a"b becomes "a\"b".
  for (char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  return out;
}

std::string ItemLine(std::u16string_view name, int x, int y, int width, int height) {
  return "item " + Quoted(name) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
         std::to_string(width) + " " + std::to_string(height);
}

std::string ReloadLine(std::u16string_view file) { return "reload " + Quoted(file); }

std::string LaunchLine(std::u16string_view file, std::u16string_view parameters) {
  return "launch " + Quoted(file) + " " + Quoted(parameters);
}

std::string FailedLaunchLine(std::u16string_view file, std::u16string_view parameters) {
  return LaunchLine(file, parameters) + " failed";
}

std::string MessageBoxLine(std::u16string_view caption, std::u16string_view text,
                           std::u16string_view button) {
  return "messagebox " + Quoted(caption) + " " + Quoted(text) + " -> " +
         platform::text::ToUtf8(button);
}

std::string MenuLine(const std::vector<std::u16string>& entries, std::u16string_view chosen) {
  std::string line = "menu";
  for (const std::u16string& entry : entries) {
    line += ' ';
    line += Quoted(entry);
  }
  // The bare word none means dismissed; an entry that is itself called none appears in quotes.
  line += chosen.empty() ? " -> none" : " -> " + Quoted(chosen);
  return line;
}

std::string FrameLine(int number, unsigned long tick) {
  return "frame " + std::to_string(number) + " " + std::to_string(tick);
}

std::string DialogOpenLine(std::u16string_view title) {
  return "dialog " + Quoted(title) + " open";
}

std::string DialogClosedLine(std::u16string_view title, long long result) {
  return "dialog " + Quoted(title) + " closed -> " + std::to_string(result);
}

std::string DumpLine(const std::u16string* title) {
  // A null pointer means there is no dialog, while an empty title still gives a pair of quotes.
  return title ? "dump " + Quoted(*title) : "dump none";
}

// A checked button with identifier 5 gives, for example: control 5 Button "OK" 10 20 60 24
// checked.
std::string ControlLine(const ControlDump& c) {
  std::string line = "control " + std::to_string(c.id) + " " + platform::text::ToUtf8(c.className) +
                     " " + Quoted(c.text);
  for (int v : {c.x, c.y, c.width, c.height}) {
    line += ' ';
    line += std::to_string(v);
  }
  if (c.checked) line += " checked";
  if (c.indeterminate) line += " indeterminate";
  if (c.disabled) line += " disabled";
  if (c.focused) line += " focused";
  if (c.selected >= 0)
    line += " selected " + std::to_string(c.selected) + " " + Quoted(c.selectedText);
  // Tests whether a value is present, not whether it is nonzero, so an up-down at 0 prints "value
  // 0". The entry count below works the same way.
  if (c.value) line += " value " + std::to_string(*c.value);
  if (c.entries) line += " entries " + std::to_string(*c.entries);
  return line;
}

std::string ControlProblemLine(int id, std::string_view what) {
  return "control " + std::to_string(id) + " " + std::string(what);
}

std::string SoftKeyNothingLine(bool left) {
  return std::string("softkey ") + (left ? "left" : "right") + ": nothing to press";
}

void EventLog::Write(const std::string& line) {
  // Kept whether or not there is an output file, so Lines() has the whole run; with a null file
  // the log just collects.
  lines.push_back(line);
  if (out) {
    std::fputs(line.c_str(), out);
    std::fputc('\n', out);
    // A test or a person watching the run sees each event as it happens.
    std::fflush(out);
  }
}

}  // namespace device
