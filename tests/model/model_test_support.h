// Shared pieces of the model tests: UTF-16 file images, byte sources with
// faults, and the string table the parser's messages come from.
#pragma once

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/byte_source.h"
#include "model/settings_keys.h"

namespace model_test {

// The bytes of a file holding `text` as UTF-16 little-endian, with the
// byte-order mark in front unless told otherwise.
inline std::string Utf16Bytes(std::u16string_view text, bool byteOrderMark = true) {
  std::string bytes;
  if (byteOrderMark) bytes += "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

// Serves bytes from memory, at most `step` bytes a read (so refills happen
// in odd places), and fails every read from `failAt` on.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string bytes, std::size_t step = 1 << 20,
                        std::size_t failAt = std::string::npos)
      : bytes(std::move(bytes)), step(step), failAt(failAt) {}

  bool Read(void* buffer, DWORD size, DWORD& bytesRead) override {
    bytesRead = 0;
    if (position >= failAt) return false;
    std::size_t n = std::min<std::size_t>({size, step, bytes.size() - position});
    if (failAt != std::string::npos) n = std::min(n, failAt - position);
    std::memcpy(buffer, bytes.data() + position, n);
    position += n;
    bytesRead = static_cast<DWORD>(n);
    return true;
  }

 private:
  std::string bytes;
  std::size_t step;
  std::size_t failAt;
  std::size_t position = 0;
};

// A fresh device root in the host's temporary folder for one test, removed
// afterwards.
class TempDeviceRoot {
 public:
  TempDeviceRoot();
  ~TempDeviceRoot();
  TempDeviceRoot(const TempDeviceRoot&) = delete;
  TempDeviceRoot& operator=(const TempDeviceRoot&) = delete;

  const std::filesystem::path& Path() const { return root; }
  // A host file below the root ('/'-separated relative name).
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Names of the files in a folder below the root, sorted.
  std::vector<std::string> List(const std::string& folder) const;

 private:
  std::filesystem::path root;
};

// Every key of the [Settings] table: its default as a dump shows it, and
// another value as a file gives it and as a dump then shows it.
struct SettingsCase {
  std::u16string_view key;
  std::u16string_view byDefault;
  std::u16string_view value;
  std::u16string_view shown;
};
std::span<const SettingsCase> SettingsCases();
// The entry of the settings table named exactly `key`, or null.
const SettingsKey* SettingsKeyNamed(std::u16string_view key);

// Makes a stand-in instance carrying the parser's texts in one language and
// points the model's string lookups at it.
void UseParserStrings(bool english = false);

}  // namespace model_test
