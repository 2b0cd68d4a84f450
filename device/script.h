// The words of a device script (README-scripts.md documents them for users).
// Parsing is separate from playing so that a bad line stops the run before
// the device has done anything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace device {

enum class ScriptOp {
  Tap,
  Down,
  Move,
  Up,
  Drag,
  Hold,
  Key,
  Wait,
  Shot,
  Answer,
  Menu,
  Type,
  Run,
  Control,
  SoftKey,
  Dump,
  Record
};

enum class NavigationKey { Left, Right, Up, Down, Enter };
enum class BoxAnswer { Ok, Cancel, Yes, No };
enum class ControlAction { Click, Check, Uncheck, Select, Text };
enum class SoftKey { Left, Right };

struct ScriptCommand {
  ScriptOp op = ScriptOp::Wait;
  int line = 0;
  int x = 0, y = 0;    // tap, down, move, up, hold; drag start
  int x2 = 0, y2 = 0;  // drag end
  int steps = 0;       // drag
  int ms = 0;          // hold, wait
  NavigationKey key = NavigationKey::Enter;
  BoxAnswer answer = BoxAnswer::Ok;
  bool dismissMenu = false;  // `menu -`
  std::string text;          // shot file, menu entry, typed text, run path, control text,
                             // record folder (empty: `record off`) (UTF-8)
  int control = 0;           // control: the control's identifier
  ControlAction action = ControlAction::Click;
  int index = -1;  // control select: the entry's index, -1 to select by `text`
  SoftKey softKey = SoftKey::Left;
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  int errorLine = 0;  // 0: no error
  std::string error;
};

inline constexpr int kDefaultDragSteps = 8;
inline constexpr int kDragStepMs = 20;
inline constexpr int kMaxControlId = 65535;
inline constexpr int kMaxEntryIndex = 2147483647;

ScriptParse ParseScript(std::string_view text);

// "FILE:LINE: error: MESSAGE", the form editors jump to.
std::string FormatScriptError(std::string_view file, const ScriptParse& parse);

}  // namespace device
