// Popup menus of the platform: building, answers queued by a script, and
// the interactive menu drawn on the screen and chosen by stylus or keys.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "platform/base/error.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"
#include "platform/headless/host.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_host.h"
#include "platform/window/window.h"

namespace {

// Window class of the drawn menu. Finding a window of this class shows that a menu is open and
// where it lies.
constexpr char16_t kPopupClass[] = u"PlatformPopupMenu";

struct OwnerLog {
  std::vector<WPARAM> commands;
};
// A window procedure is a plain function with no access to the fixture, so it reaches the log
// through this pointer. Outside a test it is null, which OwnerProc checks.
OwnerLog* ownerLog = nullptr;

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && ownerLog) ownerLog->commands.push_back(wParam);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class PopupMenu : public testing::Test {
 protected:
  void SetUp() override {
    platform::host::Boot();
    platform::host::ClearMenus();
    platform::host::ClearMenuAnswers();
    ownerLog = &log;
    WNDCLASS wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = u"MenuOwner";
    RegisterClass(&wc);
    owner = CreateWindowEx(0, u"MenuOwner", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr,
                           nullptr, nullptr, nullptr);
    // The tests rely on these four rows: positions 0 to 3 are First, the separator, Greyed and
    // Last, with ids 11, 12 and 13 on the named ones.
    menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 11, u"First");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING | MF_GRAYED, 12, u"Greyed");
    AppendMenu(menu, MF_STRING, 13, u"Last");
  }
  void TearDown() override {
    DestroyMenu(menu);
    platform::host::SetIdleHandler(nullptr);
    // The owner window is not destroyed here, so the pointer has to go before the fixture's log
    // does.
    ownerLog = nullptr;
  }
  // Tracks the menu at (40, 60) while the idle handler plays `steps`.
  BOOL TrackWhile(std::deque<std::function<void()>> steps, UINT flags = TPM_RETURNCMD) {
    // TrackPopupMenuEx does not return until the menu closes, so input has to come from inside its
    // loop. The handler plays one step per call and returns true while it had one. The steps must
    // close the menu themselves, since nothing more comes once they run out.
    platform::host::SetIdleHandler([&steps] {
      if (steps.empty()) return false;
      // The step leaves the queue before it runs, so if it leads back into this handler the next
      // step is played, not the same one again.
      auto step = std::move(steps.front());
      steps.pop_front();
      step();
      return true;
    });
    const BOOL result = TrackPopupMenuEx(menu, flags, 40, 60, owner, nullptr);
    // The handler refers to the local `steps`, so it must be removed before this function returns.
    platform::host::SetIdleHandler(nullptr);
    return result;
  }
  // Useful only from within a step, while the menu is open, because the popup window is gone after
  // tracking ends.
  static RECT PopupRect() {
    RECT r{};
    GetWindowRect(FindWindow(kPopupClass, nullptr), &r);
    return r;
  }
  static COLORREF ScreenPixel(int x, int y) {
    const DWORD p = platform::host::CaptureScreen().At(x, y);
    // The screen word holds red in bits 16 to 23 and blue in the low byte, the reverse of a
    // COLORREF: 0x00FF8000 becomes RGB(0xFF, 0x80, 0x00), which is 0x000080FF.
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
  }

  OwnerLog log;
  HWND owner = nullptr;
  HMENU menu = nullptr;
};

