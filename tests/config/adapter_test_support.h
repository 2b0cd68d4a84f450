// A settings model whose pages are the configuration program's adapters,
// and the written form of its tabs as text.
#pragma once

#include <string>

#include "config/title_page_adapter.h"
#include "item_test_support.h"

namespace config_test {

class AdapterModel : public item_test::RecordingModel {
 public:
  std::unique_ptr<LoadablePage> CreatePage(const WCHAR* name, int nameLength) override;

  // Loads the text and prepares every tab, as the program does at start.
  void Load(std::u16string_view ini);

  // The tabs go, their texts stay: a tab taken out still reads them.
  void DropPages() { pages.clear(); }
  // The tab at `index`, taken out; its place stays empty.
  std::unique_ptr<LoadablePage> TakePage(std::size_t index) { return std::move(pages.at(index)); }

  TitlePageAdapter& Tab(std::size_t index) { return *AsTabAdapter(pages.at(index).get()); }
  template <typename T>
  T& TabAs(std::size_t index) {
    return dynamic_cast<T&>(Tab(index));
  }
};

// What the tabs' adapters write, through a real writer into a device file,
// read back as text.
std::u16string WrittenTabs(KarvelData& model);
// What one adapter writes.
std::u16string Written(ItemAdapter& adapter);

// A device file's bytes as UTF-16 text, the byte-order mark dropped.
std::u16string ReadDeviceText(const WCHAR* path);

std::string Narrow(std::u16string_view text);

}  // namespace config_test
