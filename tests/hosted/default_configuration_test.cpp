// The configuration the installer writes opens on the hosted messaging item,
// on a fresh device, without a single message box.
#include <gtest/gtest.h>

#include <filesystem>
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

TEST(DefaultConfiguration, HostsTheMessagingItemWithoutAReport) {
  const fs::path dir = fs::path(testing::TempDir()) / "hosted_default_configuration";
  fs::remove_all(dir);
  DeviceOptions options;
  options.root = (dir / "device").string();
  EventLog log;
  {
    DeviceSession session(options, &log);
    std::string error;
    ASSERT_TRUE(session.Boot(false, true, &error)) << error;
    Package package =
        FindPackage(BuildLibraryFolder(), fs::path(PM_SOURCE_DIR) / "setup" / "Icons");
    ASSERT_FALSE(package.plugin.empty());
    ASSERT_FALSE(package.setup.empty());
    platform::host::ClearMessageBoxes();
    InstallResult installed = Install(package, session.Shell()->Desktop(), &log);
    ASSERT_TRUE(installed.ok);
    platform::host::RunUntilIdle();
    platform::host::Wait(kRefreshInterval);

    HWND pelmora = nullptr;
    for (const auto& item : session.Shell()->Items()) {
      if (item->name == u"Pelmora") pelmora = item->Window();
    }
    ASSERT_NE(pelmora, nullptr);
    // The item opens closed; a tap on the first header opens the hosted tab.
    RECT placed;
    GetWindowRect(pelmora, &placed);
    const ScriptParse script = ParseScript("tap " + std::to_string(placed.left + 20) + " " +
                                           std::to_string(placed.top + 12) + "\nwait 2500\n");
    ASSERT_EQ(script.error, "");
    ScriptPlayer player(script.commands);
    ASSERT_TRUE(player.Play()) << player.Error();
    HWND hosted = FindWindowEx(pelmora, nullptr, u"DeviceMessagingItem", nullptr);
    ASSERT_NE(hosted, nullptr);
    EXPECT_TRUE(IsWindowVisible(hosted));
    RECT r;
    GetClientRect(hosted, &r);
    EXPECT_GT(r.bottom, 0);
    for (const auto& box : platform::host::MessageBoxes())
      ADD_FAILURE() << platform::host::FormatMessageBoxLine(box);
    session.Shutdown();
  }
  fs::remove_all(dir);
}

// The Today screen rebuilds its list on the items-changed broadcast; Pelmora
// stays in it, keeps its library loaded and so its open tab: the hosted
// item comes back in the new window.
TEST(DefaultConfiguration, TheOpenTabSurvivesARebuildOfTheTodayList) {
  const fs::path dir = fs::path(testing::TempDir()) / "hosted_rebuilt_list";
  fs::remove_all(dir);
  DeviceOptions options;
  options.root = (dir / "device").string();
  EventLog log;
  {
    DeviceSession session(options, &log);
    std::string error;
    ASSERT_TRUE(session.Boot(false, true, &error)) << error;
    Package package =
        FindPackage(BuildLibraryFolder(), fs::path(PM_SOURCE_DIR) / "setup" / "Icons");
    ASSERT_TRUE(Install(package, session.Shell()->Desktop(), &log).ok);
    platform::host::RunUntilIdle();
    platform::host::Wait(kRefreshInterval);
    const auto pelmora = [&]() -> HWND {
      for (const auto& item : session.Shell()->Items())
        if (item->name == u"Pelmora") return item->Window();
      return nullptr;
    };
    HWND before = pelmora();
    ASSERT_NE(before, nullptr);
    RECT placed;
    GetWindowRect(before, &placed);
    ScriptPlayer player(ParseScript("tap " + std::to_string(placed.left + 20) + " " +
                                    std::to_string(placed.top + 12) + "\nwait 2500\n")
                            .commands);
    ASSERT_TRUE(player.Play()) << player.Error();
    ASSERT_NE(FindWindowEx(before, nullptr, u"DeviceMessagingItem", nullptr), nullptr);

    PostMessage(HWND_BROADCAST, WM_WININICHANGE, INI_TODAYITEMS_CHANGED, 0);
    platform::host::RunUntilIdle();
    HWND after = pelmora();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    HWND hosted = FindWindowEx(after, nullptr, u"DeviceMessagingItem", nullptr);
    ASSERT_NE(hosted, nullptr);
    EXPECT_TRUE(IsWindowVisible(hosted));
    session.Shutdown();
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace device
