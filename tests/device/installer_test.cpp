// The installer driver around a setup library that writes down its calls.
#include "device/installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "device/device_folder.h"
#include "device/device_session.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/registry/registry.h"
#include "tests/device/device_test_support.h"

namespace device {
namespace {

namespace fs = std::filesystem;

// Gives each test a new host folder with a package to install and a booted device whose root lies
// in the same folder. What the installer did is then seen from three sides: the InstallResult, the
// event log, and the journal that the test setup library writes on the device.
class InstallerTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = FreshFolder("installer");
    fs::create_directories(dir / "Icons");
    // B is written before A, yet the install report is expected to list A first, so the order of
    // creation must not show through.
    std::ofstream(dir / "Icons" / "B.ico") << "b";
    std::ofstream(dir / "Icons" / "A.ico") << "a";
    // Any module serves as the plug-in's file here.
    package.plugin = BuildLibraryFolder() / kDateItemLibraryFile;
    package.setup = BuildLibraryFolder() / "libpmtest_setup.so";
    package.icons = dir / "Icons";
    options.root = (dir / "device").string();
    session = std::make_unique<DeviceSession>(options, &log);
    ASSERT_TRUE(session->Boot(false, true, nullptr));
  }
  // The device root is inside dir, so the session has to end before the folder is deleted.
  void TearDown() override {
    session.reset();
    fs::remove_all(dir);
  }

  // Reads the journal from the device's root, one hook call per line in the order of the calls.
  // Entries add up over a test: an installation that runs through adds two, and so does a removal.
  // If the file doesn't exist the result is empty.
  std::vector<std::string> Journal() {
    std::ifstream in(platform::host::HostPath(u"\\SetupJournal.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path dir;
  Package package;
  DeviceOptions options;
  // Declared before session, which is given its address: members are destroyed in reverse order,
  // so the log outlives the session.
  EventLog log;
  std::unique_ptr<DeviceSession> session;
};

TEST_F(InstallerTest, HooksRunBeforeAndAfterTheFilesAreCopied) {
  InstallResult first = Install(package, nullptr, &log);
  EXPECT_TRUE(first.ok);
  EXPECT_EQ(first.report, (std::vector<std::string>{
                              "Install_Init -> continue",
                              "copied \\Program Files\\Pelmora\\Pelmora.dll",
                              "copied \\Program Files\\Pelmora\\Icons\\A.ico",
                              "copied \\Program Files\\Pelmora\\Icons\\B.ico",
                              "Install_Exit -> done",
                              "Pelmora installed",
                          }));
  // The log repeats the report's line with the prefix "installer: ".
  const auto& lines = log.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "installer: Install_Init -> continue"),
            lines.end());
  // Without a log the hooks still run, so the journal below holds four entries, two from each
  // installation. The second pair differs in previous=1 and in finding the plug-in present from
  // the start.
  Install(package, nullptr);  // over the installed product
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "Install_Init first=1 previous=0 dir=\\Program Files\\Pelmora "
                           "plugin=absent",
                           "Install_Exit dir=\\Program Files\\Pelmora failed=0,0,0,0,0 "
                           "plugin=present",
                           // The Today screen has loaded the plug-in by now.
                           "Install_Init first=1 previous=1 dir=\\Program Files\\Pelmora "
                           "plugin=present loaded",
                           "Install_Exit dir=\\Program Files\\Pelmora failed=0,0,0,0,0 "
                           "plugin=present loaded",
                       }));
  // The setup library was the installer's, not left on the device.
  EXPECT_EQ(GetFileAttributes(u"\\Windows\\Installer"), INVALID_FILE_ATTRIBUTES);
}

