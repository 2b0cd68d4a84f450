/*
 * Translates between three forms of an item: the section name, the ItemKind value and the live
 * object. In one direction FindItemKind turns a header into a kind and CreateItemOfKind builds the
 * item; in the other ItemKindOf recovers the kind from the object's dynamic type and SectionName
 * gives the name back. Both name lookups walk kNames, whose order decides what a shortened header
 * means. A new kind needs a row there, a case in CreateItemOfKind and a branch in ItemKindOf.
 */
#include "items/item_kinds.h"

#include "items/buttons.h"
#include "items/distance_item.h"
#include "items/separator_item.h"
#include "model/values.h"

namespace {

struct ItemKindName {
  ItemKind kind;
  const WCHAR* section;
};

// In comparison order.
constexpr ItemKindName kNames[] = {
    {ItemKind::kIconXPButton, TEXT("IconXPButton")},
    {ItemKind::kTextIconXPButton, TEXT("TextIconXPButton")},
    {ItemKind::kIconButton, TEXT("IconButton")},
    {ItemKind::kTextIconButton, TEXT("TextIconButton")},
    {ItemKind::kTextButton, TEXT("TextButton")},
    {ItemKind::kAnalogClock, TEXT("AnalogClock")},
    {ItemKind::kBatteryTextIconXPButton, TEXT("BatteryTextIconXPButton")},
    {ItemKind::kSeparator, TEXT("Separator")},
    {ItemKind::kDistance, TEXT("Distance")},
};

}  // namespace

const WCHAR* SectionName(ItemKind kind) {
  for (const ItemKindName& n : kNames) {
    if (n.kind == kind) return n.section;
  }
  // Reached for a value without a row in kNames.
  return nullptr;
}

bool FindItemKind(const WCHAR* name, int nameLength, ItemKind* kind) {
  for (const ItemKindName& n : kNames) {
    // The first hit wins: Text is a prefix of three names and gives kTextIconXPButton, while TextB
    // passes over the two TextIcon names and gives kTextButton. Without a hit `kind` keeps its old
    // value.
    if (NameEquals(n.section, name, nameLength)) {
      *kind = n.kind;
      return true;
    }
  }
  return false;
}

OwnedItem CreateItemOfKind(ItemKind kind, AttributesProvider& provider) {
  switch (kind) {
    case ItemKind::kIconXPButton:
      return MakeOwned<IconXPCommand>(provider);
    case ItemKind::kTextIconXPButton:
      return MakeOwned<TextIconXPCommand>(provider);
    case ItemKind::kIconButton:
      return MakeOwned<IconCommand>(provider);
    case ItemKind::kTextIconButton:
      return MakeOwned<TextIconCommand>(provider);
    case ItemKind::kTextButton:
      return MakeOwned<StaticTextCommand>(provider);
    case ItemKind::kAnalogClock:
      return MakeOwned<AnalogClockCommand>(provider);
    case ItemKind::kBatteryTextIconXPButton:
      return MakeOwned<BatteryTextIconXPCommand>(provider);
    case ItemKind::kSeparator:
      return MakeOwned<SeparatorItem>(provider);
    case ItemKind::kDistance:
      return MakeOwned<DistanceItem>();
  }
  // There is no default label above, so a value outside the cases ends here as a null item.
  return nullptr;
}

bool ItemKindOf(const CommandFieldItem& item, ItemKind* kind) {
  // Most specific first: the composites and wrappers before their parts.
  if (dynamic_cast<const BatteryTextIconXPCommand*>(&item)) {
    *kind = ItemKind::kBatteryTextIconXPButton;
  } else if (dynamic_cast<const TextIconXPCommand*>(&item)) {
    *kind = ItemKind::kTextIconXPButton;
  } else if (dynamic_cast<const TextIconCommand*>(&item)) {
    *kind = ItemKind::kTextIconButton;
  } else if (dynamic_cast<const IconXPCommand*>(&item)) {
    *kind = ItemKind::kIconXPButton;
  } else if (dynamic_cast<const IconCommand*>(&item)) {
    *kind = ItemKind::kIconButton;
  } else if (dynamic_cast<const StaticTextCommand*>(&item)) {
    *kind = ItemKind::kTextButton;
  } else if (dynamic_cast<const AnalogClockCommand*>(&item)) {
    *kind = ItemKind::kAnalogClock;
  } else if (dynamic_cast<const SeparatorItem*>(&item)) {
    *kind = ItemKind::kSeparator;
  } else if (dynamic_cast<const DistanceItem*>(&item)) {
    *kind = ItemKind::kDistance;
  } else {
    return false;
  }
  return true;
}

const WCHAR* SectionNameOf(const CommandFieldItem& item) {
  // Uninitialised until ItemKindOf answers true, so it is read in that case only.
  ItemKind kind;
  return ItemKindOf(item, &kind) ? SectionName(kind) : nullptr;
}
