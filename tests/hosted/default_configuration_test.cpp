// The configuration the installer writes opens on the hosted messaging item,
// on a fresh device, without a single message box.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "device/device_folder.h"
#include "device/device_session.h"
#include "device/event_log.h"
#include "device/installer.h"
#include "device/script.h"
#include "device/script_player.h"
#include "platform/headless/host.h"
#include "platform/ui/host.h"
#include "platform/window/window.h"

namespace device {
namespace {

namespace fs = std::filesystem;

// A fresh device with the product the build made installed, and its Today
// list refreshed once.
class DefaultConfiguration : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(testing::TempDir()) /
          (std::string("hosted_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    DeviceOptions options;
    options.root = (dir / "device").string();
    session = std::make_unique<DeviceSession>(options, &log);
    std::string error;
    ASSERT_TRUE(session->Boot(false, true, &error)) << error;
    Package package =
        FindPackage(BuildLibraryFolder(), fs::path(PM_SOURCE_DIR) / "setup" / "Icons");
    ASSERT_FALSE(package.plugin.empty());
    ASSERT_FALSE(package.setup.empty());
    platform::host::ClearMessageBoxes();
    ASSERT_TRUE(Install(package, session->Shell()->Desktop(), &log).ok);
    platform::host::RunUntilIdle();
    platform::host::Wait(kRefreshInterval);
  }
  void TearDown() override {
    if (session) session->Shutdown();
    session.reset();
    fs::remove_all(dir);
  }

  // Pelmora's item window on the Today screen; null when it is not there.
  HWND Pelmora() const {
    for (const auto& item : session->Shell()->Items())
      if (item->name == u"Pelmora") return item->Window();
    return nullptr;
  }
  // The item opens closed; a tap on the first header opens the hosted tab.
  static void OpenFirstTab(HWND pelmora) {
    RECT placed;
    GetWindowRect(pelmora, &placed);
    const ScriptParse script = ParseScript("tap " + std::to_string(placed.left + 20) + " " +
                                           std::to_string(placed.top + 12) + "\nwait 2500\n");
    ASSERT_EQ(script.error, "");
    ScriptPlayer player(script.commands);
    ASSERT_TRUE(player.Play()) << player.Error();
  }

  fs::path dir;
  EventLog log;
  std::unique_ptr<DeviceSession> session;
};

TEST_F(DefaultConfiguration, HostsTheMessagingItemWithoutAReport) {
  HWND pelmora = Pelmora();
  ASSERT_NE(pelmora, nullptr);
  ASSERT_NO_FATAL_FAILURE(OpenFirstTab(pelmora));
  HWND hosted = FindWindowEx(pelmora, nullptr, u"DeviceMessagingItem", nullptr);
  ASSERT_NE(hosted, nullptr);
  EXPECT_TRUE(IsWindowVisible(hosted));
  RECT r;
  GetClientRect(hosted, &r);
  EXPECT_GT(r.bottom, 0);
  for (const auto& box : platform::host::MessageBoxes())
    ADD_FAILURE() << platform::host::FormatMessageBoxLine(box);
}

// The Today screen rebuilds its list on the items-changed broadcast; Pelmora
// stays in it, keeps its library loaded and so its open tab: the hosted
// item comes back in the new window.
TEST_F(DefaultConfiguration, TheOpenTabSurvivesARebuildOfTheTodayList) {
  HWND before = Pelmora();
  ASSERT_NE(before, nullptr);
  ASSERT_NO_FATAL_FAILURE(OpenFirstTab(before));
  ASSERT_NE(FindWindowEx(before, nullptr, u"DeviceMessagingItem", nullptr), nullptr);

  PostMessage(HWND_BROADCAST, WM_WININICHANGE, INI_TODAYITEMS_CHANGED, 0);
  platform::host::RunUntilIdle();
  HWND after = Pelmora();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  HWND hosted = FindWindowEx(after, nullptr, u"DeviceMessagingItem", nullptr);
  ASSERT_NE(hosted, nullptr);
  EXPECT_TRUE(IsWindowVisible(hosted));
}

}  // namespace
}  // namespace device
