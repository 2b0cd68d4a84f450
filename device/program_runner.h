// Performs what the shell starts: logs every start (failed ones too), shows
// a stand-in program full-screen until it is tapped, and runs a program
// module's entry. Like a device, a start returns at once and the program
// runs when the message loop next turns.
#pragma once

#include <memory>
#include <string>

#include "platform/base/types.h"
#include "platform/shell/host.h"

namespace device {

class EventLog;

inline constexpr char16_t kStandInClass[] = u"StandInProgram";
// The entry a program module exports by name:
// int WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show).
inline constexpr char16_t kProgramEntryName[] = u"WinMain";
using ProgramEntry = int (*)(HINSTANCE, HINSTANCE, LPWSTR, int);

class ProgramRunner {
 public:
  explicit ProgramRunner(EventLog* log);
  ~ProgramRunner();  // removes the shell hook and closes a stand-in still shown
  ProgramRunner(const ProgramRunner&) = delete;
  ProgramRunner& operator=(const ProgramRunner&) = delete;

  // The stand-in program on the screen, if any.
  HWND StandIn() const { return standIn; }

 private:
  void OnStart(const platform::host::ShellStart& start);
  void ShowStandIn(const std::u16string& name);
  static void RunModule(const std::u16string& path, const std::u16string& parameters);
  static LRESULT StandInProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  EventLog* log;
  std::shared_ptr<ProgramRunner*> selfToken = std::make_shared<ProgramRunner*>(this);
  HWND standIn = nullptr;
  bool classRegistered = false;
};

// Invalidates a window and everything below it, erasing: what a closed
// full-screen window uncovers is painted again.
void RepaintTree(HWND hwnd);

}  // namespace device