// The setup library answers cancel when it finds the Cancel value in the device's registry, so the
// value must be written after the boot and before Install.
TEST_F(InstallerTest, CancelledInitCopiesNothing) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, u"Software\\TestSetup", 0, nullptr, 0, 0, nullptr,
                           &key, nullptr),
            ERROR_SUCCESS);
  DWORD one = 1;
  RegSetValueEx(key, u"Cancel", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4);
  RegCloseKey(key);
  InstallResult result = Install(package, nullptr);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.report,
            (std::vector<std::string>{"Install_Init -> cancel", "installation cancelled"}));
  // The one entry is Install_Init: after a cancel, Install_Exit is not called.
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_FALSE(IsInstalled());
}

// A failed copy does not stop the installation before its last hook. Install_Exit still runs and
// is told the number of failures, here one missing file, which appears as the second of the five
// counts (0,1,0,0,0). The overall result is still a failure.
TEST_F(InstallerTest, FilesThatFailToCopyAreCountedForInstallExit) {
  package.plugin = dir / "missing.dll";
  InstallResult result = Install(package, nullptr);
  EXPECT_FALSE(result.ok);
  // Entry 0 is Install_Init. Using at makes a missing second entry an exception, and so a failed
  // test, instead of a read past the end.
  EXPECT_EQ(Journal().at(1),
            "Install_Exit dir=\\Program Files\\Pelmora failed=0,1,0,0,0 "
            "plugin=absent");
}

TEST_F(InstallerTest, UninstallRemovesTheCopiedFilesBetweenItsHooks) {
  Install(package, nullptr);
  // Written straight to the host file after the installation, so it is not among the files the
  // driver copied and may remove.
  std::ofstream(platform::host::HostPath(u"\\Program Files\\Pelmora\\Pelmora.ini")) << "mine";
  InstallResult result = Uninstall(package, nullptr);
  EXPECT_TRUE(result.ok);
  std::vector<std::string> journal = Journal();
  // Two entries come from Install and two from Uninstall. The check is fatal because the next
  // lines index the last two.
  ASSERT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[2], "Uninstall_Init dir=\\Program Files\\Pelmora plugin=present loaded");
  // The Today screen let the plug-in go before its files were removed.
  EXPECT_EQ(journal[3], "Uninstall_Exit plugin=absent");
  EXPECT_EQ(session->Shell()->Items().size(), 1u);
  // The folder still holds Pelmora.ini at this point, so a leftover user file alone must not count
  // as an installation.
  EXPECT_FALSE(IsInstalled());
  // What the user wrote is the setup library's to ask about, not the driver's
  // to delete.
  EXPECT_NE(GetFileAttributes(u"\\Program Files\\Pelmora\\Pelmora.ini"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(InstallerTest, ARebuiltPluginIsCopiedOverTheInstalledOne) {
  // The test changes this file's time, so it works on a copy and leaves the library in the build
  // folder as it was.
  fs::path plugin = dir / "Pelmora.dll";
  fs::copy_file(package.plugin, plugin);
  package.plugin = plugin;
  Install(package, nullptr);
  EXPECT_TRUE(RefreshInstalledFiles(package).empty());
  fs::path installed = platform::host::HostPath(u"\\Program Files\\Pelmora\\Pelmora.dll");
  // The time is set from the installed file's, not from the clock: with the installed copy at T
  // the source is at T+5 seconds, so it is newer without any waiting.
  fs::last_write_time(plugin, fs::last_write_time(installed) + std::chrono::seconds(5));
  EXPECT_EQ(RefreshInstalledFiles(package),
            std::vector<std::string>{"\\Program Files\\Pelmora\\Pelmora.dll"});
  // The refresh has to settle: once copied, the same source no longer counts as newer and nothing
  // is reported.
  EXPECT_TRUE(RefreshInstalledFiles(package).empty());
}

TEST_F(InstallerTest, TheConfigurationProgramComesAndGoesWithThePlugin) {
  // Any module serves as the program's file too.
  package.config = BuildLibraryFolder() / kDateItemLibraryFile;
  // With config set, the program is one more file to copy. The first test leaves config alone, and
  // its full report has no such line.
  InstallResult installed = Install(package, nullptr);
  EXPECT_TRUE(installed.ok);
  EXPECT_NE(std::find(installed.report.begin(), installed.report.end(),
                      "copied \\Program Files\\Pelmora\\PelmoraConfig.exe"),
            installed.report.end());
  InstallResult removed = Uninstall(package, nullptr);
  EXPECT_NE(std::find(removed.report.begin(), removed.report.end(),
                      "removed \\Program Files\\Pelmora\\PelmoraConfig.exe"),
            removed.report.end());
  EXPECT_EQ(GetFileAttributes(u"\\Program Files\\Pelmora\\PelmoraConfig.exe"),
            INVALID_FILE_ATTRIBUTES);
}

// Here no file time is moved: that the program is absent from the device is enough for the refresh
// to copy it and report its path. The second refresh finds it in place and returns nothing.
TEST_F(InstallerTest, ARefreshBringsInAConfigurationProgramBuiltAfterTheInstallation) {
  Install(package, nullptr);
  package.config = BuildLibraryFolder() / kDateItemLibraryFile;
  EXPECT_EQ(RefreshInstalledFiles(package),
            std::vector<std::string>{"\\Program Files\\Pelmora\\PelmoraConfig.exe"});
  EXPECT_TRUE(RefreshInstalledFiles(package).empty());
}

// An empty setup path makes Install fail as a whole, even though the plug-in and the icons are
// there to be copied.
TEST_F(InstallerTest, NoSetupLibraryNoInstallation) {
  package.setup.clear();
  InstallResult result = Install(package, nullptr);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(IsInstalled());
}

// The product's own setup library, icons and (standing in for the plug-in)
// any module: what a user's device installs.
class RealSetupTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    const fs::path lib = BuildLibraryFolder();
    Package real = FindPackage(lib, fs::path(std::getenv("PM_SOURCE_DIR")) / "setup" / "Icons");
    ASSERT_FALSE(real.setup.empty());
    package.setup = real.setup;
    package.icons = real.icons;
  }
  // Reads in binary so that comparisons cover every byte, including the byte-order mark. A file
  // that can't be opened reads as an empty string.
  static std::string Read(const std::u16string& devicePath) {
    std::ifstream in(platform::host::HostPath(devicePath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool ItemKeyExists() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"Software\\Microsoft\\Today\\Items\\Pelmora", 0, KEY_READ,
                     &key) != ERROR_SUCCESS)
      return false;
    RegCloseKey(key);
    return true;
  }
  KeepUserFiles keep;  // questions answered No, as pmdevice does
  const std::u16string ini = u"\\Program Files\\Pelmora\\Pelmora.ini";
};

