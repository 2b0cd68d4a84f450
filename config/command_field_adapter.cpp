#include "config/command_field_adapter.h"

#include <utility>

#include "config/editor_pages.h"
#include "config/item_adapters.h"
#include "items/item_kinds.h"

ItemAdapter* AsItemAdapter(CommandFieldItem* item) { return dynamic_cast<ItemAdapter*>(item); }

std::unique_ptr<CommandFieldItem> CreateItemAdapter(const WCHAR* name, int nameLength,
                                                    AttributesProvider& provider) {
  ItemKind kind;
  if (!FindItemKind(name, nameLength, &kind)) return nullptr;
  switch (kind) {
    case ItemKind::kIconXPButton:
      return std::make_unique<IconXPCommandAdapter>(provider);
    case ItemKind::kTextIconXPButton:
      return std::make_unique<TextIconXPCommandAdapter>(provider);
    case ItemKind::kIconButton:
      return std::make_unique<IconCommandAdapter>(provider);
    case ItemKind::kTextIconButton:
      return std::make_unique<TextIconCommandAdapter>(provider);
    case ItemKind::kTextButton:
      return std::make_unique<StaticTextCommandAdapter>(provider);
    case ItemKind::kAnalogClock:
      return std::make_unique<AnalogClockCommandAdapter>(provider);
    case ItemKind::kBatteryTextIconXPButton:
      return std::make_unique<BatteryTextIconXPCommandAdapter>(provider);
    case ItemKind::kSeparator:
      return std::make_unique<SeparatorAdapter>(provider);
    case ItemKind::kDistance:
      return std::make_unique<DistanceAdapter>();
  }
  return nullptr;
}

CommandFieldAdapter::CommandFieldAdapter(TitlePageHost& host, AttributesProvider& provider)
    : AttributesUser(provider),
      TitlePage(host, provider),
      CommandField(host, provider),
      TitlePageAdapter(host, provider) {}

std::unique_ptr<CommandFieldItem> CommandFieldAdapter::CreateItem(const WCHAR* name,
                                                                  int nameLength) {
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

void CommandFieldAdapter::AppendItem(std::unique_ptr<CommandFieldItem> item) {
  if (item) items.push_back(std::move(item));
}

std::unique_ptr<CommandFieldItem> CommandFieldAdapter::RemoveItem(std::size_t index) {
  if (index >= items.size()) return nullptr;
  std::unique_ptr<CommandFieldItem> item = std::move(items[index]);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  // Nothing of the field may go on pointing at it.
  std::erase(timedItems, item.get());
  if (pressedItem == item.get()) pressedItem = nullptr;
  selected.reset();
  return item;
}

void CommandFieldAdapter::SwapItems(std::size_t first, std::size_t second) {
  if (first >= items.size() || second >= items.size()) return;
  std::swap(items[first], items[second]);
  selected.reset();
}
