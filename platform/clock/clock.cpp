// The device clock. Virtual time is a counter that only the host, Sleep and
// drawn frames move, so a run replays identically; the real clock is the
// host's steady clock and wall clock.
#include <chrono>
#include <ctime>
#include <functional>
#include <thread>
#include <utility>

#include "platform/clock/civil_time.h"
#include "platform/clock/clock_control.h"
#include "platform/clock/frames.h"
#include "platform/clock/host.h"

namespace platform::clock {
namespace {

using Steady = std::chrono::steady_clock;

// A loop that polls the tick count without drawing anything (a frame that
// changed no pixel, a wait for the clock) would otherwise spin forever on a
// virtual clock; every so many such polls let a millisecond pass.
constexpr int kPollsPerIdleMillisecond = 16;
constexpr std::uint64_t kFrameMilliseconds = 16;

struct ClockState {
  bool real = false;
  std::uint64_t elapsed = 0;  // virtual
  DWORD startTick = 0;
  std::int64_t startEpochMs = 0;
  Steady::time_point realStart = Steady::now();
  bool drawnSinceLastPoll = false;
  int pollsWithoutFrame = 0;
};

// Outlives Reset: it belongs to the back end showing the screen, not to a run.
std::function<void()>& FramePresenter() {
  static std::function<void()> presenter;
  return presenter;
}

ClockState& State() {
  static ClockState state = [] {
    ClockState s;
    s.startEpochMs = ToEpochMilliseconds(SYSTEMTIME{2026, 1, 4, 1, 12, 0, 0, 0});
    return s;
  }();
  return state;
}

std::uint64_t RealElapsed() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - State().realStart)
          .count());
}

}  // namespace

void Reset(bool realClock, const SYSTEMTIME& startLocalTime, DWORD startTick) {
  ClockState& s = State();
  s = ClockState{};
  s.real = realClock;
  s.startTick = realClock ? 0 : startTick;  // the real clock counts from boot
  s.startEpochMs = ToEpochMilliseconds(startLocalTime);
  s.realStart = Steady::now();
}

bool IsReal() { return State().real; }

std::uint64_t Elapsed() { return State().real ? RealElapsed() : State().elapsed; }

DWORD TickAt(std::uint64_t elapsed) {
  return static_cast<DWORD>(State().startTick + elapsed);  // wraps like the device's counter
}

void AdvanceTo(std::uint64_t elapsed) {
  ClockState& s = State();
  if (s.real) {
    const std::uint64_t now = RealElapsed();
    if (elapsed > now) std::this_thread::sleep_for(std::chrono::milliseconds(elapsed - now));
    return;
  }
  if (elapsed > s.elapsed) s.elapsed = elapsed;
}

void NoteScreenDrawn() { State().drawnSinceLastPoll = true; }

}  // namespace platform::clock

using platform::clock::State;

DWORD GetTickCount() {
  auto& s = State();
  if (s.drawnSinceLastPoll && platform::clock::FramePresenter())
    platform::clock::FramePresenter()();
  if (s.real) {
    s.drawnSinceLastPoll = false;
    return platform::clock::TickAt(platform::clock::RealElapsed());
  }
  if (s.drawnSinceLastPoll) {
    s.drawnSinceLastPoll = false;
    s.pollsWithoutFrame = 0;
    s.elapsed += platform::clock::kFrameMilliseconds;
  } else if (++s.pollsWithoutFrame >= platform::clock::kPollsPerIdleMillisecond) {
    s.pollsWithoutFrame = 0;
    s.elapsed += 1;
  }
  return platform::clock::TickAt(s.elapsed);
}

void Sleep(DWORD milliseconds) {
  auto& s = State();
  if (s.real) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return;
  }
  s.elapsed += milliseconds;
}

void GetLocalTime(SYSTEMTIME* time) {
  if (time == nullptr) return;
  auto& s = State();
  if (s.real) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    // Rebuild from the broken-down local time so the zone offset is applied.
    SYSTEMTIME t{static_cast<WORD>(local.tm_year + 1900), static_cast<WORD>(local.tm_mon + 1),
                 static_cast<WORD>(local.tm_wday),        static_cast<WORD>(local.tm_mday),
                 static_cast<WORD>(local.tm_hour),        static_cast<WORD>(local.tm_min),
                 static_cast<WORD>(local.tm_sec),         static_cast<WORD>(ms.count() % 1000)};
    *time = t;
    return;
  }
  *time =
      platform::clock::FromEpochMilliseconds(s.startEpochMs + static_cast<std::int64_t>(s.elapsed));
}

void GetSystemTime(SYSTEMTIME* time) {
  if (time == nullptr) return;
  auto& s = State();
  if (s.real) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    *time = platform::clock::FromEpochMilliseconds(ms.count());
    return;
  }
  GetLocalTime(time);
}

namespace platform::host {
void SetFramePresenter(std::function<void()> presenter) {
  platform::clock::FramePresenter() = std::move(presenter);
}
}  // namespace platform::host
