#include "platform/modules/modules.h"

#include <string>

#include "platform/modules/host.h"
#include "platform/modules/resources.h"
#include "platform/ui/host.h"
#include "tests/platform/files/device_root_fixture.h"

namespace {

class ModulesTest : public DeviceRootTest {
 protected:
  // The base class goes first, because the module is copied to a place below root_. The message
  // boxes are kept by the host, so those of an earlier test have to be cleared.
  void SetUp() override {
    DeviceRootTest::SetUp();
    std::filesystem::create_directories(root_ / "Program Files" / "Test");
    std::filesystem::copy_file(PM_TEST_MODULE_PATH,
                               root_ / "Program Files" / "Test" / "TestItem.dll");
    platform::host::ClearMessageBoxes();
  }

  // The captions of the boxes DllMain showed, in order.
  static std::u16string DllMainCalls() {
    std::u16string calls;
    for (const auto& box : platform::host::MessageBoxes()) calls += box.caption + u";";
    return calls;
  }
};

TEST_F(ModulesTest, LoadsByDevicePathAndFindsExportsByNameAndOrdinal) {
  // The path differs from the file on disk in case only. It must still be found, and the names
  // reported below must have the spelling on disk.
  const HINSTANCE module = LoadLibrary(u"\\program files\\TEST\\testitem.DLL");
  ASSERT_NE(module, nullptr);
  // DllMain already knew its own file name, as found on disk.
  ASSERT_EQ(platform::host::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::host::MessageBoxes()[0].caption, u"attach");
  EXPECT_EQ(platform::host::MessageBoxes()[0].text, u"\\Program Files\\Test\\TestItem.dll");

  using Entry = int (*)(int);
  // FARPROC is Win32's INT_PTR (WINAPI*)(): the way to an export's own type
  // is through void (*)(), which needs no warning to be let through.
  const auto entry = reinterpret_cast<Entry>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, MAKEINTRESOURCE(240))));
  ASSERT_NE(entry, nullptr);
  // The entry returns value * 2 + 1, so 20 gives 41, which shows that ordinal 240 led to the right
  // function.
  EXPECT_EQ(entry(20), 41);
  const auto named = reinterpret_cast<Entry>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, u"Install_Init")));
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named(1), 101);

  // Missing exports, and symbols of the libraries the module uses, are not found.
  for (LPCWSTR missing : {MAKEINTRESOURCE(241), static_cast<LPCWSTR>(u"Uninstall_Init"),
                          static_cast<LPCWSTR>(u"malloc")}) {
    // The error is cleared on each round so that a code left by the round before can't pass for
    // this one.
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(module, missing), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  }
  WCHAR path[MAX_PATH];
  // The result counts the characters without the terminator: 20 up to the last backslash and 12
  // for the file name.
  EXPECT_EQ(GetModuleFileName(module, path, MAX_PATH), 32u);
  EXPECT_EQ(std::u16string(path), u"\\Program Files\\Test\\TestItem.dll");
  EXPECT_EQ(GetModuleHandle(u"TESTITEM.dll"), module);
  EXPECT_TRUE(FreeLibrary(module));
}

TEST_F(ModulesTest, FindsTheResourcesTheModuleCarries) {
  const HINSTANCE module = LoadLibrary(u"\\Program Files\\Test\\TestItem.dll");
  ASSERT_NE(module, nullptr);
  const HRSRC dialog = FindResource(module, MAKEINTRESOURCE(1), RT_DIALOG);
  ASSERT_NE(dialog, nullptr);
  // A classic template: style, extended style, no items, the box, no menu or
  // class, then the caption.
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, dialog)));
  ASSERT_NE(bytes, nullptr);
  // The fixed part takes 18 bytes: two styles of 4, the item count of 2 and the box of 8. An empty
  // menu and an empty class add 2 each, so the caption starts at byte 22, which must exist before
  // it is read.
  ASSERT_GT(SizeofResource(module, dialog), 22u);
  EXPECT_EQ(bytes[8] | bytes[9] << 8, 0);
  // Bytes 14 and 15 are the low and high half of the box's width, after x at 10 and y at 12.
  EXPECT_EQ(bytes[14] | bytes[15] << 8, 80);
  EXPECT_EQ(bytes[22], 'I');
  EXPECT_NE(FindResource(module, MAKEINTRESOURCE(110), RT_MENU), nullptr);
  // The program that loaded it has none of its own.
  EXPECT_EQ(FindResource(nullptr, MAKEINTRESOURCE(1), RT_DIALOG), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);
  EXPECT_TRUE(FreeLibrary(module));
}

