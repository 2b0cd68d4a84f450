/*
 * Moves tabs into and out of a combined tab by passing their ownership along, so a sub-tab stays
 * the same object throughout. Reading a configuration goes through CreatePage; editing goes
 * through Adopt and Unhinge, which also carry settings across, or through the plain append, remove
 * and swap. Methods that shift positions also reset the selection kept for the sub-tabs.
 */
#include "config/multi_page_adapter.h"

#include <utility>

#include "config/editor_pages.h"
#include "config/tab_adapters.h"
#include "model/values.h"

// AttributesUser and TitlePage are virtual bases shared by MultiPage and TitlePageAdapter, so this
// most derived class has to initialise them itself.
MultiPageAdapter::MultiPageAdapter(TitlePageHost& host, AttributesProvider& provider)
    : AttributesUser(provider),
      TitlePage(host, provider),
      MultiPage(host, provider),
      TitlePageAdapter(host, provider) {}

std::unique_ptr<TitlePage> MultiPageAdapter::CreatePage(const WCHAR* name, int nameLength) {
  const std::optional<PageKind> kind = MatchPageKind(name, nameLength);
  // Refuses unknown names and a combined tab within a combined tab.
  if (!kind || *kind == PageKind::MultiPage) return nullptr;
  std::unique_ptr<TitlePageAdapter> tab =
      CreateTabAdapter(name, nameLength, TitlePage::host, provider);
  if (!tab) return nullptr;
  subToken = PageKindToken(*kind);
  tab->SetCombinedPart(true);
  return tab;
}

void MultiPageAdapter::AddEditorPages(TabDialog& dialog) {
  AddSubTabListPage(dialog, *this);
  TitlePageAdapter::AddEditorPages(dialog);
}

void MultiPageAdapter::Adopt(std::unique_ptr<TitlePage> tab) {
  if (!tab) return;
  TitlePageAdapter* adapter = AsTabAdapter(tab.get());
  // Taken before push_back moves the pointer away; the title is still needed afterwards.
  TitlePage& page = *tab;
  subPages.push_back(std::move(tab));
  SetTitle(page.Title());
  // A tab that is no adapter still joins, but gives only its title.
  if (adapter == nullptr) return;
  // The path, not the image: a path whose image did not load is kept too.
  if (adapter->IconPath() != nullptr) {
    LoadIcon(adapter->IconPath(), TitlePage::host.GetTitleHeight());
  }
  ChooseOpenOnStart(adapter->OpenOnStart());
  for (int direction = 0; direction < kGestureCount; ++direction) {
    std::unique_ptr<WCHAR[]> command;
    // Taken out of the sub-tab rather than read, so a gesture isn't held by both tabs.
    adapter->TakeGestureCommand(direction, command);
    GiveGestureCommand(direction, std::move(command));
  }
  adapter->SetCombinedPart(true);
}

std::unique_ptr<TitlePage> MultiPageAdapter::Unhinge(std::size_t index) {
  std::unique_ptr<TitlePage> tab = RemoveSubTab(index);
  if (!tab) return nullptr;
  if (TitlePageAdapter* adapter = AsTabAdapter(tab.get())) {
    adapter->SetCombinedPart(false);
    // Here the commands are read, not taken: the combined tab goes on using them for the sub-tabs
    // that remain.
    for (int direction = 0; direction < kGestureCount; ++direction) {
      adapter->SetGestureCommand(direction, GestureCommand(direction));
    }
  }
  return tab;
}

// Unlike Adopt, leaves this tab's title, icon and gestures alone.
void MultiPageAdapter::AppendSubTab(std::unique_ptr<TitlePage> tab) {
  if (tab) subPages.push_back(std::move(tab));
}

std::unique_ptr<TitlePage> MultiPageAdapter::RemoveSubTab(std::size_t index) {
  if (index >= subPages.size()) return nullptr;
  std::unique_ptr<TitlePage> tab = std::move(subPages[index]);
  subPages.erase(subPages.begin() + static_cast<std::ptrdiff_t>(index));
  // This pointer doesn't own the sub-tab and would otherwise outlast its place in the list.
  if (pressedSub == tab.get()) pressedSub = nullptr;
  // Later sub-tabs move down one place: with index 1 removed, the former 2 becomes 1.
  selectedSub.reset();
  return tab;
}

// Only the owning pointers change places, so pressedSub still points at the same sub-tab.
void MultiPageAdapter::SwapSubTabs(std::size_t first, std::size_t second) {
  if (first >= subPages.size() || second >= subPages.size()) return;
  std::swap(subPages[first], subPages[second]);
  selectedSub.reset();
}
