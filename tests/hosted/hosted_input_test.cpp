// The held-back press: when the hosted item gets a press, measured by the
// selection it takes on every press it sees (the plug-in hands that on to
// its own Today screen), and slides over the hosted item.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/host.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "tests/hosted/hosted_test_support.h"

namespace {

namespace host = platform::host;

// Ticks at which the Today screen heard TODAYM_TOOKSELECTION.
std::vector<DWORD>* g_taken = nullptr;
WNDPROC g_parentProc = nullptr;

LRESULT CountingParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == TODAYM_TOOKSELECTION && g_taken) g_taken->push_back(host::CurrentTick());
  return CallWindowProc(g_parentProc, hwnd, message, wParam, lParam);
}

class HostedInput : public testing::Test {
 protected:
  void Start(const std::string& keys) {
    device = std::make_unique<HostedDevice>(
        "[Settings]\r\nAnimationDuration=0\r\n[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\n" + keys +
        "[Page]\r\nActive=yes\r\n[IconField]\r\n");
    ASSERT_NE(device->Messaging(), nullptr);
    g_taken = &taken;
    g_parentProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        device->host->Parent(), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingParent)));
    row = device->MessagingRect();
    // Screen coordinates of a point inside the item.
    screenX = row.left + 20;
    screenY = row.top + 10 + device->host->Options().itemTop;
  }
  void TearDown() override { g_taken = nullptr; }

  std::unique_ptr<HostedDevice> device;
  std::vector<DWORD> taken;
  RECT row{};
  int screenX = 0, screenY = 0;
};

struct DelayCase {
  const char* name;
  const char* keys;
  DWORD heldFor;       // ms between press and release
  DWORD reachesAfter;  // ms after the press at which the item gets it
};

const DelayCase kDelays[] = {
    {"ReleasedBeforeTheDelayGoesAtRelease", "InputDelay=500\r\n", 100, 100},
    {"HeldPastTheDelayGoesWhenItRunsOut", "InputDelay=500\r\n", 800, 500},
    {"ShortDelay", "InputDelay=50\r\n", 300, 50},
    {"DisableSlideGoesAtOnce", "DisableSlide=yes\r\nInputDelay=500\r\n", 100, 0},
};

class Delays : public HostedInput, public testing::WithParamInterface<DelayCase> {};

TEST_P(Delays, PressReachesTheItem) {
  const DelayCase& c = GetParam();
  Start(c.keys);
  const int before = device->host->Height();
  const DWORD down = host::CurrentTick();
  host::StylusDown(screenX, screenY);
  host::Wait(c.heldFor);
  host::StylusUp(screenX, screenY);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0] - down, c.reachesAfter);
  // The release followed the press: the item opened its account rows.
  host::Wait(2000);
  device->host->Poll();
  EXPECT_GT(device->host->Height(), before);
}

INSTANTIATE_TEST_SUITE_P(HostedInput, Delays, testing::ValuesIn(kDelays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostedInput, ASlideOverTheItemSwitchesTabsAndTheItemNeverGetsThePress) {
  Start("InputDelay=500\r\n");
  HWND item = device->Messaging();
  host::StylusDown(screenX, screenY);
  host::Wait(100);
  host::StylusMove(screenX + 60, screenY);
  host::Wait(600);
  host::StylusUp(screenX + 60, screenY);
  EXPECT_TRUE(taken.empty());
  // The second tab is open: the hosted window is hidden, not gone.
  EXPECT_TRUE(IsWindow(item));
  EXPECT_FALSE(IsWindowVisible(item));
}

TEST_F(HostedInput, WithDisableSlideASlideStaysWithTheItem) {
  Start("DisableSlide=yes\r\n");
  HWND item = device->Messaging();
  host::StylusDown(screenX, screenY);
  host::StylusMove(screenX + 60, screenY);
  host::StylusUp(screenX + 60, screenY);
  EXPECT_EQ(taken.size(), 1u);
  EXPECT_TRUE(IsWindowVisible(item));
}

TEST_F(HostedInput, ATapOnTheItemMakesItTheSelectedPart) {
  Start("");
  const COLORREF highlight = device->Highlight();
  const int y = row.top + 5;
  EXPECT_NE(device->host->Pixel(row.right - 5, y), highlight);
  device->host->Tap(screenX, row.top + 10);
  // The item fills itself with the Today screen's highlight colour.
  EXPECT_EQ(device->host->Pixel(row.right - 5, y), highlight);
}

TEST_F(HostedInput, TheTodayScreensKeysReachTheSelectedItem) {
  Start("");
  const COLORREF highlight = device->Highlight();
  auto selected = [&] { return device->host->Pixel(row.right - 5, row.top + 5) == highlight; };
  const int before = device->host->Height();
  // From below: the open page is asked, and the item takes the selection.
  EXPECT_EQ(device->host->Send(WM_TODAYCUSTOM_RECEIVEDSELECTION, VK_UP), 1);
  EXPECT_TRUE(selected());
  // Enter is the item's action: it opens its account rows.
  EXPECT_EQ(device->host->Send(WM_TODAYCUSTOM_USERNAVIGATION, VK_RETURN), 1);
  host::Wait(2000);
  device->host->Poll();
  EXPECT_GT(device->host->Height(), before);
  device->host->Send(WM_TODAYCUSTOM_LOSTSELECTION);
  EXPECT_FALSE(selected());
}

}  // namespace