TEST_F(RealSetupTest, AFailedUpdateLeavesTheInstallationAndTheUsersFileAsTheyWere) {
  ASSERT_TRUE(Install(package, nullptr).ok);
  std::ofstream(platform::host::HostPath(ini), std::ios::binary) << "\xFF\xFE edited by hand";
  const std::string edited = Read(ini);
  // Something in the way of the new library: the copy fails.
  const fs::path blocker = platform::host::HostPath(u"\\Program Files\\Pelmora\\Pelmora.dll.new");
  // The inner folder makes the blocker non-empty, so it can neither be opened as a file nor be
  // cleared by a plain delete.
  fs::create_directories(blocker / "inside");
  InstallResult failed = Install(package, nullptr);
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(Read(ini), edited);
  EXPECT_TRUE(ItemKeyExists());
  EXPECT_TRUE(IsInstalled());
  fs::remove_all(blocker);
  // With the way clear the same update goes through, and the edited file must survive the
  // successful run as well.
  EXPECT_TRUE(Install(package, nullptr).ok);
  EXPECT_EQ(Read(ini), edited);
}

TEST_F(RealSetupTest, AnInstallOverAHalfRemovedInstallationCompletesIt) {
  ASSERT_TRUE(Install(package, nullptr).ok);
  const std::string written = Read(ini);
  // Removes only the registry key and leaves the files, which is enough for IsInstalled to turn
  // false.
  ASSERT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, u"Software\\Microsoft\\Today\\Items\\Pelmora"),
            ERROR_SUCCESS);
  EXPECT_FALSE(IsInstalled());
  EXPECT_TRUE(Install(package, nullptr).ok);
  EXPECT_TRUE(ItemKeyExists());
  EXPECT_EQ(Read(ini), written);  // the user's file was kept (asked, answered No)
  EXPECT_TRUE(IsInstalled());
}

