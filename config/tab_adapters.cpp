/*
 * Makes tabs from section names and moves them between the two kinds of owning list.
 */
#include "config/tab_adapters.h"

#include "config/command_field_adapter.h"
#include "config/multi_page_adapter.h"
#include "config/today_plugin_page_adapter.h"

std::unique_ptr<TitlePageAdapter> CreateTabAdapter(const WCHAR* name, int nameLength,
                                                   TitlePageHost& host,
                                                   AttributesProvider& provider) {
  const std::optional<PageKind> kind = MatchPageKind(name, nameLength);
  if (!kind) return nullptr;
  std::unique_ptr<TitlePageAdapter> tab;
  // A new PageKind needs a case here; without one `tab` would still be null when SetKind is
  // called.
  switch (*kind) {
    case PageKind::IconField:
      tab = std::make_unique<CommandFieldAdapter>(host, provider);
      break;
    case PageKind::TodayPlugIn:
      tab = std::make_unique<TodayPlugInPageAdapter>(host, provider);
      break;
    case PageKind::MultiPage:
      tab = std::make_unique<MultiPageAdapter>(host, provider);
      break;
  }
  // Kept with the tab for whoever writes it, wherever it was made.
  tab->SetKind(*kind);
  return tab;
}

std::unique_ptr<TitlePage> TakeTitlePage(std::unique_ptr<LoadablePage> page) {
  if (!page) return nullptr;
  TitlePage* title = page->AsTitlePage();
  if (title == nullptr) return nullptr;  // the list keeps no such pages
  // Ownership is given up only once the TitlePage pointer is known. On the earlier returns `page`
  // still owns its object and destroys it. From here the same object has just one owner, the
  // returned pointer.
  page.release();
  return std::unique_ptr<TitlePage>(title);
}
