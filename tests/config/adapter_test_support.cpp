/*
 * Builds tab adapters from settings text and turns what they write back into text that a test can
 * compare. Loading parses the text and then runs Prepare on the resulting pages, so adapters are
 * written in the state the program works with. Both writing helpers go through a real IniWriter
 * into one device file, close it and read it back; the result is a copy, so a later call may
 * overwrite the file. Failures come back as marker strings such as <not opened>, which show up as
 * a plain difference in a comparison.
 */
#include "adapter_test_support.h"

#include "config/tab_adapters.h"
#include "model/ini_writer.h"
#include "platform/files/files.h"
#include "tools/pelmora-lint/page_dump.h"

namespace config_test {

namespace {

constexpr const WCHAR* kOutput = u"\\Written.ini";

}  // namespace

std::unique_ptr<LoadablePage> AdapterModel::CreatePage(const WCHAR* name, int nameLength) {
  std::unique_ptr<TitlePageAdapter> tab = CreateTabAdapter(name, nameLength, *this, *this);
  if (tab) pageToken = PageKindToken(tab->Kind());
  return tab;
}

void AdapterModel::Load(std::u16string_view ini) {
  LoadText(ini);
  for (auto& page : pages) page->AsTitlePage()->Prepare();
}

std::u16string ReadDeviceText(const WCHAR* path) {
  HANDLE file = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return u"<missing>";
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  if (bytes.size() < 2 || bytes[0] != '\xFF' || bytes[1] != '\xFE') return u"<no mark>";
  std::u16string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // The low byte comes first, so 41 00 becomes u'A'. Going through unsigned char keeps a byte of
    // 80 or more from sign-extending into the upper half.
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  return text;
}

std::u16string WrittenTabs(KarvelData& model) {
  IniWriter writer;
  if (!writer.Open(kOutput)) return u"<not opened>";
  for (auto& page : model.Pages()) {
    if (TitlePageAdapter* tab = AsTabAdapter(page.get())) tab->Write(writer);
  }
  writer.Close();
  return ReadDeviceText(kOutput);
}

std::u16string Written(ItemAdapter& adapter) {
  IniWriter writer;
  if (!writer.Open(kOutput)) return u"<not opened>";
  adapter.Write(writer);
  writer.Close();
  return ReadDeviceText(kOutput);
}

std::string Narrow(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out.push_back(c < 128 ? static_cast<char>(c) : '?');
  return out;
}

}  // namespace config_test
