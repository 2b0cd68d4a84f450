#include "device/program_runner.h"

#include <memory>

#include "device/event_log.h"
#include "device/shell_bars.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/host.h"
#include "platform/modules/modules.h"
#include "platform/text/text.h"
#include "platform/window/window.h"

namespace device {
namespace {

// Made by ShowStandIn, kept as a pointer in the window's extra bytes and freed in WM_DESTROY.
struct StandInState {
  ProgramRunner* runner;
  std::u16string name;
};

BOOL InvalidateOne(HWND hwnd, LPARAM) {
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

void PaintStandIn(HWND hwnd, const StandInState& state) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  ShellGeometry g = ComputeShellGeometry(client.right, client.bottom);
  // Whole multiples of a 240-pixel-wide screen, at least 1: a width of 480 gives 2, and 200 would
  // give 0 without the floor.
  int scale = client.right / 240 < 1 ? 1 : client.right / 240;
  FillRect(hdc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FillColor(hdc, g.title, kTitleBarColor);
  DrawDeviceText(hdc, state.name.c_str(), g.title, 12 * scale, kBarTextColor, DT_CENTER);
  DrawDeviceText(hdc, state.name.c_str(), g.items, 16 * scale, RGB(0, 0, 0), DT_CENTER);
  RECT hint = g.items;
  hint.top = g.items.bottom - 40 * scale;
  DrawDeviceText(hdc, u"Tap to close", hint, 10 * scale, RGB(96, 96, 96), DT_CENTER);
  EndPaint(hwnd, &ps);
}

}  // namespace

void RepaintTree(HWND hwnd) {
  if (!IsWindow(hwnd)) return;
  InvalidateRect(hwnd, nullptr, TRUE);
  // EnumChildWindows also visits the children of children, so the callback need not recurse.
  EnumChildWindows(hwnd, InvalidateOne, 0);
}

ProgramRunner::ProgramRunner(EventLog* log) : log_(log) {
  WNDCLASS wc{};
  wc.lpfnWndProc = StandInProc;
  wc.cbWndExtra = sizeof(StandInState*);
  wc.lpszClassName = kStandInClass;
  classRegistered_ = RegisterClass(&wc) != 0;
  platform::host::SetShellStartHandler(
      [this](const platform::host::ShellStart& start) { OnStart(start); });
  platform::host::SetShellFailureHandler([this](const platform::host::ShellStart& start) {
    if (log_) log_->Write(FailedLaunchLine(start.file, start.parameters));
  });
}

// The handlers capture this, so they go first. The window goes before its class, which cannot be
// unregistered while a window uses it, and WM_DESTROY can still reach the runner here.
ProgramRunner::~ProgramRunner() {
  platform::host::SetShellStartHandler({});
  platform::host::SetShellFailureHandler({});
  if (IsWindow(standIn_)) DestroyWindow(standIn_);
  if (classRegistered_) UnregisterClass(kStandInClass, nullptr);
}

void ProgramRunner::OnStart(const platform::host::ShellStart& start) {
  using platform::host::ShellStartKind;
  if (log_) log_->Write(LaunchLine(start.file, start.parameters));
  if (start.targetKind != ShellStartKind::Program) return;  // documents and addresses: logged
  // The program runs when the loop next turns; a device switched off by
  // then starts nothing.
  std::weak_ptr<ProgramRunner*> alive = alive_;
  // The tasks copy the strings they need, because start is only a reference and they run after
  // this call has returned.
  if (!start.programName.empty()) {
    std::u16string name = start.programName;
    platform::host::PostTask([alive, name] {
      if (auto runner = alive.lock()) (*runner)->ShowStandIn(name);
    });
  } else {
    std::u16string path = start.target, parameters = start.targetParameters;
    platform::host::PostTask([alive, path, parameters] {
      if (alive.lock()) RunModule(path, parameters);
    });
  }
}

void ProgramRunner::ShowStandIn(const std::u16string& name) {
  // One program at a time on the screen: a second start replaces the first.
  if (IsWindow(standIn_)) DestroyWindow(standIn_);
  auto state = std::make_unique<StandInState>(StandInState{this, name});
  standIn_ = CreateWindowEx(0, kStandInClass, name.c_str(), WS_POPUP | WS_VISIBLE, 0, 0,
                            GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                            nullptr, nullptr, state.get());
  // On failure the unique_ptr frees the state; on success WM_DESTROY does, so it must be released
  // here.
  if (standIn_) {
    state.release();  // the window owns it now
    SetFocus(standIn_);
  }
}

// Runs the entry to its end inside the posted task and unloads the module afterwards. A module
// that does not load, or has no such entry, is passed over silently, and the entry's result is
// dropped.
void ProgramRunner::RunModule(const std::u16string& path, const std::u16string& parameters) {
  HMODULE module = LoadLibrary(path.c_str());
  if (!module) return;
  if (auto entry = reinterpret_cast<ProgramEntry>(
          reinterpret_cast<void (*)()>(GetProcAddress(module, kProgramEntryName)))) {
    // The entry takes a writable string, so it gets a copy of its own.
    std::u16string commandLine = parameters;
    entry(module, nullptr, commandLine.data(), SW_SHOW);
  }
  FreeLibrary(module);
}

LRESULT ProgramRunner::StandInProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    return 0;
  }
  // Null until WM_CREATE has stored it and again once WM_DESTROY has cleared it.
  auto* state = reinterpret_cast<StandInState*>(GetWindowLongPtr(hwnd, 0));
  switch (message) {
    case WM_ERASEBKGND:
      // Claims the erase as done, since PaintStandIn fills the whole client area itself.
      return 1;
    case WM_PAINT:
      if (state) PaintStandIn(hwnd, *state);
      return 0;
    case WM_LBUTTONUP:
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY: {
      // Cleared before the state is freed, so a later message to this window cannot find a
      // dangling pointer.
      SetWindowLongPtr(hwnd, 0, 0);
      if (!state) return 0;
      std::unique_ptr<StandInState> owned(state);
      if (owned->runner->standIn_ == hwnd) owned->runner->standIn_ = nullptr;
      // Whatever the program covered shows again.
      for (HWND top = GetWindow(GetDesktopWindow(), GW_CHILD); top;
           top = GetWindow(top, GW_HWNDNEXT)) {
        if (top != hwnd) RepaintTree(top);
      }
      // Focus that has already moved to another window is left there.
      if (GetFocus() == hwnd || !GetFocus())
        SetFocus(FindWindow(u"DesktopExplorerWindow", nullptr));
      return 0;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace device
