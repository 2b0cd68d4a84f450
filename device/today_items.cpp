/*
 * Reads the Today item records from the registry, one subkey per item, then filters and sorts them
 * for display. Reading keeps disabled items and fills missing values with defaults; ItemsToShow
 * makes the choice.
 */
#include "device/today_items.h"

#include <algorithm>

#include "device/device_folder.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"
#include "platform/today/today.h"

namespace device {
namespace {

// A value that is missing, of another type or of the wrong size gives the fallback.
DWORD QueryDword(HKEY key, const char16_t* name, DWORD fallback) {
  DWORD type = 0, value = 0, size = sizeof value;
  if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof value) {
    return fallback;
  }
  return value;
}

// Asks for the size first, then for the data. Text ends at the first null: "a.dll" stored with its
// terminator is read as 6 characters and cut to 5.
std::u16string QueryString(HKEY key, const char16_t* name) {
  DWORD type = 0, size = 0;
  if (RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ || size < sizeof(char16_t)) {
    return {};
  }
  std::u16string value(size / sizeof(char16_t), u'\0');
  if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) !=
      ERROR_SUCCESS) {
    return {};
  }
  // A value stored without its terminator still ends where its bytes end.
  value.resize(std::min<size_t>(value.size(), size / sizeof(char16_t)));
  if (size_t nul = value.find(u'\0'); nul != std::u16string::npos) value.resize(nul);
  return value;
}

}  // namespace

std::vector<TodayItemEntry> ReadTodayItems() {
  std::vector<TodayItemEntry> items;
  HKEY root = nullptr;
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kTodayItemsKey, 0, 0, &root) != ERROR_SUCCESS) return items;
  for (DWORD index = 0;; ++index) {
    WCHAR name[MAX_PATH];
    // Reset on each pass, because the call replaces it with the length of the name found.
    DWORD length = MAX_PATH;
    LONG result = RegEnumKeyEx(root, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_MORE_DATA) continue;  // a name no record could carry
    if (result != ERROR_SUCCESS) break;
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, name, 0, 0, &key) != ERROR_SUCCESS) continue;
    TodayItemEntry entry;
    entry.name.assign(name, length);
    entry.dll = QueryString(key, u"DLL");
    entry.type = QueryDword(key, u"Type", 0);
    entry.order = QueryDword(key, u"Order", 0);
    entry.options = QueryDword(key, u"Options", 0);
    entry.flags = QueryDword(key, u"Flags", 0);
    // A record without this value reads as 0 and so is not shown, since ItemsToShow wants exactly
    // 1.
    entry.enabled = QueryDword(key, u"Enabled", 0);
    entry.selectability = QueryDword(key, u"Selectability", 0);
    RegCloseKey(key);
    items.push_back(std::move(entry));
  }
  RegCloseKey(root);
  return items;
}

std::vector<TodayItemEntry> ItemsToShow(std::vector<TodayItemEntry> items) {
  std::erase_if(items, [](const TodayItemEntry& e) {
    return e.enabled != 1 || e.type != tlitCustom || e.dll.empty();
  });
  // Lower order comes first, then the name without regard to case; records equal in both keep the
  // order in which they were read.
  std::stable_sort(items.begin(), items.end(),
                   [](const TodayItemEntry& a, const TodayItemEntry& b) {
                     if (a.order != b.order) return a.order < b.order;
                     return lstrcmpi(a.name.c_str(), b.name.c_str()) < 0;
                   });
  return items;
}

}  // namespace device
