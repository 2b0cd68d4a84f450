// The tap-and-hold recogniser, called from a press handler as the shell's
// callers do: a still stylus held for the delay is a hold; a lift or a move
// ends the wait at once and still reaches the window afterwards.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "platform/headless/host.h"
#include "platform/ui/menu_hold.h"
#include "platform/window/window.h"

namespace {

// Carries the flags of one case into PressProc and what the window saw back out.
struct Seen {
  std::vector<DWORD> answers;  // per press
  std::vector<UINT> after;     // stylus messages that reached the window
  DWORD flags = SHRG_RETURNCMD;
  DWORD heldFor = 0;
};
// PressProc uses this without a null check for stylus messages, so it must point to a live Seen
// before any stylus input is played.
Seen* seen = nullptr;

LRESULT PressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    SHRGINFO info{};
    info.cbSize = sizeof(info);
    info.hwndClient = hwnd;
    info.ptDown = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    info.dwFlags = seen->flags;
    const DWORD start = platform::host::CurrentTick();
    // Blocks until the gesture is decided. Meanwhile the idle handler set by Play supplies the
    // waits, moves and lifts, so the ticks around the call measure how long it took.
    seen->answers.push_back(SHRecognizeGesture(&info));
    seen->heldFor = platform::host::CurrentTick() - start;
    return 0;
  }
  if (message == WM_LBUTTONUP || message == WM_MOUSEMOVE) seen->after.push_back(message);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

struct HoldCase {
  const char* name;
  DWORD flags;
  std::vector<std::function<void()>> steps;  // after the press at (50, 50)
  DWORD expected;
  std::vector<UINT> after;
};

// StylusDown leads into PressProc, and the recogniser's wait there draws steps from the idle
// handler. If it ends with steps left over, the loop below plays them, so the lift still reaches
// the window after a recognised hold.
void Play(std::vector<std::function<void()>> list) {
  std::deque<std::function<void()>> steps(list.begin(), list.end());
  platform::host::SetIdleHandler([&steps] {
    if (steps.empty()) return false;
    auto step = std::move(steps.front());
    steps.pop_front();
    step();
    return true;
  });
  platform::host::StylusDown(50, 50);
  while (!steps.empty()) {
    auto step = std::move(steps.front());
    steps.pop_front();
    step();
  }
  platform::host::SetIdleHandler(nullptr);
}

const auto Wait = [](DWORD ms) { return [ms] { platform::host::Wait(ms); }; };
const auto Up = [] { platform::host::StylusUp(50, 50); };
const auto MoveTo = [](int x) { return [x] { platform::host::StylusMove(x, 50); }; };

TEST(TapAndHold, Table) {
  // Waits of 400 and 600 lie on either side of the normal delay, and 600 and 1100 on either side
  // of the long one. A move to the pressed point itself neither ends the wait nor reaches the
  // window as WM_MOUSEMOVE.
  const HoldCase cases[] = {
      {"Tap", SHRG_RETURNCMD, {Up}, 0, {WM_LBUTTONUP}},
      {"Hold", SHRG_RETURNCMD, {Wait(600), Up}, GN_CONTEXTMENU, {WM_LBUTTONUP}},
      {"ShortHold", SHRG_RETURNCMD, {Wait(400), Up}, 0, {WM_LBUTTONUP}},
      {"MovedAway", SHRG_RETURNCMD, {MoveTo(51), Wait(600), Up}, 0, {WM_MOUSEMOVE, WM_LBUTTONUP}},
      {"MovedInPlace", SHRG_RETURNCMD, {MoveTo(50), Wait(600), Up}, GN_CONTEXTMENU, {WM_LBUTTONUP}},
      {"LongDelayNotYet", SHRG_RETURNCMD | SHRG_LONGDELAY, {Wait(600), Up}, 0, {WM_LBUTTONUP}},
      {"LongDelay",
       SHRG_RETURNCMD | SHRG_LONGDELAY,
       {Wait(1100), Up},
       GN_CONTEXTMENU,
       {WM_LBUTTONUP}},
  };
  for (const HoldCase& c : cases) {
    platform::host::Boot();
    WNDCLASS wc{};
    wc.lpfnWndProc = PressProc;
    wc.lpszClassName = u"Pressed";
    RegisterClass(&wc);
    CreateWindowEx(0, u"Pressed", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr,
                   nullptr, nullptr);
    Seen s;
    s.flags = c.flags;
    seen = &s;
    Play(c.steps);
    EXPECT_EQ(s.answers, std::vector<DWORD>{c.expected}) << c.name;
    EXPECT_EQ(s.after, c.after) << c.name;
    if (c.expected == GN_CONTEXTMENU) {
      // A hold takes exactly the delay, doubled by SHRG_LONGDELAY. Other cases have no fixed time
      // to check, since a lift or move may end them sooner.
      EXPECT_EQ(s.heldFor, (c.flags & SHRG_LONGDELAY) ? 2 * kTapAndHoldDelay : kTapAndHoldDelay)
          << c.name;
    }
    seen = nullptr;
  }
}

TEST(TapAndHold, RefusesABadRecord) {
  platform::host::Boot();
  SHRGINFO info{};
  info.cbSize = 7;
  EXPECT_EQ(SHRecognizeGesture(&info), 0u);
  EXPECT_EQ(SHRecognizeGesture(nullptr), 0u);
  // With the size now right, the missing window is the only reason left for a refusal.
  info.cbSize = sizeof(info);
  info.hwndClient = nullptr;
  EXPECT_EQ(SHRecognizeGesture(&info), 0u);
}

}  // namespace
