/*
 * Assembles ready-made commands from one item, or from an icon and a caption. Each public
 * constructor makes the default parts with the provider and delegates to a second constructor,
 * which accepts parts made elsewhere. That one passes ownership to SetItem or SetParts and keeps a
 * typed pointer for later access.
 */
#include "items/buttons.h"

namespace {

// Takes over a part, keeping a typed pointer to it.
template <typename Part>
Owned<CommandFieldItem> Keep(Owned<Part> part, Part*& typed) {
  // The pointer must be taken before the return moves the part away. It owns nothing and is valid
  // only as long as the part lives. It also spares a cast back from CommandFieldItem, which
  // static_cast cannot do where that is a virtual base, as in AnalogClockItem.
  typed = part.get();
  return part;
}

}  // namespace

IconCommand::IconCommand(AttributesProvider& provider)
    : IconCommand(MakeOwned<IconItem>(provider)) {}
IconCommand::IconCommand(Owned<IconItem> part) { SetItem(Keep(std::move(part), icon)); }

IconXPCommand::IconXPCommand(AttributesProvider& provider)
    : IconXPCommand(MakeOwned<IconXPItem>(provider)) {}
IconXPCommand::IconXPCommand(Owned<IconXPItem> part) { SetItem(Keep(std::move(part), icon)); }

StaticTextCommand::StaticTextCommand(AttributesProvider& provider)
    : StaticTextCommand(MakeOwned<StaticTextItem>(provider)) {}
StaticTextCommand::StaticTextCommand(Owned<StaticTextItem> part) {
  SetItem(Keep(std::move(part), caption));
}

AnalogClockCommand::AnalogClockCommand(AttributesProvider& provider)
    : AnalogClockCommand(MakeOwned<AnalogClockItem>(provider)) {}
AnalogClockCommand::AnalogClockCommand(Owned<AnalogClockItem> part) {
  SetItem(Keep(std::move(part), clock));
}

TextIconCommand::TextIconCommand(AttributesProvider& provider)
    : TextIconCommand(MakeOwned<IconItem>(provider), MakeOwned<StaticTextItem>(provider)) {}
TextIconCommand::TextIconCommand(Owned<IconItem> iconPart, Owned<StaticTextItem> textPart) {
  auto first = Keep(std::move(iconPart), icon);
  SetParts(std::move(first), Keep(std::move(textPart), caption));
  // Has to follow Keep, which sets caption; the part itself already belongs to the command here.
  caption->SetFormat(kCellCaptionFormat);
}

TextIconXPCommand::TextIconXPCommand(AttributesProvider& provider)
    : TextIconXPCommand(MakeOwned<IconXPItem>(provider), MakeOwned<StaticTextItem>(provider)) {}
TextIconXPCommand::TextIconXPCommand(Owned<IconXPItem> iconPart, Owned<StaticTextItem> textPart) {
  auto first = Keep(std::move(iconPart), icon);
  SetParts(std::move(first), Keep(std::move(textPart), caption));
  caption->SetFormat(kCellCaptionFormat);
}

BatteryTextIconXPCommand::BatteryTextIconXPCommand(AttributesProvider& provider)
    : BatteryTextIconXPCommand(MakeOwned<IconXPItem>(provider),
                               MakeOwned<BatteryTextItem>(provider)) {}
BatteryTextIconXPCommand::BatteryTextIconXPCommand(Owned<IconXPItem> iconPart,
                                                   Owned<BatteryTextItem> textPart) {
  auto first = Keep(std::move(iconPart), icon);
  // The icon goes first and the caption second, as in the other two-part commands.
  SetParts(std::move(first), Keep(std::move(textPart), caption));
  caption->SetFormat(kCellCaptionFormat);
}
