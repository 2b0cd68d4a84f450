// The editable combined tab: its sub-tabs are adapters too, and tabs move in
// and out of it ("Combine", "Unhinge") without being copied.
#pragma once

#include <memory>

#include "config/title_page_adapter.h"
#include "pages/multi_page.h"

class MultiPageAdapter : public MultiPage, public TitlePageAdapter {
 public:
  MultiPageAdapter(TitlePageHost& host, AttributesProvider& provider);
  ~MultiPageAdapter() override = default;

  int GetPageKind() override { return kCombinedTab; }

  // Command fields and hosted Today items only, marked as sub-tabs. They
  // are made with this tab's own host, not with this tab: a sub-tab that is
  // unhinged later must not lead back to a combined tab that may be deleted
  // before it.
  std::unique_ptr<TitlePage> CreatePage(const WCHAR* name, int nameLength) override;

  void Write(IniWriter& writer) override;
  // The sub-tab list ("Tabs"), then the pages every tab has.
  void AddEditorPages(TabDialog& dialog) override;

  // Makes `tab` the last sub-tab, taking over its title, icon, open-on-start
  // flag and gesture commands (the tab's own gestures are cleared).
  void Adopt(std::unique_ptr<TitlePage> tab);
  // Takes the sub-tab out as a tab of its own, with this tab's gesture
  // commands; null for an index out of range.
  std::unique_ptr<TitlePage> Unhinge(std::size_t index);

  void AppendSubTab(std::unique_ptr<TitlePage> tab);
  std::unique_ptr<TitlePage> RemoveSubTab(std::size_t index);
  void SwapSubTabs(std::size_t first, std::size_t second);

  // Section name of the next new sub-tab.
  const WCHAR* newPageKind = TEXT("IconField");
};
