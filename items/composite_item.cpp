/*
 * Layers two parts in one cell and joins them to a command: both parts are drawn and measured,
 * while a key goes to the first taker among icon, caption and command.
 */
#include "items/composite_item.h"

#include <algorithm>

void CompositeItem::Draw(int pushed, Surface& surface, const RECT& rect) {
  // The icon goes first so that the caption lies over it.
  first->Draw(pushed, surface, rect);
  second->Draw(pushed, surface, rect);
}

bool CompositeItem::Measure() {
  if (!first->Measure()) return false;
  if (!second->Measure()) return false;
  width = std::max(first->width, second->width);
  height = std::max(first->height, second->height);
  return true;
}

bool CompositeItem::OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value,
                               int valueLength) {
  if (first->OnKeyValue(key, keyLength, value, valueLength)) return true;
  if (second->OnKeyValue(key, keyLength, value, valueLength)) return true;
  return Command::OnKeyValue(key, keyLength, value, valueLength);
}

void CompositeItem::Execute() { Command::Execute(); }

std::uint32_t CompositeItem::GetUpdateInterval() {
  // An interval of 0 means no updates, so 0 and 1000 give 1000 and the changing part still gets
  // its ticks.
  return std::max(first->GetUpdateInterval(), second->GetUpdateInterval());
}

// A change of the icon is enough to redraw the cell; the caption waits for
// the next tick.
bool CompositeItem::Update() { return first->Update() || second->Update(); }
