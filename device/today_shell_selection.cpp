// The keyboard selection of the Today screen: which item holds it, how the
// navigation keys move it on, and who is told.
#include "device/today_shell.h"
#include "platform/window/window.h"

namespace device {

// Climbs through the parents until one is an item's window. Null, the worker itself and windows
// outside it give -1.
int TodayShell::IndexOf(HWND window) const {
  // A window inside an item (a hosted item's) counts as that item.
  for (HWND w = window; w && w != worker; w = GetParent(w)) {
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i]->Window() == w) return static_cast<int>(i);
  }
  return -1;
}

// An item of Selectability 2 sees up and down first and keeps the selection by answering nonzero;
// otherwise it moves on. Left and right never leave the item.
void TodayShell::OnNavigationKey(UINT vk) {
  Item* current = selected >= 0 ? items[selected].get() : nullptr;
  switch (vk) {
    case VK_UP:
    case VK_DOWN:
      if (current && current->selectability == 2 &&
          SendMessage(current->Window(), WM_TODAYCUSTOM_USERNAVIGATION, vk, 0)) {
        return;
      }
      MoveSelection(vk);
      return;
    case VK_LEFT:
    case VK_RIGHT:
      if (current && current->selectability == 2)
        SendMessage(current->Window(), WM_TODAYCUSTOM_USERNAVIGATION, vk, 0);
      return;
    case VK_RETURN:
      if (!current) return;
      if (current->selectability == 1) {
        // Selectability 1 items get no action message, so Enter reaches them as a tap at (1, 1) of
        // their window.
        SendMessage(current->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
        SendMessage(current->Window(), WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
      } else if (current->selectability == 2) {
        SendMessage(current->Window(), WM_TODAYCUSTOM_ACTION, VK_RETURN, 0);
      }
      return;
    default:
      return;
  }
}

// With nothing selected, down starts at the first item and up at the last. With four items and 1
// selected, down offers 2, then 3; if both refuse, 1 keeps it.
void TodayShell::MoveSelection(UINT vk) {
  const int step = vk == VK_DOWN ? 1 : -1;
  const int count = static_cast<int>(items.size());
  int from = selected >= 0 ? selected + step : (step > 0 ? 0 : count - 1);
  for (int i = from; i >= 0 && i < count; i += step) {
    if (OfferSelection(i, vk)) {
      // `selected` changes before the old item is told, so when that item repaints, DrawWatermark
      // gives it wallpaper again.
      int previous = selected;
      selected = i;
      if (previous >= 0) LoseSelection(previous);
      if (items[i]->selectability == 1) InvalidateRect(items[i]->Window(), nullptr, TRUE);
      return;
    }
  }
  // Nobody further on takes it: the selection stays where it is.
}

// Items without height or hidden are passed over. Selectability 2 decides by its answer, and the
// key tells it which way the selection came.
bool TodayShell::OfferSelection(int index, UINT vk) {
  const Item& item = *items[index];
  if (item.record.cyp == 0 || !IsWindowVisible(item.Window())) return false;
  switch (item.selectability) {
    case 1:
      return true;
    case 2:
      return SendMessage(item.Window(), WM_TODAYCUSTOM_RECEIVEDSELECTION, vk, 0) != 0;
    default:
      return false;
  }
}

// The item has already taken the selection itself, so it is not offered.
void TodayShell::TakeSelection(int index) {
  if (index == selected) return;
  int previous = selected;
  selected = index;
  if (previous >= 0) LoseSelection(previous);
  if (items[index]->selectability == 1) InvalidateRect(items[index]->Window(), nullptr, TRUE);
}

void TodayShell::LoseSelection(int index) {
  const Item& item = *items[index];
  if (item.selectability == 2)
    SendMessage(item.Window(), WM_TODAYCUSTOM_LOSTSELECTION, 0, 0);
  else
    InvalidateRect(item.Window(), nullptr, TRUE);
}

}  // namespace device
