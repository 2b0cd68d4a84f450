// The written form of the items of a command field: each item's section and
// the keys of its parts, leaving out what a new item of its kind already
// has, so that reading the section back gives the same item.
#pragma once

#include "items/analog_clock_item.h"
#include "items/battery_text_item.h"
#include "items/command.h"
#include "items/command_field_item.h"
#include "items/distance_item.h"
#include "items/icon_item.h"
#include "items/icon_xp_item.h"
#include "items/separator_item.h"
#include "items/static_text_item.h"
#include "model/ini_writer.h"

// An empty line, the section of the item's kind and its keys: for a button
// its Command, then the keys of each of its parts. An item of no known kind
// writes nothing.
void WriteItem(IniWriter& writer, const CommandFieldItem& item);

// Command = the file alone, or the file in double quotes, a blank and the
// parameters when the value had a quoted file; nothing without a file.
void WriteCommand(IniWriter& writer, const Command& command);

// The keys of one part of a button, without a section.
void WriteIconXPKeys(IniWriter& writer, const IconXPItem& icon);
void WriteIconKeys(IniWriter& writer, const IconItem& icon);
void WriteStaticTextKeys(IniWriter& writer, const StaticTextItem& text);
void WriteBatteryTextKeys(IniWriter& writer, const BatteryTextItem& battery);
void WriteAnalogClockKeys(IniWriter& writer, const AnalogClockItem& clock);

// The items that are parts of nothing: an empty line, the section and the
// keys.
void WriteSeparator(IniWriter& writer, const SeparatorItem& separator);
void WriteDistance(IniWriter& writer, const DistanceItem& distance);
