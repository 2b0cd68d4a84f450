#include "config/writers/item_writer.h"

#include "items/buttons.h"
#include "items/item_kinds.h"
#include "model/paths.h"
#include "platform/text/text.h"

namespace {

// A button's part as the class the kind makes it of; null for a part of
// another class (which then writes no keys).
template <typename Part>
const Part* PartAs(const CommandFieldItem& part) {
  return dynamic_cast<const Part*>(&part);
}

// The command, then the keys of the one inner item, of a button.
template <typename Part>
void WriteButton(IniWriter& writer, const CommandItem& button,
                 void (*writeKeys)(IniWriter&, const Part&)) {
  WriteCommand(writer, button);
  if (const Part* part = PartAs<Part>(button.Inner())) writeKeys(writer, *part);
}

// The command, then the icon's keys and the caption's, of a composite.
template <typename Icon, typename Caption>
void WriteComposite(IniWriter& writer, const CompositeItem& button,
                    void (*writeIcon)(IniWriter&, const Icon&),
                    void (*writeCaption)(IniWriter&, const Caption&)) {
  WriteCommand(writer, button);
  if (const Icon* icon = PartAs<Icon>(button.First())) writeIcon(writer, *icon);
  if (const Caption* caption = PartAs<Caption>(button.Second())) writeCaption(writer, *caption);
}

}  // namespace

void WriteCommand(IniWriter& writer, const Command& command) {
  if (command.File() == nullptr) return;
  if (command.Parameters() == nullptr) {
    writer.WriteString(TEXT("Command"), command.File());
    return;
  }
  // Read back, the quotes give the same file and the blank after them is
  // skipped (or, after empty parameters, dropped as a trailing blank).
  WCHAR value[kPathCapacity + 1];
  if (wnsprintf(value, kPathCapacity + 1, TEXT("\"%s\" %s"), command.File(), command.Parameters()) <
      0) {
    return;  // a cut command would start something else
  }
  writer.WriteString(TEXT("Command"), value);
}

void WriteIconXPKeys(IniWriter& writer, const IconXPItem& icon) {
  // Before the icons: a size applies only to icons loaded after it.
  if (icon.sizeNormal != 0) writer.WriteInt(TEXT("SizeNormal"), icon.sizeNormal);
  if (icon.sizePushed != 0) writer.WriteInt(TEXT("SizePushed"), icon.sizePushed);
  const WCHAR* normal = icon.IconPath(0);
  const WCHAR* pushed = icon.IconPath(1);
  if (normal != nullptr && pushed != nullptr && lstrcmp(normal, pushed) == 0) {
    writer.WriteString(TEXT("Icon"), normal);
    return;
  }
  if (normal != nullptr) writer.WriteString(TEXT("NormalIcon"), normal);
  if (pushed != nullptr) writer.WriteString(TEXT("PushedIcon"), pushed);
}

void WriteIconKeys(IniWriter& writer, const IconItem& icon) {
  if (icon.ExePath() != nullptr) writer.WriteString(TEXT("ExeFile"), icon.ExePath());
}

void WriteStaticTextKeys(IniWriter& writer, const StaticTextItem& text) {
  if (text.Buffer() != nullptr) writer.WriteString(TEXT("Text"), text.Buffer());
}

void WriteBatteryTextKeys(IniWriter& writer, const BatteryTextItem& battery) {
  // With the charge bit set the charge is shown whatever else is set, as
  // the default 1 shows it.
  if ((battery.ShowType & kShowCharge) == 0) writer.WriteInt(TEXT("ShowType"), battery.ShowType);
}

