/*
 * Turns the pages of a loaded model into indented text, using dynamic_cast to find out what each
 * page or item can tell. DumpPages numbers the pages from 1 and gives each to DumpPageLine for its
 * title and Today details, then to DumpContent for its items. The sub-pages of a combined page go
 * through the same two helpers, one level deeper.
 */
#include "tools/pelmora-lint/page_dump.h"

#include <string>

#include "items/buttons.h"
#include "items/item_kinds.h"
#include "items/separator_item.h"
#include "pages/command_field.h"
#include "pages/multi_page.h"
#include "pages/today_plugin_page.h"
#include "platform/text/utf8.h"

namespace {

// In double quotes; a quote inside (an item key name may hold them) is
// written \" so the text's own quotes stay apart from the ones around it.
std::string Quoted(const WCHAR* text) {
  std::string quoted = "\"";
  // Null prints as an empty pair of quotes. Comparing single bytes is enough, since no byte of a
  // multi-byte UTF-8 character equals the ASCII quote.
  for (char c : platform::text::ToUtf8(text != nullptr ? text : TEXT(""))) {
    if (c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The caption an item shows, or null for items without one.
const WCHAR* ItemText(const CommandFieldItem& item) {
  // Wrappers are unwrapped by recursion: a command item around a composite whose second part is a
  // static text takes two steps to reach the caption.
  if (auto* s = dynamic_cast<const StaticTextItem*>(&item)) return s->Text();
  if (auto* b = dynamic_cast<const BatteryTextItem*>(&item)) return b->Text();
  if (auto* c = dynamic_cast<const CompositeItem*>(&item)) return ItemText(c->Second());
  if (auto* c = dynamic_cast<const CommandItem*>(&item)) return ItemText(c->Inner());
  return nullptr;
}

void DumpItem(const CommandFieldItem& item, const char* indent, std::ostream& out) {
  const WCHAR* section = SectionNameOf(item);
  out << indent << platform::text::ToUtf8(section != nullptr ? section : TEXT("?"));
  if (const WCHAR* text = ItemText(item)) out << " text " << Quoted(text);
  if (auto* command = dynamic_cast<const Command*>(&item)) {
    if (command->File() != nullptr) out << " file " << Quoted(command->File());
    if (command->Parameters() != nullptr) out << " parameters " << Quoted(command->Parameters());
  }
  out << "\n";
}

const char* SubPageKind(const TitlePage& page) {
  if (dynamic_cast<const CommandField*>(&page)) return "IconField";
  if (dynamic_cast<const TodayPlugInPage*>(&page)) return "TodayPlugIn";
  return "?";
}

// The title, and for a hosted Today item the item it names and the text it
// shows in its place.
void DumpPageLine(const TitlePage& page, std::ostream& out) {
  if (page.Title() != nullptr) out << " " << Quoted(page.Title());
  if (auto* hosted = dynamic_cast<const TodayPlugInPage*>(&page)) {
    if (hosted->Record().szName[0] != 0) out << " plugin " << Quoted(hosted->Record().szName);
    if (hosted->ErrorText() != nullptr) out << " error " << Quoted(hosted->ErrorText());
  }
}

void DumpContent(const TitlePage& page, const char* indent, std::ostream& out) {
  if (auto* field = dynamic_cast<const CommandField*>(&page)) {
    for (const auto& item : field->Items()) DumpItem(*item, indent, out);
  }
}

}  // namespace

void DumpPages(const KarvelData& model, std::ostream& out) {
  int number = 0;
  for (const auto& loadable : model.Pages()) {
    // Counted before the null check below, so a page that is no TitlePage still uses up its number
    // and prints its kind alone.
    ++number;
    const TitlePage* page = loadable->AsTitlePage();
    out << "  page " << number << ": " << platform::text::ToUtf8(PageKindName(loadable->Kind()));
    if (page == nullptr) {
      out << "\n";
      continue;
    }
    DumpPageLine(*page, out);
    // Compares the objects themselves, so two pages with the same title are not confused.
    if (page == model.StartPage()) out << " (start page)";
    out << "\n";
    DumpContent(*page, "    ", out);
    if (auto* multi = dynamic_cast<const MultiPage*>(page)) {
      int sub = 0;
      for (const auto& subPage : multi->SubPages()) {
        out << "    sub-page " << ++sub << ": " << SubPageKind(*subPage);
        DumpPageLine(*subPage, out);
        out << "\n";
        DumpContent(*subPage, "      ", out);
      }
    }
  }
}
