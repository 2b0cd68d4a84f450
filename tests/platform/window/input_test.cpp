// Routing of stylus and key input: hit testing, capture and focus.
#include "tests/platform/window/recorder.h"

namespace window_test {
namespace {

using ::testing::ElementsAre;

class InputTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Screen layout: top at (20,30), 200x200. Children in creation order, so
    // `left` lies above `cover` where they overlap, and `nested` above it too.
    top = Make("top", nullptr, RECT{20, 30, 220, 230});
    left = Make("left", top, RECT{0, 0, 100, 100});
    Make("disabled", top, RECT{100, 0, 200, 100}, WS_VISIBLE | WS_DISABLED);
    Make("hidden", top, RECT{0, 100, 100, 200}, 0);
    nested = Make("nested", top, RECT{100, 100, 200, 200});
    inner = Make("inner", nested, RECT{10, 10, 50, 50});
    Make("cover", top, RECT{50, 50, 150, 150});
    platform::host::RunUntilIdle();
    ClearLog();
    for (const auto& [hwnd, name] : names) {
      hooks[hwnd] = [](UINT m, WPARAM wp, LPARAM lp, bool*) {
        if (m == WM_LBUTTONDOWN || m == WM_MOUSEMOVE || m == WM_LBUTTONUP) {
          log.back() += std::string(" ") + std::to_string(GET_X_LPARAM(lp)) + "," +
                        std::to_string(GET_Y_LPARAM(lp)) + (wp & MK_LBUTTON ? " pressed" : "");
        }
        if (m == WM_CAPTURECHANGED) log.back() += " to " + names[reinterpret_cast<HWND>(lp)];
        if (m == WM_KEYDOWN || m == WM_KEYUP || m == WM_CHAR)
          log.back() += std::string(" ") + std::to_string(wp);
        return LRESULT{0};
      };
    }
  }
  HWND top = nullptr, left = nullptr, nested = nullptr, inner = nullptr;
};

TEST_F(InputTest, StylusGoesToTheDeepestVisibleEnabledWindowUnderThePoint) {
  struct Case {
    POINT screen{};
    const char* expected;  // window and client point of the press
  };
  const Case cases[] = {
      {{25, 35}, "left:DOWN 5,5 pressed"},
      {{80, 80}, "left:DOWN 60,50 pressed"},      // left lies above cover
      {{80, 150}, "cover:DOWN 10,70 pressed"},    // hidden above it takes nothing
      {{130, 40}, "top:DOWN 110,10 pressed"},     // a disabled child stops at its parent
      {{25, 140}, "top:DOWN 5,110 pressed"},      // a hidden child takes nothing
      {{140, 145}, "inner:DOWN 10,5 pressed"},    // nested above cover, inner within it
      {{219, 229}, "nested:DOWN 99,99 pressed"},  // last pixel of top and nested
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ClearLog();
    platform::host::StylusDown(c.screen.x, c.screen.y);
    platform::host::StylusUp(c.screen.x, c.screen.y);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], c.expected);
    const HWND hit = WindowFromPoint(c.screen);
    EXPECT_EQ(names[hit] + ":DOWN", log[0].substr(0, log[0].find(' ')));
  }
  EXPECT_EQ(WindowFromPoint(POINT{10, 10}), GetDesktopWindow());
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{120, 120}), nested);
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{5, 110}), top);
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{300, 5}), nullptr);
}

