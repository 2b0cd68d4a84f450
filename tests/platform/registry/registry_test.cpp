/*
 * Exercises the registry calls together with the text file that keeps their data between loads.
 * Most tests change keys through the Reg functions, then either load the file again or look at its
 * text to see what was stored. Each successful change is expected to reach the file, and a change
 * that cannot be saved is expected to be undone in memory as well. The fixture's helpers wrap
 * creating, setting and reading, and the keys they return must be closed by the test. One further
 * test works on the key tree directly, without a file.
 */
#include "platform/registry/registry.h"

#include <string>
#include <vector>

#include "platform/registry/host.h"
#include "platform/registry/registry_tree.h"
#include "platform/text/text.h"
#include "tests/platform/files/device_root_fixture.h"

namespace {

// The last part of the path has quote characters in its name, which the registry file also uses
// around value names.
constexpr LPCWSTR kMessaging = u"Software\\Microsoft\\Today\\Items\\\"Messaging\"";

class RegistryTest : public DeviceRootTest {
 protected:
  void SetUp() override {
    // The base fixture goes first because the registry file is looked for under its root.
    DeviceRootTest::SetUp();
    platform::host::LoadRegistry();
  }

  // Creates the key together with the parents it lacks, or opens it when it exists; the caller
  // closes the handle. A failure is recorded by the expectation and the test runs on with whatever
  // handle came back. The disposition can be left out, in which case a local takes it.
  HKEY Create(LPCWSTR path, DWORD* disposition = nullptr) {
    HKEY key = nullptr;
    DWORD ignored = 0;
    EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &key, disposition ? disposition : &ignored),
              ERROR_SUCCESS);
    return key;
  }
  static LONG SetString(HKEY key, LPCWSTR name, LPCWSTR value) {
    // The size is in bytes and includes the terminator: "DLL" has 3 characters, so (3 + 1) * 2 = 8
    // bytes.
    return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                         static_cast<DWORD>((lstrlen(value) + 1) * sizeof(WCHAR)));
  }
  static LONG SetDword(HKEY key, LPCWSTR name, DWORD value) {
    return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                         sizeof value);
  }
  static std::u16string GetString(HKEY key, LPCWSTR name) {
    // Zeroing the buffer ends the text even if the stored value has no terminator of its own.
    WCHAR buffer[MAX_PATH] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ) {
      // Stands for an absent value, a value of another type and one too long for the buffer, so a
      // comparison with the expected text fails visibly.
      return u"<none>";
    }
    return buffer;
  }
  static DWORD GetDword(HKEY key, LPCWSTR name) {
    // The result of the query is not looked at. If it fails, this unlikely number stays and the
    // caller's comparison fails.
    DWORD value = 0xDEADBEEF;
    DWORD size = sizeof value;
    RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
    return value;
  }
};

TEST_F(RegistryTest, SurvivesAReloadWithNamesMatchedWithoutRegardToCase) {
  DWORD disposition = 0;
  HKEY key = Create(kMessaging, &disposition);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  // Creating kMessaging also made its parents, so this path, spelled in lower case, has to open an
  // existing key.
  RegCloseKey(Create(u"software\\microsoft", &disposition));
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  ASSERT_EQ(SetString(key, u"DLL", u"\\Windows\\msgtoday.dll"), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(key, u"Enabled", 0), ERROR_SUCCESS);
  // Quotes, a percent sign and a line break would all upset a line-based text file if they were
  // written as they are.
  ASSERT_EQ(SetString(key, u"Odd \"name\" 100%", u"line\nbreak"), ERROR_SUCCESS);
  RegCloseKey(key);
  // A key without values has to be written too, or it would be gone after the reload.
  RegCloseKey(Create(u"Software\\Empty"));

  std::string problems;
  // From here on, the data comes from the file and no longer from the calls above.
  ASSERT_TRUE(platform::host::LoadRegistry(&problems)) << problems;
  HKEY reopened = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"SOFTWARE\\microsoft\\TODAY\\items\\\"MESSAGING\"", 0,
                         KEY_READ, &reopened),
            ERROR_SUCCESS);
  EXPECT_EQ(GetString(reopened, u"dll"), u"\\Windows\\msgtoday.dll");
  EXPECT_EQ(GetDword(reopened, u"ENABLED"), 0u);
  EXPECT_EQ(GetString(reopened, u"Odd \"name\" 100%"), u"line\nbreak");
  RegCloseKey(reopened);
  HKEY empty = nullptr;
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"Software\\Empty", 0, KEY_READ, &empty),
            ERROR_SUCCESS);
  RegCloseKey(empty);
  // The file is for people, too.
  EXPECT_NE(
      HostContents(platform::host::kRegistryFileName).find("\"DLL\"=sz:\\Windows\\msgtoday.dll\n"),
      std::string::npos);
}