TEST_F(RealSetupTest, LeftoversOfAKilledCopyAreCleanedUp) {
  ASSERT_TRUE(Install(package, nullptr).ok);
  const std::u16string partial = u"\\Program Files\\Pelmora\\Pelmora.dll.new";
  std::ofstream(platform::host::HostPath(partial)) << "half";
  EXPECT_TRUE(Install(package, nullptr).ok);
  EXPECT_EQ(GetFileAttributes(partial.c_str()), INVALID_FILE_ATTRIBUTES);
  // The installation above cleared the first leftover, so it is planted again to check that
  // Uninstall clears it too.
  std::ofstream(platform::host::HostPath(partial)) << "half";
  EXPECT_TRUE(Uninstall(package, nullptr).ok);
  EXPECT_EQ(GetFileAttributes(partial.c_str()), INVALID_FILE_ATTRIBUTES);
}

// A link at each level below the device root, to a folder or a file outside
// it: neither installing nor removing touches what the link points to.
TEST_F(RealSetupTest, LinksAtAnyLevelAreNeverFollowed) {
  const fs::path outside = dir / "outside";
  const struct {
    const char* name;
    std::u16string link;  // replaced by a link after installing
    bool toFolder;
  } cases[] = {
      {"icons folder", u"\\Program Files\\Pelmora\\Icons", true},
      {"install folder", u"\\Program Files\\Pelmora", true},
      {"library", u"\\Program Files\\Pelmora\\Pelmora.dll", false},
      {"leftover copy", u"\\Program Files\\Pelmora\\Pelmora.dll.new", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts with a fresh outside folder, so damage from one case can't show up in the
    // next.
    fs::remove_all(outside);
    fs::create_directories(outside);
    // What a shipped icon's name would find through a folder link.
    for (const auto& icon : fs::directory_iterator(package.icons))
      std::ofstream(outside / icon.path().filename()) << "precious";
    // Serves as the target of the file links, and as a file whose name is not expected among the
    // shipped icons.
    std::ofstream(outside / "precious.txt") << "precious";
    ASSERT_TRUE(Install(package, nullptr).ok);
    const fs::path link = platform::host::HostPath(c.link);
    // Makes room for the link by deleting what was installed at that path. For the leftover copy
    // there is normally nothing to delete, which remove_all accepts.
    fs::remove_all(link);
    if (c.toFolder) {
      fs::create_directory_symlink(outside, link);
    } else {
      fs::create_symlink(outside / "precious.txt", link);
    }
    // The results are not checked, as either call may succeed or refuse when it meets a link. What
    // matters is the outside folder afterwards.
    Install(package, nullptr);
    Uninstall(package, nullptr);
    for (const auto& file : fs::directory_iterator(outside)) {
      std::ifstream in(file.path());
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious")
          << file.path().filename();
    }
    // The loop above finds overwritten files but not deleted ones, so the number is compared too:
    // one file per shipped icon plus precious.txt, for example 3 files for 2 icons.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()),
              std::distance(fs::directory_iterator(package.icons), fs::directory_iterator()) + 1);
    // Start the next case from a clean installation folder.
    fs::remove_all(platform::host::HostPath(u"\\Program Files\\Pelmora"));
    // Uninstall may have removed the key already, so the result is ignored.
    RegDeleteKey(HKEY_LOCAL_MACHINE, u"Software\\Microsoft\\Today\\Items\\Pelmora");
  }
}

}  // namespace
}  // namespace device
