// Window timers and thread-less timers on the virtual clock.
#include "tests/platform/window/recorder.h"

namespace window_test {
namespace {

using ::testing::ElementsAre;

// Runs window timers and window-less timers on the host's virtual clock and compares what fired,
// and at which tick, with an exact list. Two paths fill the shared `fired` list with "tick:source"
// entries: the fixture's hook for WM_TIMER on `window`, and RecordThreadless for timers without a
// window. Tests set timers, advance the clock with Wait or Sleep, and check the list once the loop
// has turned.
std::vector<std::string> fired;

void RecordThreadless(HWND hwnd, UINT message, UINT_PTR id, DWORD time) {
  EXPECT_EQ(hwnd, nullptr);
  EXPECT_EQ(message, WM_TIMER);
  fired.push_back(std::to_string(time) + ":threadless" + std::to_string(id));
}

class TimerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    fired.clear();
    window = Make("w", nullptr, RECT{0, 0, 10, 10}, 0);
    // The hook leaves `handled` false, so its 0 is dropped and DefWindowProc still answers. The
    // entry is logged before onTimer runs, so a callback that kills its own timer still leaves its
    // line.
    hooks[window] = [this](UINT m, WPARAM id, LPARAM, bool*) {
      if (m == WM_TIMER) {
        fired.push_back(std::to_string(platform::host::CurrentTick()) + ":w" + std::to_string(id));
        if (onTimer) onTimer(id);
      }
      return LRESULT{0};
    };
  }
  HWND window = nullptr;
  std::function<void(UINT_PTR)> onTimer;
};

TEST_F(TimerTest, TimersFireAtTheirDueTimesInOrderWhileTheHostWaits) {
  SetTimer(window, 1, 30, nullptr);
  SetTimer(window, 2, 50, nullptr);
  // The requested id 0 is not the one used; the expected strings are built from the returned id.
  const UINT_PTR threadless = SetTimer(nullptr, 0, 40, RecordThreadless);
  ASSERT_NE(threadless, 0u);
  const std::string t = std::to_string(threadless);
  // Stops one tick short of 120, where the multiples of 30 and 40 meet, so that tie is tested
  // separately below.
  platform::host::Wait(119);
  EXPECT_THAT(fired, ElementsAre("30:w1", "40:threadless" + t, "50:w2", "60:w1",
                                 "80:threadless" + t, "90:w1", "100:w2"));
  fired.clear();
  // At 120 two timers fall due together: the one set (or last fired) first goes first.
  platform::host::Wait(1);
  // The threadless timer last fired at 80 and timer 1 at 90, so the threadless one leads.
  EXPECT_THAT(fired, ElementsAre("120:threadless" + t, "120:w1"));
}

TEST_F(TimerTest, SettingAnIdAgainRestartsItAndKilledTimersStaySilent) {
  SetTimer(window, 1, 50, nullptr);
  SetTimer(window, 2, 20, nullptr);
  platform::host::Wait(30);
  EXPECT_THAT(fired, ElementsAre("20:w2"));
  SetTimer(window, 1, 50, nullptr);  // was due at 50, now at 80
  EXPECT_TRUE(KillTimer(window, 2));
  EXPECT_FALSE(KillTimer(window, 2));
  fired.clear();
  // Moves the clock from 30 to 100. Timer 1 fires at 80 and would next be due at 130; timer 2, had
  // it lived, would have shown up at 40.
  platform::host::Wait(70);
  EXPECT_THAT(fired, ElementsAre("80:w1"));
}

TEST_F(TimerTest, KillingTimersInsideTheirOwnCallbackIsSafe) {
  SetTimer(window, 1, 10, nullptr);
  SetTimer(window, 2, 10, nullptr);
  onTimer = [this](UINT_PTR id) {
    // Timer 1 ends itself and timer 2, which is due at the same moment.
    if (id == 1) {
      EXPECT_TRUE(KillTimer(window, 1));
      EXPECT_TRUE(KillTimer(window, 2));
    }
  };
  platform::host::Wait(100);
  EXPECT_THAT(fired, ElementsAre("10:w1"));
  EXPECT_EQ(platform::host::MillisecondsUntilNextTimer(), -1);
}

TEST_F(TimerTest, SleepLetsTimeGoByButTheTimerFiresOnceWhenTheLoopTurns) {
  SetTimer(window, 1, 10, nullptr);
  Sleep(35);
  EXPECT_TRUE(fired.empty());
  platform::host::RunUntilIdle();
  EXPECT_THAT(fired, ElementsAre("35:w1"));
  platform::host::Wait(10);
  // The next period counts from the late firing at 35, giving 45 rather than 40.
  EXPECT_THAT(fired, ElementsAre("35:w1", "45:w1"));
}

TEST_F(TimerTest, ThreadlessTimersGetTheirOwnIdsAndDestroyedWindowsLoseTheirTimers) {
  const UINT_PTR a = SetTimer(nullptr, 0, 10, RecordThreadless);
  const UINT_PTR b = SetTimer(nullptr, 0, 10, RecordThreadless);
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(SetTimer(nullptr, a, 20, RecordThreadless), a);  // resetting keeps the id
  KillTimer(nullptr, b);
  SetTimer(window, 1, 10, nullptr);
  DestroyWindow(window);
  EXPECT_EQ(SetTimer(window, 1, 10, nullptr), 0u);
  platform::host::Wait(20);
  EXPECT_THAT(fired, ElementsAre("20:threadless" + std::to_string(a)));
}

TEST_F(TimerTest, ForgedTimerMessageDoesNotCallItsAddress) {
  // Anyone may post WM_TIMER; only a procedure of a live timer is ever called.
  PostMessage(nullptr, WM_TIMER, 99, reinterpret_cast<LPARAM>(RecordThreadless));
  PostMessage(window, WM_TIMER, 5, reinterpret_cast<LPARAM>(RecordThreadless));
  platform::host::RunUntilIdle();
  EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, WaitFromTheIdleHandlerStepsANestedLoopThroughItsTimers) {
  constexpr UINT kStart = WM_USER + 10;
  constexpr UINT kEnd = WM_USER + 11;
  int idleCalls = 0;
  // The first idle call waits inside the nested loop, letting timer 3 fire at 30, 60 and 90; the
  // second posts kEnd at tick 100.
  platform::host::SetIdleHandler([&] {
    ++idleCalls;
    if (idleCalls == 1) platform::host::Wait(100);
    if (idleCalls == 2) PostMessage(window, kEnd, 0, 0);
    return idleCalls <= 2;
  });
  hooks[window] = [&](UINT m, WPARAM id, LPARAM, bool*) {
    if (m == WM_TIMER)
      fired.push_back(std::to_string(platform::host::CurrentTick()) + ":w" + std::to_string(id));
    if (m == kStart) {
      SetTimer(window, 3, 30, nullptr);
      // kEnd is taken from the queue but not dispatched, as the loop condition stops on it first.
      MSG msg{};
      while (GetMessage(&msg, nullptr, 0, 0) && msg.message != kEnd) DispatchMessage(&msg);
      fired.push_back(std::to_string(platform::host::CurrentTick()) + ":loop ended");
    }
    return LRESULT{0};
  };
  PostMessage(window, kStart, 0, 0);
  platform::host::RunUntilIdle();
  EXPECT_THAT(fired, ElementsAre("30:w3", "60:w3", "90:w3", "100:loop ended"));
  EXPECT_EQ(idleCalls, 2);
}

}  // namespace
}  // namespace window_test
