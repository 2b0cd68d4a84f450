// Finding the Today screen's windows: the depth-first class search, the
// theme colours asked of the Worker window, the reload request.
#include "config/today_windows.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/karvel_config.h"
#include "platform/headless/host.h"
#include "platform/today/today.h"
#include "platform/window/window.h"
#include "tests/config/program_folder.h"

namespace {

struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
// A window procedure gets no pointer to the fixture, so the messages go to a global that SetUp
// empties before each test.
std::vector<Received> received;

// Plays both the Worker window, answering the colour question with values that differ from the
// model's white and black, and the plugin window, recording what arrives.
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == TODAYM_GETCOLOR) {
    return wParam == TODAYCOLOR_TEXT         ? RGB(1, 2, 3)
           : wParam == TODAYCOLOR_BACKGROUND ? RGB(4, 5, 6)
                                             : 0;
  }
  // The limit keeps out the system's own messages, such as WM_CREATE sent while the windows are
  // made.
  if (message >= WM_APP) received.push_back({hwnd, message, wParam, lParam});
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class TodayWindows : public testing::Test {
 protected:
  void SetUp() override {
    received.clear();
    for (const char16_t* name : kClasses) {
      WNDCLASS wc{};
      wc.lpfnWndProc = RecordingProc;
      wc.lpszClassName = name;
      RegisterClass(&wc);
    }
  }
  // Windows go first, because UnregisterClass fails while a window of the class exists.
  void TearDown() override {
    for (HWND w : made) DestroyWindow(w);
    for (const char16_t* name : kClasses) UnregisterClass(name, nullptr);
  }
  HWND Make(const char16_t* className, const char16_t* title, HWND parent) {
    HWND w = CreateWindowEx(0, className, title, parent ? WS_CHILD : WS_POPUP, 0, 0, 10, 10, parent,
                            nullptr, nullptr, nullptr);
    // Child windows are left out: DestroyWindow on the parent destroys them as well.
    if (!parent) made.push_back(w);
    return w;
  }

  static constexpr const char16_t* kClasses[] = {u"DesktopExplorerWindow", u"Worker",
                                                 u"Pelmora.Class", u"Other"};
  std::vector<HWND> made;
};

// The Worker under a lies deeper than its rival, which is a direct child of top; a search level by
// level would return the rival.
TEST_F(TodayWindows, SearchGoesDepthFirstChildBeforeItsSiblings) {
  HWND top = Make(u"Other", u"", nullptr);
  HWND a = Make(u"Other", u"a", top);
  HWND aWorker = Make(u"Worker", u"deep", a);
  Make(u"Worker", u"second", top);
  EXPECT_EQ(FindDescendantByClass(top, u"Worker"), aWorker);
  EXPECT_EQ(FindDescendantByClass(top, u"Pelmora.Class"), nullptr);
  // The window searched from is not a candidate itself.
  EXPECT_EQ(FindDescendantByClass(aWorker, u"Worker"), nullptr);
}

// One config object is asked before and after the windows exist, so its first answer must not be
// kept. The Worker sits two levels below the desktop window, so looking at direct children is not
// enough.
TEST_F(TodayWindows, ColoursComeFromTheWorkerOrTheModel) {
  config_test::ProgramFolder folder;
  KarvelConfig config(folder.Instance());
  EXPECT_EQ(config.GetDefaultTextColor(), 0xFFFFFFu);
  EXPECT_EQ(config.GetDefaultBackColor(), 0u);
  HWND desktop = Make(u"DesktopExplorerWindow", u"Desktop", nullptr);
  Make(u"Worker", u"", Make(u"Other", u"", desktop));
  EXPECT_EQ(config.GetDefaultTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(config.GetDefaultBackColor(), RGB(4, 5, 6));
}

TEST_F(TodayWindows, TheReloadRequestIsPostedToThePluginWindow) {
  PostReloadRequest();  // no Today screen: nothing, and no failure
  HWND desktop = Make(u"DesktopExplorerWindow", u"Desktop", nullptr);
  HWND worker = Make(u"Worker", u"", desktop);
  HWND plugin = Make(u"Pelmora.Class", u"", worker);
  PostReloadRequest();
  EXPECT_TRUE(received.empty());  // posted, not sent
  platform::host::RunUntilIdle();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].window, plugin);
  // 0x8001 is WM_APP + 1, so RecordingProc's limit lets it through.
  EXPECT_EQ(received[0].message, 0x8001u);
  EXPECT_EQ(received[0].wParam, 1u);
  EXPECT_EQ(received[0].lParam, 0);
}

// The class fits and a plugin window is present; the title alone keeps the request from being
// posted.
TEST_F(TodayWindows, ADesktopWithAnotherTitleIsNotTheTodayScreen) {
  HWND desktop = Make(u"DesktopExplorerWindow", u"Other", nullptr);
  Make(u"Pelmora.Class", u"", desktop);
  PostReloadRequest();
  platform::host::RunUntilIdle();
  EXPECT_TRUE(received.empty());
}

}  // namespace
