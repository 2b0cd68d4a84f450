// The editable items, one per item section: the plug-in's button or display
// joined with the editor interface, built from part adapters so that every
// part keeps what it must write back.
#pragma once

#include "config/command_adapter.h"
#include "config/part_adapters.h"
#include "items/buttons.h"
#include "items/distance_item.h"
#include "items/separator_item.h"

class IconXPCommandAdapter : public IconXPCommand, public CommandAdapter {
 public:
  explicit IconXPCommandAdapter(AttributesProvider& provider);
  IconXPAdapter& IconPart() const { return static_cast<IconXPAdapter&>(Icon()); }

  bool Measure() override;
  void Write(IniWriter& writer) override;
  // "Command", "XP-Icon".
  void AddEditorPages(TabDialog& dialog) override;
};

class TextIconXPCommandAdapter : public TextIconXPCommand, public CommandAdapter {
 public:
  explicit TextIconXPCommandAdapter(AttributesProvider& provider);
  IconXPAdapter& IconPart() const { return static_cast<IconXPAdapter&>(Icon()); }
  StaticTextAdapter& TextPart() const { return dynamic_cast<StaticTextAdapter&>(Caption()); }

  bool Measure() override;
  void Write(IniWriter& writer) override;
  // "Command", "XP-Icon", "Text".
  void AddEditorPages(TabDialog& dialog) override;
};

class BatteryTextIconXPCommandAdapter : public BatteryTextIconXPCommand, public CommandAdapter {
 public:
  explicit BatteryTextIconXPCommandAdapter(AttributesProvider& provider);
  IconXPAdapter& IconPart() const { return static_cast<IconXPAdapter&>(Icon()); }
  BatteryTextAdapter& TextPart() const { return static_cast<BatteryTextAdapter&>(Caption()); }

  bool Measure() override;
  void Write(IniWriter& writer) override;
  // "Command", "XP-Icon", "Battery".
  void AddEditorPages(TabDialog& dialog) override;
};

class IconCommandAdapter : public IconCommand, public CommandAdapter {
 public:
  explicit IconCommandAdapter(AttributesProvider& provider);
  IconAdapter& IconPart() const { return static_cast<IconAdapter&>(Icon()); }

  bool Measure() override;
  void Write(IniWriter& writer) override;
  // A new button (no command file, no program yet): "Choose application"
  // alone; otherwise "Command", "Icon".
  void AddEditorPages(TabDialog& dialog) override;
};

class TextIconCommandAdapter : public TextIconCommand, public CommandAdapter {
 public:
  explicit TextIconCommandAdapter(AttributesProvider& provider);
  IconAdapter& IconPart() const { return static_cast<IconAdapter&>(Icon()); }
  StaticTextAdapter& TextPart() const { return dynamic_cast<StaticTextAdapter&>(Caption()); }

  bool Measure() override;
  void Write(IniWriter& writer) override;
  // As IconButton, then "Text".
  void AddEditorPages(TabDialog& dialog) override;
};

class StaticTextCommandAdapter : public StaticTextCommand, public CommandAdapter {
 public:
  explicit StaticTextCommandAdapter(AttributesProvider& provider);
  StaticTextAdapter& TextPart() const { return dynamic_cast<StaticTextAdapter&>(Caption()); }

  bool Measure() override;
  void Write(IniWriter& writer) override;
  // "Command", "Text".
  void AddEditorPages(TabDialog& dialog) override;
};

class AnalogClockCommandAdapter : public AnalogClockCommand, public CommandAdapter {
 public:
  explicit AnalogClockCommandAdapter(AttributesProvider& provider);
  AnalogClockAdapter& ClockPart() const { return static_cast<AnalogClockAdapter&>(Clock()); }

  void Write(IniWriter& writer) override;
  // "Analoguhr", "Command".
  void AddEditorPages(TabDialog& dialog) override;
};

class SeparatorAdapter : public SeparatorItem, public StaticTextAdapter {
 public:
  explicit SeparatorAdapter(AttributesProvider& provider);

  void Write(IniWriter& writer) override;
  // "Seperator", "Text".
  void AddEditorPages(TabDialog& dialog) override;
};

class DistanceAdapter : public DistanceItem, public virtual ItemAdapter {
 public:
  void Write(IniWriter& writer) override;
  // "Margin".
  void AddEditorPages(TabDialog& dialog) override;
};

// Whether a program-icon button has neither a command file nor a program:
// its editor then only asks for the application.
bool IsNewProgramButton(const Command& command, const IconAdapter& icon);
