// The "Items" page of a command-field tab: its items drawn as they look on
// the Today screen (pushed while selected), with the commands that add,
// change, delete and reorder them. Every change takes effect at once.
#include <algorithm>

#include "config/command_field_adapter.h"
#include "config/config_strings.h"
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/new_tab_page.h"
#include "config/tab_dialog.h"
#include "config/tab_list.h"
#include "graphics/surface.h"
#include "model/values.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/messagebox.h"

namespace {

constexpr UINT kLeastEntryHeight = 8;

// Held per page window through AttachPageState. The tab is borrowed, not owned, so it must outlive
// the page.
struct ItemsPage {
  CommandFieldAdapter* tab;
};

HWND List(HWND page) { return GetDlgItem(page, IDC_ITEMS_LIST); }

// The client area leaves out borders and scroll bar, so a row-spanning item gets just the width
// that can be seen.
int ListWidth(HWND list) {
  RECT client{};
  GetClientRect(list, &client);
  return client.right - client.left;
}

// Measures the item as the field would; a row-spanning item is as wide as
// the list.
bool MeasureForList(HWND list, CommandFieldItem& item) {
  // Measure runs first so that the list's width replaces whatever width it stored. The override is
  // applied even when measuring fails; the result is passed on, and DrawEntry uses it to choose
  // between picture and error text.
  const bool measured = item.Measure();
  if (item.SpansRow()) item.width = static_cast<std::uint32_t>(ListWidth(list));
  return measured;
}

// An item 3 high gets an entry of 8, one 20 high an entry of 20.
UINT EntryHeight(const CommandFieldItem& item) { return std::max(item.height, kLeastEntryHeight); }

// The list keeps the item's address as the entry's data, which MeasureEntry and DrawEntry cast
// back. The item must therefore stay alive for as long as its entry is in the list.
void AddEntry(HWND list, CommandFieldItem& item) {
  SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&item));
}

