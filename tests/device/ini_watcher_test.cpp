// Reload on save: a headless device with Pelmora installed, its Pelmora.ini
// written from outside while the device runs, and what the screen shows.
#include "device/ini_watcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "device/device_folder.h"
#include "device/device_session.h"
#include "device/event_log.h"
#include "device/installer.h"
#include "platform/files/host.h"
#include "platform/gdi/screen.h"
#include "platform/headless/host.h"
#include "platform/ui/host.h"
#include "platform/window/window.h"
#include "tests/device/device_test_support.h"

namespace device {
namespace {

namespace fs = std::filesystem;
namespace host = platform::host;

std::string DeviceFile(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

// No background weight, so the headers show their colours as they are.
std::string Configuration(std::u16string_view textColor) {
  return DeviceFile(u"[Settings]\r\nAlphaNormal = 0\r\nTextColor = " + std::u16string(textColor) +
                    u"\r\nFontSize = 14\r\n[IconField]\r\n[Page]\r\nTitle = Mail\r\n"
                    u"[TextButton]\r\nText = a\r\n[IconField]\r\n[Page]\r\nTitle = Web\r\n"
                    u"[TextButton]\r\nText = b\r\n");
}

constexpr DWORD kRed = 0xFF0000;  // screen words are 0x00RRGGBB
constexpr DWORD kBlue = 0x0000FF;

class IniWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options.root = (FreshFolder("watch") / "device").string();
    session = std::make_unique<DeviceSession>(options, &log);
    std::string error;
    ASSERT_TRUE(session->Boot(false, true, &error)) << error;
    Package package =
        FindPackage(BuildLibraryFolder(), fs::path(PM_SOURCE_DIR) / "setup" / "Icons");
    ASSERT_FALSE(package.plugin.empty());
    ASSERT_TRUE(Install(package, session->Shell()->Desktop(), &log).ok);
    host::RunUntilIdle();
    host::Wait(kRefreshInterval);
    ini = host::HostPath(kInstalledIniPath);
    ASSERT_TRUE(fs::exists(ini));
    host::ClearMessageBoxes();  // the installer's, and earlier tests'
  }
  void TearDown() override {
    session->Shutdown();
    fs::remove_all(fs::path(options.root).parent_path());
  }

