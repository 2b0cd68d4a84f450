// The commands the two "Tabs" pages share: running a tab's editor, asking
// for a new tab's kind, and what a removed tab must take with it.
#pragma once

#include "config/title_page_adapter.h"

class KarvelData;

// Runs a TabDialog without title (it takes its owner's) with the tab's
// editor pages; answers its result (1 after OK).
INT_PTR RunTabEditor(HWND page, TitlePageAdapter& tab);

// Runs the new-tab page; true, with `kind` set, after a choice.
bool ChooseNewTabKind(HWND page, const WCHAR** kind, bool combinedAllowed);

// The model's start page is a plain pointer: before a tab is destroyed it
// must not be left pointing at the tab or one of its sub-tabs.
void ForgetStartPage(KarvelData& model, TitlePage& removed);

// "Select the tab, you want to change, in the list."
void ShowSelectTab(HWND page);
