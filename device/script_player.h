// Plays a parsed script on a booted device. Every command runs when the
// device is idle: between commands the message loop has handed out all it
// had, and inside a program's own loop (a dialog) the loop's idle moments
// take the next command, as a person's next tap would arrive.
#pragma once

#include <string>
#include <vector>

#include "device/script.h"

namespace device {

// One thing the device is given. A tap, hold or drag is several of them, so
// that a program's loop that starts inside the press (a tap-and-hold
// recogniser) gets the rest of the gesture before any later command.
struct ScriptAction {
  enum Kind { Down, Move, Up, Wait, Key, Shot, Answer, Menu, DismissMenu, Type, Run } kind;
  int line = 0;
  int x = 0, y = 0;
  int value = 0;  // ms, key code or button
  std::string text;
};

std::vector<ScriptAction> ExpandScript(const std::vector<ScriptCommand>& commands);

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands);

  // Runs all commands; false when one could not be carried out (a
  // screenshot not written), with the reason in error().
  bool Play();
  const std::string& error() const { return error_; }
  // Screenshots written, in order.
  const std::vector<std::string>& shots() const { return shots_; }

 private:
  bool Step();  // false at the end or after an error
  bool Execute(const ScriptAction& a);

  std::vector<ScriptAction> actions_;
  size_t next_ = 0;
  std::string error_;
  std::vector<std::string> shots_;
};

}  // namespace device