TEST_F(RegistryTest, AFailedSaveLeavesThePreviousFileAndUndoesTheChange) {
  using platform::host::FileOperation;
  HKEY key = Create(u"Software\\Pelmora");
  ASSERT_EQ(SetDword(key, u"Enabled", 1), ERROR_SUCCESS);
  // Taken after a successful save, this is what the file must still hold after each failed one.
  const std::string saved = HostContents(platform::host::kRegistryFileName);
  // A save writes a .tmp file, flushes it and renames it over the old one. Failing at each of the
  // three steps must leave the old file whole, the old value in memory and no .tmp file behind.
  for (FileOperation failing :
       {FileOperation::kWrite, FileOperation::kFlush, FileOperation::kRename}) {
    platform::host::FailNextFileOperation(failing);
    EXPECT_EQ(SetDword(key, u"Enabled", 0), static_cast<LONG>(ERROR_WRITE_FAULT));
    EXPECT_EQ(GetDword(key, u"Enabled"), 1u);
    EXPECT_EQ(HostContents(platform::host::kRegistryFileName), saved);
    EXPECT_FALSE(
        std::filesystem::exists(root / (std::string(platform::host::kRegistryFileName) + ".tmp")));
  }
  HKEY none = nullptr;
  platform::host::FailNextFileOperation(FileOperation::kWrite);
  EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, u"Software\\New", 0, nullptr, 0, 0, nullptr, &none,
                           nullptr),
            static_cast<LONG>(ERROR_WRITE_FAULT));
  // The key was added in memory before the save failed, so finding it here would mean the addition
  // was not taken back.
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"Software\\New", 0, KEY_READ, &none),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  platform::host::FailNextFileOperation(FileOperation::kRename);
  // A delete that cannot be saved must restore the key so that handles opened earlier still work;
  // key is used again right below.
  EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, u"Software\\Pelmora"),
            static_cast<LONG>(ERROR_WRITE_FAULT));
  EXPECT_EQ(GetDword(key, u"Enabled"), 1u);  // the key is still there
  // Loading again shows that file and memory agree. The handle opened before the load is still
  // good afterwards.
  ASSERT_TRUE(platform::host::LoadRegistry());
  EXPECT_EQ(GetDword(key, u"Enabled"), 1u);
  RegCloseKey(key);
}

