// Sending, posting and the message loop.
#include <cstdio>
#include <cstdlib>

#include "platform/base/error.h"
#include "platform/clock/clock_control.h"
#include "platform/window/window_state.h"

namespace platform::window {
namespace {

// Real-clock loops with nothing to do look again this often at most.
constexpr std::uint64_t kRealIdlePollMs = 10;

// Both ends are inclusive, and 0, 0 means no filter at all.
bool InRange(UINT message, UINT filterMin, UINT filterMax) {
  return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

// Returns a copy because the procedures called while walking it may create or destroy windows.
std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> result;
  if (const Window* desktop = Find(GetDesktopWindow())) result = desktop->children;
  return result;
}

// A captured window can get points outside itself. With its origin at x 20, a screen x of 15 gives
// -5, stored as the 16-bit 0xFFFB, which GET_X_LPARAM reads back as -5.
LPARAM ClientPoint(HWND target, POINT screen) {
  const POINT origin = ClientOrigin(target);
  return MAKELPARAM(static_cast<WORD>(screen.x - origin.x), static_cast<WORD>(screen.y - origin.y));
}

// Input is routed when it is taken out, so a capture set while handling the
// press already steers the moves queued behind it.
bool Resolve(const QueueEntry& e, MSG* m) {
  State& s = GetState();
  *m = e.msg;
  switch (e.kind) {
    case QueueEntry::Kind::Posted:
      // A message without a window belongs to the loop itself and is kept; one whose window has
      // died is refused, and TakeNext then drops it.
      return m->hwnd == nullptr || Find(m->hwnd) != nullptr;
    case QueueEntry::Kind::StylusDown:
    case QueueEntry::Kind::StylusMove:
    case QueueEntry::Kind::StylusUp: {
      HWND target = Find(s.capture) != nullptr ? s.capture : WindowFromPoint(e.msg.pt);
      if (target == nullptr) return false;
      m->hwnd = target;
      m->lParam = ClientPoint(target, e.msg.pt);
      return true;
    }
    case QueueEntry::Kind::KeyDown:
    case QueueEntry::Kind::KeyUp:
    case QueueEntry::Kind::Char: {
      // Keys follow the focus at the moment they are taken out and fall back to the active window
      // when the focus is gone.
      HWND target = Find(s.focus) != nullptr ? s.focus : GetActiveWindow();
      if (target == nullptr) return false;
      m->hwnd = target;
      return true;
    }
    case QueueEntry::Kind::Task:
      break;
  }
  return false;
}

// GetKeyState answers for the input handed out so far, as on the device.
void TrackKeyState(const QueueEntry& e) {
  auto& keys = GetState().keysDown;
  switch (e.kind) {
    case QueueEntry::Kind::KeyDown:
    case QueueEntry::Kind::KeyUp:
      if (e.msg.wParam < keys.size()) keys[e.msg.wParam] = e.kind == QueueEntry::Kind::KeyDown;
      break;
    case QueueEntry::Kind::StylusDown:
    case QueueEntry::Kind::StylusUp:
      keys[VK_LBUTTON] = e.kind == QueueEntry::Kind::StylusDown;
      break;
    default:
      break;
  }
}

[[noreturn]] void WouldWaitForever() {
  std::fprintf(stderr,
               "platform: GetMessage has nothing to hand out and the host gives nothing more; "
               "on the virtual clock this loop would wait forever\n");
  std::abort();
}

}  // namespace

// Sources are tried in a fixed order: queued entries, then quit, then painting, then timers. A
// later source is reached only when no queued entry passes the filter. Without `remove`, tasks are
// stepped over and not run.
bool TakeNext(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove, bool allowQuit) {
  EnsureDesktop();
  State& s = GetState();
  for (std::size_t i = 0; i < s.queue.size();) {
    QueueEntry& e = s.queue[i];
    if (e.kind == QueueEntry::Kind::Task) {
      if (!remove) {
        ++i;
        continue;
      }
      // The task is moved out and its entry erased before it runs; otherwise a loop inside the
      // task would find the same entry and run it again.
      auto task = std::move(e.task);
      s.queue.erase(s.queue.begin() + static_cast<std::ptrdiff_t>(i));
      task();
      i = 0;  // the task may have run a loop of its own over this queue
      continue;
    }
    MSG m{};
    if (!Resolve(e, &m)) {
      // Entries with no target are erased even on a mere peek. The index stays, as the next entry
      // has moved into this place.
      s.queue.erase(s.queue.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if ((filter == nullptr || m.hwnd == filter) && InRange(m.message, filterMin, filterMax)) {
      *out = m;
      if (remove) {
        // Must come before the erase, since `e` refers to the entry being erased.
        TrackKeyState(e);
        s.queue.erase(s.queue.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return true;
    }
    ++i;
  }
  // The window and message filters do not hold back WM_QUIT. DrainQueue passes allowQuit as false,
  // so the quit stays pending for a loop that can end on it.
  if (s.quitPending && allowQuit) {
    *out = MSG{
        nullptr,     WM_QUIT, static_cast<WPARAM>(s.quitCode), 0, clock::TickAt(clock::Elapsed()),
        s.lastStylus};
    if (remove) s.quitPending = false;
    return true;
  }
  // Paint messages are made on demand from the windows' state, so `remove` has no effect on them.
  if (InRange(WM_PAINT, filterMin, filterMax)) {
    if (HWND h = NextWindowToPaint(filter)) {
      *out = MSG{h, WM_PAINT, 0, 0, clock::TickAt(clock::Elapsed()), s.lastStylus};
      return true;
    }
  }
  return InRange(WM_TIMER, filterMin, filterMax) && TakeDueTimer(out, filter, remove);
}

bool RunIdleHook() {
  State& s = GetState();
  // Refuses to run inside itself or inside a dispatched message, where the loop asking is a nested
  // one.
  if (!s.idleHook || s.inIdleHook || s.dispatchDepth != 0) return false;
  const auto hook = s.idleHook;  // it may replace itself
  s.inIdleHook = true;
  const bool posted = hook();
  s.inIdleHook = false;
  return posted;
}

// Ends when nothing can be taken and the hook reports nothing posted. It does not advance the
// clock itself, so timers not yet due stay waiting.
void DrainQueue() {
  MSG msg{};
  do {
    while (TakeNext(&msg, nullptr, 0, 0, true, false)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  } while (RunIdleHook());
}

}  // namespace platform::window

using namespace platform::window;

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc != nullptr ? proc(hwnd, message, wParam, lParam) : 0;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND top : TopLevelWindows()) {
      // An earlier receiver may have destroyed this window, so it is looked up again.
      if (Find(top) != nullptr) SendMessage(top, message, wParam, lParam);
    }
    return 0;
  }
  const Window* w = FindOrFail(hwnd);
  if (w == nullptr) return 0;
  // The procedure is called directly on the caller's stack, past the queue. It may destroy the
  // window, so `w` is not used after the call.
  const WNDPROC proc = w->proc != nullptr ? w->proc : DefWindowProc;
  return proc(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  State& s = GetState();
  const MSG msg{
      hwnd,        message, wParam, lParam, platform::clock::TickAt(platform::clock::Elapsed()),
      s.lastStylus};
  if (hwnd == HWND_BROADCAST) {
    for (HWND top : TopLevelWindows()) {
      QueueEntry e;
      e.msg = msg;
      e.msg.hwnd = top;
      s.queue.push_back(std::move(e));
    }
    return TRUE;
  }
  if (hwnd != nullptr && FindOrFail(hwnd) == nullptr) return FALSE;
  QueueEntry e;
  e.msg = msg;
  s.queue.push_back(std::move(e));
  return TRUE;
}

// Sets a flag instead of queueing, so messages already queued can still go out first. A second
// call before the quit is taken replaces the exit code.
void PostQuitMessage(int exitCode) {
  State& s = GetState();
  s.quitPending = true;
  s.quitCode = exitCode;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (msg == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  State& s = GetState();
  for (;;) {
    if (TakeNext(msg, hwnd, filterMin, filterMax, true, true)) {
      return msg->message == WM_QUIT ? FALSE : TRUE;
    }
    const std::uint64_t now = platform::clock::Elapsed();
    // Steps the clock to the next timer or the deadline, whichever is earlier: at 100, waiting
    // until 500 with a timer due at 300, it goes to 300 first. A timer already due but filtered
    // out must not be the target, or the clock would stand still and the loop would spin.
    if (s.waiting && now < s.waitUntil) {
      std::uint64_t next;
      std::uint64_t target = s.waitUntil;
      if (NextTimerDue(&next) && next > now && next < target) target = next;
      platform::clock::AdvanceTo(target);
      continue;
    }
    s.waiting = false;
    if (RunIdleHook()) continue;
    if (s.idleHandler && !s.inIdleHandler) {
      // The flag keeps a message loop run by the handler from calling the handler again; the copy
      // keeps the callable alive if the handler replaces itself.
      const auto handler = s.idleHandler;
      s.inIdleHandler = true;
      const bool more = handler();
      s.inIdleHandler = false;
      if (more) continue;
    }
    if (!platform::clock::IsReal()) WouldWaitForever();
    std::uint64_t next;
    // At 1000 the next look is at 1010, or at 1004 if a timer is due then.
    std::uint64_t target = now + kRealIdlePollMs;
    if (NextTimerDue(&next) && next > now && next < target) target = next;
    platform::clock::AdvanceTo(target);
  }
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (msg == nullptr) return FALSE;
  return TakeNext(msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0, true) ? TRUE
                                                                                         : FALSE;
}

SHORT GetKeyState(int virtualKey) {
  const auto& keys = GetState().keysDown;
  if (virtualKey < 0 || static_cast<std::size_t>(virtualKey) >= keys.size()) return 0;
  // The top bit makes the SHORT negative, so callers can test for a held key with `< 0`.
  return keys[static_cast<std::size_t>(virtualKey)] ? static_cast<SHORT>(0x8000) : 0;
}

BOOL TranslateMessage(const MSG* msg) {
  if (msg == nullptr || msg->message != WM_KEYDOWN) return FALSE;
  const UINT vk = static_cast<UINT>(msg->wParam);
  char16_t ch = 0;
  // These key codes equal their ASCII control or space characters, so they pass through unchanged;
  // VK_RETURN is 13, a carriage return.
  if (vk == VK_RETURN || vk == VK_BACK || vk == VK_TAB || vk == VK_ESCAPE || vk == VK_SPACE) {
    ch = static_cast<char16_t>(vk);
  } else if (vk >= '0' && vk <= '9') {
    ch = static_cast<char16_t>(vk);
  } else if (vk >= 'A' && vk <= 'Z') {
    ch = static_cast<char16_t>(vk - 'A' + 'a');  // no shift state on the device keypad
  }
  if (ch == 0) return FALSE;
  // The character comes next, before anything queued after the key.
  QueueEntry e;
  e.msg = *msg;
  e.msg.message = WM_CHAR;
  e.msg.wParam = ch;
  GetState().queue.push_front(std::move(e));
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (msg == nullptr) return 0;
  // Loops run from inside the call (boxes, menus, dialogs) are not the
  // device's outer loop; the idle hook waits for that.
  struct Depth {
    Depth() { ++GetState().dispatchDepth; }
    // Runs on each return path below, so the count that RunIdleHook tests drops back even when a
    // dead timer ends the call early.
    ~Depth() {
      int& d = GetState().dispatchDepth;
      if (d > 0) --d;  // a Boot inside the call started the count afresh
    }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
  } depth;
  if (msg->message == WM_TIMER && msg->lParam != 0) {
    const auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    // The timer may have been killed after its message was taken out, so its callback is checked
    // before it is called.
    if (!IsLiveTimer(msg->hwnd, msg->wParam, proc)) return 0;
    proc(msg->hwnd, WM_TIMER, msg->wParam, platform::clock::TickAt(platform::clock::Elapsed()));
    return 0;
  }
  if (msg->hwnd == nullptr) return 0;
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}
