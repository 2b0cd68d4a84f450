// Simulator and test side of the shell: who performs a start, and what was
// started.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform::host {

// The button SHInitDialog put in the title bar for `dialog`, which the
// device's title bar shows while that dialog is in use: IDOK ("ok",
// SHIDIF_DONEBUTTON), else IDCANCEL ("X", SHIDIF_CANCELBUTTON), else 0.
int TitleBarButton(HWND dialog);

enum class ShellStartKind {
  Program,     // a stand-in program file or a module with a program entry
  Shortcut,    // a .lnk file; `target` is what it points to
  Document,    // any other existing file
  Folder,      // an existing directory
  WebAddress,  // not a file; only logged
};

struct ShellStart {
  ShellStartKind kind = ShellStartKind::Document;
  std::u16string file;        // lpFile as the caller passed it
  std::u16string parameters;  // lpParameters (empty when none)
  std::u16string verb;        // lpVerb (empty when none)
  int show = 0;               // nShow
  // The device path that is finally opened: the file itself, for a shortcut
  // its target (a shortcut to a shortcut is followed), for a web address the
  // address.
  std::u16string target;
  // Parameters for the target: a shortcut's own parameters, then the
  // caller's, separated by one blank.
  std::u16string targetParameters;
  ShellStartKind targetKind = ShellStartKind::Document;
  // For a stand-in program (itself or as a shortcut's target): its Name line.
  std::u16string programName;
};

// One line for logs: `shell: start FILE [PARAMETERS]` followed by
// ` -> TARGET [PARAMETERS]` when a shortcut was followed, as UTF-8.
std::string DescribeShellStart(const ShellStart& start);

// The device registers one handler; it performs each successful start (shows
// a stand-in program, runs a module's program entry ...). The handler runs
// inside ShellExecuteEx, so a device that must not run the program at once
// queues it. Without a handler, starts are only recorded. Starts are recorded
// in both cases. An empty function removes the handler.
using ShellStartHandler = std::function<void(const ShellStart&)>;
void SetShellStartHandler(ShellStartHandler handler);

// The device also hears of every start that fails (nothing to open, a broken
// shortcut), before the shell shows its box, if it does: `file`,
// `parameters`, `verb` and `show` as the caller gave them. Failed starts are
// not recorded. An empty function removes the handler.
void SetShellFailureHandler(ShellStartHandler handler);

// What ShellExecuteEx would make of `file` (no folder given) without
// starting or showing anything: on success the kind and the final target; on
// failure the error it would set (ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND,
// ERROR_BAD_FORMAT 11 for a shortcut that leads nowhere) and the name its box
// would speak of (the file, or the missing target of a shortcut).
struct ShellStartCheck {
  std::uint32_t error = 0;  // a DWORD
  std::u16string shown;
  ShellStartKind kind = ShellStartKind::Document;
  std::u16string target;
};
ShellStartCheck CheckShellStart(std::u16string_view file);

// How many times, since the device's root last moved, ExtractIconEx gave
// a file's icons from the shell's image list (every file they came from
// unchanged) instead of reading the files again.
unsigned ShellImageListHits();

const std::vector<ShellStart>& RecordedShellStarts();
void ClearShellStarts();

// The text form of a .lnk file: `N#"target" parameters` or `N#target`, where
// N is the number of characters after '#'. The count is not trusted; a line
// break ends the text. Unquoted, the whole rest is the target. nullopt when
// there is no '#', no target or no closing quote. The file itself is UTF-8,
// or UTF-16 with its byte-order mark.
struct ShortcutText {
  std::u16string target;
  std::u16string parameters;
};
std::optional<ShortcutText> ParseShortcutText(std::u16string_view text);

// What a stand-in program file holds (see platform/shell/shell.h). nullopt
// when the bytes are not one.
struct StandInProgram {
  std::u16string name;
  std::u16string iconPath;
};
std::optional<StandInProgram> ParseStandInProgram(std::string_view bytes);
std::string StandInProgramText(const StandInProgram& program);

}  // namespace platform::host
