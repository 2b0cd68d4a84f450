#include "device/script_player.h"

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

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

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
  while (Step()) {
  }
  host::SetIdleHandler(nullptr);
  host::RunUntilIdle();
  return error_.empty();
}

bool ScriptPlayer::Step() {
  if (!error_.empty() || next_ >= commands_.size()) return false;
  const ScriptCommand& c = commands_[next_++];
  if (!Execute(c)) {
    error_ = "line " + std::to_string(c.line) + ": " + error_;
    return false;
  }
  return true;
}

bool ScriptPlayer::Execute(const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::Tap:
      host::StylusDown(c.x, c.y);
      host::StylusUp(c.x, c.y);
      return true;
    case ScriptOp::Down:
      host::StylusDown(c.x, c.y);
      return true;
    case ScriptOp::Move:
      host::StylusMove(c.x, c.y);
      return true;
    case ScriptOp::Up:
      host::StylusUp(c.x, c.y);
      return true;
    case ScriptOp::Drag:
      host::StylusDown(c.x, c.y);
      for (int i = 1; i <= c.steps; ++i) {
        host::Wait(kDragStepMs);
        host::StylusMove(c.x + (c.x2 - c.x) * i / c.steps, c.y + (c.y2 - c.y) * i / c.steps);
      }
      host::StylusUp(c.x2, c.y2);
      return true;
    case ScriptOp::Hold:
      host::StylusDown(c.x, c.y);
      host::Wait(static_cast<DWORD>(c.ms));
      host::StylusUp(c.x, c.y);
      return true;
    case ScriptOp::Key:
      host::Key(VirtualKey(c.key));
      return true;
    case ScriptOp::Wait:
      host::Wait(static_cast<DWORD>(c.ms));
      return true;
    case ScriptOp::Shot:
      host::RunUntilIdle();
      if (!host::WriteScreenPng(c.text)) {
        error_ = "cannot write the screenshot " + c.text;
        return false;
      }
      shots_.push_back(c.text);
      return true;
    case ScriptOp::Answer:
      host::QueueMessageBoxAnswer(ButtonId(c.answer));
      return true;
    case ScriptOp::Menu:
      if (c.dismissMenu)
        host::QueueMenuDismiss();
      else
        host::QueueMenuAnswer(platform::text::FromUtf8(c.text));
      return true;
    case ScriptOp::Type:
      host::Text(platform::text::FromUtf8(c.text));
      return true;
    case ScriptOp::Run: {
      std::u16string file = platform::text::FromUtf8(c.text);
      SHELLEXECUTEINFO info{};
      info.cbSize = sizeof info;
      info.lpFile = file.c_str();
      info.nShow = SW_SHOW;
      // A file that is not there is reported by the shell's own box, which
      // the log shows; the script goes on like a person would.
      ShellExecuteEx(&info);
      host::RunUntilIdle();
      return true;
    }
  }
  return true;
}

}  // namespace device