  // Lets the device turn: the reload, then the Today screen's next look at
  // the item's height.
  void Settle() {
    host::RunUntilIdle();
    host::Wait(kRefreshInterval + 100);
  }
  int Reloads() const {
    int n = 0;
    for (const std::string& line : log.Lines()) {
      if (line == "reload \"\\\\Program Files\\\\Pelmora\\\\Pelmora.ini\"") ++n;
    }
    return n;
  }
  // The pixels of Pelmora's window.
  std::vector<DWORD> ItemPixels() const {
    HWND window = FindPelmoraWindow();
    EXPECT_NE(window, nullptr);
    RECT r{};
    GetWindowRect(window, &r);
    const int width = platform::gdi::ScreenWidth();
    const DWORD* screen = platform::gdi::ScreenPixels();
    std::vector<DWORD> pixels;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) pixels.push_back(screen[y * width + x]);
    return pixels;
  }
  static bool Shows(const std::vector<DWORD>& pixels, DWORD color) {
    return std::find(pixels.begin(), pixels.end(), color) != pixels.end();
  }
  void WriteWhole(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  DeviceOptions options;
  EventLog log;
  std::unique_ptr<DeviceSession> session;
  fs::path ini;
};

TEST_F(IniWatcherTest, ASavedFileShowsAtOnceAndOnlyWhenItIsComplete) {
  ASSERT_TRUE(session->WatchConfiguration());
  WriteWhole(ini, Configuration(u"FF0000"));
  Settle();
  EXPECT_EQ(Reloads(), 1);
  const std::vector<DWORD> red = ItemPixels();
  EXPECT_TRUE(Shows(red, kRed));
  EXPECT_FALSE(Shows(red, kBlue));

  // Half a file, still open for writing: nothing is read yet.
  const std::string blue = Configuration(u"0000FF");
  {
    std::ofstream out(ini, std::ios::binary);
    out.write(blue.data(), static_cast<std::streamsize>(blue.size() / 2));
    out.flush();
    Settle();
    EXPECT_EQ(Reloads(), 1);
    EXPECT_EQ(ItemPixels(), red);
    out.write(blue.data() + blue.size() / 2,
              static_cast<std::streamsize>(blue.size() - blue.size() / 2));
  }
  Settle();
  EXPECT_EQ(Reloads(), 2);
  const std::vector<DWORD> shown = ItemPixels();
  EXPECT_TRUE(Shows(shown, kBlue));
  EXPECT_FALSE(Shows(shown, kRed));
  for (const auto& box : host::MessageBoxes()) ADD_FAILURE() << host::FormatMessageBoxLine(box);
}

// A save and, before the device looks, the next save already begun: the
// first close does not let the half-written second be read.
TEST_F(IniWatcherTest, AWriteBegunAfterASaveIsWaitedFor) {
  ASSERT_TRUE(session->WatchConfiguration());
  WriteWhole(ini, Configuration(u"FF0000"));
  const std::string blue = Configuration(u"0000FF");
  {
    std::ofstream out(ini, std::ios::binary);
    out.write(blue.data(), static_cast<std::streamsize>(blue.size() / 2));
    out.flush();
    Settle();
    EXPECT_EQ(Reloads(), 0);
    out.write(blue.data() + blue.size() / 2,
              static_cast<std::streamsize>(blue.size() - blue.size() / 2));
  }
  Settle();
  EXPECT_EQ(Reloads(), 1);
  const std::vector<DWORD> shown = ItemPixels();
  EXPECT_TRUE(Shows(shown, kBlue));
  EXPECT_FALSE(Shows(shown, kRed));
  for (const auto& box : host::MessageBoxes()) ADD_FAILURE() << host::FormatMessageBoxLine(box);
}

TEST_F(IniWatcherTest, AFileRenamedIntoPlaceIsReadOnceAndOtherFilesAreNot) {
  ASSERT_TRUE(session->WatchConfiguration());
  WriteWhole(ini, Configuration(u"FF0000"));
  Settle();
  const std::vector<DWORD> red = ItemPixels();
  ASSERT_EQ(Reloads(), 1);

  // An editor's way of saving: a new file beside, then renamed over the old.
  const fs::path beside = ini.parent_path() / "Pelmora.ini.tmp";
  WriteWhole(beside, Configuration(u"0000FF"));
  fs::rename(beside, ini);
  Settle();
  EXPECT_EQ(Reloads(), 2);
  EXPECT_TRUE(Shows(ItemPixels(), kBlue));

  // Two saves before the device looks give one reload of the last.
  WriteWhole(ini, Configuration(u"00FF00"));
  WriteWhole(ini, Configuration(u"FF0000"));
  Settle();
  EXPECT_EQ(Reloads(), 3);
  EXPECT_EQ(ItemPixels(), red);

  WriteWhole(ini.parent_path() / "Notes.txt", "x");
  Settle();
  EXPECT_EQ(Reloads(), 3);
}

TEST_F(IniWatcherTest, WithoutTheWatchASaveChangesNothing) {
  WriteWhole(ini, Configuration(u"FF0000"));
  Settle();
  EXPECT_EQ(Reloads(), 0);
  EXPECT_FALSE(Shows(ItemPixels(), kRed));
}

TEST(IniWatcherStartTest, NothingToWatchWithoutPelmora) {
  DeviceOptions options;
  options.root = (FreshFolder("watch") / "device").string();
  EventLog log;
  DeviceSession session(options, &log);
  std::string error;
  ASSERT_TRUE(session.Boot(false, true, &error)) << error;
  EXPECT_FALSE(session.WatchConfiguration());
  EXPECT_EQ(FindPelmoraWindow(), nullptr);
  session.Shutdown();
  fs::remove_all(fs::path(options.root).parent_path());
}

}  // namespace
}  // namespace device
