// The button kinds an item section can create: a display wrapped with a
// command. Each constructor builds its parts with the page's provider.
#pragma once

#include "items/analog_clock_item.h"
#include "items/battery_text_item.h"
#include "items/command_item.h"
#include "items/composite_item.h"
#include "items/icon_item.h"
#include "items/icon_xp_item.h"
#include "items/static_text_item.h"

class IconCommand : public virtual CommandItem {
 public:
  explicit IconCommand(AttributesProvider& provider);
  IconItem& Icon() const { return *icon; }

 protected:
  // For editors that put a part of their own in place of the plain one.
  explicit IconCommand(Owned<IconItem> part);

 private:
  IconItem* icon;  // owned by CommandItem
};

class IconXPCommand : public virtual CommandItem {
 public:
  explicit IconXPCommand(AttributesProvider& provider);
  IconXPItem& Icon() const { return *icon; }

 protected:
  explicit IconXPCommand(Owned<IconXPItem> part);

 private:
  IconXPItem* icon;
};

class StaticTextCommand : public virtual CommandItem {
 public:
  explicit StaticTextCommand(AttributesProvider& provider);
  StaticTextItem& Caption() const { return *caption; }

 protected:
  explicit StaticTextCommand(Owned<StaticTextItem> part);

 private:
  StaticTextItem* caption;
};

class AnalogClockCommand : public virtual CommandItem {
 public:
  explicit AnalogClockCommand(AttributesProvider& provider);
  AnalogClockItem& Clock() const { return *clock; }

 protected:
  explicit AnalogClockCommand(Owned<AnalogClockItem> part);

 private:
  AnalogClockItem* clock;
};

// The composites draw their caption centred along the bottom edge of the
// cell, over the lower part of the icon.
class TextIconCommand : public virtual CompositeItem {
 public:
  explicit TextIconCommand(AttributesProvider& provider);
  IconItem& Icon() const { return *icon; }
  StaticTextItem& Caption() const { return *caption; }

 protected:
  TextIconCommand(Owned<IconItem> iconPart, Owned<StaticTextItem> textPart);

 private:
  IconItem* icon;
  StaticTextItem* caption;
};

class TextIconXPCommand : public virtual CompositeItem {
 public:
  explicit TextIconXPCommand(AttributesProvider& provider);
  IconXPItem& Icon() const { return *icon; }
  StaticTextItem& Caption() const { return *caption; }

 protected:
  TextIconXPCommand(Owned<IconXPItem> iconPart, Owned<StaticTextItem> textPart);

 private:
  IconXPItem* icon;
  StaticTextItem* caption;
};

class BatteryTextIconXPCommand : public virtual CompositeItem {
 public:
  explicit BatteryTextIconXPCommand(AttributesProvider& provider);
  IconXPItem& Icon() const { return *icon; }
  BatteryTextItem& Caption() const { return *caption; }

 protected:
  BatteryTextIconXPCommand(Owned<IconXPItem> iconPart, Owned<BatteryTextItem> textPart);

 private:
  IconXPItem* icon;
  BatteryTextItem* caption;
};
