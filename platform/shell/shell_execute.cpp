// Starting files: resolving what the caller named, following shortcuts, and
// handing the start to the device (or recording it).
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/shell/host.h"
#include "platform/shell/shell.h"
#include "platform/shell/shell_files.h"
#include "platform/text/utf8.h"
#include "platform/ui/messagebox.h"

namespace {

constexpr DWORD kErrorBadFormat = 11;
using platform::shell::kMaxShortcutDepth;
using platform::shell::ReadShortcutFile;

struct ShellState {
  platform::host::ShellStartHandler handler;
  platform::host::ShellStartHandler failureHandler;
  std::vector<platform::host::ShellStart> starts;
};

ShellState& State() {
  static ShellState state;
  return state;
}

bool IsWebAddress(std::u16string_view file) {
  if (file.size() >= 4 && (file.substr(0, 4) == u"www." || file.substr(0, 4) == u"WWW.")) {
    return true;
  }
  // A scheme: a letter, then letters, digits, '+', '-' or '.', then ':'.
  // One letter before ':' would be a drive, which device paths do not have
  // but desktop habits write.
  std::size_t i = 0;
  auto isAlpha = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  if (file.empty() || !isAlpha(file[0])) return false;
  while (i < file.size() && (isAlpha(file[i]) || (file[i] >= u'0' && file[i] <= u'9') ||
                             file[i] == u'+' || file[i] == u'-' || file[i] == u'.')) {
    ++i;
  }
  return i >= 2 && i < file.size() && file[i] == u':';
}

std::u16string JoinParameters(const std::u16string& first, const std::u16string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + u" " + second;
}

void ReportCannotOpen(const SHELLEXECUTEINFO& info, const std::u16string& file) {
  if (info.fMask & SEE_MASK_FLAG_NO_UI) return;
  const std::u16string text =
      u"Cannot open '" + file + u"'. Make sure the path and file name are correct.";
  MessageBox(info.hwnd, text.c_str(), u"Error", MB_OK | MB_ICONHAND);
}

// Finds what `start.file` leads to, through shortcuts, as the shell opens
// it: fills the kinds, the target and its parameters. On failure answers the
// error and, in `shown`, the name the shell's box speaks of.
DWORD ResolveStart(platform::host::ShellStart& start, const std::u16string& directory,
                   std::u16string& shown) {
  using platform::host::ShellStartKind;
  if (IsWebAddress(start.file)) {
    start.kind = start.targetKind = ShellStartKind::WebAddress;
    start.target = start.file;
    start.targetParameters = start.parameters;
    return ERROR_SUCCESS;
  }
  platform::shell::ResolvedFile resolved = platform::shell::ResolveFile(start.file, directory);
  shown = start.file;
  if (resolved.error != ERROR_SUCCESS) return resolved.error;
  start.kind = resolved.kind;
  start.target = resolved.path;
  start.targetParameters = start.parameters;
  for (int depth = 0; resolved.kind == ShellStartKind::Shortcut; ++depth) {
    std::optional<platform::host::ShortcutText> link =
        platform::host::ParseShortcutText(ReadShortcutFile(resolved.path));
    if (!link || depth == kMaxShortcutDepth) return kErrorBadFormat;
    resolved = platform::shell::ResolveFile(link->target, u"");
    if (resolved.error != ERROR_SUCCESS) {
      shown = link->target;
      return resolved.error;
    }
    start.target = resolved.path;
    start.targetParameters = JoinParameters(link->parameters, start.targetParameters);
  }
  start.targetKind = resolved.kind;
  return ERROR_SUCCESS;
}

// Fails the way the device's shell does: last error, hInstApp, and its box.
BOOL Fail(SHELLEXECUTEINFO& info, const platform::host::ShellStart& start, DWORD error,
          const std::u16string& shown) {
  info.hInstApp =
      reinterpret_cast<HINSTANCE>(error == ERROR_PATH_NOT_FOUND ? SE_ERR_PNF : SE_ERR_FNF);
  // A copy: the handler may replace itself while it runs.
  if (platform::host::ShellStartHandler handler = State().failureHandler) handler(start);
  ReportCannotOpen(info, shown);
  SetLastError(error);
  return FALSE;
}

}  // namespace

BOOL ShellExecuteEx(LPSHELLEXECUTEINFO info) {
  using platform::host::ShellStart;
  using platform::host::ShellStartKind;
  // As on the device, a record is known by its size in this build only.
  if (info == nullptr || info->cbSize != sizeof(SHELLEXECUTEINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  info->hProcess = nullptr;
  info->hInstApp = nullptr;

  ShellStart start;
  start.file = info->lpFile != nullptr ? info->lpFile : u"";
  start.parameters = info->lpParameters != nullptr ? info->lpParameters : u"";
  start.verb = info->lpVerb != nullptr ? info->lpVerb : u"";
  start.show = info->nShow;

  const std::u16string directory = info->lpDirectory != nullptr ? info->lpDirectory : u"";
  std::u16string shown;
  if (const DWORD error = ResolveStart(start, directory, shown); error != ERROR_SUCCESS) {
    return Fail(*info, start, error, shown);
  }
  if (start.targetKind == ShellStartKind::Program) {
    if (auto program = platform::shell::ReadStandInProgram(start.target)) {
      start.programName = program->name;
    }
  }

  ShellState& state = State();
  state.starts.push_back(start);
  // A copy: the handler may replace itself while it runs.
  if (platform::host::ShellStartHandler handler = state.handler) handler(start);
  info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<UINT_PTR>(33));
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

namespace platform::host {

std::string DescribeShellStart(const ShellStart& start) {
  std::string line = "shell: start " + platform::text::ToUtf8(start.file);
  if (!start.parameters.empty()) {
    line += ' ';
    line += platform::text::ToUtf8(start.parameters);
  }
  if (start.kind == ShellStartKind::Shortcut) {
    line += " -> ";
    line += platform::text::ToUtf8(start.target);
    if (!start.targetParameters.empty()) {
      line += ' ';
      line += platform::text::ToUtf8(start.targetParameters);
    }
  }
  return line;
}

void SetShellStartHandler(ShellStartHandler handler) { State().handler = std::move(handler); }

void SetShellFailureHandler(ShellStartHandler handler) {
  State().failureHandler = std::move(handler);
}

ShellStartCheck CheckShellStart(std::u16string_view file) {
  ShellStart start;
  start.file = std::u16string(file);
  ShellStartCheck check;
  check.error = ResolveStart(start, u"", check.shown);
  if (check.error == ERROR_SUCCESS) {
    check.shown.clear();
    check.kind = start.kind;
    check.target = start.target;
  }
  return check;
}

const std::vector<ShellStart>& RecordedShellStarts() { return State().starts; }

void ClearShellStarts() { State().starts.clear(); }

}  // namespace platform::host
