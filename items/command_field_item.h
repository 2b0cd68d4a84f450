// What a command field asks of everything it lays out: a size, a place, a
// way to draw itself and, for buttons, something to start.
#pragma once

#include <cstdint>

#include "model/object_arena.h"
#include "platform/base/types.h"

class Surface;

class CommandFieldItem {
 public:
  virtual ~CommandFieldItem() = default;

  // `pushed` is 1 for the item under the stylus, else 0. `rect` is already
  // moved by the page's push offset when pushed; items draw only inside it
  // and never look at x and y.
  virtual void Draw(int pushed, Surface& surface, const RECT& rect) = 0;
  // Sizes the item from its content; false drops the item from its page.
  virtual bool Measure() = 0;
  // One key line of the item's section, in file order. `value` is also
  // terminated at valueLength.
  virtual bool OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) {
    (void)key, (void)keyLength, (void)value, (void)valueLength;
    return false;
  }
  virtual void Execute() {}
  // Milliseconds between calls to Update; 0 for content that never changes.
  virtual std::uint32_t GetUpdateInterval() { return 0; }
  // True when the appearance changed and the item must be redrawn.
  virtual bool Update() { return false; }
  // A row of its own at full width, never a selection target.
  virtual bool SpansRow() { return false; }

  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::int32_t x = 0;  // relative to the page's item origin
  std::int32_t y = 0;
};

// An item with its owner: made by MakeOwned, in the model while it loads.
using OwnedItem = Owned<CommandFieldItem>;
