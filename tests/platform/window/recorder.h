// A test fixture: a booted headless device and a window class whose
// procedure writes every message of interest into a log as "name:MESSAGE".
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/host.h"
#include "platform/window/window.h"

namespace window_test {

inline std::vector<std::string> log;
inline std::map<HWND, std::string> names;
// Per-window extra behaviour, run before the default answer.
inline std::map<HWND, std::function<LRESULT(UINT, WPARAM, LPARAM, bool*)>> hooks;

inline std::string MessageName(UINT m) {
  switch (m) {
    case WM_CREATE:
      return "CREATE";
    case WM_DESTROY:
      return "DESTROY";
    case WM_NCDESTROY:
      return "NCDESTROY";
    case WM_MOVE:
      return "MOVE";
    case WM_SIZE:
      return "SIZE";
    case WM_SHOWWINDOW:
      return "SHOW";
    case WM_PAINT:
      return "PAINT";
    case WM_ERASEBKGND:
      return "ERASE";
    case WM_TIMER:
      return "TIMER";
    case WM_LBUTTONDOWN:
      return "DOWN";
    case WM_MOUSEMOVE:
      return "MOVE_STYLUS";
    case WM_LBUTTONUP:
      return "UP";
    case WM_CAPTURECHANGED:
      return "CAPTURECHANGED";
    case WM_KEYDOWN:
      return "KEYDOWN";
    case WM_KEYUP:
      return "KEYUP";
    case WM_CHAR:
      return "CHAR";
    case WM_SETFOCUS:
      return "SETFOCUS";
    case WM_KILLFOCUS:
      return "KILLFOCUS";
    default:
      return m >= WM_USER ? "USER+" + std::to_string(m - WM_USER) : "";
  }
}

inline LRESULT RecordingProc(HWND hwnd, UINT m, WPARAM wp, LPARAM lp) {
  const std::string name = MessageName(m);
  // Activation and text traffic would only clutter the logs.
  if (!name.empty()) log.push_back(names[hwnd] + ":" + name);
  if (auto it = hooks.find(hwnd); it != hooks.end()) {
    bool handled = false;
    const LRESULT r = it->second(m, wp, lp, &handled);
    if (handled) return r;
  }
  return DefWindowProc(hwnd, m, wp, lp);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::host::Boot();
    log.clear();
    names.clear();
    hooks.clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.cbWndExtra = 16;
    wc.lpszClassName = u"Recorder";
    ASSERT_NE(RegisterClass(&wc), 0);
  }
  void TearDown() override { platform::host::Boot(); }

  HWND Make(const std::string& name, HWND parent, RECT r, DWORD style = WS_VISIBLE) {
    if (parent != nullptr) style |= WS_CHILD;
    const HWND hwnd =
        CreateWindowEx(0, u"Recorder", nullptr, style, r.left, r.top, r.right - r.left,
                       r.bottom - r.top, parent, nullptr, nullptr, nullptr);
    names[hwnd] = name;
    return hwnd;
  }

  // The log from now on, without what came before.
  static void ClearLog() { log.clear(); }
};

}  // namespace window_test
