// Placing, sizing and showing windows, and the coordinate conversions.
#include "tests/platform/window/recorder.h"

namespace window_test {
namespace {

using ::testing::ElementsAre;

TEST_F(WindowTest, MovingAndSizingReportClientPositionAndSizeOnlyWhenTheyChange) {
  const HWND parent = Make("parent", nullptr, RECT{0, 0, 240, 320});
  const HWND w = Make("w", parent, RECT{0, 0, 240, 0});
  // The recorder has already logged the message when a hook runs, so the hook extends the last
  // entry: "w:MOVE" becomes "w:MOVE 0,26".
  hooks[w] = [](UINT m, WPARAM, LPARAM lp, bool*) {
    if (m == WM_MOVE || m == WM_SIZE) {
      log.back() += " " + std::to_string(GET_X_LPARAM(lp)) + "," + std::to_string(GET_Y_LPARAM(lp));
    }
    return LRESULT{0};
  };
  std::vector<std::string> events;
  platform::host::SetWindowObserver([&](platform::host::WindowEvent e, HWND hwnd) {
    if (hwnd == w) events.push_back(e == platform::host::WindowEvent::Moved ? "moved" : "other");
  });
  platform::host::RunUntilIdle();
  ClearLog();

  struct Step {
    RECT to{};
    std::vector<std::string> expected;
  };
  // Each step starts from the rectangle the one before it left. The window begins with no height,
  // so the first changes both place and size. The last moves it but keeps it 200 by 100, so no
  // WM_SIZE follows.
  const Step steps[] = {
      {{0, 26, 240, 126}, {"w:MOVE 0,26", "w:SIZE 240,100"}},
      {{0, 26, 240, 126}, {}},
      {{0, 26, 200, 126}, {"w:SIZE 200,100"}},
      {{-5, 30, 195, 130}, {"w:MOVE -5,30"}},
  };
  for (const Step& s : steps) {
    ClearLog();
    MoveWindow(w, s.to.left, s.to.top, s.to.right - s.to.left, s.to.bottom - s.to.top, FALSE);
    EXPECT_EQ(log, s.expected);
  }
  // Four steps give three events: the repeated rectangle reports nothing, while a change of size
  // alone also counts as Moved.
  EXPECT_THAT(events, ElementsAre("moved", "moved", "moved"));

  RECT r;
  GetClientRect(w, &r);
  EXPECT_EQ(r, (RECT{0, 0, 200, 100}));
  MoveWindow(parent, 10, 20, 240, 320, FALSE);
  GetWindowRect(w, &r);
  // The window keeps its place (-5, 30) in the parent, so with the parent at (10, 20) it lands at
  // (5, 50) on the screen.
  EXPECT_EQ(r, (RECT{5, 50, 205, 150}));
  POINT p{1, 2};
  ClientToScreen(w, &p);
  EXPECT_EQ(p, (POINT{6, 52}));
  ScreenToClient(parent, &p);
  EXPECT_EQ(p, (POINT{-4, 32}));
  POINT points[2] = {{0, 0}, {10, 10}};
  MapWindowPoints(w, parent, points, 2);
  EXPECT_EQ(points[0], (POINT{-5, 30}));
  EXPECT_EQ(points[1], (POINT{5, 40}));
}

TEST_F(WindowTest, ShowingAndHidingTellTheWindowAndFollowAncestors) {
  const HWND parent = Make("parent", nullptr, RECT{0, 0, 100, 100});
  const HWND child = Make("child", parent, RECT{0, 0, 10, 10});
  platform::host::RunUntilIdle();
  ClearLog();
  EXPECT_TRUE(ShowWindow(parent, SW_HIDE));  // it was visible
  EXPECT_FALSE(IsWindowVisible(child));      // hidden with its parent
  EXPECT_FALSE(ShowWindow(parent, SW_HIDE));
  EXPECT_FALSE(ShowWindow(parent, SW_SHOWNA));
  EXPECT_TRUE(IsWindowVisible(child));
  // ShowWindow returns the earlier visibility. Hiding a hidden window sends nothing, and the child
  // gets no message because its own state never changes.
  EXPECT_THAT(log, ElementsAre("parent:SHOW", "parent:SHOW"));
}

TEST_F(WindowTest, MovingAWindowAwayRepaintsWhatItUncovered) {
  const HWND parent = Make("parent", nullptr, RECT{0, 0, 100, 100}, WS_VISIBLE | WS_CLIPCHILDREN);
  const HWND w = Make("w", parent, RECT{0, 0, 20, 20});
  const HWND neighbour = Make("neighbour", parent, RECT{10, 10, 30, 30});
  platform::host::RunUntilIdle();
  RECT update;
  MoveWindow(w, 50, 50, 20, 20, TRUE);
  EXPECT_TRUE(GetUpdateRect(parent, &update, FALSE));
  EXPECT_EQ(update, (RECT{0, 0, 20, 20}));
  EXPECT_TRUE(GetUpdateRect(neighbour, &update, FALSE));  // it was under w
  // The old place of w overlaps the neighbour from (10, 10) to (20, 20) in the parent, which is
  // (0, 0) to (10, 10) in the neighbour's own coordinates.
  EXPECT_EQ(update, (RECT{0, 0, 10, 10}));
  EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
  EXPECT_EQ(update, (RECT{0, 0, 20, 20}));
}

}  // namespace
}  // namespace window_test
