// Every adapter writes itself through the written form the save and
// pelmora-lint --format share: what is written lives in the plug-in's own
// pages and items.
#include "config/command_field_adapter.h"
#include "config/item_adapters.h"
#include "config/multi_page_adapter.h"
#include "config/today_plugin_page_adapter.h"
#include "config/writers/item_writer.h"
#include "config/writers/page_writer.h"

// The writer is chosen by overload resolution on the static type of *this, which is the class
// named on the line. Moved up into a shared base class, the same call would see only the base
// type.
void TitlePageAdapter::Write(IniWriter& writer) { WritePageSection(writer, *this); }
void CommandFieldAdapter::Write(IniWriter& writer) { WriteCommandField(writer, *this); }
void MultiPageAdapter::Write(IniWriter& writer) { WriteMultiPage(writer, *this); }
void TodayPlugInPageAdapter::Write(IniWriter& writer) { WriteTodayPlugInPage(writer, *this); }

// The leading :: is needed: inside this method the plain name finds the member itself, which hides
// the free function and takes one argument, so the call would not compile.
void CommandAdapter::WriteCommand(IniWriter& writer) { ::WriteCommand(writer, *this); }

void IconXPAdapter::Write(IniWriter& writer) { WriteIconXPKeys(writer, *this); }
void IconAdapter::Write(IniWriter& writer) { WriteIconKeys(writer, *this); }
void StaticTextAdapter::Write(IniWriter& writer) { WriteStaticTextKeys(writer, *this); }
void BatteryTextAdapter::Write(IniWriter& writer) { WriteBatteryTextKeys(writer, *this); }
void AnalogClockAdapter::Write(IniWriter& writer) { WriteAnalogClockKeys(writer, *this); }

// All seven calls here have the same text, yet each passes a different class, so they can't be
// folded into one body without losing that type.
void IconXPCommandAdapter::Write(IniWriter& writer) { WriteItem(writer, *this); }
void TextIconXPCommandAdapter::Write(IniWriter& writer) { WriteItem(writer, *this); }
void BatteryTextIconXPCommandAdapter::Write(IniWriter& writer) { WriteItem(writer, *this); }
void IconCommandAdapter::Write(IniWriter& writer) { WriteItem(writer, *this); }
void TextIconCommandAdapter::Write(IniWriter& writer) { WriteItem(writer, *this); }
void StaticTextCommandAdapter::Write(IniWriter& writer) { WriteItem(writer, *this); }
void AnalogClockCommandAdapter::Write(IniWriter& writer) { WriteItem(writer, *this); }
void SeparatorAdapter::Write(IniWriter& writer) { WriteSeparator(writer, *this); }
void DistanceAdapter::Write(IniWriter& writer) { WriteDistance(writer, *this); }