void WriteAnalogClockKeys(IniWriter& writer, const AnalogClockItem& clock) {
  // Both or neither, and before the background, whose size they limit. A
  // negative size is written too: it reads back as what the file said.
  if (clock.Width != 0 || clock.Height != 0) {
    writer.WriteInt(TEXT("Width"), clock.Width);
    writer.WriteInt(TEXT("Height"), clock.Height);
  }
  if (clock.BackgroundPath() != nullptr) {
    writer.WriteString(TEXT("BackgroundIcon"), clock.BackgroundPath());
  }
  const struct {
    const WCHAR* key;
    std::int32_t value;
    std::int32_t initial;
  } numbers[] = {
      {TEXT("HourLengthPercent"), clock.HourLengthPercent, 60},
      {TEXT("MinuteLengthPercent"), clock.MinuteLengthPercent, 80},
      {TEXT("SecondLengthPercent"), clock.SecondLengthPercent, 80},
      {TEXT("HourWidth"), clock.HourWidth, 3},
      {TEXT("MinuteWidth"), clock.MinuteWidth, 2},
      {TEXT("SecondWidth"), clock.SecondWidth, 1},
      {TEXT("Interval"), clock.Interval, 992},
      {TEXT("DotRadius"), clock.DotRadius, 2},
  };
  for (const auto& n : numbers) {
    if (n.value != n.initial) writer.WriteInt(n.key, n.value);
  }
  const struct {
    const WCHAR* key;
    COLORREF value;
    COLORREF initial;
  } colors[] = {
      {TEXT("HourColor"), clock.HourColor, 0},
      {TEXT("MinuteColor"), clock.MinuteColor, 0},
      {TEXT("SecondColor"), clock.SecondColor, RGB(96, 0, 0)},
      {TEXT("DotColor"), clock.DotColor, 0},
  };
  for (const auto& c : colors) {
    if (c.value != c.initial) writer.WriteColor(c.key, c.value);
  }
}

void WriteSeparator(IniWriter& writer, const SeparatorItem& separator) {
  writer.WriteNewLine();
  writer.WriteSection(TEXT("Separator"));
  if (separator.hAlign != 0) writer.WriteInt(TEXT("hAlign"), separator.hAlign);
  if (separator.vAlign != 1) writer.WriteInt(TEXT("vAlign"), separator.vAlign);
  if (separator.ds != 5) writer.WriteInt(TEXT("ds"), separator.ds);
  if (!separator.Border) writer.WriteBool(TEXT("Border"), false);
  WriteStaticTextKeys(writer, separator);
}

void WriteDistance(IniWriter& writer, const DistanceItem& distance) {
  writer.WriteNewLine();
  writer.WriteSection(TEXT("Distance"));
  if (distance.hDistance != -1) writer.WriteInt(TEXT("hDistance"), distance.hDistance);
  if (distance.vDistance != 0) writer.WriteInt(TEXT("vDistance"), distance.vDistance);
  if (distance.DrawRect) writer.WriteInt(TEXT("DrawRect"), 1);
}

void WriteItem(IniWriter& writer, const CommandFieldItem& item) {
  ItemKind kind;
  if (!ItemKindOf(item, &kind)) return;
  if (kind == ItemKind::kSeparator) {
    if (const auto* separator = PartAs<SeparatorItem>(item)) WriteSeparator(writer, *separator);
    return;
  }
  if (kind == ItemKind::kDistance) {
    if (const auto* distance = PartAs<DistanceItem>(item)) WriteDistance(writer, *distance);
    return;
  }
  writer.WriteNewLine();
  writer.WriteSection(SectionName(kind));
  const auto* button = PartAs<CommandItem>(item);
  const auto* composite = PartAs<CompositeItem>(item);
  switch (kind) {
    case ItemKind::kIconXPButton:
      if (button) WriteButton(writer, *button, WriteIconXPKeys);
      break;
    case ItemKind::kIconButton:
      if (button) WriteButton(writer, *button, WriteIconKeys);
      break;
    case ItemKind::kTextButton:
      if (button) WriteButton(writer, *button, WriteStaticTextKeys);
      break;
    case ItemKind::kAnalogClock:
      if (button) WriteButton(writer, *button, WriteAnalogClockKeys);
      break;
    case ItemKind::kTextIconXPButton:
      if (composite) WriteComposite(writer, *composite, WriteIconXPKeys, WriteStaticTextKeys);
      break;
    case ItemKind::kTextIconButton:
      if (composite) WriteComposite(writer, *composite, WriteIconKeys, WriteStaticTextKeys);
      break;
    case ItemKind::kBatteryTextIconXPButton:
      if (composite) WriteComposite(writer, *composite, WriteIconXPKeys, WriteBatteryTextKeys);
      break;
    case ItemKind::kSeparator:
    case ItemKind::kDistance:
      break;
  }
}
