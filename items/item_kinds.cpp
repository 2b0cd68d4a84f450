#include "items/item_kinds.h"

#include "items/buttons.h"
#include "items/distance_item.h"
#include "items/separator_item.h"
#include "model/values.h"

namespace {

constexpr ItemKindName kNames[] = {
    {ItemKind::kIconXPButton, u"IconXPButton"},
    {ItemKind::kTextIconXPButton, u"TextIconXPButton"},
    {ItemKind::kIconButton, u"IconButton"},
    {ItemKind::kTextIconButton, u"TextIconButton"},
    {ItemKind::kTextButton, u"TextButton"},
    {ItemKind::kAnalogClock, u"AnalogClock"},
    {ItemKind::kBatteryTextIconXPButton, u"BatteryTextIconXPButton"},
    {ItemKind::kSeparator, u"Separator"},
    {ItemKind::kDistance, u"Distance"},
};

}  // namespace

std::span<const ItemKindName> ItemKindNames() { return kNames; }

const WCHAR* SectionName(ItemKind kind) {
  for (const ItemKindName& n : kNames) {
    if (n.kind == kind) return n.section;
  }
  return nullptr;
}

bool FindItemKind(const WCHAR* name, int nameLength, ItemKind* kind) {
  for (const ItemKindName& n : kNames) {
    if (NameEquals(n.section, name, nameLength)) {
      *kind = n.kind;
      return true;
    }
  }
  return false;
}

std::unique_ptr<CommandFieldItem> CreateItemOfKind(ItemKind kind, AttributesProvider& provider) {
  switch (kind) {
    case ItemKind::kIconXPButton:
      return std::make_unique<IconXPCommand>(provider);
    case ItemKind::kTextIconXPButton:
      return std::make_unique<TextIconXPCommand>(provider);
    case ItemKind::kIconButton:
      return std::make_unique<IconCommand>(provider);
    case ItemKind::kTextIconButton:
      return std::make_unique<TextIconCommand>(provider);
    case ItemKind::kTextButton:
      return std::make_unique<StaticTextCommand>(provider);
    case ItemKind::kAnalogClock:
      return std::make_unique<AnalogClockCommand>(provider);
    case ItemKind::kBatteryTextIconXPButton:
      return std::make_unique<BatteryTextIconXPCommand>(provider);
    case ItemKind::kSeparator:
      return std::make_unique<SeparatorItem>(provider);
    case ItemKind::kDistance:
      return std::make_unique<DistanceItem>();
  }
  return nullptr;
}

const WCHAR* SectionNameOf(const CommandFieldItem& item) {
  // Most specific first: the composites and wrappers before their parts.
  if (dynamic_cast<const BatteryTextIconXPCommand*>(&item)) return u"BatteryTextIconXPButton";
  if (dynamic_cast<const TextIconXPCommand*>(&item)) return u"TextIconXPButton";
  if (dynamic_cast<const TextIconCommand*>(&item)) return u"TextIconButton";
  if (dynamic_cast<const IconXPCommand*>(&item)) return u"IconXPButton";
  if (dynamic_cast<const IconCommand*>(&item)) return u"IconButton";
  if (dynamic_cast<const StaticTextCommand*>(&item)) return u"TextButton";
  if (dynamic_cast<const AnalogClockCommand*>(&item)) return u"AnalogClock";
  if (dynamic_cast<const SeparatorItem*>(&item)) return u"Separator";
  if (dynamic_cast<const DistanceItem*>(&item)) return u"Distance";
  return nullptr;
}
