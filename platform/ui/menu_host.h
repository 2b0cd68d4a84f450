// Host-side controls of popup menus (not device API): scripts and tests
// choose entries by their text, and every tracked menu is recorded so that
// a run can log what was offered and what was taken.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform::host {

struct MenuRecord {
  HWND owner = nullptr;
  std::vector<std::u16string> entries;  // every entry but separators, top to bottom
  std::vector<bool> enabled;            // per entry: can it be chosen
  std::u16string chosen;                // empty: dismissed
};

// Answers for the menus still to come, oldest first. An answer naming no
// entry that can be chosen (a greyed one, or a text not in the menu)
// dismisses the menu. Without queued answers a menu waits for the stylus,
// the keys or ChooseOpenMenuEntry.
void QueueMenuAnswer(std::u16string_view entry);
void QueueMenuDismiss();
void ClearMenuAnswers();
std::size_t PendingMenuAnswers();

// For a menu that is being tracked (called from inside its loop, e.g. by an
// idle handler): choose by text or dismiss. False when no menu is open, or
// (for a choice) when no entry of that text can be chosen; the menu then
// stays open.
bool IsMenuOpen();
bool ChooseOpenMenuEntry(std::u16string_view entry);
bool DismissOpenMenu();

// Every menu tracked since the last clear, oldest first.
const std::vector<MenuRecord>& Menus();
void ClearMenus();
// Called after each menu closes (null removes it).
void SetMenuObserver(std::function<void(const MenuRecord&)> observer);

}  // namespace platform::host