TEST_F(RegistryTest, EnumeratesInCreationOrder) {
  HKEY items = Create(u"Items");
  for (LPCWSTR name : {u"Date", u"\"Messaging\"", u"Pelmora"})
    RegCloseKey(Create((std::u16string(u"Items\\") + name).c_str()));
  // "b" is stored before "A", so an enumeration sorted by name would give the wrong value at index
  // 1.
  SetDword(items, u"b", 2);
  SetDword(items, u"A", 1);

  std::vector<std::u16string> keys;
  WCHAR name[MAX_PATH];
  // On the way in, length is the room in characters with the terminator; on the way out, it is the
  // name's length without it. It is therefore set back to MAX_PATH before each call.
  DWORD length = MAX_PATH;
  for (DWORD i = 0;
       RegEnumKeyEx(items, i, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
       ++i, length = MAX_PATH) {
    EXPECT_EQ(length, static_cast<DWORD>(lstrlen(name)));
    keys.push_back(name);
  }
  EXPECT_EQ(keys, (std::vector<std::u16string>{u"Date", u"\"Messaging\"", u"Pelmora"}));
  length = MAX_PATH;
  // Three subkeys have the indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(RegEnumKeyEx(items, 3, name, &length, nullptr, nullptr, nullptr, nullptr),
            static_cast<LONG>(ERROR_NO_MORE_ITEMS));
  length = 4;  // "Date" needs 5 with its terminator
  EXPECT_EQ(RegEnumKeyEx(items, 0, name, &length, nullptr, nullptr, nullptr, nullptr),
            static_cast<LONG>(ERROR_MORE_DATA));

  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  length = MAX_PATH;
  ASSERT_EQ(
      RegEnumValue(items, 1, name, &length, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
      ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(name), u"A");
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(value, 1u);
  length = MAX_PATH;
  // Two values were stored, so index 2 ends the list.
  EXPECT_EQ(RegEnumValue(items, 2, name, &length, nullptr, nullptr, nullptr, nullptr),
            static_cast<LONG>(ERROR_NO_MORE_ITEMS));
  RegCloseKey(items);
}

TEST_F(RegistryTest, QueriesReportSizesAndMissingData) {
  HKEY key = Create(u"Software\\Pelmora");
  SetString(key, u"DLL", u"\\Program Files\\Pelmora\\Pelmora.dll");  // 34 characters
  const DWORD needed = 35 * sizeof(WCHAR);                           // with the terminator

  DWORD type = 0;
  DWORD size = 0;
  // Without a buffer, the query succeeds and reports just the type and the size, here 35 * 2 = 70
  // bytes.
  EXPECT_EQ(RegQueryValueEx(key, u"DLL", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, needed);
  EXPECT_EQ(type, REG_SZ);

  WCHAR small[10];
  size = sizeof small;
  // The buffer holds 20 bytes and 70 are needed. The call fails but still reports the 70, so a
  // caller can allocate and ask again.
  EXPECT_EQ(RegQueryValueEx(key, u"DLL", nullptr, &type, reinterpret_cast<BYTE*>(small), &size),
            static_cast<LONG>(ERROR_MORE_DATA));
  EXPECT_EQ(size, needed);

  // The last call left 70 in size, which would overstate the 20 bytes of small.
  size = sizeof small;
  EXPECT_EQ(RegQueryValueEx(key, u"Missing", nullptr, &type, reinterpret_cast<BYTE*>(small), &size),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  HKEY none = nullptr;
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"Software\\Nothing", 0, KEY_READ, &none),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(none, nullptr);
  // A REG_DWORD has four bytes; two are refused.
  EXPECT_EQ(RegSetValueEx(key, u"Short", 0, REG_DWORD, reinterpret_cast<const BYTE*>(u"ab"), 2),
            static_cast<LONG>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(RegDeleteValue(key, u"dll"), ERROR_SUCCESS);
  // The line above removed the value under another spelling, so nothing is left to delete.
  EXPECT_EQ(RegDeleteValue(key, u"DLL"), static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  RegCloseKey(key);
}

TEST_F(RegistryTest, DeletingAKeyTakesItsSubkeysAndInvalidatesOpenHandles) {
  // Both handles are opened before the delete: one on the key itself, one on a key two levels
  // below it.
  HKEY deep = Create(u"Software\\Pelmora\\Deep\\Deeper");
  HKEY pelmora = Create(u"Software\\Pelmora");
  EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, u"software\\PELMORA"), ERROR_SUCCESS);
  HKEY reopened = nullptr;
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"Software\\Pelmora\\Deep", 0, KEY_READ, &reopened),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  // The handle outlives its key but can no longer change anything; the error tells this apart from
  // a handle that was closed.
  EXPECT_EQ(SetDword(deep, u"x", 1), static_cast<LONG>(ERROR_KEY_DELETED));
  EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, u"Software\\Pelmora"),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  // Besides returning the error, the call leaves it as the last error.
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  RegCloseKey(deep);
  RegCloseKey(pelmora);
  // Handles to a deleted key still have to be closed, and that works once; the second close finds
  // no such handle.
  EXPECT_EQ(RegCloseKey(pelmora), static_cast<LONG>(ERROR_INVALID_HANDLE));
}

