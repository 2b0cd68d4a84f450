/*
 * Turns parsed commands into a flat list of small actions and feeds them to the device one at a
 * time. Step is the single place that advances: Play calls it in a loop, and the idle handler
 * calls it from inside a program's own message loop, so both share `next`, `gesture` and `error`.
 * Step hands each action to Execute, which drives the host. A control gesture outlives its action
 * and is finished before the next one is taken. The first error stops all further steps and
 * becomes Play's result.
 */
#include "device/script_player.h"

#include "device/control_gesture.h"
#include "device/dialog_controls.h"
#include "device/event_log.h"
#include "device/frame_recording.h"
#include "platform/gdi/host.h"
#include "platform/headless/host.h"
#include "platform/shell/shell.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "platform/ui/menu_host.h"
#include "platform/ui/messagebox.h"
#include "platform/window/window.h"

namespace device {
namespace {

namespace host = platform::host;

UINT VirtualKey(NavigationKey key) {
  switch (key) {
    case NavigationKey::Left:
      return VK_LEFT;
    case NavigationKey::Right:
      return VK_RIGHT;
    case NavigationKey::Up:
      return VK_UP;
    case NavigationKey::Down:
      return VK_DOWN;
    case NavigationKey::Enter:
      return VK_RETURN;
  }
  // Reached only by a value outside the enumerators; the switch names each of them.
  return VK_RETURN;
}

int ButtonId(BoxAnswer answer) {
  switch (answer) {
    case BoxAnswer::Ok:
      return IDOK;
    case BoxAnswer::Cancel:
      return IDCANCEL;
    case BoxAnswer::Yes:
      return IDYES;
    case BoxAnswer::No:
      return IDNO;
  }
  return IDOK;
}

// Opens a device file as a tap on it in the shell would.
void OpenWithShell(const std::string& path) {
  // Must stay alive until ShellExecuteEx returns, because lpFile points into it.
  std::u16string file = platform::text::FromUtf8(path);
  SHELLEXECUTEINFO info{};
  info.cbSize = sizeof info;
  info.lpFile = file.c_str();
  info.nShow = SW_SHOW;
  // A file that is not there is reported by the shell's own box, which
  // the log shows; the script goes on as a person would.
  ShellExecuteEx(&info);
  host::RunUntilIdle();
}

// Appends the actions of one script line.
class ActionWriter {
 public:
  // Holds a reference to the caller's vector, so a writer must not outlive it. The line goes into
  // every action it adds, which lets a later failure name its place in the script.
  ActionWriter(std::vector<ScriptAction>& out, int line) : out(out), line(line) {}
  void operator()(ScriptAction::Kind kind, int x = 0, int y = 0, int value = 0,
                  std::string text = {}) const {
    out.push_back({kind, line, x, y, value, std::move(text), {}});
  }

