// A display turned into a button: one inner item plus a command.
#pragma once

#include "items/command.h"
#include "items/command_field_item.h"

class CommandItem : public virtual CommandFieldItem, public virtual Command {
 public:
  void Draw(int pushed, Surface& surface, const RECT& rect) override;
  bool Measure() override;
  // The same override answers CommandFieldItem and Command: the inner item
  // sees the key first, the command gets what it declines.
  bool OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) override;
  void Execute() override;
  std::uint32_t GetUpdateInterval() override;
  bool Update() override;

  CommandFieldItem& Inner() const { return *item; }

 protected:
  // The concrete button creates the inner item in its constructor; a
  // default-constructed base keeps deriving classes (the configuration
  // program's adapters) free of the virtual-base initialisers.
  CommandItem() = default;
  void SetItem(OwnedItem inner) { item = std::move(inner); }

 private:
  OwnedItem item;
};
