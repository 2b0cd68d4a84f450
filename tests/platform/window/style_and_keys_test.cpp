// Styles that take effect when set, popups owned from inside a tree, the
// key state, and invalidating part of a child.
#include "platform/headless/host.h"
#include "tests/platform/window/recorder.h"

namespace window_test {
namespace {

using ::testing::ElementsAre;

TEST_F(WindowTest, ANewStyleTakesEffectAtOnce) {
  const HWND top = Make("top", nullptr, RECT{0, 0, 100, 100});
  const HWND child = Make("child", top, RECT{10, 10, 50, 50});
  std::vector<DWORD> changes;
  hooks[child] = [&](UINT m, WPARAM wp, LPARAM lp, bool*) -> LRESULT {
    if (m == WM_STYLECHANGED && wp == static_cast<WPARAM>(GWL_STYLE))
      changes.push_back(reinterpret_cast<const STYLESTRUCT*>(lp)->styleNew);
    return 0;
  };
  SetFocus(child);
  platform::host::RunUntilIdle();
  const DWORD style = static_cast<DWORD>(GetWindowLong(child, GWL_STYLE));

  // Hiding through the style: the window is no longer shown, its place shows the parent.
  SetWindowLong(child, GWL_STYLE, static_cast<LONG>(style & ~WS_VISIBLE));
  EXPECT_FALSE(IsWindowVisible(child));
  RECT update;
  EXPECT_TRUE(GetUpdateRect(top, &update, FALSE));
  EXPECT_EQ(update, (RECT{10, 10, 50, 50}));
  platform::host::RunUntilIdle();
  // Showing again asks it to paint.
  ClearLog();
  SetWindowLong(child, GWL_STYLE, static_cast<LONG>(style));
  EXPECT_TRUE(IsWindowVisible(child));
  platform::host::RunUntilIdle();
  EXPECT_THAT(log, ::testing::Contains("child:PAINT"));
  // Disabling through the style takes the focus away.
  SetWindowLong(child, GWL_STYLE, static_cast<LONG>(style | WS_DISABLED));
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_NE(GetFocus(), child);
  EXPECT_THAT(changes, ElementsAre(style & ~WS_VISIBLE, style, style | WS_DISABLED));
  // The same style again changes nothing and says nothing.
  SetWindowLong(child, GWL_STYLE, static_cast<LONG>(style | WS_DISABLED));
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(WindowTest, PopupsOwnedByAWindowInsideATreeGoWithTheTree) {
  const HWND top = Make("top", nullptr, RECT{0, 0, 100, 100});
  const HWND child = Make("child", top, RECT{0, 0, 50, 50});
  // A popup owned while its owner was itself a top-level window, which later
  // became a child (a page put into a dialog).
  const HWND page = Make("page", nullptr, RECT{0, 0, 40, 40});
  const HWND bar = CreateWindowEx(0, u"Recorder", nullptr, WS_POPUP | WS_VISIBLE, 0, 80, 100, 20,
                                  page, nullptr, nullptr, nullptr);
  SetWindowLong(page, GWL_STYLE, static_cast<LONG>(WS_CHILD | WS_VISIBLE));
  SetParent(page, child);
  EXPECT_EQ(GetWindow(bar, GW_OWNER), page);
  DestroyWindow(top);
  EXPECT_FALSE(IsWindow(page));
  EXPECT_FALSE(IsWindow(bar));
}

TEST_F(WindowTest, TheKeyStateFollowsThePressesHandedOut) {
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  const HWND top = Make("top", nullptr, RECT{0, 0, 100, 100});
  SHORT duringTab = 0;
  hooks[top] = [&](UINT m, WPARAM wp, LPARAM, bool*) -> LRESULT {
    if (m == WM_KEYDOWN && wp == VK_TAB) duringTab = GetKeyState(VK_SHIFT);
    return 0;
  };
  SetFocus(top);
  platform::host::KeyDown(VK_SHIFT);
  platform::host::Key(VK_TAB);
  EXPECT_LT(duringTab, 0);
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  platform::host::KeyUp(VK_SHIFT);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  platform::host::Key(VK_TAB);
  EXPECT_GE(duringTab, 0);
}

TEST_F(WindowTest, InvalidatingPartOfAChildPaintsOnlyThatPartOfIt) {
  const HWND top = Make("top", nullptr, RECT{0, 0, 100, 100}, WS_VISIBLE | WS_CLIPCHILDREN);
  const HWND child = Make("child", top, RECT{20, 20, 80, 80});
  platform::host::RunUntilIdle();
  ClearLog();
  const RECT part{5, 6, 15, 16};
  InvalidateRect(child, &part, FALSE);
  RECT update;
  EXPECT_FALSE(GetUpdateRect(top, &update, FALSE));
  EXPECT_TRUE(GetUpdateRect(child, &update, FALSE));
  EXPECT_EQ(update, part);
  platform::host::RunUntilIdle();
  EXPECT_THAT(log, ElementsAre("child:PAINT"));
}

}  // namespace
}  // namespace window_test
