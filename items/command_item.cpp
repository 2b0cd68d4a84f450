/*
 * Passes drawing, measuring, keys and updates to one inner item, while Execute starts the command;
 * the inner item must be set before any of the others run.
 */
#include "items/command_item.h"

void CommandItem::Draw(int pushed, Surface& surface, const RECT& rect) {
  item->Draw(pushed, surface, rect);
}

bool CommandItem::Measure() {
  // A failed measurement leaves width and height as they were.
  if (!item->Measure()) return false;
  width = item->width;
  height = item->height;
  return true;
}

bool CommandItem::OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) {
  if (item->OnKeyValue(key, keyLength, value, valueLength)) return true;
  return Command::OnKeyValue(key, keyLength, value, valueLength);
}

void CommandItem::Execute() { Command::Execute(); }

std::uint32_t CommandItem::GetUpdateInterval() { return item->GetUpdateInterval(); }

bool CommandItem::Update() { return item->Update(); }
