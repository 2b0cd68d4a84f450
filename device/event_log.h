// The lines a device run prints for each thing it saw (README-scripts.md):
// tests and users read them, so their form never changes.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace device {

// "TEXT" with \" \\ and line feeds written as \n, so that one event is always
// one line.
std::string Quoted(std::u16string_view text);

std::string ItemLine(std::u16string_view name, int x, int y, int width, int height);
std::string LaunchLine(std::u16string_view file, std::u16string_view parameters);
// The same start when the shell could not open it.
std::string FailedLaunchLine(std::u16string_view file, std::u16string_view parameters);
std::string MessageBoxLine(std::u16string_view caption, std::u16string_view text,
                           std::u16string_view button);
// The device asked the plug-in to read FILE again after it was saved.
std::string ReloadLine(std::u16string_view file);
// `chosen` empty means the menu was dismissed.
std::string MenuLine(const std::vector<std::u16string>& entries, std::u16string_view chosen);

// Dialogs: `dialog "TITLE" open`, `dialog "TITLE" closed -> RESULT`.
std::string DialogOpenLine(std::u16string_view title);
std::string DialogClosedLine(std::u16string_view title, long long result);

// What `dump` prints of one control, read through the standard messages.
struct ControlDump {
  int id = 0;
  std::u16string className;
  std::u16string text;
  int x = 0, y = 0, width = 0, height = 0;  // screen pixels
  bool checked = false, indeterminate = false, disabled = false, focused = false;
  int selected = -1;  // list, combo, tab: the selected entry, -1 for none
  std::u16string selectedText;
  std::optional<int> value;    // up-down
  std::optional<int> entries;  // list, combo, tab
};
// `dump "TITLE"` before the controls of the dialog in use, `dump none`
// without one.
std::string DumpLine(const std::u16string* title);
// `control ID CLASS "TEXT" X Y W H` and the words that apply, in this order:
// checked or indeterminate, disabled, focused, selected INDEX "TEXT",
// value N, entries N.
std::string ControlLine(const ControlDump& control);
// `control ID WHAT`: a control command that could not be carried out
// ("not found", "disabled" ...).
std::string ControlProblemLine(int id, std::string_view what);
std::string SoftKeyNothingLine(bool left);
// `frame N T`: frame N of a recording was written, at device tick T (ms).
std::string FrameLine(int number, unsigned long tick);

// Where event lines go; a run writes them to standard output, tests collect
// them.
class EventLog {
 public:
  explicit EventLog(std::FILE* out = nullptr) : out(out) {}
  void Write(const std::string& line);
  const std::vector<std::string>& Lines() const { return lines; }

 private:
  std::FILE* out;
  std::vector<std::string> lines;
};

}  // namespace device
