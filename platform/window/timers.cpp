// Window timers and thread-less timers, due on the device clock.
#include <algorithm>

#include "platform/base/error.h"
#include "platform/clock/clock_control.h"
#include "platform/window/window_state.h"

namespace platform::window {
namespace {

// As on the device, intervals are held between these bounds; a zero interval
// would otherwise fire on every turn of the loop and starve it.
constexpr UINT kMinimumElapse = 10;
// SetTimer clamps to both bounds: 0 becomes 10 and 0xFFFFFFFF becomes 0x7FFFFFFF.
constexpr UINT kMaximumElapse = 0x7FFFFFFF;

// The pointer leads into the timer list, so do not keep it across adding or removing a timer.
Timer* FindTimer(HWND hwnd, UINT_PTR id) {
  auto& timers = GetState().timers;
  const auto it = std::find_if(timers.begin(), timers.end(),
                               [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  return it == timers.end() ? nullptr : &*it;
}

}  // namespace

// A null hwnd would match every timer set without a window.
void KillWindowTimers(HWND hwnd) {
  std::erase_if(GetState().timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

bool NextTimerDue(std::uint64_t* due) {
  const auto& timers = GetState().timers;
  if (timers.empty()) return false;
  *due = std::min_element(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) {
           return a.due < b.due;
         })->due;
  return true;
}

bool TakeDueTimer(MSG* msg, HWND filter, bool remove) {
  State& s = GetState();
  const std::uint64_t now = clock::Elapsed();
  Timer* best = nullptr;
  for (Timer& t : s.timers) {
    if (t.due > now || (filter != nullptr && t.hwnd != filter)) continue;
    // Among timers due at the same moment the lowest order wins, the one set or handed out longest
    // ago.
    if (best == nullptr || t.due < best->due || (t.due == best->due && t.order < best->order)) {
      best = &t;
    }
  }
  if (best == nullptr) return false;
  *msg = MSG{best->hwnd,         WM_TIMER,    best->id, reinterpret_cast<LPARAM>(best->proc),
             clock::TickAt(now), s.lastStylus};
  // With remove false the timer stays due and the next call can find it again. Otherwise a 100 ms
  // timer due at 1000 but taken at 1250 is next due at 1350; the missed turn is not made up.
  if (remove) {
    // The interval counts from when the message is handed out.
    best->due = now + best->elapse;
    best->order = s.nextTimerOrder++;
  }
  return true;
}

// The procedure must match too: a message taken before KillTimer, or before SetTimer changed the
// procedure, no longer passes.
bool IsLiveTimer(HWND hwnd, UINT_PTR id, TIMERPROC proc) {
  const Timer* t = FindTimer(hwnd, id);
  return t != nullptr && t->proc == proc;
}

}  // namespace platform::window

using namespace platform::window;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  State& s = GetState();
  if (hwnd != nullptr && FindOrFail(hwnd) == nullptr) return 0;
  elapse = std::clamp(elapse, kMinimumElapse, kMaximumElapse);
  // Without a window an id is honoured only if it names an existing timer, which is then
  // restarted; otherwise a new one is picked.
  if (hwnd == nullptr && (id == 0 || FindTimer(nullptr, id) == nullptr)) {
    // Zero is skipped because SetTimer answers 0 for failure.
    while (FindTimer(nullptr, s.nextThreadTimerId) != nullptr || s.nextThreadTimerId == 0) {
      ++s.nextThreadTimerId;
    }
    id = s.nextThreadTimerId++;
  }
  Timer* t = FindTimer(hwnd, id);
  if (t == nullptr) {
    s.timers.push_back(Timer{hwnd, id});
    t = &s.timers.back();
  }
  t->elapse = elapse;
  t->proc = proc;
  t->due = platform::clock::Elapsed() + elapse;
  t->order = s.nextTimerOrder++;
  // A window timer with id 0 answers 1, as 0 would mean failure, but it is stored under 0 and
  // KillTimer needs that 0.
  return hwnd != nullptr && id == 0 ? 1 : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  if (hwnd != nullptr && FindOrFail(hwnd) == nullptr) return FALSE;
  auto& timers = GetState().timers;
  const auto it = std::find_if(timers.begin(), timers.end(),
                               [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  timers.erase(it);
  return TRUE;
}
