#include "items/buttons.h"

namespace {

// Builds a part, keeps a typed pointer to it and hands over ownership.
template <typename Part>
std::unique_ptr<CommandFieldItem> Make(AttributesProvider& provider, Part*& typed) {
  auto part = std::make_unique<Part>(provider);
  typed = part.get();
  return part;
}

}  // namespace

IconCommand::IconCommand(AttributesProvider& provider) { SetItem(Make(provider, icon)); }

IconXPCommand::IconXPCommand(AttributesProvider& provider) { SetItem(Make(provider, icon)); }

StaticTextCommand::StaticTextCommand(AttributesProvider& provider) {
  SetItem(Make(provider, caption));
}

AnalogClockCommand::AnalogClockCommand(AttributesProvider& provider) {
  SetItem(Make(provider, clock));
}

TextIconCommand::TextIconCommand(AttributesProvider& provider) {
  auto first = Make(provider, icon);
  SetParts(std::move(first), Make(provider, caption));
  caption->SetFormat(kCellCaptionFormat);
}

TextIconXPCommand::TextIconXPCommand(AttributesProvider& provider) {
  auto first = Make(provider, icon);
  SetParts(std::move(first), Make(provider, caption));
  caption->SetFormat(kCellCaptionFormat);
}

BatteryTextIconXPCommand::BatteryTextIconXPCommand(AttributesProvider& provider) {
  auto first = Make(provider, icon);
  SetParts(std::move(first), Make(provider, caption));
  caption->SetFormat(kCellCaptionFormat);
}