TEST_F(PopupMenu, EntriesAndTheirStates) {
  EXPECT_EQ(GetMenuItemCount(menu), 4);
  // EnableMenuItem returns the state before the call, so each line checks what the one before it
  // left behind. The second call also greys entry 12 again.
  EXPECT_EQ(EnableMenuItem(menu, 12, MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(EnableMenuItem(menu, 12, MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(EnableMenuItem(menu, 99, MF_GRAYED), 0xFFFFFFFFu);
  EXPECT_EQ(EnableMenuItem(menu, 1, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);  // the separator
  HMENU gone = CreatePopupMenu();
  EXPECT_TRUE(DestroyMenu(gone));
  EXPECT_FALSE(DestroyMenu(gone));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_MENU_HANDLE);
  EXPECT_FALSE(AppendMenu(gone, MF_STRING, 1, u"x"));
  EXPECT_EQ(GetMenuItemCount(gone), -1);
}

TEST_F(PopupMenu, QueuedAnswers) {
  struct Case {
    const char16_t* answer;  // null: dismiss
    BOOL expected;
  };
  const Case cases[] = {
      {u"Last", 13}, {u"First", 11}, {u"Greyed", 0}, {u"Missing", 0}, {nullptr, 0}};
  for (const Case& c : cases) {
    if (c.answer) {
      platform::host::QueueMenuAnswer(c.answer);
    } else {
      platform::host::QueueMenuDismiss();
    }
    EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 0, 0, owner, nullptr), c.expected);
  }
  const auto& menus = platform::host::Menus();
  ASSERT_EQ(menus.size(), 5u);
  // Separators are left out, so `entries` and `enabled` run in parallel with three elements for a
  // menu of four rows.
  EXPECT_EQ(menus[0].entries, (std::vector<std::u16string>{u"First", u"Greyed", u"Last"}));
  EXPECT_EQ(menus[0].enabled, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(menus[0].chosen, u"Last");
  // The third case asked for the greyed entry. It is recorded as a menu with no choice, the same
  // result as a dismissal.
  EXPECT_EQ(menus[2].chosen, u"");
}

TEST_F(PopupMenu, WithoutReturnCommandTheOwnerGetsWmCommand) {
  platform::host::QueueMenuAnswer(u"First");
  // Without TPM_RETURNCMD the result only reports success; the id 11 travels in the WM_COMMAND,
  // which the loop delivers below.
  EXPECT_EQ(TrackPopupMenuEx(menu, TPM_LEFTALIGN, 0, 0, owner, nullptr), TRUE);
  platform::host::RunUntilIdle();
  EXPECT_EQ(log.commands, (std::vector<WPARAM>{11}));
}

TEST_F(PopupMenu, DrawnAtThePointInTheMenuColours) {
  COLORREF frame = 0, inside = 0;
  RECT shown{};
  const BOOL chosen = TrackWhile({[&] {
                                    shown = PopupRect();
                                    frame = ScreenPixel(shown.left, shown.top);
                                    // Two pixels in from the corner is past the one-pixel frame,
                                    // so this reads the background and not the border.
                                    inside = ScreenPixel(shown.left + 2, shown.top + 2);
                                  },
                                  [] { platform::host::DismissOpenMenu(); }});
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(shown.left, 40);
  EXPECT_EQ(shown.top, 60);
  EXPECT_EQ(frame, GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(inside, GetSysColor(COLOR_MENU));
  EXPECT_EQ(FindWindow(kPopupClass, nullptr), nullptr);
}

TEST_F(PopupMenu, KeysSkipGreyedEntries) {
  // The first press of Down selects First; the second passes over the separator and Greyed to
  // reach Last, whose id is 13.
  const BOOL chosen = TrackWhile({[] { platform::host::KeyDown(VK_DOWN); },
                                  [] { platform::host::KeyDown(VK_DOWN); },
                                  [] { platform::host::KeyDown(VK_RETURN); }});
  EXPECT_EQ(chosen, 13);
  EXPECT_EQ(TrackWhile({[] { platform::host::KeyDown(VK_ESCAPE); }}), 0);
}

TEST_F(PopupMenu, StylusChoosesTheEntryUnderIt) {
  // Rows: 1 px frame, the first entry, a 7-pixel separator, the greyed
  // entry, the last entry, each entry equally high.
  int lastRowY = 0, outsideX = 0;
  const BOOL chosen = TrackWhile({[&] {
                                    const RECT r = PopupRect();
                                    // Takes the two frame lines and the separator off the height
                                    // and divides by the three entries. A height of 69 gives 60 /
                                    // 3 = 20, and the middle of the last row is then 1 + 20 + 7 +
                                    // 20 + 10 = 58 below the top.
                                    const int entry = (r.bottom - r.top - 2 - 7) / 3;
                                    lastRowY = r.top + 1 + entry + 7 + entry + entry / 2;
                                    outsideX = r.right + 5;
                                  },
                                  [&] { platform::host::StylusDown(50, lastRowY); },
                                  [&] { platform::host::StylusUp(50, lastRowY); }});
  EXPECT_EQ(chosen, 13);
  // A lift without a press inside (the end of the hold that opened the
  // menu) chooses nothing; a press outside dismisses.
  const BOOL dismissed = TrackWhile({[&] { platform::host::StylusUp(50, lastRowY); },
                                     [&] { platform::host::StylusDown(outsideX, 10); },
                                     [&] { platform::host::StylusUp(outsideX, 10); }});
  // The coordinates from the first run still hold, as the menu opens at the same point. Had the
  // lone lift on the last row chosen it, the result would be 13.
  EXPECT_EQ(dismissed, 0);
}

}  // namespace
