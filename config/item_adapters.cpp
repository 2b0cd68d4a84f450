/*
 * Joins the plug-in's buttons and displays with their editors: it builds them from editable parts,
 * gives them a size when measuring fails, and decides which pages an editor gets and in what
 * order. The constructors pass adapter parts to the plug-in's base class, which is what lets the
 * header's accessors cast them back. Measure tries the base class first and falls back on the
 * sizes of the parts. AddEditorPages runs down the same structure, from the button to its command
 * and parts, and each part ends in a call that adds one page.
 */
#include "config/item_adapters.h"

#include <algorithm>

#include "config/editor_pages.h"

namespace {

// A button that cannot be measured still needs a size for an editor list:
// the larger of what its parts measured.
void SizeFromParts(CommandFieldItem& button, const CommandFieldItem& first,
                   const CommandFieldItem* second) {
  // The first part's size stands when there is no second. With two, width and height are compared
  // separately and not added up: parts of 32 by 32 and 50 by 12 give 50 by 32.
  button.width = first.width;
  button.height = first.height;
  if (second != nullptr) {
    button.width = std::max(button.width, second->width);
    button.height = std::max(button.height, second->height);
  }
}

}  // namespace

// Both have to be missing. A button with either a command file or a program counts as set up and
// gets the ordinary pages.
bool IsNewProgramButton(const Command& command, const IconAdapter& icon) {
  return command.File() == nullptr && icon.ExePath() == nullptr;
}

IconXPCommandAdapter::IconXPCommandAdapter(AttributesProvider& provider)
    : IconXPCommand(MakeOwned<IconXPAdapter>(provider)) {}

bool IconXPCommandAdapter::Measure() {
  if (IconXPCommand::Measure()) return true;
  // The size is filled in but the result stays false, so a caller can still tell that the button
  // could not be measured.
  SizeFromParts(*this, Icon(), nullptr);
  return false;
}

void IconXPCommandAdapter::AddEditorPages(TabDialog& dialog) {
  CommandAdapter::AddEditorPages(dialog);
  IconPart().AddEditorPages(dialog);
}

TextIconXPCommandAdapter::TextIconXPCommandAdapter(AttributesProvider& provider)
    : TextIconXPCommand(MakeOwned<IconXPAdapter>(provider),
                        MakeOwned<StaticTextAdapter>(provider)) {}

bool TextIconXPCommandAdapter::Measure() {
  if (TextIconXPCommand::Measure()) return true;
  // Relies on the sizes the two parts hold after the failed attempt; nothing is measured again
  // here.
  SizeFromParts(*this, First(), &Second());
  return false;
}

void TextIconXPCommandAdapter::AddEditorPages(TabDialog& dialog) {
  CommandAdapter::AddEditorPages(dialog);
  IconPart().AddEditorPages(dialog);
  TextPart().AddEditorPages(dialog);
}

BatteryTextIconXPCommandAdapter::BatteryTextIconXPCommandAdapter(AttributesProvider& provider)
    : BatteryTextIconXPCommand(MakeOwned<IconXPAdapter>(provider),
                               MakeOwned<BatteryTextAdapter>(provider)) {}

bool BatteryTextIconXPCommandAdapter::Measure() {
  if (BatteryTextIconXPCommand::Measure()) return true;
  SizeFromParts(*this, First(), &Second());
  return false;
}

void BatteryTextIconXPCommandAdapter::AddEditorPages(TabDialog& dialog) {
  CommandAdapter::AddEditorPages(dialog);
  IconPart().AddEditorPages(dialog);
  TextPart().AddEditorPages(dialog);
}

IconCommandAdapter::IconCommandAdapter(AttributesProvider& provider)
    : IconCommand(MakeOwned<IconAdapter>(provider)) {}

bool IconCommandAdapter::Measure() {
  if (IconCommand::Measure()) return true;
  SizeFromParts(*this, Icon(), nullptr);
  return false;
}

