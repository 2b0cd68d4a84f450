// The editable command-field tab: builds item adapters instead of plain
// items, keeps every item (one that cannot be measured is shown as an error
// and written back unchanged), and writes [IconField] with its items.
#pragma once

#include <memory>

#include "config/title_page_adapter.h"
#include "pages/command_field.h"

class CommandFieldAdapter : public CommandField, public TitlePageAdapter {
 public:
  CommandFieldAdapter(TitlePageHost& host, AttributesProvider& provider);
  ~CommandFieldAdapter() override = default;

  int GetPageKind() override { return kCommandFieldTab; }

  OwnedItem CreateItem(const WCHAR* name, int nameLength) override;
  // Measures every item and removes none. The plug-in's spacing rules are
  // not applied: the margins are written back as the file gave them.
  bool Prepare() override;

  void Write(IniWriter& writer) override;
  // "Items", "Display", then the pages every tab has.
  void AddEditorPages(TabDialog& dialog) override;

  // The "Items" page's changes, made at once.
  void AppendItem(OwnedItem item);
  OwnedItem RemoveItem(std::size_t index);
  void SwapItems(std::size_t first, std::size_t second);

  // Section name of the next new item.
  const WCHAR* newItemKind = TEXT("IconXPButton");
};

// The adapter behind an item of the configuration program; null for a
// plain item.
ItemAdapter* AsItemAdapter(CommandFieldItem* item);

// A new item adapter for an item section name, or null for a name of no
// item kind.
OwnedItem CreateItemAdapter(const WCHAR* name, int nameLength, AttributesProvider& provider);
