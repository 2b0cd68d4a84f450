#include "items/buttons.h"

namespace {

// Takes over a part, keeping a typed pointer to it.
template <typename Part>
std::unique_ptr<CommandFieldItem> Keep(std::unique_ptr<Part> part, Part*& typed) {
  typed = part.get();
  return part;
}

}  // namespace

IconCommand::IconCommand(AttributesProvider& provider)
    : IconCommand(std::make_unique<IconItem>(provider)) {}
IconCommand::IconCommand(std::unique_ptr<IconItem> part) { SetItem(Keep(std::move(part), icon)); }

IconXPCommand::IconXPCommand(AttributesProvider& provider)
    : IconXPCommand(std::make_unique<IconXPItem>(provider)) {}
IconXPCommand::IconXPCommand(std::unique_ptr<IconXPItem> part) {
  SetItem(Keep(std::move(part), icon));
}

StaticTextCommand::StaticTextCommand(AttributesProvider& provider)
    : StaticTextCommand(std::make_unique<StaticTextItem>(provider)) {}
StaticTextCommand::StaticTextCommand(std::unique_ptr<StaticTextItem> part) {
  SetItem(Keep(std::move(part), caption));
}

AnalogClockCommand::AnalogClockCommand(AttributesProvider& provider)
    : AnalogClockCommand(std::make_unique<AnalogClockItem>(provider)) {}
AnalogClockCommand::AnalogClockCommand(std::unique_ptr<AnalogClockItem> part) {
  SetItem(Keep(std::move(part), clock));
}

TextIconCommand::TextIconCommand(AttributesProvider& provider)
    : TextIconCommand(std::make_unique<IconItem>(provider),
                      std::make_unique<StaticTextItem>(provider)) {}
TextIconCommand::TextIconCommand(std::unique_ptr<IconItem> iconPart,
                                 std::unique_ptr<StaticTextItem> textPart) {
  auto first = Keep(std::move(iconPart), icon);
  SetParts(std::move(first), Keep(std::move(textPart), caption));
  caption->SetFormat(kCellCaptionFormat);
}

TextIconXPCommand::TextIconXPCommand(AttributesProvider& provider)
    : TextIconXPCommand(std::make_unique<IconXPItem>(provider),
                        std::make_unique<StaticTextItem>(provider)) {}
TextIconXPCommand::TextIconXPCommand(std::unique_ptr<IconXPItem> iconPart,
                                     std::unique_ptr<StaticTextItem> textPart) {
  auto first = Keep(std::move(iconPart), icon);
  SetParts(std::move(first), Keep(std::move(textPart), caption));
  caption->SetFormat(kCellCaptionFormat);
}

BatteryTextIconXPCommand::BatteryTextIconXPCommand(AttributesProvider& provider)
    : BatteryTextIconXPCommand(std::make_unique<IconXPItem>(provider),
                               std::make_unique<BatteryTextItem>(provider)) {}
BatteryTextIconXPCommand::BatteryTextIconXPCommand(std::unique_ptr<IconXPItem> iconPart,
                                                   std::unique_ptr<BatteryTextItem> textPart) {
  auto first = Keep(std::move(iconPart), icon);
  SetParts(std::move(first), Keep(std::move(textPart), caption));
  caption->SetFormat(kCellCaptionFormat);
}
