// A booted device with the stand-in controls and the test dialogs, dialog
// procedures that tests give behaviour to, and steps that run inside a
// dialog's own loop (one each time the loop has nothing to do).
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "platform/headless/host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_host.h"
#include "tests/platform/dialogs/resource_fixture.h"
#include "tests/platform/dialogs/stand_in_controls.h"

namespace dialog_test {

using Handler = std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>;

// What a test's dialog procedures do beyond the usual: WM_INITDIALOG asks for
// the focus rule, IDOK and IDCANCEL end the dialog with their number, every
// WM_COMMAND is kept.
struct ProcState {
  Handler outer;
  Handler inner;
  std::vector<int> commands;
  std::vector<LPARAM> initParams;
};
inline ProcState procs;

inline INT_PTR Usual(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      procs.initParams.push_back(lParam);
      return TRUE;
    case WM_COMMAND:
      procs.commands.push_back(LOWORD(wParam));
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

inline INT_PTR CALLBACK OuterProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (procs.outer) {
    if (const INT_PTR r = procs.outer(dialog, message, wParam, lParam)) return r;
  }
  return Usual(dialog, message, wParam, lParam);
}

inline INT_PTR CALLBACK InnerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (procs.inner) {
    if (const INT_PTR r = procs.inner(dialog, message, wParam, lParam)) return r;
  }
  return Usual(dialog, message, wParam, lParam);
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(240, 320); }
  void TearDown() override {
    platform::host::SetIdleHandler(nullptr);
    platform::host::SetDialogObserver({});
    procs = ProcState{};
    platform::host::Boot();
  }

  // With `standIns` false the dialogs get the platform's own controls.
  void Start(int width, int height, bool standIns = true) {
    platform::host::BootOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    platform::host::Boot(options);
    procs = ProcState{};
    if (standIns) RegisterStandInControls();
    instance = TestInstance();
  }

  // Each step runs when the loop that waits has nothing else to do. A loop
  // still waiting after the last step fails the test and ends its dialog.
  void Steps(std::vector<std::function<void()>> steps) {
    pendingSteps.assign(steps.begin(), steps.end());
    platform::host::SetIdleHandler([this] {
      if (pendingSteps.empty()) {
        const HWND stuck = platform::host::TopmostDialog();
        ADD_FAILURE() << "a dialog still waits after the last step";
        HWND top = stuck;
        while (top != nullptr && GetParent(top) != nullptr &&
               (GetWindowLong(top, GWL_STYLE) & WS_CHILD) != 0)
          top = GetParent(top);
        if (top == nullptr || !EndDialog(top, -99)) PostQuitMessage(0);
        return true;
      }
      auto step = std::move(pendingSteps.front());
      pendingSteps.pop_front();
      step();
      return true;
    });
  }

  INT_PTR RunModal(int id, HWND owner = nullptr, LPARAM param = 0) {
    return DialogBoxParam(instance, MAKEINTRESOURCE(id), owner, OuterProc, param);
  }

  HINSTANCE instance = nullptr;
  std::deque<std::function<void()>> pendingSteps;
};

}  // namespace dialog_test
