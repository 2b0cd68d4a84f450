// Plays a parsed script on a booted device. Every command runs when the
// device is idle: between commands the message loop has handed out all it
// had, and inside a program's own loop (a dialog) the loop's idle moments
// take the next command, as a person's next tap would arrive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/script.h"

namespace device {

// One thing the device is given. A tap, hold or drag is several of them, so
// that a program's loop that starts inside the press (a tap-and-hold
// recogniser) gets the rest of the gesture before any later command.
struct ScriptAction {
  enum Kind {
    Down,
    Move,
    Up,
    Wait,
    Key,
    Shot,
    Answer,
    Menu,
    DismissMenu,
    Type,
    Run,
    Control,  // `control` and `softkey`: a gesture of several steps (control_gesture.h)
    Dump,
    Record  // `text` the folder, empty to stop
  } kind;
  int line = 0;
  int x = 0, y = 0;
  int value = 0;  // ms, key code or button
  std::string text;
  ScriptCommand command;  // Control
};

std::vector<ScriptAction> ExpandScript(const std::vector<ScriptCommand>& commands);

class ControlGesture;
class EventLog;
class FrameRecording;

class ScriptPlayer {
 public:
  // `log` gets what `dump` prints, the control lines that could not be
  // carried out and the recorded frames.
  explicit ScriptPlayer(std::vector<ScriptCommand> commands, EventLog* log = nullptr);
  ~ScriptPlayer();

  // Runs all commands; false when one could not be carried out (a
  // screenshot not written), with the reason in error().
  bool Play();
  const std::string& Error() const { return error; }
  // Screenshots written, in order.
  const std::vector<std::string>& Shots() const { return shots; }

 private:
  bool Step();  // false at the end or after an error
  bool Execute(const ScriptAction& a);
  bool TakeShot(const std::string& file);
  bool SwitchRecording(const std::string& folder);  // empty: stop

  void Dump();

  std::vector<ScriptAction> actions;
  EventLog* log;
  std::unique_ptr<ControlGesture> gesture;  // the control line under way
  std::unique_ptr<FrameRecording> recording;
  size_t next = 0;
  std::string error;
  std::vector<std::string> shots;
};

}  // namespace device
