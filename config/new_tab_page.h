// The pages that ask what a new tab or item holds: a tap on one of their
// buttons stores its section name and closes the dialog with OK.
#pragma once

#include "platform/base/types.h"

class TabDialog;

// "New tab": "IconField", "TodayPlugIn" or "MultiPage" into `kind`, whose
// current value gets the default look. A combined tab's sub-tabs cannot be
// combined tabs themselves.
void AddNewTabPage(TabDialog& dialog, const WCHAR** kind, bool combinedAllowed);

// "Select a new item:": an item section name into `kind`.
void AddNewItemPage(TabDialog& dialog, const WCHAR** kind);
