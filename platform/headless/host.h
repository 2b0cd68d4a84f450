// Host-side controls of the platform for tests, scripts and the simulator's
// back ends (not device API): boot a fresh device state, inject input in
// screen coordinates, run the message loop until it is idle, and let time pass.
#pragma once

#include <functional>
#include <string_view>

#include "platform/base/types.h"
#include "platform/clock/clock.h"

namespace platform::host {

struct BootOptions {
  int screenWidth = 240;
  int screenHeight = 320;
  // The local time at boot; the virtual clock's tick count starts at startTick.
  SYSTEMTIME localTime{2026, 1, 4, 1, 12, 0, 0, 0};  // Thursday 1 January 2026, 12:00
  DWORD startTick = 0;
  // Desktop runs: the real clock (GetLocalTime, GetTickCount and Sleep are the
  // host's); localTime and startTick are then ignored.
  bool realClock = false;
};

// Destroys every window (without sending messages), forgets classes, queued
// messages, timers, capture, focus and the host hooks below, recreates the
// screen and restarts the clock.
void Boot(const BootOptions& options = {});

// Input, queued like device input and routed when the loop takes it out: the
// stylus to the capture window or the window under the point, keys and
// characters to the focus window. Called outside any message loop, each one
// also runs the loop until idle.
void StylusDown(int x, int y);
void StylusMove(int x, int y);
void StylusUp(int x, int y);
void KeyDown(UINT vk);
void KeyUp(UINT vk);
void Key(UINT vk);                    // KeyDown then KeyUp
void Text(std::u16string_view text);  // one WM_CHAR per unit

// Hands out and dispatches messages, paints and due timers until none is
// left, without moving the clock. Inside a message loop (from the idle
// handler) it returns at once: that loop does the work.
void RunUntilIdle();
// Lets `milliseconds` of device time pass: timers fire at their due times in
// order, each followed by whatever it caused. Inside a message loop (from the
// idle handler) it only sets the time to reach; the loop then turns until it
// gets there before asking the idle handler again.
void Wait(DWORD milliseconds);

// Called by GetMessage when nothing is to be handed out and no wait is in
// progress: it may inject input, post, or Wait, and answers false when it has
// nothing more to give. Then the loop would wait forever: with the virtual
// clock that aborts the run with a message; with the real clock GetMessage
// sleeps until the next timer and asks again.
void SetIdleHandler(std::function<bool()> handler);

// Called whenever the loop has handed out everything it had (RunUntilIdle,
// Wait, and GetMessage before the idle handler) while no window procedure is
// running a loop of its own: what lies outside the device (a host file that
// changed) may post messages then, and answers true when it did; they are
// handed out before the loop counts as idle. Never called from a loop inside
// a dispatched message (a message box, a menu, a dialog), so a window never
// gets such a message in the middle of its own work.
void SetIdleHook(std::function<bool()> hook);

// Runs `task` when the message loop next turns (after what is queued now), as
// a program started by the shell does.
void PostTask(std::function<void()> task);

// The virtual clock's tick count, read without the frame rule of GetTickCount.
DWORD CurrentTick();
// Milliseconds until the earliest timer falls due (0 if one is due now), or -1
// without timers. The desktop back end waits for input at most that long.
long MillisecondsUntilNextTimer();

// What the simulator may log or follow on screen.
enum class WindowEvent { Created, Destroyed, Shown, Hidden, Moved };
void SetWindowObserver(std::function<void(WindowEvent, HWND)> observer);

}  // namespace platform::host
