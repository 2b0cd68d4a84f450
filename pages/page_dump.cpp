/*
 * Writes a readable listing of a model's pages and, for command fields, their items. PreparePages
 * changes the model by removing pages that have nothing to show, while DumpPages only reads it, so
 * the listing reflects whether PreparePages ran before.
 */
#include "pages/page_dump.h"

#include <string>

#include "items/buttons.h"
#include "items/item_kinds.h"
#include "items/separator_item.h"
#include "pages/command_field.h"
#include "platform/text/utf8.h"

namespace {

// Null prints as an empty pair of quotes. Quotes inside the text are not escaped.
std::string Quoted(const WCHAR* text) {
  return "\"" + platform::text::ToUtf8(text != nullptr ? text : u"") + "\"";
}

// The caption an item shows, or null for items without one.
const WCHAR* ItemText(const CommandFieldItem& item) {
  if (auto* s = dynamic_cast<const StaticTextItem*>(&item)) return s->Text();
  if (auto* b = dynamic_cast<const BatteryTextItem*>(&item)) return b->Text();
  // Wrappers are followed inwards until a text item is found, so a command around a composite
  // shows the caption of the composite's second part.
  if (auto* c = dynamic_cast<const CompositeItem*>(&item)) return ItemText(c->Second());
  if (auto* c = dynamic_cast<const CommandItem*>(&item)) return ItemText(c->Inner());
  return nullptr;
}

void DumpItem(const CommandFieldItem& item, std::ostream& out) {
  const WCHAR* section = SectionNameOf(item);
  out << "    " << platform::text::ToUtf8(section != nullptr ? section : u"?");
  if (const WCHAR* text = ItemText(item)) out << " text " << Quoted(text);
  if (auto* command = dynamic_cast<const Command*>(&item)) {
    if (command->File() != nullptr) out << " file " << Quoted(command->File());
    if (command->Parameters() != nullptr) out << " parameters " << Quoted(command->Parameters());
  }
  out << "\n";
}

}  // namespace

void PreparePages(KarvelData& model) {
  for (auto it = model.pages.begin(); it != model.pages.end();) {
    TitlePage* page = (*it)->AsTitlePage();
    if (page != nullptr && !page->Prepare()) {
      // Cleared before the erase, or startPage would go on pointing at a page no longer in the
      // list.
      if (model.startPage == page) model.startPage = nullptr;
      // erase already answers the next position, so only the other branch advances.
      it = model.pages.erase(it);
    } else {
      ++it;
    }
  }
}

void DumpPages(const KarvelData& model, std::ostream& out) {
  int number = 0;
  for (const auto& loadable : model.pages) {
    // Counted before the null check, so a page that is no TitlePage still takes a number.
    ++number;
    const TitlePage* page = loadable->AsTitlePage();
    out << "  page " << number << ": " << platform::text::ToUtf8(PageKindName(loadable->kind));
    if (page == nullptr) {
      out << "\n";
      continue;
    }
    if (page->Title() != nullptr) out << " " << Quoted(page->Title());
    if (page == model.startPage) out << " (start page)";
    out << "\n";
    if (auto* field = dynamic_cast<const CommandField*>(page)) {
      for (const auto& item : field->Items()) DumpItem(*item, out);
    }
  }
}
