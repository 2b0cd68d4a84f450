/*
 * Builds editable items from their section names and changes the live item list for the editor.
 * CreateItem passes the field itself to the factory, and AppendItem, RemoveItem and SwapItems then
 * work on the owning list. Beside that list the field keeps plain pointers to some items, which
 * must be dropped before an item leaves.
 */
#include "config/command_field_adapter.h"

#include <utility>

#include "config/editor_pages.h"
#include "config/item_adapters.h"
#include "items/item_kinds.h"

ItemAdapter* AsItemAdapter(CommandFieldItem* item) { return dynamic_cast<ItemAdapter*>(item); }

OwnedItem CreateItemAdapter(const WCHAR* name, int nameLength, AttributesProvider& provider) {
  ItemKind kind;
  if (!FindItemKind(name, nameLength, &kind)) return nullptr;
  switch (kind) {
    case ItemKind::kIconXPButton:
      return MakeOwned<IconXPCommandAdapter>(provider);
    case ItemKind::kTextIconXPButton:
      return MakeOwned<TextIconXPCommandAdapter>(provider);
    case ItemKind::kIconButton:
      return MakeOwned<IconCommandAdapter>(provider);
    case ItemKind::kTextIconButton:
      return MakeOwned<TextIconCommandAdapter>(provider);
    case ItemKind::kTextButton:
      return MakeOwned<StaticTextCommandAdapter>(provider);
    case ItemKind::kAnalogClock:
      return MakeOwned<AnalogClockCommandAdapter>(provider);
    case ItemKind::kBatteryTextIconXPButton:
      return MakeOwned<BatteryTextIconXPCommandAdapter>(provider);
    case ItemKind::kSeparator:
      return MakeOwned<SeparatorAdapter>(provider);
    case ItemKind::kDistance:
      return MakeOwned<DistanceAdapter>();
  }
  return nullptr;
}

// AttributesUser and TitlePage are virtual bases, so the most derived class has to construct them
// itself.
CommandFieldAdapter::CommandFieldAdapter(TitlePageHost& host, AttributesProvider& provider)
    : AttributesUser(provider),
      TitlePage(host, provider),
      CommandField(host, provider),
      TitlePageAdapter(host, provider) {}

OwnedItem CommandFieldAdapter::CreateItem(const WCHAR* name, int nameLength) {
  // The field is the provider of its items, for its own icon sizes.
  return CreateItemAdapter(name, nameLength, *this);
}

bool CommandFieldAdapter::Prepare() {
  timedItems.clear();
  updateInterval = 0;
  for (const auto& item : items) item->Measure();
  selected.reset();
  return true;
}

void CommandFieldAdapter::AddEditorPages(TabDialog& dialog) {
  AddItemsPage(dialog, *this);
  AddFieldDisplayPage(dialog, *this);
  TitlePageAdapter::AddEditorPages(dialog);
}

void CommandFieldAdapter::AppendItem(OwnedItem item) {
  // A null item, as the factory returns for an unknown name, is ignored.
  if (item) items.push_back(std::move(item));
}

OwnedItem CommandFieldAdapter::RemoveItem(std::size_t index) {
  if (index >= items.size()) return nullptr;
  // Ownership moves here first, so the item is still alive while its address is compared below,
  // and then passes to the caller. Removing index 1 of three moves the last item to index 1.
  OwnedItem item = std::move(items[index]);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  // Nothing of the field may go on pointing at it.
  std::erase(timedItems, item.get());
  if (pressedItem == item.get()) pressedItem = nullptr;
  selected.reset();
  return item;
}

void CommandFieldAdapter::SwapItems(std::size_t first, std::size_t second) {
  if (first >= items.size() || second >= items.size()) return;
  // Only the owners change places. The items stay at their addresses, so timedItems and
  // pressedItem remain valid.
  std::swap(items[first], items[second]);
  selected.reset();
}
