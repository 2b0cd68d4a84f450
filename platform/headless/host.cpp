// The headless back end: boot, input injection and letting time pass.
#include "platform/headless/host.h"

#include "platform/clock/clock_control.h"
#include "platform/window/gdi_bridge.h"
#include "platform/window/window_state.h"

namespace platform::host {
namespace {

using platform::window::GetState;
using platform::window::QueueEntry;

// Stamps the event with the current tick and the last stylus position, queues it and drains the
// queue before returning. From inside the idle handler it just queues, because RunUntilIdle
// returns at once there.
void Enqueue(QueueEntry::Kind kind, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& s = GetState();
  QueueEntry e;
  e.kind = kind;
  e.msg = MSG{nullptr, message, wParam, lParam, CurrentTick(), s.lastStylus};
  s.queue.push_back(std::move(e));
  RunUntilIdle();
}

void EnqueueStylus(QueueEntry::Kind kind, UINT message, int x, int y) {
  auto& s = GetState();
  // Must come before Enqueue, which copies the position into the message; the coordinates travel
  // there and lParam stays 0.
  s.lastStylus = POINT{x, y};
  if (message == WM_LBUTTONDOWN) s.stylusDown = true;
  // A press has set stylusDown just above, so it carries MK_LBUTTON, as do moves until the
  // release. The release and moves with the stylus up carry 0.
  const WPARAM keys = message == WM_LBUTTONUP || !s.stylusDown ? 0 : MK_LBUTTON;
  // Cleared before the event is queued, so code that runs during the drain already sees the stylus
  // up.
  if (message == WM_LBUTTONUP) s.stylusDown = false;
  Enqueue(kind, message, keys, 0);
}

// Key messages carry a repeat count of 1; a release also has the previous
// state and transition bits set.
constexpr LPARAM kKeyDownBits = 1;
constexpr LPARAM kKeyUpBits = static_cast<LPARAM>(0xC0000001u);

}  // namespace

// Replacing the state drops the queue, the idle handlers and the observer, so those must be set
// after Boot. The desktop comes last, once the screen and the clock are set up.
void Boot(const BootOptions& options) {
  auto& s = GetState();
  s = platform::window::State{};
  platform::window::ResetScreen(options.screenWidth, options.screenHeight);
  platform::clock::Reset(options.realClock, options.localTime, options.startTick);
  platform::window::EnsureDesktop();
}

void StylusDown(int x, int y) { EnqueueStylus(QueueEntry::Kind::StylusDown, WM_LBUTTONDOWN, x, y); }
void StylusMove(int x, int y) { EnqueueStylus(QueueEntry::Kind::StylusMove, WM_MOUSEMOVE, x, y); }
void StylusUp(int x, int y) { EnqueueStylus(QueueEntry::Kind::StylusUp, WM_LBUTTONUP, x, y); }

void KeyDown(UINT vk) { Enqueue(QueueEntry::Kind::KeyDown, WM_KEYDOWN, vk, kKeyDownBits); }
void KeyUp(UINT vk) { Enqueue(QueueEntry::Kind::KeyUp, WM_KEYUP, vk, kKeyUpBits); }

void Key(UINT vk) {
  KeyDown(vk);
  KeyUp(vk);
}

void Text(std::u16string_view text) {
  // One message per UTF-16 unit, so a character outside the basic plane arrives as two; no key
  // down or up goes with it.
  for (char16_t c : text) Enqueue(QueueEntry::Kind::Char, WM_CHAR, c, kKeyDownBits);
}

void RunUntilIdle() {
  if (GetState().inIdleHandler) return;
  platform::window::DrainQueue();
}

void Wait(DWORD milliseconds) {
  auto& s = GetState();
  const std::uint64_t target = platform::clock::Elapsed() + milliseconds;
  // The idle handler cannot block, so its wait is noted as a deadline and the call returns. Of
  // several waits the latest deadline counts: 100 and then 50 keeps 100.
  if (s.inIdleHandler) {
    if (!s.waiting || s.waitUntil < target) s.waitUntil = target;
    s.waiting = true;
    return;
  }
  for (;;) {
    // Runs before the time check, so Wait(0) still drains once, and the queue is drained again
    // after the clock reaches the target.
    platform::window::DrainQueue();
    const std::uint64_t now = platform::clock::Elapsed();
    if (now >= target) break;
    std::uint64_t next;
    const bool hasTimer = platform::window::NextTimerDue(&next);
    // Stops at the next timer if it falls strictly between now and the target. With a target of
    // 100 and a timer at 30, the clock goes to 30, the queue drains, and the wait continues.
    platform::clock::AdvanceTo(hasTimer && next > now && next < target ? next : target);
  }
}

void SetIdleHandler(std::function<bool()> handler) { GetState().idleHandler = std::move(handler); }

void SetIdleHook(std::function<bool()> hook) { GetState().idleHook = std::move(hook); }

// Unlike injected input, a task is just queued and waits for a later drain.
void PostTask(std::function<void()> task) {
  QueueEntry e;
  e.kind = QueueEntry::Kind::Task;
  e.task = std::move(task);
  GetState().queue.push_back(std::move(e));
}

DWORD CurrentTick() { return platform::clock::TickAt(platform::clock::Elapsed()); }

long MillisecondsUntilNextTimer() {
  std::uint64_t next;
  if (!platform::window::NextTimerDue(&next)) return -1;
  const std::uint64_t now = platform::clock::Elapsed();
  // -1 means no timer and 0 one already due; the test also keeps the unsigned difference from
  // wrapping.
  return next <= now ? 0 : static_cast<long>(next - now);
}

void SetWindowObserver(std::function<void(WindowEvent, HWND)> observer) {
  GetState().observer = std::move(observer);
}

}  // namespace platform::host
