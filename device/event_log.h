// The lines a device run prints for each thing it saw (README-scripts.md):
// tests and users read them, so their form never changes.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace device {

// "TEXT" with \" \\ and line feeds written as \n, so that one event is always
// one line.
std::string Quoted(std::u16string_view text);

std::string ItemLine(std::u16string_view name, int x, int y, int width, int height);
std::string LaunchLine(std::u16string_view file, std::u16string_view parameters);
std::string MessageBoxLine(std::u16string_view caption, std::u16string_view text,
                           std::u16string_view button);
// The device asked the plug-in to read FILE again after it was saved.
std::string ReloadLine(std::u16string_view file);
// `chosen` empty means the menu was dismissed.
std::string MenuLine(const std::vector<std::u16string>& entries, std::u16string_view chosen);

// Where event lines go; a run writes them to standard output, tests collect
// them.
class EventLog {
 public:
  explicit EventLog(std::FILE* out = nullptr) : out_(out) {}
  void Write(const std::string& line);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::FILE* out_;
  std::vector<std::string> lines_;
};

}  // namespace device
