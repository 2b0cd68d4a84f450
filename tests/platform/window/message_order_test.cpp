// Ordering of sent, posted, painted and timed messages, also when a window
// procedure runs a loop of its own.
#include "tests/platform/window/recorder.h"

namespace window_test {
namespace {

using ::testing::ElementsAre;

constexpr UINT kFirst = WM_USER + 1;
constexpr UINT kSecond = WM_USER + 2;
constexpr UINT kThird = WM_USER + 3;
constexpr UINT kSent = WM_USER + 4;
constexpr UINT kEndLoop = WM_USER + 5;

TEST_F(WindowTest, SendIsImmediatePostWaitsForTheLoopAndKeepsItsOrder) {
  // The windows are created without WS_VISIBLE, so no paint messages mix into the log.
  const HWND a = Make("a", nullptr, RECT{0, 0, 10, 10}, 0);
  const HWND b = Make("b", nullptr, RECT{0, 0, 10, 10}, 0);
  ClearLog();
  hooks[a] = [&](UINT m, WPARAM, LPARAM, bool*) {
    if (m == kFirst) {
      // At this point kSecond is still queued, so kThird lands behind it. The sent message is
      // handled before SendMessage returns, which puts USER+4 ahead of both.
      PostMessage(b, kThird, 0, 0);  // behind what is already queued
      SendMessage(b, kSent, 0, 0);   // runs inside this handler
    }
    return LRESULT{0};
  };
  PostMessage(a, kFirst, 0, 0);
  PostMessage(b, kSecond, 0, 0);
  EXPECT_TRUE(log.empty());
  platform::host::RunUntilIdle();
  EXPECT_THAT(log, ElementsAre("a:USER+1", "b:USER+4", "b:USER+2", "b:USER+3"));
}

TEST_F(WindowTest, NestedLoopDispatchesWhatIsQueuedInOrderThenTheOuterLoopGoesOn) {
  const HWND a = Make("a", nullptr, RECT{0, 0, 10, 10}, 0);
  ClearLog();
  std::vector<std::string> innerLoopSaw;
  hooks[a] = [&](UINT m, WPARAM, LPARAM, bool*) {
    if (m == kFirst) {
      // A modal loop, as a dialog or menu runs it, until its end message.
      MSG msg{};
      while (GetMessage(&msg, nullptr, 0, 0)) {
        innerLoopSaw.push_back(MessageName(msg.message));
        // Leaves before dispatching, so the end message shows up in `innerLoopSaw` but not in the
        // window's log. kThird stays queued for the outer loop.
        if (msg.message == kEndLoop) break;
        DispatchMessage(&msg);
      }
      log.push_back("a:loop-ended");
    }
    return LRESULT{0};
  };
  PostMessage(a, kFirst, 0, 0);
  PostMessage(a, kSecond, 0, 0);
  PostMessage(a, kEndLoop, 0, 0);
  PostMessage(a, kThird, 0, 0);
  platform::host::RunUntilIdle();
  EXPECT_THAT(innerLoopSaw, ElementsAre("USER+2", "USER+5"));
  EXPECT_THAT(log, ElementsAre("a:USER+1", "a:USER+2", "a:loop-ended", "a:USER+3"));
}

TEST_F(WindowTest, PaintComesAfterPostedMessagesAndTimersAfterPaint) {
  const HWND a = Make("a", nullptr, RECT{0, 0, 10, 10});
  // Handles the paint due from creation, so the one logged later can only come from
  // InvalidateRect.
  platform::host::RunUntilIdle();
  SetTimer(a, 7, 10, nullptr);
  Sleep(10);  // due now, but nothing fires until the loop turns
  ClearLog();
  // Invalidated before the post, yet painted after it: a paint waits until the posted messages are
  // handled, whatever the order of the calls.
  InvalidateRect(a, nullptr, FALSE);
  PostMessage(a, kFirst, 0, 0);
  EXPECT_TRUE(log.empty());
  platform::host::RunUntilIdle();
  EXPECT_THAT(log, ElementsAre("a:USER+1", "a:PAINT", "a:TIMER"));
}

TEST_F(WindowTest, QuitEndsTheLoopWithItsCodeAfterQueuedMessages) {
  const HWND a = Make("a", nullptr, RECT{0, 0, 10, 10}, 0);
  ClearLog();
  PostMessage(a, kFirst, 0, 0);
  PostQuitMessage(3);
  PostMessage(a, kSecond, 0, 0);
  MSG msg{};
  int dispatched = 0;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    DispatchMessage(&msg);
    ++dispatched;
  }
  // kSecond was posted after the quit and still arrives, because WM_QUIT is held back until the
  // queue is empty. GetMessage then returns zero but fills in `msg`, so the exit code can be read
  // from wParam.
  EXPECT_EQ(dispatched, 2);
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(WindowTest, BroadcastReachesEveryTopLevelWindowButNoChild) {
  const HWND a = Make("a", nullptr, RECT{0, 0, 10, 10}, 0);
  Make("child", a, RECT{0, 0, 5, 5});
  Make("b", nullptr, RECT{0, 0, 10, 10}, 0);
  ClearLog();
  // Both top-level windows are hidden and still receive it; the visible child does not.
  PostMessage(HWND_BROADCAST, kFirst, 0, 0);
  platform::host::RunUntilIdle();
  // Top-level windows are listed top first: b was created last.
  EXPECT_THAT(log, ElementsAre("b:USER+1", "a:USER+1"));
}

TEST_F(WindowTest, HostTaskRunsWhenTheLoopNextTurns) {
  const HWND a = Make("a", nullptr, RECT{0, 0, 10, 10}, 0);
  ClearLog();
  PostMessage(a, kFirst, 0, 0);
  // The task takes its place in line between the two posted messages instead of running ahead of
  // them.
  platform::host::PostTask([] { log.push_back("task"); });
  PostMessage(a, kSecond, 0, 0);
  EXPECT_TRUE(log.empty());
  platform::host::RunUntilIdle();
  EXPECT_THAT(log, ElementsAre("a:USER+1", "task", "a:USER+2"));
}

TEST_F(WindowTest, LoopWithNothingLeftOnTheVirtualClockStopsTheRunInsteadOfHanging) {
  const HWND a = Make("a", nullptr, RECT{0, 0, 10, 10}, 0);
  SetTimer(a, 1, 1000, nullptr);  // due only if someone lets time pass
  int idleCalls = 0;
  // True makes the waiting loop try again, false tells it that nothing more will come. The pending
  // timer does not help, as the clock does not move by itself.
  platform::host::SetIdleHandler([&] { return ++idleCalls < 3; });
  // The statement runs in a child process, so the abort ends that process and this one goes on
  // with the next test.
  EXPECT_DEATH(
      {
        MSG msg{};
        GetMessage(&msg, nullptr, 0, 0);
      },
      "would wait forever");
}

}  // namespace
}  // namespace window_test
