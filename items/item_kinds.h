// Which item an item section creates. Names are tried in this fixed order
// with the prefix rule of the configuration file, so a shortened header
// ([Icon], [Text]) creates the first kind it is a prefix of.
#pragma once

#include "items/command_field_item.h"
#include "model/attributes_provider.h"

enum class ItemKind {
  kIconXPButton,
  kTextIconXPButton,
  kIconButton,
  kTextIconButton,
  kTextButton,
  kAnalogClock,
  kBatteryTextIconXPButton,
  kSeparator,
  kDistance,
};

// The section name the configuration program writes for a kind.
const WCHAR* SectionName(ItemKind kind);

// The kind whose section name the header matches, or none.
bool FindItemKind(const WCHAR* name, int nameLength, ItemKind* kind);

// A new item of that kind, its parts using `provider` (a spacer takes none).
OwnedItem CreateItemOfKind(ItemKind kind, AttributesProvider& provider);

// The kind of an existing item, by what it is; false for an item of none of
// these kinds.
bool ItemKindOf(const CommandFieldItem& item, ItemKind* kind);

// The section name of an existing item, by what it is; null for an item of
// none of these kinds.
const WCHAR* SectionNameOf(const CommandFieldItem& item);