TEST_F(ModulesTest, DetachesAndUnloadsAtTheLastRelease) {
  const HINSTANCE first = LoadLibrary(u"\\Program Files\\Test\\TestItem.dll");
  // Forward slashes and other letter case still name the same file, so this adds a reference to
  // the loaded module and doesn't attach it again.
  const HINSTANCE second = LoadLibrary(u"/Program Files/Test/testitem.dll");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(second, first);
  EXPECT_EQ(platform::host::ModuleReferenceCount(first), 2);
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(DllMainCalls(), u"attach;");
  // The count goes from 1 to 0 here, and only now does DllMain get its detach call. After this
  // `first` is a stale value, which the calls below must reject.
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(DllMainCalls(), u"attach;detach;");
  WCHAR path[MAX_PATH];
  EXPECT_EQ(GetModuleFileName(first, path, MAX_PATH), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FreeLibrary(first));
}

TEST_F(ModulesTest, LoadFailuresSayWhy) {
  HostFile("Windows/notes.exe", "not a module");
  // This is the same module under another name: its DllMain returns false on attach when its file
  // is called Refuse.dll.
  std::filesystem::copy_file(PM_TEST_MODULE_PATH, root_ / "Program Files" / "Test" / "Refuse.dll");
  struct Case {
    LPCWSTR path;
    DWORD error;
  };
  const Case cases[] = {
      {u"\\Program Files\\Test\\Missing.dll", ERROR_MOD_NOT_FOUND},
      {u"\\Program Files\\Test", ERROR_MOD_NOT_FOUND},
      {u"notes.exe", ERROR_BAD_EXE_FORMAT},  // a bare name is looked for in \Windows
      {u"\\Program Files\\Test\\Refuse.dll", ERROR_DLL_INIT_FAILED},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadLibrary(c.path), nullptr);
    // The message is the length of the path, which tells the cases apart: 31, 19, 9 and 30.
    EXPECT_EQ(GetLastError(), c.error) << std::u16string(c.path).size();
  }
  // The one attach comes from Refuse.dll; the other three paths fail before any DllMain runs.
  EXPECT_EQ(DllMainCalls(), u"attach;");  // the refusing module was never detached
}

TEST_F(ModulesTest, LoadStringCopiesCutsOrPointsAtTheModulesText) {
  const HINSTANCE module = LoadLibrary(u"\\Program Files\\Test\\TestItem.dll");
  ASSERT_NE(module, nullptr);
  WCHAR buffer[64];
  EXPECT_EQ(LoadString(module, 102, buffer, 64), 23);
  EXPECT_EQ(std::u16string(buffer), u"DLL couldn't be loaded.");
  // Room for six characters means five of text and the terminator, so the string is cut to
  // "Entry".
  EXPECT_EQ(LoadString(module, 101, buffer, 6), 5);
  EXPECT_EQ(std::u16string(buffer), u"Entry");
  // An unknown id also empties the buffer, which still held "Entry" from the call before.
  EXPECT_EQ(LoadString(module, 999, buffer, 64), 0);
  EXPECT_EQ(buffer[0], u'\0');
  LPCWSTR direct = nullptr;
  // With a size of 0 the buffer argument receives a pointer to the module's own text instead of a
  // copy. The returned length marks its end, and it has to be read before the module is freed.
  EXPECT_EQ(LoadString(module, 101, reinterpret_cast<LPWSTR>(&direct), 0), 25);
  EXPECT_EQ(std::u16string(direct, 25), u"Entrypoint doesn't exist.");
  FreeLibrary(module);
}

TEST_F(ModulesTest, StandInInstancesServeCodeLinkedIntoTheProcess) {
  static const PmString kTexts[] = {{150, u"Fehler"}, {163, u"Zeile %u:\n\"%s\""}};
  const HINSTANCE instance =
      platform::host::MakeFakeInstance(u"\\Program Files\\Pelmora\\Pelmora.dll");
  // Asking again for the same path gives the same instance, not a second one.
  EXPECT_EQ(platform::host::MakeFakeInstance(u"\\Program Files\\Pelmora\\Pelmora.dll"), instance);
  platform::host::RegisterStringTable(instance, kTexts);
  WCHAR buffer[32];
  // The placeholders come back as they are, unformatted: with the line feed and the quotes that
  // makes 14 characters.
  EXPECT_EQ(LoadString(instance, 163, buffer, 32), 14);
  EXPECT_EQ(std::u16string(buffer), u"Zeile %u:\n\"%s\"");
  // The full path has 34 characters, but 32 places hold only 31 and the terminator.
  EXPECT_EQ(GetModuleFileName(instance, buffer, 32), 31u);
  EXPECT_EQ(std::u16string(buffer), u"\\Program Files\\Pelmora\\Pelmora.");  // cut to 31
  EXPECT_EQ(GetModuleHandle(u"pelmora.dll"), instance);
  EXPECT_EQ(GetProcAddress(instance, MAKEINTRESOURCE(240)), nullptr);

  platform::host::SetMainProgramPath(u"\\Windows\\pmdevice.exe");
  EXPECT_EQ(GetModuleFileName(nullptr, buffer, 32), 21u);
  EXPECT_EQ(std::u16string(buffer), u"\\Windows\\pmdevice.exe");
  // A null name means the main program, which can also be found by the file name set above.
  EXPECT_EQ(GetModuleHandle(nullptr), GetModuleHandle(u"pmdevice.exe"));
}

}  // namespace