 private:
  std::vector<ScriptAction>& out;
  int line;
};

// The stylus words: the pen events a hand makes for each.
void ExpandStylus(const ScriptCommand& c, const ActionWriter& add) {
  switch (c.op) {
    case ScriptOp::Tap:
      add(ScriptAction::Down, c.x, c.y);
      add(ScriptAction::Up, c.x, c.y);
      break;
    case ScriptOp::Down:
      add(ScriptAction::Down, c.x, c.y);
      break;
    case ScriptOp::Move:
      add(ScriptAction::Move, c.x, c.y);
      break;
    case ScriptOp::Up:
      add(ScriptAction::Up, c.x, c.y);
      break;
    case ScriptOp::Drag:
      add(ScriptAction::Down, c.x, c.y);
      // Multiplying before dividing keeps the rounding from adding up, and the last move lands
      // exactly on the end point. From x 10 to 30 in 8 steps, the first moves go to 12, 15 and 17
      // and the eighth to 30. With no steps the loop is skipped, so there is no division by zero
      // and the pen lifts at the end point directly.
      for (int i = 1; i <= c.steps; ++i) {
        add(ScriptAction::Wait, 0, 0, kDragStepMs);
        add(ScriptAction::Move, c.x + (c.x2 - c.x) * i / c.steps, c.y + (c.y2 - c.y) * i / c.steps);
      }
      add(ScriptAction::Up, c.x2, c.y2);
      break;
    case ScriptOp::Hold:
      add(ScriptAction::Down, c.x, c.y);
      add(ScriptAction::Wait, 0, 0, c.ms);
      add(ScriptAction::Up, c.x, c.y);
      break;
    default:
      break;
  }
}

}  // namespace

// Keeps script order; one command gives one action, except tap, hold and drag, which give several
// with the same line number.
std::vector<ScriptAction> ExpandScript(const std::vector<ScriptCommand>& commands) {
  std::vector<ScriptAction> out;
  for (const ScriptCommand& c : commands) {
    const ActionWriter add(out, c.line);
    switch (c.op) {
      case ScriptOp::Tap:
      case ScriptOp::Down:
      case ScriptOp::Move:
      case ScriptOp::Up:
      case ScriptOp::Drag:
      case ScriptOp::Hold:
        ExpandStylus(c, add);
        break;
      case ScriptOp::Key:
        add(ScriptAction::Key, 0, 0, static_cast<int>(VirtualKey(c.key)));
        break;
      case ScriptOp::Wait:
        add(ScriptAction::Wait, 0, 0, c.ms);
        break;
      case ScriptOp::Shot:
        add(ScriptAction::Shot, 0, 0, 0, c.text);
        break;
      case ScriptOp::Answer:
        add(ScriptAction::Answer, 0, 0, ButtonId(c.answer));
        break;
      case ScriptOp::Menu:
        add(c.dismissMenu ? ScriptAction::DismissMenu : ScriptAction::Menu, 0, 0, 0, c.text);
        break;
      case ScriptOp::Type:
        add(ScriptAction::Type, 0, 0, 0, c.text);
        break;
      case ScriptOp::Run:
        add(ScriptAction::Run, 0, 0, 0, c.text);
        break;
      case ScriptOp::Control:
      case ScriptOp::SoftKey:
        // Bypasses the writer, which leaves `command` at its defaults: the gesture needs the whole
        // command.
        out.push_back({ScriptAction::Control, c.line, 0, 0, 0, {}, c});
        break;
      case ScriptOp::Dump:
        add(ScriptAction::Dump);
        break;
      case ScriptOp::Record:
        add(ScriptAction::Record, 0, 0, 0, c.text);
        break;
    }
  }
  return out;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, EventLog* log)
    : actions(ExpandScript(commands)), log(log), recording(std::make_unique<FrameRecording>(log)) {}

// Defined here because the header only declares the gesture and recording classes, and unique_ptr
// needs the complete types to delete them.
ScriptPlayer::~ScriptPlayer() = default;

bool ScriptPlayer::Play() {
  // A program that runs its own loop meets the rest of the script there.
  host::SetIdleHandler([this] {
    if (Step()) return true;
    // Script over (or failed) while a program still waits for input: end its
    // loop, as switching the device off would.
    PostQuitMessage(0);
    return true;
  });
  host::RunUntilIdle();
  // Plays what no inner loop has taken. Steps made by the idle handler have already moved `next`,
  // so nothing is played twice.
  while (Step()) {
  }
  // The handler captures this player and posts a quit message once the script is over, so it has
  // to be gone before the last run and before the player can be destroyed.
  host::SetIdleHandler(nullptr);
  host::RunUntilIdle();
  recording->Stop();
  // A frame shown after the last command, when the device settled.
  if (error.empty() && !recording->Error().empty() && next > 0)
    error = std::to_string(actions[next - 1].line) + ": error: " + recording->Error();
  return error.empty();
}

// An unfinished gesture uses up the call without touching `next`; once it reports its end, the
// same call goes on to the next action.
bool ScriptPlayer::Step() {
  if (gesture) {
    if (gesture->Next()) return true;
    gesture.reset();
  }
  if (!error.empty() || next >= actions.size()) return false;
  // `next` moves on before Execute, because the action may run a program whose loop calls Step
  // again; that inner call must get the following action, not this one. The reference stays valid
  // since the list is not changed after construction.
  const ScriptAction& a = actions[next++];
  // A recording can fail during any action, so its error is checked even when Execute succeeds.
  // Execute's own message is kept if there is one, and the script line goes in front, as in "12:
  // error: cannot write the screenshot a.png".
  if (!Execute(a) || !recording->Error().empty()) {
    if (error.empty()) error = recording->Error();
    error = std::to_string(a.line) + ": error: " + error;
    return false;
  }
  return true;
}

// Only a screenshot or the start of a recording can return false here; both leave their reason in
// `error`, without the line number, which Step adds.
bool ScriptPlayer::Execute(const ScriptAction& a) {
  switch (a.kind) {
    case ScriptAction::Down:
      host::StylusDown(a.x, a.y);
      return true;
    case ScriptAction::Move:
      host::StylusMove(a.x, a.y);
      return true;
    case ScriptAction::Up:
      host::StylusUp(a.x, a.y);
      return true;
    case ScriptAction::Wait:
      host::Wait(static_cast<DWORD>(a.value));
      return true;
    case ScriptAction::Key:
      host::Key(static_cast<UINT>(a.value));
      return true;
    case ScriptAction::Shot:
      return TakeShot(a.text);
    case ScriptAction::Answer:
      host::QueueMessageBoxAnswer(a.value);
      return true;
    case ScriptAction::Menu:
      host::QueueMenuAnswer(platform::text::FromUtf8(a.text));
      return true;
    case ScriptAction::DismissMenu:
      host::QueueMenuDismiss();
      return true;
    case ScriptAction::Type:
      host::Text(platform::text::FromUtf8(a.text));
      return true;
    case ScriptAction::Run:
      OpenWithShell(a.text);
      return true;
    case ScriptAction::Control:
      // The first step is made at once; the gesture is kept only while Next reports more to do,
      // and Step then carries it on.
      gesture = std::make_unique<ControlGesture>(a.command, log);
      if (!gesture->Next()) gesture.reset();
      return true;
    case ScriptAction::Dump:
      host::RunUntilIdle();
      Dump();
      return true;
    case ScriptAction::Record:
      return SwitchRecording(a.text);
  }
  return true;
}

bool ScriptPlayer::TakeShot(const std::string& file) {
  // Lets pending messages, such as repaints, be handled first so that the picture shows the
  // settled screen.
  host::RunUntilIdle();
  if (!host::WriteScreenPng(file)) {
    error = "cannot write the screenshot " + file;
    return false;
  }
  shots.push_back(file);
  return true;
}

// Stopping returns true in any case; an error it leaves in the recording is picked up by Step
// right afterwards.
bool ScriptPlayer::SwitchRecording(const std::string& folder) {
  if (folder.empty()) {
    recording->Stop();
    return true;
  }
  if (!recording->Start(folder)) {
    error = recording->Error();
    return false;
  }
  return true;
}

void ScriptPlayer::Dump() {
  if (!log) return;
  HWND dialog = DialogInUse();
  if (!dialog) return log->Write(DumpLine(nullptr));
  // One more than the length for the terminator that GetWindowText writes; the resize to the
  // returned count drops it again. A title of 4 characters gets a buffer of 5 and ends at 4.
  std::u16string title(static_cast<size_t>(GetWindowTextLength(dialog)) + 1, u'\0');
  title.resize(
      static_cast<size_t>(GetWindowText(dialog, title.data(), static_cast<int>(title.size()))));
  log->Write(DumpLine(&title));
  for (HWND control : DialogControls(dialog, true)) log->Write(ControlLine(ReadControl(control)));
}

}  // namespace device
