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
    device_ = std::make_unique<HostedDevice>(
        "[Settings]\r\nAnimationDuration=0\r\n[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\n" + keys +
        "[Page]\r\nActive=yes\r\n[IconField]\r\n");
    ASSERT_NE(device_->Messaging(), nullptr);
    g_taken = &taken_;
    g_parentProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        device_->host->parent(), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingParent)));
    row_ = device_->MessagingRect();
    // Screen coordinates of a point inside the item.
    x_ = row_.left + 20;
    y_ = row_.top + 10 + device_->host->options().itemTop;
  }
  void TearDown() override { g_taken = nullptr; }

  std::unique_ptr<HostedDevice> device_;
  std::vector<DWORD> taken_;
  RECT row_{};
  int x_ = 0, y_ = 0;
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
  const int before = device_->host->height();
  const DWORD down = host::CurrentTick();
  host::StylusDown(x_, y_);
  host::Wait(c.heldFor);
  host::StylusUp(x_, y_);
  ASSERT_EQ(taken_.size(), 1u);
  EXPECT_EQ(taken_[0] - down, c.reachesAfter);
  // The release followed the press: the item opened its account rows.
  host::Wait(2000);
  device_->host->Poll();
  EXPECT_GT(device_->host->height(), before);
}

INSTANTIATE_TEST_SUITE_P(HostedInput, Delays, testing::ValuesIn(kDelays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostedInput, ASlideOverTheItemSwitchesTabsAndTheItemNeverGetsThePress) {
  Start("InputDelay=500\r\n");
  HWND item = device_->Messaging();
  host::StylusDown(x_, y_);
  host::Wait(100);
  host::StylusMove(x_ + 60, y_);
  host::Wait(600);
  host::StylusUp(x_ + 60, y_);
  EXPECT_TRUE(taken_.empty());
  // The second tab is open: the hosted window is hidden, not gone.
  EXPECT_TRUE(IsWindow(item));
  EXPECT_FALSE(IsWindowVisible(item));
}

TEST_F(HostedInput, WithDisableSlideASlideStaysWithTheItem) {
  Start("DisableSlide=yes\r\n");
  HWND item = device_->Messaging();
  host::StylusDown(x_, y_);
  host::StylusMove(x_ + 60, y_);
  host::StylusUp(x_ + 60, y_);
  EXPECT_EQ(taken_.size(), 1u);
  EXPECT_TRUE(IsWindowVisible(item));
}

TEST_F(HostedInput, ATapOnTheItemMakesItTheSelectedPart) {
  Start("");
  const COLORREF highlight = device_->Highlight();
  const int y = row_.top + 5;
  EXPECT_NE(device_->host->Pixel(row_.right - 5, y), highlight);
  device_->host->Tap(x_, row_.top + 10);
  // The item fills itself with the Today screen's highlight colour.
  EXPECT_EQ(device_->host->Pixel(row_.right - 5, y), highlight);
}

TEST_F(HostedInput, TheTodayScreensKeysReachTheSelectedItem) {
  Start("");
  const COLORREF highlight = device_->Highlight();
  auto selected = [&] { return device_->host->Pixel(row_.right - 5, row_.top + 5) == highlight; };
  const int before = device_->host->height();
  // From below: the open page is asked, and the item takes the selection.
  EXPECT_EQ(device_->host->Send(WM_TODAYCUSTOM_RECEIVEDSELECTION, VK_UP), 1);
  EXPECT_TRUE(selected());
  // Enter is the item's action: it opens its account rows.
  EXPECT_EQ(device_->host->Send(WM_TODAYCUSTOM_USERNAVIGATION, VK_RETURN), 1);
  host::Wait(2000);
  device_->host->Poll();
  EXPECT_GT(device_->host->height(), before);
  device_->host->Send(WM_TODAYCUSTOM_LOSTSELECTION);
  EXPECT_FALSE(selected());
}

}  // namespace
