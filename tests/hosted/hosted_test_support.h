// A Today screen hosting Pelmora on a device folder that has the device's own
// Today items (the messaging item among them) and the two broken stub items,
// all registered switched off so that a [TodayPlugIn] tab can host them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/types.h"
#include "tests/plugin/today_host.h"

// Registry key names of the stub items.
inline constexpr char16_t kNoEntryItem[] = u"NoEntry";
inline constexpr char16_t kNoWindowItem[] = u"NoWindow";

// Makes the device folder of the current platform root: the device's items
// and the stubs, linked from the build.
void PrepareHostedDevice(const std::filesystem::path& root);

// Writes a Today item key; `dll` null leaves the DLL value out.
void RegisterTodayItem(std::u16string_view name, const char16_t* dll, DWORD enabled,
                       DWORD selectability = 2);

// A configuration file as Pelmora.ini is stored: UTF-16 with its mark.
void WriteConfigurationFile(const std::u16string& devicePath, std::string_view utf8);

// Writes \My Documents\Messaging.txt.
void WriteMessageCounts(const std::string& text);

class HostedDevice {
 public:
  explicit HostedDevice(std::string_view ini, TodayHostOptions options = {});

  // Writes Pelmora.ini and has the plug-in reload it, as the configuration
  // program asks; then the Today screen's refresh query.
  void Load(std::string_view ini);
  // The messaging item's window inside the plug-in, or null.
  HWND Messaging() const;
  // Its rectangle in item-relative coordinates (the plug-in window's).
  RECT MessagingRect() const;
  // The highlight colour a selected messaging item fills itself with.
  COLORREF Highlight() const { return host->Options().backColor; }

  std::unique_ptr<TodayHost> host;
};