void IconCommandAdapter::AddEditorPages(TabDialog& dialog) {
  // Decided anew on each call, so the ordinary pages appear once the button has a file or program.
  // The single page gets both the command and the icon part, and the early return keeps their own
  // pages out.
  if (IsNewProgramButton(*this, IconPart())) {
    AddChooseApplicationPage(dialog, *this, IconPart());
    return;
  }
  CommandAdapter::AddEditorPages(dialog);
  IconPart().AddEditorPages(dialog);
}

TextIconCommandAdapter::TextIconCommandAdapter(AttributesProvider& provider)
    : TextIconCommand(MakeOwned<IconAdapter>(provider), MakeOwned<StaticTextAdapter>(provider)) {}

bool TextIconCommandAdapter::Measure() {
  if (TextIconCommand::Measure()) return true;
  SizeFromParts(*this, First(), &Second());
  return false;
}

void TextIconCommandAdapter::AddEditorPages(TabDialog& dialog) {
  if (IsNewProgramButton(*this, IconPart())) {
    AddChooseApplicationPage(dialog, *this, IconPart());
  } else {
    CommandAdapter::AddEditorPages(dialog);
    IconPart().AddEditorPages(dialog);
  }
  // Outside the branch on purpose: the caption can be edited for a new button too, next to the
  // page that asks for the application.
  TextPart().AddEditorPages(dialog);
}

StaticTextCommandAdapter::StaticTextCommandAdapter(AttributesProvider& provider)
    : StaticTextCommand(MakeOwned<StaticTextAdapter>(provider)) {}

bool StaticTextCommandAdapter::Measure() {
  if (StaticTextCommand::Measure()) return true;
  SizeFromParts(*this, Caption(), nullptr);
  return false;
}

void StaticTextCommandAdapter::AddEditorPages(TabDialog& dialog) {
  CommandAdapter::AddEditorPages(dialog);
  TextPart().AddEditorPages(dialog);
}

AnalogClockCommandAdapter::AnalogClockCommandAdapter(AttributesProvider& provider)
    : AnalogClockCommand(MakeOwned<AnalogClockAdapter>(provider)) {}

void AnalogClockCommandAdapter::AddEditorPages(TabDialog& dialog) {
  // The clock's page goes in before the command's, the reverse of the buttons above. This class
  // has no Measure of its own either, so the result and size of AnalogClockCommand stand.
  ClockPart().AddEditorPages(dialog);
  CommandAdapter::AddEditorPages(dialog);
}

// AttributesUser, TextItem and StaticTextItem are virtual bases, shared by the separator and the
// text adapter. C++ has the most derived class construct such bases, so they are initialised here,
// and what SeparatorItem and StaticTextAdapter pass to them is ignored.
SeparatorAdapter::SeparatorAdapter(AttributesProvider& provider)
    : AttributesUser(provider),
      TextItem(provider),
      StaticTextItem(provider),
      SeparatorItem(provider),
      StaticTextAdapter(provider) {}

void SeparatorAdapter::AddEditorPages(TabDialog& dialog) {
  AddSeparatorPage(dialog, *this);
  // The class name in front is essential: it calls the text adapter's version directly, whereas a
  // plain call would come back to this method without end.
  StaticTextAdapter::AddEditorPages(dialog);
}

void DistanceAdapter::AddEditorPages(TabDialog& dialog) { AddMarginPage(dialog, *this); }

void IconXPAdapter::AddEditorPages(TabDialog& dialog) { AddIconXPPage(dialog, *this); }
void IconAdapter::AddEditorPages(TabDialog& dialog) { AddIconPage(dialog, *this); }
void StaticTextAdapter::AddEditorPages(TabDialog& dialog) { AddTextPage(dialog, *this); }
void BatteryTextAdapter::AddEditorPages(TabDialog& dialog) { AddBatteryPage(dialog, *this); }
void AnalogClockAdapter::AddEditorPages(TabDialog& dialog) { AddClockPage(dialog, *this); }
