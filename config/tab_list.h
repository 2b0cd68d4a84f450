// The owner-drawn list of tabs on the "Tabs" pages: each entry is a tab's
// title with its header icon, in tab order.
#pragma once

#include <span>

#include "pages/title_page.h"
#include "platform/ui/controls.h"

// Empties the list and adds every tab (its title, or an empty text; its
// icon, possibly none, as the entry's data) at the host's header height but
// at least 18 pixels; the first entry is selected.
void FillTabList(HWND list, std::span<TitlePage* const> tabs, TitlePageHost& host);

// Draws one entry; `startFrame` rings it to show that the tab opens on start.
void DrawTabEntry(const DRAWITEMSTRUCT& draw, bool startFrame);

// The entry at `from` moves to `to`, with its text and data, and is selected.
void MoveListEntry(HWND list, int from, int to);
// Removes the entry and selects the one at its place, or the last one.
void RemoveListEntry(HWND list, int index);

// The selected entry, or -1.
int SelectedEntry(HWND list);
