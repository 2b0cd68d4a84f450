// The written form of the tabs and items, as each adapter writes itself.
#include "config/command_field_adapter.h"
#include "config/item_adapters.h"
#include "config/multi_page_adapter.h"
#include "config/today_plugin_page_adapter.h"
#include "model/ini_writer.h"
#include "platform/text/text.h"

namespace {

constexpr const WCHAR* kGestureKeys[kGestureCount] = {
    TEXT("CmdGestureLeft"), TEXT("CmdGestureRight"), TEXT("CmdGestureUp"), TEXT("CmdGestureDown")};

void WritePart(IniWriter& writer, CommandFieldItem& part) {
  if (ItemAdapter* adapter = AsItemAdapter(&part)) adapter->Write(writer);
}

}  // namespace

void TitlePageAdapter::Write(IniWriter& writer) {
  writer.WriteNewLine();
  writer.WriteSection(TEXT("Page"));
  if (title) writer.WriteString(TEXT("Title"), title.get());
  if (iconPath) writer.WriteString(TEXT("Icon"), iconPath.get());
  if (hMargin != 0) writer.WriteInt(TEXT("hMargin"), hMargin);
  if (vMargin != 0) writer.WriteInt(TEXT("vMargin"), vMargin);
  for (int i = 0; i < kGestureCount; ++i) {
    if (gestureCommands[i]) writer.WriteString(kGestureKeys[i], gestureCommands[i].get());
  }
  if (openOnStart) writer.WriteBool(TEXT("Active"), true);
}

void CommandFieldAdapter::Write(IniWriter& writer) {
  writer.WriteNewLine();
  writer.WriteNewLine();
  writer.WriteSection(TEXT("IconField"));
  if (HorizontalAlign == kAlignLeft) writer.WriteString(TEXT("HorizontalAlign"), TEXT("Left"));
  if (HorizontalAlign == kAlignRight) writer.WriteString(TEXT("HorizontalAlign"), TEXT("Right"));
  if (VerticalAlign == kAlignTop) writer.WriteString(TEXT("VerticalAlign"), TEXT("Top"));
  if (VerticalAlign == kAlignBottom) writer.WriteString(TEXT("VerticalAlign"), TEXT("Bottom"));
  if (dx != 4) writer.WriteInt(TEXT("dx"), dx);
  if (dy != 4) writer.WriteInt(TEXT("dy"), dy);
  if (PushOffset != 1) writer.WriteInt(TEXT("PushOffset"), PushOffset);
  if (SelectionMargin != 2) writer.WriteInt(TEXT("SelectionMargin"), SelectionMargin);
  if (NormalIconSize != 0 || PushedIconSize != 0) {
    writer.WriteInt(TEXT("NormalIconSize"), NormalIconSize);
    writer.WriteInt(TEXT("PushedIconSize"), PushedIconSize);
  }
  if (textColorGiven) writer.WriteColor(TEXT("TextColor"), TextColor);
  if (bkColorGiven) writer.WriteColor(TEXT("BkColor"), BkColor);
  if (MaximizeItems) writer.WriteBool(TEXT("MaximizeItems"), true);
  TitlePageAdapter::Write(writer);
  for (const auto& item : items) WritePart(writer, *item);
}

void MultiPageAdapter::Write(IniWriter& writer) {
  writer.WriteNewLine();
  writer.WriteNewLine();
  writer.WriteNewLine();
  writer.WriteSection(TEXT("MultiPage"));
  writer.WriteInt(TEXT("Count"), static_cast<std::int32_t>(subPages.size()));
  TitlePageAdapter::Write(writer);
  for (const auto& sub : subPages) {
    if (TitlePageAdapter* adapter = AsTabAdapter(sub.get())) adapter->Write(writer);
  }
}

void TodayPlugInPageAdapter::Write(IniWriter& writer) {
  writer.WriteNewLine();
  writer.WriteNewLine();
  writer.WriteSection(TEXT("TodayPlugIn"));
  if (!subclassInput) writer.WriteBool(TEXT("DisableSlide"), true);
  if (inputDelay != 500) writer.WriteInt(TEXT("InputDelay"), static_cast<std::int32_t>(inputDelay));
  if (preload) writer.WriteBool(TEXT("Preload"), true);
  if (unload) writer.WriteBool(TEXT("Unload"), true);
  if (plugInName) writer.WriteString(TEXT("PlugIn"), plugInName.get());
  TitlePageAdapter::Write(writer);
}

void CommandAdapter::WriteCommand(IniWriter& writer) {
  if (!file) return;
  if (!parameters) {
    writer.WriteString(TEXT("Command"), file.get());
    return;
  }
  WCHAR text[MAX_PATH];
  // Bounded: a file and parameters too long together are not written cut.
  if (wnsprintf(text, MAX_PATH, TEXT("\"%s\" %s"), file.get(), parameters.get()) < 0) return;
  writer.WriteString(TEXT("Command"), text);
}