TEST_F(RegistryTest, AHandEditedFileLoadsWhatItCanAndKeepsTheOriginal) {
  // The broken line is the fourth, since the comment line counts too. Entries after it must still
  // load, under the key named before it.
  HostFile(platform::host::kRegistryFileName,
           "# edited by hand\n"
           "[HKEY_LOCAL_MACHINE\\Software\\Good]\n"
           "\"Name\"=sz:kept\n"
           "this line is broken\n"
           "\"Count\"=dword:0000002a\n");
  std::string problems;
  EXPECT_FALSE(platform::host::LoadRegistry(&problems));
  EXPECT_NE(problems.find("line 4"), std::string::npos) << problems;
  HKEY good = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"Software\\Good", 0, KEY_READ, &good), ERROR_SUCCESS);
  EXPECT_EQ(GetString(good, u"Name"), u"kept");
  EXPECT_EQ(GetDword(good, u"Count"), 42u);
  // Read before the change below, because saving that change rewrites the file without the broken
  // line.
  const std::string original = HostContents(platform::host::kRegistryFileName);
  ASSERT_EQ(SetDword(good, u"Count", 1), ERROR_SUCCESS);
  EXPECT_EQ(HostContents(std::string(platform::host::kRegistryFileName) + ".damaged"), original);
  RegCloseKey(good);
}

TEST_F(RegistryTest, EachDamagedFileIsKeptUnderANameOfItsOwnAndTheReportSaysWhere) {
  const std::string damaged = std::string(platform::host::kRegistryFileName) + ".damaged";
  const std::string first = "[HKEY_LOCAL_MACHINE\\A]\nbroken one\n";
  const std::string second = "[HKEY_LOCAL_MACHINE\\B]\n\nbroken two\n";
  const struct {
    // A reference is enough here, as first and second live until the end of the test.
    const std::string& contents;
    const std::string copy;
    const char* line;
  } cases[] = {{first, damaged, "line 2"}, {second, damaged + ".1", "line 3"}};
  for (const auto& c : cases) {
    HostFile(platform::host::kRegistryFileName, c.contents);
    std::string problems;
    EXPECT_FALSE(platform::host::LoadRegistry(&problems));
    EXPECT_NE(problems.find(std::string(platform::host::kRegistryFileName) + ": " + c.line),
              std::string::npos)
        << problems;
    EXPECT_NE(problems.find("the original is kept as "), std::string::npos) << problems;
    EXPECT_NE(problems.find(c.copy + "\n"), std::string::npos) << problems;
    // The copy is there before anything was saved, and a save keeps it.
    EXPECT_EQ(HostContents(c.copy), c.contents);
    ASSERT_TRUE(platform::host::SaveRegistry());
    EXPECT_EQ(HostContents(c.copy), c.contents);
  }
  // The second round must not have overwritten the copy made in the first.
  EXPECT_EQ(HostContents(damaged), first);
}

