/*
 * Fills, draws and edits an owner-drawn list box whose entries keep a tab's title as text and a
 * raw pointer to its icon as item data. FillTabList stores both, DrawTabEntry reads them back at
 * paint time, and MoveListEntry carries them across a delete and an insert. The list does not own
 * the icons, so it must be filled again before the next paint once an icon is replaced or
 * destroyed. Only the list changes here; the caller keeps its own tab order in step.
 */
#include "config/tab_list.h"

#include <algorithm>
#include <vector>

#include "graphics/xp_icon.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"
#include "platform/window/window.h"

namespace {

constexpr int kLeastEntryHeight = 18;
constexpr COLORREF kStartFrameColor = RGB(192, 128, 32);

}  // namespace

void FillTabList(HWND list, std::span<TitlePage* const> tabs, TitlePageHost& host) {
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  const int height = std::max(host.GetTitleHeight(), kLeastEntryHeight);
  SendMessage(list, LB_SETITEMHEIGHT, 0, height);
  // No pointer in `tabs` may be null: each is used unchecked.
  for (TitlePage* tab : tabs) {
    const WCHAR* title = tab->Title() != nullptr ? tab->Title() : TEXT("");
    const LRESULT index = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title));
    if (index < 0) continue;
    SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(tab->Icon()));
  }
  SendMessage(list, LB_SETCURSEL, 0, 0);
}

void DrawTabEntry(const DRAWITEMSTRUCT& draw, bool startFrame) {
  // An empty list that gets the focus asks for entry -1, which has no text or data to read.
  if (draw.itemID == static_cast<UINT>(-1)) return;
  HDC dc = draw.hDC;
  const bool selected = (draw.itemState & ODS_SELECTED) != 0;
  RECT rect = draw.rcItem;
  FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (startFrame) {
    // Declared before the selections, so that it is destroyed after them: GDI cannot delete a pen
    // that is still selected.
    const OwnedPen pen(CreatePen(PS_SOLID, 2, kStartFrameColor));
    SelectedObject penInDc(dc, pen);
    SelectedObject brush(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
  }
  rect.left += 4;
  if (const auto* icon = reinterpret_cast<const XPIcon*>(draw.itemData)) {
    const int height = rect.bottom - rect.top;
    // Centred in height: a 16-pixel icon in a 26-pixel entry starts 5 pixels down. The text then
    // begins 10 pixels right of the icon.
    icon->DrawToDC(dc, rect.left, rect.top + (height - static_cast<int>(icon->Height())) / 2);
    rect.left += static_cast<LONG>(icon->Width()) + 10;
  }
  const LRESULT length = SendMessage(draw.hwndItem, LB_GETTEXTLEN, draw.itemID, 0);
  if (length <= 0) return;
  std::vector<WCHAR> text(static_cast<std::size_t>(length) + 1, 0);
  SendMessage(draw.hwndItem, LB_GETTEXT, draw.itemID, reinterpret_cast<LPARAM>(text.data()));
  const int mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF color =
      SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  DrawText(dc, text.data(), -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SetTextColor(dc, color);
  SetBkMode(dc, mode);
}

void MoveListEntry(HWND list, int from, int to) {
  // A list without strings keeps its data in place of the text.
  const bool hasStrings =
      (static_cast<DWORD>(GetWindowLong(list, GWL_STYLE)) & LBS_HASSTRINGS) != 0;
  const LRESULT data = SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(from), 0);
  std::vector<WCHAR> text(1, 0);
  if (hasStrings) {
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(from), 0);
    text.assign(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, 0);
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(from), reinterpret_cast<LPARAM>(text.data()));
  }
  // Text and data are both read by now, as the delete discards them.
  SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(from), 0);
  const LPARAM entry = hasStrings ? reinterpret_cast<LPARAM>(text.data()) : data;
  // `to` counts positions after the removal: moving 1 to 2 in A B C leaves A C, and inserting at 2
  // gives A C B.
  const LRESULT index = SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(to), entry);
  if (index >= 0) SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(index), data);
  SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(to), 0);
}

void RemoveListEntry(HWND list, int index) {
  SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
  if (count <= 0) return;
  // Deleting entry 4 of 5 leaves 4 entries, so the selection falls back to 3.
  SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(std::min(index, count - 1)), 0);
}

int SelectedEntry(HWND list) { return static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0)); }
