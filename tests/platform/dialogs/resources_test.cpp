#include "platform/modules/resources.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/error.h"
#include "platform/modules/resource_file.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/menu_template.h"
#include "tests/platform/dialogs/resource_fixture.h"

namespace dialog_test {
namespace {

TEST(ResourcesTest, FindsResourcesByNumberNameAndNumberText) {
  const HINSTANCE instance = TestInstance();
  const HRSRC byNumber = FindResource(instance, MAKEINTRESOURCE(IDD_FONTED), RT_DIALOG);
  ASSERT_NE(byNumber, nullptr);
  EXPECT_EQ(FindResource(instance, u"#101", RT_DIALOG), byNumber);
  EXPECT_NE(FindResource(instance, u"nameddialog", RT_DIALOG), nullptr);
  EXPECT_NE(FindResource(instance, MAKEINTRESOURCE(IDM_SOFTKEYS), RT_MENU), nullptr);
  // The same number in another type is another resource.
  EXPECT_EQ(FindResource(instance, MAKEINTRESOURCE(IDM_SOFTKEYS), RT_DIALOG), nullptr);
  EXPECT_GT(SizeofResource(instance, byNumber), 0u);
  EXPECT_NE(LockResource(LoadResource(instance, byNumber)), nullptr);
  EXPECT_FALSE(FreeResource(LoadResource(instance, byNumber)));
}

TEST(ResourcesTest, EachMissingPieceHasItsOwnError) {
  const HINSTANCE instance = TestInstance();
  struct Case {
    HMODULE module;
    LPCWSTR name;
    LPCWSTR type;
    DWORD error;
  };
  const HINSTANCE bare = platform::host::MakeFakeInstance(u"\\Windows\\bare.exe");
  const Case cases[] = {
      {instance, MAKEINTRESOURCE(999), RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
      {instance, u"NoSuchName", RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
      {instance, u"#", RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
      {instance, MAKEINTRESOURCE(IDD_FONTED), RT_BITMAP, ERROR_RESOURCE_TYPE_NOT_FOUND},
      {bare, MAKEINTRESOURCE(IDD_FONTED), RT_DIALOG, ERROR_RESOURCE_DATA_NOT_FOUND},
      {reinterpret_cast<HMODULE>(0x1234), MAKEINTRESOURCE(1), RT_DIALOG, ERROR_INVALID_HANDLE},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(FindResource(c.module, c.name, c.type), nullptr);
    EXPECT_EQ(GetLastError(), c.error);
  }
  // A handle of one module means nothing to another.
  const HRSRC found = FindResource(instance, MAKEINTRESOURCE(IDD_FONTED), RT_DIALOG);
  EXPECT_EQ(LoadResource(bare, found), nullptr);
  EXPECT_EQ(SizeofResource(bare, found), 0u);
}

TEST(ResourcesTest, LoadStringReadsTheStringTableOfTheResources) {
  const HINSTANCE instance = TestInstance();
  WCHAR text[64];
  EXPECT_EQ(LoadString(instance, IDS_FIRST, text, 64), 12);
  EXPECT_EQ(std::u16string(text), u"First string");
  // The script is UTF-8; its texts arrive as the same characters.
  EXPECT_EQ(LoadString(instance, IDS_SECOND, text, 64), 23);
  EXPECT_EQ(std::u16string(text), u"Zweite Zeichenkette \u00e4\u00f6\u00fc");
  EXPECT_EQ(LoadString(instance, IDS_LATER, text, 4), 3);
  EXPECT_EQ(std::u16string(text), u"Lat");
  // Read-only access gets the text inside its block and its length, as on
  // the device: no terminator follows, but the next text's count (23).
  LPCWSTR direct = nullptr;
  EXPECT_EQ(LoadString(instance, IDS_FIRST, reinterpret_cast<LPWSTR>(&direct), 0), 12);
  EXPECT_EQ(std::u16string(direct, 12), u"First string");
  EXPECT_EQ(direct[12], 23);
  EXPECT_EQ(LoadString(instance, IDS_LATER, reinterpret_cast<LPWSTR>(&direct), 0), 5);
  EXPECT_EQ(std::u16string(direct, 5), u"Later");
  // Numbers inside a block that has no string there, and blocks not there.
  EXPECT_EQ(LoadString(instance, IDS_FIRST + 5, text, 64), 0);
  EXPECT_EQ(LoadString(instance, 7, text, 64), 0);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  // A string table given by the host still wins.
  const PmString table[] = {{IDS_FIRST, u"From the table"}};
  platform::host::RegisterStringTable(instance, table);
  EXPECT_EQ(LoadString(instance, IDS_FIRST, text, 64), 14);
  EXPECT_EQ(LoadString(instance, IDS_LATER, text, 64), 0);
  platform::host::RegisterStringTable(instance, nullptr, 0);
}

// Where each record's data ends, and where the padding after it ends.
std::vector<std::pair<std::size_t, std::size_t>> RecordEnds(const std::string& file) {
  std::vector<std::pair<std::size_t, std::size_t>> ends;
  std::size_t at = 0;
  while (at + 8 <= file.size()) {
    DWORD dataSize, headerSize;
    std::memcpy(&dataSize, file.data() + at, 4);
    std::memcpy(&headerSize, file.data() + at + 4, 4);
    const std::size_t end = at + headerSize + dataSize;
    at = (end + 3) / 4 * 4;
    ends.emplace_back(end, at);
  }
  return ends;
}

TEST(ResourcesTest, EveryCutOfTheResourceFileIsAShorterFileOrDamaged) {
  const std::string file(reinterpret_cast<const char*>(pm_resources.bytes), pm_resources.size);
  std::vector<platform::modules::ResourceEntry> all;
  ASSERT_EQ(platform::modules::ReadResourceFile(file.data(), file.size(), &all), ERROR_SUCCESS);
  const auto ends = RecordEnds(file);
  ASSERT_EQ(ends.back().second, file.size());
  ASSERT_EQ(all.size() + 1, ends.size());  // the empty first record is not listed
  for (std::size_t cut = 1; cut < file.size(); ++cut) {
    SCOPED_TRACE(cut);
    std::vector<platform::modules::ResourceEntry> entries;
    const std::string prefix = file.substr(0, cut);  // its own buffer: reads past it would show
    const DWORD result = platform::modules::ReadResourceFile(prefix.data(), cut, &entries);
    // A cut behind a record's data (only its padding missing) keeps that record.
    const auto kept = std::find_if(
        ends.begin(), ends.end(), [&](const auto& e) { return cut >= e.first && cut <= e.second; });
    if (kept == ends.end()) {
      EXPECT_EQ(result, ERROR_INVALID_DATA);
      EXPECT_TRUE(entries.empty());
    } else {
      EXPECT_EQ(result, ERROR_SUCCESS);
      EXPECT_EQ(entries.size(), static_cast<std::size_t>(kept - ends.begin()));
    }
  }
}

TEST(ResourcesTest, DamagedRecordsMakeTheModulesResourcesFail) {
  const std::string file(reinterpret_cast<const char*>(pm_resources.bytes), pm_resources.size);
  // The second record (the first real one) starts after the 32-byte empty record.
  constexpr std::size_t kSecond = 32;
  auto patch = [&](std::size_t offset, DWORD value) {
    std::string damaged = file;
    std::memcpy(damaged.data() + offset, &value, 4);
    return damaged;
  };
  std::string unterminatedName = file;
  // A name made of one long text that runs through the whole file.
  for (std::size_t i = kSecond + 8; i < unterminatedName.size(); i += 2) {
    unterminatedName[i] = 'A';
    unterminatedName[i + 1] = 0;
  }
  const std::string cases[] = {
      patch(kSecond, 0x7FFFFFF0),      // data running past the end
      patch(kSecond + 4, 0x7FFFFFF0),  // header running past the end
      patch(kSecond + 4, 4),           // header smaller than its own sizes
      unterminatedName,
      file + std::string(3, '\0'),  // a stray tail shorter than a record
  };
  const HINSTANCE instance = platform::host::MakeFakeInstance(u"\\Windows\\damaged.exe");
  for (const std::string& damaged : cases) {
    platform::host::RegisterResources(instance, damaged.data(), damaged.size());
    SetLastError(0);
    EXPECT_EQ(FindResource(instance, MAKEINTRESOURCE(IDD_FONTED), RT_DIALOG), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
    WCHAR text[8];
    EXPECT_EQ(LoadString(instance, IDS_FIRST, text, 8), 0);
  }
  platform::host::RegisterResources(instance, nullptr, 0);
}

}  // namespace
}  // namespace dialog_test