void IconXPAdapter::Write(IniWriter& writer) {
  if (sizeNormal != 0) writer.WriteInt(TEXT("SizeNormal"), sizeNormal);
  if (sizePushed != 0) writer.WriteInt(TEXT("SizePushed"), sizePushed);
  const WCHAR* normal = IconPath(0);
  const WCHAR* pushed = IconPath(1);
  if (normal != nullptr && pushed != nullptr && lstrcmp(normal, pushed) == 0) {
    writer.WriteString(TEXT("Icon"), normal);
    return;
  }
  if (normal != nullptr) writer.WriteString(TEXT("NormalIcon"), normal);
  if (pushed != nullptr) writer.WriteString(TEXT("PushedIcon"), pushed);
}

void IconAdapter::Write(IniWriter& writer) {
  if (ExePath() != nullptr) writer.WriteString(TEXT("ExeFile"), ExePath());
}

void StaticTextAdapter::Write(IniWriter& writer) {
  if (buffer) writer.WriteString(TEXT("Text"), buffer.get());
}

void BatteryTextAdapter::Write(IniWriter& writer) {
  if ((ShowType & 1) == 0) writer.WriteInt(TEXT("ShowType"), ShowType);
}

void AnalogClockAdapter::Write(IniWriter& writer) {
  if (Width >= 1 || Height >= 1) {
    writer.WriteInt(TEXT("Width"), Width);
    writer.WriteInt(TEXT("Height"), Height);
  }
  if (BackgroundPath() != nullptr) writer.WriteString(TEXT("BackgroundIcon"), BackgroundPath());
  const struct {
    const WCHAR* key;
    std::int32_t value;
    std::int32_t unchanged;
  } numbers[] = {
      {TEXT("HourLengthPercent"), HourLengthPercent, 60},
      {TEXT("MinuteLengthPercent"), MinuteLengthPercent, 80},
      {TEXT("SecondLengthPercent"), SecondLengthPercent, 80},
      {TEXT("HourWidth"), HourWidth, 3},
      {TEXT("MinuteWidth"), MinuteWidth, 2},
      {TEXT("SecondWidth"), SecondWidth, 1},
      {TEXT("Interval"), Interval, 992},
      {TEXT("DotRadius"), DotRadius, 2},
  };
  for (const auto& n : numbers) {
    if (n.value != n.unchanged) writer.WriteInt(n.key, n.value);
  }
  const struct {
    const WCHAR* key;
    COLORREF value;
    COLORREF unchanged;
  } colors[] = {
      {TEXT("HourColor"), HourColor, 0},
      {TEXT("MinuteColor"), MinuteColor, 0},
      {TEXT("SecondColor"), SecondColor, RGB(96, 0, 0)},
      {TEXT("DotColor"), DotColor, 0},
  };
  for (const auto& c : colors) {
    if (c.value != c.unchanged) writer.WriteColor(c.key, c.value);
  }
}

namespace {

void BeginItem(IniWriter& writer, const WCHAR* section) {
  writer.WriteNewLine();
  writer.WriteSection(section);
}

}  // namespace

void IconXPCommandAdapter::Write(IniWriter& writer) {
  BeginItem(writer, TEXT("IconXPButton"));
  WriteCommand(writer);
  IconPart().Write(writer);
}

void TextIconXPCommandAdapter::Write(IniWriter& writer) {
  BeginItem(writer, TEXT("TextIconXPButton"));
  WriteCommand(writer);
  IconPart().Write(writer);
  TextPart().Write(writer);
}

void BatteryTextIconXPCommandAdapter::Write(IniWriter& writer) {
  BeginItem(writer, TEXT("BatteryTextIconXPButton"));
  WriteCommand(writer);
  IconPart().Write(writer);
  TextPart().Write(writer);
}

void IconCommandAdapter::Write(IniWriter& writer) {
  BeginItem(writer, TEXT("IconButton"));
  WriteCommand(writer);
  IconPart().Write(writer);
}

void TextIconCommandAdapter::Write(IniWriter& writer) {
  BeginItem(writer, TEXT("TextIconButton"));
  WriteCommand(writer);
  IconPart().Write(writer);
  TextPart().Write(writer);
}

void StaticTextCommandAdapter::Write(IniWriter& writer) {
  BeginItem(writer, TEXT("TextButton"));
  WriteCommand(writer);
  TextPart().Write(writer);
}

void AnalogClockCommandAdapter::Write(IniWriter& writer) {
  BeginItem(writer, TEXT("AnalogClock"));
  WriteCommand(writer);
  ClockPart().Write(writer);
}

void SeparatorAdapter::Write(IniWriter& writer) {
  BeginItem(writer, TEXT("Separator"));
  if (hAlign != 0) writer.WriteInt(TEXT("hAlign"), hAlign);
  if (vAlign != 1) writer.WriteInt(TEXT("vAlign"), vAlign);
  if (ds != 5) writer.WriteInt(TEXT("ds"), ds);
  if (!Border) writer.WriteBool(TEXT("Border"), false);
  StaticTextAdapter::Write(writer);
}

void DistanceAdapter::Write(IniWriter& writer) {
  BeginItem(writer, TEXT("Distance"));
  if (hDistance != -1) writer.WriteInt(TEXT("hDistance"), hDistance);
  if (vDistance != 0) writer.WriteInt(TEXT("vDistance"), vDistance);
  if (DrawRect) writer.WriteInt(TEXT("DrawRect"), 1);
}
