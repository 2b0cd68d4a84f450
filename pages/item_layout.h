// Row layout and keyboard walks of a command field, over its item list.
// Kept apart from the page so the arithmetic can be followed on its own: the
// layout is unsigned throughout, as the field's sizes are.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "items/command_field_item.h"

// The page's items in file order; made during a load, the list lies in the
// model with them.
using ItemList = std::vector<OwnedItem, ArenaAllocator<OwnedItem>>;

enum HorizontalAlignment : int { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };
enum VerticalAlignment : int { kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2 };

struct FieldSpacing {
  std::uint32_t pageWidth = 0;
  std::uint32_t hMargin = 0;
  std::uint32_t vMargin = 0;
  std::uint32_t dx = 0;
  std::uint32_t dy = 0;
  std::uint32_t pushOffset = 0;
  int horizontalAlign = kAlignCenter;
  int verticalAlign = kAlignMiddle;
};

// Places every item (x, y; width narrowed to the row where it is wider or
// spans the row) and answers the content height. A row takes items while
// the next one's width plus the running x stays strictly left of the
// available width.
std::uint32_t LayOutItems(const ItemList& items, const FieldSpacing& s);

// Widens every item that does not span a row to the widest such item and
// raises every one of them to the tallest item of all.
void MaximizeItems(const ItemList& items);

// Keyboard walks from the selected position; nothing when no target exists.
using ItemIndex = std::optional<std::size_t>;
ItemIndex FindPrevious(const ItemList& items, std::size_t selected);
ItemIndex FindNext(const ItemList& items, std::size_t selected);
ItemIndex FindAbove(const ItemList& items, std::size_t selected, std::int32_t dy);
ItemIndex FindBelow(const ItemList& items, std::size_t selected, std::int32_t dy);

// The first item whose rectangle holds the page-relative point (left and
// top edges inside, right and bottom outside).
ItemIndex HitTest(const ItemList& items, std::int32_t x, std::int32_t y);
