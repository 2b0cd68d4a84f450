/*
 * Breaks a list of items into rows, aligns each row, and finds items by direction or point from
 * the resulting positions. LayOutItems must run before the vertical searches and HitTest, which
 * read the x, y and size it leaves in the items. Rows are not stored anywhere: the searches up and
 * down recognise them by comparing positions, while the sideways ones follow list order. Items
 * that span a row are passed over by all four searches, but HitTest does find them.
 */
#include "pages/item_layout.h"

#include <algorithm>

namespace {

void AlignRow(const ItemList& items, std::size_t begin, std::size_t end, std::uint32_t rowWidth,
              std::uint32_t rowHeight, std::uint32_t rowTop, const FieldSpacing& s) {
  std::uint32_t x0 = s.hMargin;
  if (s.horizontalAlign == kAlignCenter) {
    // Page 240, margin 4 and a row of 100 give 4 + (240 - 108) / 2 = 70; aligned right it is 4 +
    // 240 - 108 = 136, ending 4 short of the page edge.
    x0 = s.hMargin + (s.pageWidth - (rowWidth + 2 * s.hMargin)) / 2;
  } else if (s.horizontalAlign == kAlignRight) {
    x0 = s.hMargin + s.pageWidth - (rowWidth + 2 * s.hMargin);
  }
  for (std::size_t i = begin; i < end; ++i) {
    CommandFieldItem& item = *items[i];
    item.x = static_cast<std::int32_t>(x0);
    x0 = x0 + item.width + s.dx;
    std::uint32_t y = rowTop;
    if (s.verticalAlign == kAlignMiddle) {
      // An item 24 high in a row of 40 moves down by 8, or by 16 at the bottom. The row is as high
      // as its highest item, so the difference is not negative.
      y = rowTop + (rowHeight - item.height) / 2;
    } else if (s.verticalAlign == kAlignBottom) {
      y = rowTop + rowHeight - item.height;
    }
    item.y = static_cast<std::int32_t>(y);
  }
}

std::int64_t Right(const CommandFieldItem& item) {
  // Added in 64 bits so that a large width cannot wrap. The edge itself is exclusive.
  return static_cast<std::int64_t>(item.x) + item.width;
}
std::int64_t Bottom(const CommandFieldItem& item) {
  return static_cast<std::int64_t>(item.y) + item.height;
}

}  // namespace

std::uint32_t LayOutItems(const ItemList& items, const FieldSpacing& s) {
  const std::uint32_t available = s.pageWidth - 2 * s.hMargin;
  std::uint32_t y = s.vMargin;
  std::size_t i = 0;
  while (i < items.size()) {
    const std::size_t rowStart = i;
    std::uint32_t x = 0;
    std::uint32_t rowHeight = 0;
    // The first item is placed without a test of the room left, so every row takes at least one
    // item and the outer loop advances.
    while (true) {
      CommandFieldItem& item = *items[i];
      rowHeight = std::max(rowHeight, item.height);
      item.x = static_cast<std::int32_t>(x);
      item.y = static_cast<std::int32_t>(y);
      if (item.width > available || item.SpansRow()) item.width = available;
      x = x + item.width + s.dx;
      ++i;
      if (i == items.size()) break;
      // An item that would exactly fill the rest starts a new row: with 232 available and x at
      // 104, a width of 127 still fits and 128 does not.
      if (items[i]->width + x >= available || items[i]->SpansRow()) break;
    }
    // `x` already includes the gap after the last item, which is not part of the row's width.
    AlignRow(items, rowStart, i, x - s.dx, rowHeight, y, s);
    y = y + rowHeight + s.dy;
  }
  // The bottom margin also leaves room for an item drawn pushed.
  return y + s.vMargin + s.pushOffset - s.dy;
}

void MaximizeItems(const ItemList& items) {
  std::uint32_t maxWidth = 0;
  std::uint32_t maxHeight = 0;
  for (const auto& item : items) {
    if (!item->SpansRow()) maxWidth = std::max(maxWidth, item->width);
    // Spanning items count towards the common height but not the width, and keep their own size.
    maxHeight = std::max(maxHeight, item->height);
  }
  for (const auto& item : items) {
    if (item->SpansRow()) continue;
    item->width = maxWidth;
    item->height = maxHeight;
  }
}

ItemIndex FindPrevious(const ItemList& items, std::size_t selected) {
  const std::size_t n = items.size();
  // Adding n - 1 steps back without going below zero: from 0 in a list of 5 it reaches 4.
  // `selected` must be a valid index; a full round without a hit gives no item.
  for (std::size_t i = (selected + n - 1) % n; i != selected; i = (i + n - 1) % n) {
    if (!items[i]->SpansRow()) return i;
  }
  return std::nullopt;
}

ItemIndex FindNext(const ItemList& items, std::size_t selected) {
  const std::size_t n = items.size();
  for (std::size_t i = (selected + 1) % n; i != selected; i = (i + 1) % n) {
    if (!items[i]->SpansRow()) return i;
  }
  return std::nullopt;
}

ItemIndex FindAbove(const ItemList& items, std::size_t selected, std::int32_t dy) {
  const CommandFieldItem& s = *items[selected];
  // Walks backwards, so the first hit is the nearest one in list order.
  for (std::size_t i = selected; i-- > 0;) {
    CommandFieldItem& c = *items[i];
    if (!(c.y < static_cast<std::int64_t>(s.y) - dy)) continue;
    // The first item is the last resort of every walk upwards, wherever it
    // stands in its row.
    if (c.x >= Right(s) && i != 0) continue;
    if (!c.SpansRow()) return i;
  }
  return std::nullopt;
}

ItemIndex FindBelow(const ItemList& items, std::size_t selected, std::int32_t dy) {
  const CommandFieldItem& s = *items[selected];
  for (std::size_t i = selected; i < items.size(); ++i) {
    CommandFieldItem& c = *items[i];
    if (!(c.y >= Bottom(s) + dy)) continue;
    // Items that end left of the selection are skipped, except the last in the list, which serves
    // as the fallback here.
    if (Right(c) < s.x && i + 1 != items.size()) continue;
    if (!c.SpansRow()) return i;
  }
  return std::nullopt;
}

ItemIndex HitTest(const ItemList& items, std::int32_t x, std::int32_t y) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const CommandFieldItem& item = *items[i];
    // Half-open on both axes: an item at 10 with width 40 is hit from 10 to 49.
    if (item.x <= x && x < Right(item) && item.y <= y && y < Bottom(item)) return i;
  }
  return std::nullopt;
}
