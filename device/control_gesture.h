// Carries out one `control` or `softkey` line as a person would, over as many
// idle moments as it takes. A tap is a press at one idle moment and its
// release at the next, so whatever the press starts (a combo box's list, a
// button's capture, a loop of the program's own) meets the release as it
// would a person's; the next step looks at what the tap did.
#pragma once

#include "device/dialog_controls.h"
#include "device/script.h"

namespace device {

class EventLog;

class ControlGesture {
 public:
  ControlGesture(const ScriptCommand& command, EventLog* log);

  // Gives the device its next input; false when the line is done.
  bool Next();

 private:
  enum class Step { Done, Tap, Again };  // Again: acted without a tap

  Step Plan();
  Step Start();  // finds the control
  Step Check();
  Step SelectInList(HWND list);
  Step SelectTab();
  Step SelectInCombo();
  Step SelectWithoutTap();
  Step Type();
  Step SoftKeyPress();

  // Aims the next tap at `point` (screen) on `target`, or at its middle.
  Step TapAt(HWND target, POINT point);
  Step TapMiddle(HWND target);
  void Press();
  void Release();
  Step Problem(const std::string& what);  // logs it; the line is done
  bool FindEntry();                       // entry from the command's index or text; logs a miss

  ScriptCommand command;
  EventLog* log;
  bool started = false;
  HWND control = nullptr;
  ControlKind kind = ControlKind::Other;
  int entry = -1;  // select
  int taps = 0;    // check, uncheck
  long long lastCheck = 0;
  enum class ComboStage { Closed, Opening, EntryTapped } comboStage = ComboStage::Closed;
  HWND edit = nullptr;  // text
  bool typed = false;

  HWND tapTarget = nullptr;
  POINT tapAt{};           // screen
  bool tapDirect = false;  // something covers the place: the target itself gets the tap
  bool releaseDue = false;
};

}  // namespace device