TEST_F(InputTest, CaptureTakesEveryStylusMessageInItsOwnCoordinates) {
  hooks[inner] = [&, previous = hooks[inner]](UINT m, WPARAM wp, LPARAM lp, bool* handled) {
    previous(m, wp, lp, handled);
    if (m == WM_LBUTTONDOWN) SetCapture(inner);
    if (m == WM_LBUTTONUP) ReleaseCapture();
    return LRESULT{0};
  };
  platform::host::StylusDown(140, 145);
  platform::host::StylusMove(0, 0);  // far outside: client point goes negative
  platform::host::StylusUp(30, 40);
  EXPECT_THAT(log, ElementsAre("inner:DOWN 10,5 pressed", "inner:MOVE_STYLUS -130,-140 pressed",
                               "inner:UP -100,-100", "inner:CAPTURECHANGED to "));
  EXPECT_EQ(GetCapture(), nullptr);

  // Taking the capture from another window tells the loser who has it now.
  SetCapture(left);
  ClearLog();
  EXPECT_EQ(SetCapture(nested), left);
  EXPECT_THAT(log, ElementsAre("left:CAPTURECHANGED to nested"));
  ClearLog();
  DestroyWindow(nested);  // destroying the holder ends the capture
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, ADisabledTopLevelWindowSwallowsTheStylus) {
  EnableWindow(top, FALSE);
  ClearLog();
  platform::host::StylusDown(25, 35);
  platform::host::StylusUp(25, 35);
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, KeysGoToTheFocusWindowWithCharactersFromTranslation) {
  ClearLog();
  EXPECT_EQ(SetFocus(left), top);  // the shown top-level window took the focus
  EXPECT_THAT(log, ElementsAre("top:KILLFOCUS", "left:SETFOCUS"));
  ClearLog();
  platform::host::Key(VK_RETURN);
  platform::host::Key(VK_DOWN);
  platform::host::Text(u"a");
  EXPECT_THAT(log, ElementsAre("left:KEYDOWN 13", "left:CHAR 13", "left:KEYUP 13",
                               "left:KEYDOWN 40", "left:KEYUP 40", "left:CHAR 97"));

  // Focus falls back to the parent when its window goes, and a disabled
  // window loses it; keys then go to the active window.
  DestroyWindow(left);
  EXPECT_EQ(GetFocus(), top);
  SetFocus(inner);
  EnableWindow(inner, FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
  platform::host::RunUntilIdle();  // the repaint where left was
  ClearLog();
  platform::host::Key(VK_LEFT);
  EXPECT_THAT(log, ElementsAre("top:KEYDOWN 37", "top:KEYUP 37"));
}

TEST_F(InputTest, ATransparentWindowLetsTheStylusThroughToWhatLiesBelow) {
  // cover lies below left where they overlap; left answers HTTRANSPARENT.
  std::vector<POINT> asked;
  hooks[left] = [&, previous = hooks[left]](UINT m, WPARAM wp, LPARAM lp, bool* handled) {
    if (m == WM_NCHITTEST) {
      asked.push_back(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      *handled = true;
      return HTTRANSPARENT;
    }
    return previous(m, wp, lp, handled);
  };
  platform::host::StylusDown(80, 90);  // over left and cover
  platform::host::StylusUp(80, 90);
  platform::host::StylusDown(25, 35);  // over left alone: its parent takes it
  platform::host::StylusUp(25, 35);
  EXPECT_THAT(log, ElementsAre("cover:DOWN 10,10 pressed", "cover:UP 10,10", "top:DOWN 5,5 pressed",
                               "top:UP 5,5"));
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), (POINT{80, 90}));                    // screen coordinates
  EXPECT_EQ(SendMessage(inner, WM_NCHITTEST, 0, 0), HTCLIENT);  // DefWindowProc
}

TEST_F(InputTest, KeyStateFollowsTheKeysAndTheStylusAsTheyAreHandedOut) {
  std::vector<std::string> seen;
  hooks[top] = [&](UINT m, WPARAM wp, LPARAM, bool*) {
    if (m == WM_KEYDOWN && wp == VK_LEFT) {
      seen.push_back(GetKeyState(VK_SHIFT) < 0 ? "shift+left" : "left");
    }
    if (m == WM_LBUTTONDOWN) seen.push_back(GetKeyState(VK_LBUTTON) < 0 ? "down" : "?");
    return LRESULT{0};
  };
  SetFocus(top);
  platform::host::Key(VK_LEFT);
  platform::host::KeyDown(VK_SHIFT);
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  platform::host::Key(VK_LEFT);
  platform::host::KeyUp(VK_SHIFT);
  platform::host::Key(VK_LEFT);
  platform::host::StylusDown(130, 40);
  platform::host::StylusUp(130, 40);
  EXPECT_THAT(seen, ElementsAre("left", "shift+left", "left", "down"));
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
  EXPECT_EQ(GetKeyState(-1), 0);
  EXPECT_EQ(GetKeyState(4096), 0);
}

}  // namespace
}  // namespace window_test