TEST(RegistryTreeTest, SubkeysAreFoundByNameWhateverTheirCaseAndStayInCreationOrder) {
  // Results are compared by address with the list's own elements, which checks both that a key is
  // found and at which position.
  platform::registry::Key key;
  for (const char16_t* name : {u"Beta", u"alpha", u"Gamma", u"delta"}) key.AddSubkey(name);
  EXPECT_EQ(key.FindSubkey(u"ALPHA"), &key.subkeys[1]);
  EXPECT_EQ(key.FindSubkey(u"gamma"), &key.subkeys[2]);
  EXPECT_EQ(key.FindSubkey(u"epsilon"), nullptr);
  // Beta was at 0, so its removal moves alpha to 0, Gamma to 1 and delta to 2. A lookup that
  // remembered old positions would now give the wrong key.
  EXPECT_TRUE(key.RemoveSubkey(u"BETA"));
  EXPECT_FALSE(key.RemoveSubkey(u"Beta"));
  // Positions behind a removed key moved; lookups follow them.
  EXPECT_EQ(key.FindSubkey(u"Delta"), &key.subkeys[2]);
  // A list grown by other means is still found.
  key.subkeys.push_back(platform::registry::Key{u"Zeta", {}, {}, {}});
  EXPECT_EQ(key.FindSubkey(u"zeta"), &key.subkeys[3]);
  std::vector<std::u16string> names;
  for (const auto& k : key.subkeys) names.push_back(k.name);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"alpha", u"Gamma", u"delta", u"Zeta"}));
  // A copy finds its own subkeys, not the original's.
  const platform::registry::Key copy = key;
  // Positions must be resolved against the copy's own list; the address would differ if the lookup
  // led back into key.
  EXPECT_EQ(copy.FindSubkey(u"gamma"), &copy.subkeys[1]);
}

TEST_F(RegistryTest, EveryKindOfValueSurvivesAReloadByteForByte) {
  struct Case {
    LPCWSTR name;
    DWORD type;
    std::vector<BYTE> data;
  };
  // Besides well-formed values, the list has strings with an odd byte count, an inner zero or no
  // terminator. These must come back with exactly the same bytes, neither cut short nor completed.
  // The name with %0041 must not be mistaken for an escaped character.
  const Case cases[] = {
      {u"Plain", REG_SZ, {'a', 0, 0xFC, 0, 0, 0}},            // "aü" with its terminator
      {u"Unterminated", REG_SZ, {'a', 0, 'b', 0}},            // kept without a terminator
      {u"Inner zero", REG_SZ, {'a', 0, 0, 0, 'b', 0, 0, 0}},  // not a plain string
      {u"Odd size", REG_SZ, {'a', 0, 0}},
      {u"Percent %0041", REG_SZ, {'%', 0, '\n', 0, 0, 0}},
      {u"Number", REG_DWORD, {0x78, 0x56, 0x34, 0x12}},
      {u"Bytes", REG_BINARY, {0x00, 0xFF, 0x10}},
      {u"Empty", REG_BINARY, {}},
      {u"List", REG_MULTI_SZ, {'x', 0, 0, 0, 0, 0}},
      {u"", REG_SZ, {'d', 0, 0, 0}},  // the key's default value
  };
  HKEY key = Create(u"Software\\Kinds");
  for (const Case& c : cases) {
    // For the empty value the size is 0 and data() may be null, which has to be accepted.
    ASSERT_EQ(
        RegSetValueEx(key, c.name, 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size())),
        ERROR_SUCCESS);
  }
  HKEY user = nullptr;
  // The same path and value name under the other root, with a different number, would reveal the
  // two roots being mixed up in the file.
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, u"Software\\Kinds", 0, nullptr, 0, 0, nullptr, &user,
                           nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(SetDword(user, u"Number", 7), ERROR_SUCCESS);

  std::string problems;
  ASSERT_TRUE(platform::host::LoadRegistry(&problems)) << problems;
  for (const Case& c : cases) {
    // The longest value above has 8 bytes, so 16 leave room to notice extra ones.
    BYTE data[16];
    DWORD size = sizeof data;
    DWORD type = 0;
    ASSERT_EQ(RegQueryValueEx(key, c.name, nullptr, &type, data, &size), ERROR_SUCCESS)
        << std::u16string(c.name).size();
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(std::vector<BYTE>(data, data + size), c.data) << std::u16string(c.name).size();
  }
  // The bytes 78 56 34 12 are read with the lowest first, giving 0x12345678.
  EXPECT_EQ(GetDword(key, u"Number"), 0x12345678u);  // the two roots are separate trees
  EXPECT_EQ(GetDword(user, u"Number"), 7u);
  RegCloseKey(user);
  RegCloseKey(key);
}

}  // namespace