void DrawEntry(const CommandFieldAdapter& tab, const DRAWITEMSTRUCT& draw) {
  // An item ID of -1 is how Windows asks for the focus of an empty list to be drawn; there is no
  // item behind it.
  if (draw.itemID == static_cast<UINT>(-1)) return;
  HDC dc = draw.hDC;
  const bool selected = (draw.itemState & ODS_SELECTED) != 0;
  const RECT& entry = draw.rcItem;
  const int background = selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
  FillRect(dc, &entry, GetSysColorBrush(background));
  auto* item = reinterpret_cast<CommandFieldItem*>(draw.itemData);
  if (item == nullptr) return;
  // Measured again at each drawing, so the picture below is made in the item's present size. An
  // item that can't be measured still gets a visible entry, with the error text in place of its
  // picture.
  if (!MeasureForList(draw.hwndItem, *item)) {
    RECT text = entry;
    const int mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF color =
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawText(dc, ConfigString(IDS_ERROR), -1, &text,
             DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The DC belongs to the list, so colour and mode are put back as they were found.
    SetTextColor(dc, color);
    SetBkMode(dc, mode);
    return;
  }
  const int width = static_cast<int>(item->width);
  const int height = static_cast<int>(item->height);
  Surface picture;
  // An item without any extent leaves the entry as plain background.
  if (width <= 0 || height <= 0 || !picture.Create(item->width, item->height, true)) return;
  const RECT whole{0, 0, width, height};
  // The item draws on a surface of its own, filled like the entry, so that parts it leaves
  // unpainted blend with the selection or the window colour.
  FillRect(picture.Dc(), &whole, GetSysColorBrush(background));
  // The field's drawing context, as the plug-in prepares it.
  SetBkMode(picture.Dc(), TRANSPARENT);
  SetTextColor(picture.Dc(), tab.TextColor);
  SetBkColor(picture.Dc(), tab.BkColor);
  item->Draw(selected ? 1 : 0, picture, whole);
  const int entryWidth = entry.right - entry.left;
  const int entryHeight = entry.bottom - entry.top;
  // Centres the picture and crops what doesn't fit equally on both sides. An item 200 wide in an
  // entry of 160 shows 160 pixels from source column 20; an item 4 high in an entry of 8 starts 2
  // pixels down.
  const int shownWidth = std::min(width, entryWidth);
  const int shownHeight = std::min(height, entryHeight);
  BitBlt(dc, entry.left + (entryWidth - shownWidth) / 2,
         entry.top + (entryHeight - shownHeight) / 2, shownWidth, shownHeight, picture.Dc(),
         (width - shownWidth) / 2, (height - shownHeight) / 2, SRCCOPY);
}

// Returns how the dialog ended. NewItem keeps its item only on IDOK, while ChangeItem refreshes
// the entry whatever the result.
INT_PTR RunItemEditor(HWND page, ItemAdapter& item) {
  TabDialog editor(PageInstance(page));
  item.AddEditorPages(editor);
  return editor.Run(EnclosingDialog(page));
}

// Chooses a kind, creates the item, has it edited, and only then hands it to the tab. Until
// AppendItem the local owner holds it, so each early return destroys it and leaves tab and list
// unchanged.
void NewItem(CommandFieldAdapter& tab, HWND page) {
  {
    // The inner block destroys the chooser before the item's editor opens.
    TabDialog chooser(PageInstance(page));
    // The chosen kind is written straight into the tab, so the next chooser starts with it marked
    // as the default button.
    AddNewItemPage(chooser, &tab.newItemKind);
    if (chooser.Run(EnclosingDialog(page)) != IDOK) return;
  }
  OwnedItem item = tab.CreateItem(tab.newItemKind, TextLength(tab.newItemKind));
  ItemAdapter* adapter = AsItemAdapter(item.get());
  if (adapter == nullptr) {
    AskUser(page, IDS_ITEM_NOT_SUPPORTED, IDS_ITEM_NOT_SUPPORTED_CAPTION,
            MB_OK | MB_ICONINFORMATION);
    return;
  }
  HWND list = List(page);
  MeasureForList(list, *item);
  if (RunItemEditor(page, *adapter) != IDOK) return;  // the half-made item goes
  // Editing can change the size. This must come before AddEntry, because MeasureEntry answers the
  // list from the stored height and doesn't measure by itself.
  MeasureForList(list, *item);
  // Taken before std::move empties the owner; the entry needs the address of the item the tab now
  // holds.
  CommandFieldItem& added = *item;
  tab.AppendItem(std::move(item));
  AddEntry(list, added);
  // Entries and items share one order, so the new entry is the last: with 4 items after appending,
  // index 3.
  SendMessage(list, LB_SETCURSEL, tab.Items().size() - 1, 0);
}

void ChangeItem(CommandFieldAdapter& tab, HWND page) {
  HWND list = List(page);
  const int selected = SelectedEntry(list);
  // No selection comes back as a negative number and must be caught before the cast to an unsigned
  // index.
  if (selected < 0 || static_cast<std::size_t>(selected) >= tab.Items().size()) return;
  CommandFieldItem& item = *tab.Items()[static_cast<std::size_t>(selected)];
  ItemAdapter* adapter = AsItemAdapter(&item);
  if (adapter == nullptr) return;
  RunItemEditor(page, *adapter);
  // Also after Cancel: the icon pages may have loaded and restored files.
  MeasureForList(list, item);
  // The list asks for an entry's height when the entry is added, not when its item changes, so the
  // new height has to be set by hand.
  SendMessage(list, LB_SETITEMHEIGHT, static_cast<WPARAM>(selected), EntryHeight(item));
  SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  InvalidateRect(list, nullptr, TRUE);
}

// `by` is -1 for up and 1 for down. Both ends are checked: the first entry moved up gives target
// -1, and no selection moved down gives target 0, which only the test of `selected` stops. List
// and tab are then changed alike to keep their indexes matching.
void MoveItem(CommandFieldAdapter& tab, HWND page, int by) {
  const int selected = SelectedEntry(List(page));
  const int target = selected + by;
  const auto count = static_cast<int>(tab.Items().size());
  if (selected < 0 || selected >= count || target < 0 || target >= count) return;
  MoveListEntry(List(page), selected, target);
  tab.SwapItems(static_cast<std::size_t>(selected), static_cast<std::size_t>(target));
}

void DeleteItem(CommandFieldAdapter& tab, HWND page) {
  const int selected = SelectedEntry(List(page));
  if (selected < 0 || static_cast<std::size_t>(selected) >= tab.Items().size()) return;
  if (AskUser(page, IDS_DELETE_ITEM, IDS_DELETE_ITEM_CAPTION, MB_YESNO) != IDYES) return;
  // The entry goes before the item, since the entry holds a bare pointer that a redraw would
  // otherwise follow into a deleted item.
  RemoveListEntry(List(page), selected);
  tab.RemoveItem(static_cast<std::size_t>(selected));
}

// Each entry as tall as its item draws, never less than kLeastEntryHeight.
INT_PTR MeasureEntry(HWND page, MEASUREITEMSTRUCT& measure) {
  if (measure.CtlID != IDC_ITEMS_LIST) return FALSE;
  auto* item = reinterpret_cast<CommandFieldItem*>(measure.itemData);
  // Stands for an entry without an item.
  measure.itemHeight = kLeastEntryHeight;
  if (item != nullptr) {
    // Only the width is refreshed here; the height is the one left by the item's last Measure.
    if (item->SpansRow()) item->width = static_cast<std::uint32_t>(ListWidth(List(page)));
    measure.itemHeight = EntryHeight(*item);
  }
  return TRUE;
}

// The page's buttons.
INT_PTR OnItemsCommand(CommandFieldAdapter& tab, HWND page, WPARAM wParam) {
  // Drops other notifications, such as the list's selection changes.
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  switch (LOWORD(wParam)) {
    case IDC_ITEMS_NEW:
      NewItem(tab, page);
      return TRUE;
    case IDC_ITEMS_CHANGE:
      ChangeItem(tab, page);
      return TRUE;
    case IDC_ITEMS_MOVE_UP:
      MoveItem(tab, page, -1);
      return TRUE;
    case IDC_ITEMS_MOVE_DOWN:
      MoveItem(tab, page, 1);
      return TRUE;
    case IDC_ITEMS_DELETE:
      DeleteItem(tab, page);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK ItemsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // The state is attached before the entries are added, because adding one can send
    // WM_MEASUREITEM back to this procedure, which answers FALSE while there is no state.
    auto& state = AttachPageState(
        page,
        std::make_unique<ItemsPage>(ItemsPage{reinterpret_cast<CommandFieldAdapter*>(lParam)}));
    for (const auto& item : state.tab->Items()) AddEntry(List(page), *item);
    SendMessage(List(page), LB_SETCURSEL, 0, 0);
    return TRUE;
  }
  if (message == WM_DESTROY) {
    DetachPageState<ItemsPage>(page);
    return FALSE;
  }
  ItemsPage* state = PageState<ItemsPage>(page);
  // Messages that arrive before WM_INITDIALOG or after WM_DESTROY have no state to work on.
  if (state == nullptr) return FALSE;
  CommandFieldAdapter& tab = *state->tab;
  switch (message) {
    case WM_MEASUREITEM:
      return MeasureEntry(page, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_DRAWITEM: {
      const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (draw.CtlID != IDC_ITEMS_LIST) return FALSE;
      DrawEntry(tab, draw);
      return TRUE;
    }
    case WM_COMMAND:
      return OnItemsCommand(tab, page, wParam);
    case WM_PAGE_APPLY:
      return TRUE;  // every change was made at once
    default:
      return FALSE;
  }
}

}  // namespace

// The tab's address travels as the creation parameter and comes back as lParam of WM_INITDIALOG.
void AddItemsPage(TabDialog& dialog, CommandFieldAdapter& tab) {
  AddEditorPage(dialog, IDS_PAGE_ITEMS, IDD_ITEMS_PAGE, ItemsPageProc, &tab);
}
