// The four installer hooks as the cabinet installer calls them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/files/host.h"
#include "platform/registry/registry.h"
#include "platform/ui/host.h"
#include "platform/ui/messagebox.h"
#include "platform/window/window.h"
#include "tests/setup/setup_test_support.h"

namespace fs = std::filesystem;

namespace {

const std::u16string kDir = u"\\Program Files\\Pelmora";
const WCHAR* kItemKey = u"Software\\Microsoft\\Today\\Items\\Pelmora";

// A value fills either `text` or `number` according to its type and leaves the other at its
// default, so the defaulted comparison can cover all the fields.
struct RegistryValue {
  std::u16string name;
  DWORD type;
  std::u16string text;
  DWORD number;
  bool operator==(const RegistryValue&) const = default;
};

// The Today item's values in the order they were written; empty without the key.
std::vector<RegistryValue> ItemValues() {
  std::vector<RegistryValue> values;
  HKEY key = nullptr;
  // A key that cannot be opened gives an empty list, which the tests use as the sign that the item
  // is not registered.
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kItemKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  // Counts upwards until the call fails, normally because no value is left at that index.
  for (DWORD i = 0;; ++i) {
    WCHAR name[64];
    // Both sizes are input and output: the call overwrites them with the lengths found, so they
    // must be set to the full buffer sizes again in every round.
    DWORD nameSize = 64, type = 0;
    BYTE data[600];
    DWORD dataSize = sizeof(data);
    // A name or value too large for its buffer would also end the loop here and shorten the list,
    // so the buffers must fit whatever the item stores.
    if (RegEnumValue(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS)
      break;
    RegistryValue value{name, type, u"", 0};
    if (type == REG_SZ) {
      // The stored size counts the terminator.
      EXPECT_EQ(dataSize % 2, 0u);
      // The terminator is kept in `text` on purpose, so a value stored without it differs from one
      // stored with it.
      value.text.assign(reinterpret_cast<const char16_t*>(data), dataSize / 2);
    } else if (type == REG_DWORD) {
      // Copying the bytes avoids reading a DWORD through a pointer into a byte buffer.
      std::memcpy(&value.number, data, 4);
    }
    values.push_back(value);
  }
  RegCloseKey(key);
  return values;
}

// The captions of the boxes shown since the device was built, in the order they appeared; the
// constructor clears the earlier ones.
std::vector<std::u16string> Captions() {
  std::vector<std::u16string> captions;
  for (const auto& box : platform::host::MessageBoxes()) captions.push_back(box.caption);
  return captions;
}

TEST(InstallInit, RegistersTheTodayItemWithItsSixValuesInOrder) {
  SetupDevice device;
  ASSERT_EQ(device.installInit(nullptr, TRUE, FALSE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
  std::u16string dll = kDir + u"\\Pelmora.dll";
  // The literal's terminator is not part of a std::u16string, so it is added by hand to match what
  // ItemValues keeps.
  dll.push_back(u'\0');
  std::vector<RegistryValue> expected = {
      {u"DLL", REG_SZ, dll, 0},        {u"Type", REG_DWORD, u"", 4},
      {u"Options", REG_DWORD, u"", 0}, {u"Flags", REG_DWORD, u"", 0},
      {u"Enabled", REG_DWORD, u"", 1}, {u"Selectability", REG_DWORD, u"", 2},
  };
  // Comparing whole vectors checks names, types, contents and order at once, and a seventh value
  // would fail too.
  EXPECT_EQ(ItemValues(), expected);
  EXPECT_TRUE(fs::exists(device.Host(kDir + u"\\Pelmora.ini")));
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

// The third argument tells the hook that the program is already installed. It then has to leave
// both the registry and an existing file alone, and must not ask.
TEST(InstallInit, PreviouslyInstalledTouchesNothing) {
  SetupDevice device;
  // The default file is UTF-16, so any rewriting would change these four plain bytes.
  device.WriteFile(kDir + u"\\Pelmora.ini", "mine");
  ASSERT_EQ(device.installInit(nullptr, TRUE, TRUE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
  EXPECT_TRUE(ItemValues().empty());
  std::ifstream in(device.Host(kDir + u"\\Pelmora.ini"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

// `warns` says whether the hook must ask before it installs into `dir`.
struct CardCase {
  std::u16string dir;
  bool warns;
};

class StorageCard : public ::testing::TestWithParam<CardCase> {};

// The match is on the beginning of the path and respects case: "\Storage Card2" warns because it
// starts with the name, "\storage card" does not, and neither does a folder of that name deeper in
// the path.
TEST_P(StorageCard, WarnsOnlyForTheDevicesOwnSpelling) {
  const CardCase& c = GetParam();
  // Folders that do not warn must give the same result for both answers. Their queued answer stays
  // unused, and the device's destructor clears it.
  for (int answer : {IDCANCEL, IDOK}) {
    SetupDevice device;
    // Creates the parent only, for example "\Storage Card" for "\Storage Card\Pelmora", because
    // the hook can make the last folder but fails when the parent is missing.
    device.MakeFolder(c.dir.substr(0, c.dir.rfind(u'\\')));
    platform::host::QueueMessageBoxAnswer(answer);
    auto result = device.installInit(nullptr, TRUE, FALSE, c.dir.c_str());
    bool cancelled = c.warns && answer == IDCANCEL;
    EXPECT_EQ(result, cancelled ? codeINSTALL_INIT_CANCEL : codeINSTALL_INIT_CONTINUE);
    EXPECT_EQ(Captions(),
              c.warns ? std::vector<std::u16string>{u"Caution"} : std::vector<std::u16string>{});
    if (c.warns) {
      // The mask leaves only the choice of buttons, so an icon or another flag in the type does
      // not matter.
      EXPECT_EQ(platform::host::MessageBoxes()[0].type & MB_TYPEMASK, MB_OKCANCEL);
    }
    // Cancelling has to leave neither file nor key, while any other outcome has to leave both.
    EXPECT_EQ(fs::exists(device.Host(c.dir + u"\\Pelmora.ini")), !cancelled);
    EXPECT_EQ(ItemValues().empty(), cancelled);
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, StorageCard,
                         ::testing::Values(CardCase{u"\\Storage Card\\Pelmora", true},
                                           CardCase{u"\\Storage Card2\\Pelmora", true},
                                           CardCase{u"\\Speicherkarte\\Pelmora", true},
                                           CardCase{u"\\storage card\\Pelmora", false},
                                           CardCase{u"\\Program Files\\Storage Card", false}));

TEST(InstallInit, KeepingTheOldFileStillRegisters) {
  SetupDevice device;
  device.WriteFile(kDir + u"\\Pelmora.ini", "mine");
  // The answer must be waiting before the hook runs, since the box opens and closes within the
  // call.
  platform::host::QueueMessageBoxAnswer(IDNO);
  ASSERT_EQ(device.installInit(nullptr, TRUE, FALSE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
  EXPECT_EQ(Captions(), std::vector<std::u16string>{u"Replace?"});
  std::ifstream in(device.Host(kDir + u"\\Pelmora.ini"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");
  // The answer concerns only the file, so all six values are still written.
  EXPECT_EQ(ItemValues().size(), 6u);
}

TEST(InstallInit, ReplacingTheOldFileWritesTheDefault) {
  SetupDevice device;
  device.WriteFile(kDir + u"\\Pelmora.ini", "mine");
  platform::host::QueueMessageBoxAnswer(IDYES);
  ASSERT_EQ(device.installInit(nullptr, TRUE, FALSE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
  // ReadIni reports a failure and returns nothing for "mine", which has no byte-order mark, so
  // lines coming back prove that the file was replaced.
  EXPECT_FALSE(ReadIni(device.Host(kDir + u"\\Pelmora.ini")).empty());
}

// `name` becomes the end of the test's name, so it may hold only letters and digits, as GoogleTest
// requires.
struct FileErrorCase {
  const char* name;
  std::u16string dir;
  bool failRename;
  std::u16string text;
};

class FileError : public ::testing::TestWithParam<FileErrorCase> {};

TEST_P(FileError, IsReportedAndCancelsWithoutRegistering) {
  const FileErrorCase& c = GetParam();
  SetupDevice device;
  // Set after the device is built, because the constructor clears pending file failures. It
  // affects one rename only.
  if (c.failRename) platform::host::FailNextFileOperation(platform::host::FileOperation::kRename);
  EXPECT_EQ(device.installInit(nullptr, TRUE, FALSE, c.dir.c_str()), codeINSTALL_INIT_CANCEL);
  ASSERT_EQ(platform::host::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::host::MessageBoxes()[0].caption, u"File error");
  EXPECT_EQ(platform::host::MessageBoxes()[0].text, c.text);
  // An installation that cannot write its file must not leave a Today item behind.
  EXPECT_TRUE(ItemValues().empty());
}

INSTANTIATE_TEST_SUITE_P(Causes, FileError,
                         ::testing::Values(
                             // The folder cannot be made when its parent is missing.
                             FileErrorCase{"MissingParent", u"\\No\\Such\\Folder", false,
                                           u"Directory doesn't exist: \"\\No\\Such\\Folder\""},
                             // The new file could not take its place: nothing may pretend it did.
                             FileErrorCase{"ReplaceFails", kDir, true,
                                           u"Access denied: \"\\Program Files\\Pelmora\""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InstallExit, FailedCopyTakesBackWhatInitWrote) {
  SetupDevice device;
  ASSERT_EQ(device.installInit(nullptr, TRUE, FALSE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
  // The fourth argument is the number of files that failed to copy; a single one is enough to undo
  // the installation.
  EXPECT_EQ(device.installExit(nullptr, kDir.c_str(), 0, 1, 0, 0, 0), codeINSTALL_EXIT_DONE);
  EXPECT_TRUE(ItemValues().empty());
  // Init created the folder in this run, so it has to go together with the file and the key.
  EXPECT_FALSE(fs::exists(device.Host(kDir)));
}

// Two runs pass through one loaded library. Anything it still held from the first installation
// would show here as a key or file removed by the failed update.
TEST(InstallExit, AFailedUpdateKeepsTheInstallationAndTheUsersFile) {
  SetupDevice device;
  ASSERT_EQ(device.installInit(nullptr, TRUE, FALSE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
  // All counts are zero, so this ends the first run as a success before the file is edited.
  ASSERT_EQ(device.installExit(nullptr, kDir.c_str(), 0, 0, 0, 0, 0), codeINSTALL_EXIT_DONE);
  device.WriteFile(kDir + u"\\Pelmora.ini", "edited by hand");
  // The update: Init sees the installation, a file then fails to copy.
  ASSERT_EQ(device.installInit(nullptr, TRUE, TRUE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
  EXPECT_EQ(device.installExit(nullptr, kDir.c_str(), 0, 1, 0, 0, 0), codeINSTALL_EXIT_DONE);
  EXPECT_EQ(ItemValues().size(), 6u);
  std::ifstream in(device.Host(kDir + u"\\Pelmora.ini"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "edited by hand");
}

TEST(InstallExit, AFailedInstallKeepsAFileTheUserChoseToKeep) {
  SetupDevice device;
  device.WriteFile(kDir + u"\\Pelmora.ini", "mine");
  platform::host::QueueMessageBoxAnswer(IDNO);  // keep the file that is there
  ASSERT_EQ(device.installInit(nullptr, TRUE, FALSE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
  EXPECT_EQ(device.installExit(nullptr, kDir.c_str(), 0, 1, 0, 0, 0), codeINSTALL_EXIT_DONE);
  // The key was this run's: it goes. The file was not: it stays.
  EXPECT_TRUE(ItemValues().empty());
  std::ifstream in(device.Host(kDir + u"\\Pelmora.ini"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");
}

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A window procedure is a plain function and cannot capture a local variable, so the messages are
// collected at namespace scope. Tests must clear the list before use.
std::vector<std::pair<UINT, WPARAM>> received;

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Other messages are not recorded, but each one still goes on to DefWindowProc, so the window
  // behaves like an ordinary one.
  if (message == WM_WININICHANGE) received.push_back({message, wParam});
  return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST(InstallExit, SuccessTellsTheTodayScreenToReload) {
  SetupDevice device;
  WNDCLASS wc{};
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = u"SetupTestListener";
  // The class must be registered before CreateWindow can find it by name.
  RegisterClass(&wc);
  HWND listener =
      CreateWindow(u"SetupTestListener", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(listener, nullptr);
  // Cleared after the window exists and before the first hook, so that only messages sent during
  // the installation count.
  received.clear();
  ASSERT_EQ(device.installInit(nullptr, TRUE, FALSE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
  EXPECT_EQ(device.installExit(nullptr, kDir.c_str(), 0, 0, 0, 0, 0), codeINSTALL_EXIT_DONE);
  // The whole vector is compared, so the two hooks together must send exactly one such message.
  EXPECT_EQ(received, (std::vector<std::pair<UINT, WPARAM>>{{WM_WININICHANGE, 0xF2}}));
  EXPECT_EQ(ItemValues().size(), 6u);
  // Later tests install too, and their messages must not reach this window.
  DestroyWindow(listener);
}

TEST(Uninstall, EmptyFolderGoesWithoutAQuestion) {
  SetupDevice device;
  ASSERT_EQ(device.installInit(nullptr, TRUE, FALSE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
  // With the default file gone nothing is left in the folder, which is the case that needs no
  // question.
  fs::remove(device.Host(kDir + u"\\Pelmora.ini"));
  EXPECT_EQ(device.uninstallInit(nullptr, kDir.c_str()), codeUNINSTALL_INIT_CONTINUE);
  EXPECT_TRUE(ItemValues().empty());
  // This hook gets no folder, so it depends on uninstallInit having been called first with the
  // path.
  EXPECT_EQ(device.uninstallExit(nullptr), codeUNINSTALL_EXIT_DONE);
  EXPECT_FALSE(fs::exists(device.Host(kDir)));
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST(Uninstall, UserFilesGoOnlyAfterYes) {
  for (int answer : {IDNO, IDYES}) {
    SetupDevice device;
    ASSERT_EQ(device.installInit(nullptr, TRUE, FALSE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
    device.WriteFile(kDir + u"\\Icons\\Mine.ico", "icon");
    device.uninstallInit(nullptr, kDir.c_str());
    // Queued between the two hooks because the question comes from the second one.
    platform::host::QueueMessageBoxAnswer(answer);
    EXPECT_EQ(device.uninstallExit(nullptr), codeUNINSTALL_EXIT_DONE);
    ASSERT_EQ(Captions(), std::vector<std::u16string>{u"Pelmora"});
    EXPECT_EQ(
        platform::host::MessageBoxes()[0].text,
        u"The installation directory contains user-defined files. Do you want to delete them?");
    // Yes removes the whole tree, including the Icons subfolder, while No keeps the file and
    // therefore the folder around it.
    EXPECT_EQ(fs::exists(device.Host(kDir + u"\\Icons\\Mine.ico")), answer == IDNO);
    EXPECT_EQ(fs::exists(device.Host(kDir)), answer == IDNO);
  }
}

TEST(Uninstall, MissingKeyIsReported) {
  SetupDevice device;
  // The folder exists but nothing was registered, so only the registry step can fail.
  device.MakeFolder(kDir);
  // The missing key is reported but does not stop the uninstallation.
  EXPECT_EQ(device.uninstallInit(nullptr, kDir.c_str()), codeUNINSTALL_INIT_CONTINUE);
  ASSERT_EQ(Captions(), std::vector<std::u16string>{u"Registry error"});
  // The text is the system error number followed by the key; 2 is ERROR_FILE_NOT_FOUND, the code
  // for a key that does not exist.
  EXPECT_EQ(platform::host::MessageBoxes()[0].text,
            u"2: Software\\Microsoft\\Today\\Items\\Pelmora");
}

TEST(Uninstall, ALinkInTheFolderIsRemovedAndItsTargetKept) {
  SetupDevice device;
  ASSERT_EQ(device.installInit(nullptr, TRUE, FALSE, kDir.c_str()), codeINSTALL_INIT_CONTINUE);
  // A folder outside the installation, reachable through links inside it.
  fs::path outside = device.Host(u"\\My Documents\\Keep");
  fs::create_directories(outside);
  // The temporary stream closes at the end of the statement, so the content is on disk before the
  // links are made.
  std::ofstream(outside / "precious.txt") << "keep me";
  // A recursive delete that followed this link would empty the folder outside, so the link itself
  // has to be removed.
  fs::create_directory_symlink(outside, device.Host(kDir) / "LinkToFolder");
  fs::create_symlink(outside / "precious.txt", device.Host(kDir) / "LinkToFile");
  device.uninstallInit(nullptr, kDir.c_str());
  platform::host::QueueMessageBoxAnswer(IDYES);
  device.uninstallExit(nullptr);
  // symlink_status looks at the entry itself and does not follow a link.
  EXPECT_FALSE(fs::exists(fs::symlink_status(device.Host(kDir))));
  EXPECT_TRUE(fs::exists(outside / "precious.txt"));
  // No report: everything inside the installation folder went.
  EXPECT_EQ(Captions(), std::vector<std::u16string>{u"Pelmora"});
}

}  // namespace
