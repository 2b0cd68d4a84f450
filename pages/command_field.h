// The launcher page: buttons and small displays in rows that wrap at the
// page width. It draws them, redraws the ones that change over time, presses
// and launches an item on a tap or Enter, and moves a keyboard selection
// between items with the arrow keys.
#pragma once

#include <optional>
#include <vector>

#include "pages/item_layout.h"
#include "pages/title_page.h"

class CommandField : public virtual TitlePage {
 public:
  // Host and provider are both the settings model.
  CommandField(TitlePageHost& host, AttributesProvider& provider);
  ~CommandField() override = default;

  // A new item for an item section, or null for a name of no item kind.
  virtual OwnedItem CreateItem(const WCHAR* name, int nameLength);

  // The field's own icon sizes when set, else the model's.
  int GetIconSize(int state) const override;

  bool Prepare() override;
  bool LoadKey(int token, const WCHAR* key, int keyLength, const WCHAR* value,
               int valueLength) override;
  // Item sections (token 2) and [Page] (token 1); [IconField] itself is not
  // claimed, so a second one starts a new page.
  int LoadSection(const WCHAR* name, int nameLength) override;
  void Paint(Surface& surface) override;
  void PaintUpdate() override;
  bool OnTapDown(int x, int y) override;
  bool OnTapUp(int x, int y) override;
  void SetWidth(int width) override;
  int GetHeight() override { return static_cast<int>(contentHeight); }
  DWORD GetUpdateInterval() override { return updateInterval; }
  bool BeginSelection(UINT key) override;
  bool OnKeyDown(UINT key) override;
  bool ClearSelection() override;
  bool HasSelection() override { return selected.has_value(); }

  const ItemList& Items() const { return items; }
  std::optional<std::size_t> Selected() const { return selected; }
  const CommandFieldItem* PressedItem() const { return pressedItem; }
  // The item's rectangle on the plug-in surface.
  RECT ItemRect(const CommandFieldItem& item) const;

  std::int32_t SelectionMargin = 2;
  std::int32_t PushOffset = 1;
  std::int32_t dx = 4;
  std::int32_t dy = 4;
  std::int32_t NormalIconSize = 0;  // 0: the model's
  std::int32_t PushedIconSize = 0;
  std::int32_t HorizontalAlign = kAlignCenter;
  std::int32_t VerticalAlign = kAlignMiddle;
  COLORREF TextColor;
  COLORREF BkColor;
  // The configuration program writes a colour back only when it was read.
  bool textColorGiven = false;
  bool bkColorGiven = false;
  bool MaximizeItems = false;

 protected:
  // Transparent text over whatever lies below, in the field's colours; items
  // outline captions and draw separators in the background colour.
  void PrepareContext(Surface& surface) const;
  void DrawSelection(Surface& surface, const RECT& rect);
  // Whether a selection drawn around `rect` would reach what the surface holds.
  bool SelectionVisible(const Surface& surface, const RECT& rect) const;
  void RedrawItem(std::size_t index);
  void LayOut();
  bool MoveSelection(std::optional<std::size_t> target);
  bool PressSelected();
  bool IsSelected(const CommandFieldItem& item) const {
    return selected && items[*selected].get() == &item;
  }

  ItemList items;
  std::vector<CommandFieldItem*> timedItems;
  DWORD updateInterval = 0;
  CommandFieldItem* pressedItem = nullptr;
  std::optional<std::size_t> selected;
  XPIcon* selectionImage = nullptr;  // owned by the model's cache
  std::uint32_t pageWidth = 0;
  std::uint32_t contentHeight = 0;
};
