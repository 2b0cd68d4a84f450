/*
 * Sets up what the hosted tests run against: stub DLLs, registry keys for Today items, and the
 * text files the messaging item and plug-in read. HostedDevice creates its TodayHost first,
 * prepares the device under that host's root, and only then loads the configuration under test.
 * File paths are given as device paths and go through HostPath before anything is written.
 */
#include "tests/hosted/hosted_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "device/device_folder.h"
#include "device/messaging_item/message_counts.h"
#include "platform/files/host.h"
#include "platform/headless/host.h"
#include "platform/registry/registry.h"
#include "platform/text/utf8.h"
#include "platform/window/window.h"
#include "plugin/today_screen.h"

namespace {

void SetDword(HKEY key, const char16_t* name, DWORD value) {
  RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

// Overwriting lets a root that already holds the DLL be prepared again; without that option
// copy_file throws on an existing target.
void InstallStub(const char* hostFile, std::u16string_view name) {
  const std::u16string path = u"\\Windows\\" + std::u16string(name) + u".dll";
  std::filesystem::copy_file(hostFile, platform::host::HostPath(path),
                             std::filesystem::copy_options::overwrite_existing);
  RegisterTodayItem(name, path.c_str(), 0);
}

}  // namespace

void RegisterTodayItem(std::u16string_view name, const char16_t* dll, DWORD enabled,
                       DWORD selectability) {
  const std::u16string path = std::u16string(device::kTodayItemsKey) + u"\\" + std::u16string(name);
  HKEY key = nullptr;
  // A failed assertion returns from this function only, so the caller carries on with the item
  // unregistered.
  ASSERT_EQ(
      RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr),
      ERROR_SUCCESS);
  if (dll) {
    const std::u16string value(dll);
    // The size is in bytes and counts the terminating null: a three-character name gives (3 + 1) *
    // 2 = 8.
    RegSetValueEx(key, u"DLL", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                  static_cast<DWORD>((value.size() + 1) * sizeof(char16_t)));
  }
  SetDword(key, u"Type", 4);
  SetDword(key, u"Enabled", enabled);
  SetDword(key, u"Selectability", selectability);
  RegCloseKey(key);
}

void PrepareHostedDevice(const std::filesystem::path& root) {
  const device::DeviceFolderResult made = device::PrepareDeviceFolder(root, PM_LIBRARY_FOLDER);
  for (const std::string& problem : made.problems) ADD_FAILURE() << problem;
  InstallStub(PM_STUB_NO_ENTRY, kNoEntryItem);
  InstallStub(PM_STUB_NO_WINDOW, kNoWindowItem);
}

void WriteConfigurationFile(const std::u16string& devicePath, std::string_view utf8) {
  std::ofstream out(platform::host::HostPath(devicePath), std::ios::binary);
  out.put(static_cast<char>(0xFF));
  out.put(static_cast<char>(0xFE));
  // Low byte first, to match the FF FE mark: "A" becomes 41 00.
  for (char16_t c : platform::text::FromUtf8(utf8)) {
    out.put(static_cast<char>(c & 0xFF));
    out.put(static_cast<char>(c >> 8));
  }
}

void WriteMessageCounts(const std::string& text) {
  std::ofstream out(platform::host::HostPath(device::kMessageCountsPath), std::ios::binary);
  out << text;
}

HostedDevice::HostedDevice(std::string_view ini, TodayHostOptions options) {
  // A bare configuration comes first because the root must exist before the items can be installed
  // in it.
  host = std::make_unique<TodayHost>("[Settings]\r\n", options);
  PrepareHostedDevice(host->Root());
  Load(ini);
}

void HostedDevice::Load(std::string_view ini) {
  host->WriteIni(ini);
  host->Send(kReloadMessage, 1);
  host->Poll();
}

HWND HostedDevice::Messaging() const {
  return FindWindowEx(host->Window(), nullptr, u"DeviceMessagingItem", nullptr);
}

RECT HostedDevice::MessagingRect() const {
  RECT r{};
  HWND window = Messaging();
  if (!window) return r;
  GetClientRect(window, &r);
  // The RECT is passed as two POINTs, so both corners move into the host window's coordinates.
  MapWindowPoints(window, host->Window(), reinterpret_cast<POINT*>(&r), 2);
  return r;
}
