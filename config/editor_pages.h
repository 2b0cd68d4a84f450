// The editor pages the tabs and items add to their TabDialogs. Each page is
// a modeless dialog from its template, created with the object it edits;
// it stores its controls into that object on WM_PAGE_APPLY.
#pragma once

class AnalogClockAdapter;
class BatteryTextAdapter;
class CommandAdapter;
class CommandFieldAdapter;
class DistanceAdapter;
class IconAdapter;
class IconXPAdapter;
class MultiPageAdapter;
class SeparatorAdapter;
class StaticTextAdapter;
class TabDialog;
class TitlePageAdapter;
class TodayPlugInPageAdapter;

// Tabs.
void AddSubTabListPage(TabDialog& dialog, MultiPageAdapter& tab);  // "Tabs"
void AddTabPage(TabDialog& dialog, TitlePageAdapter& tab);         // "Tab"
void AddGesturesPage(TabDialog& dialog, TitlePageAdapter& tab);    // "Gestures"
// True while a "Gestures" page window exists: the sub-tabs edited from a
// combined tab's editor get none of their own.
bool GesturesPageExists();
void AddTodayPlugInPage(TabDialog& dialog, TodayPlugInPageAdapter& tab);  // "Today-Plugin"
void AddItemsPage(TabDialog& dialog, CommandFieldAdapter& tab);           // "Items"
void AddFieldDisplayPage(TabDialog& dialog, CommandFieldAdapter& tab);    // "Display"

// Items.
void AddCommandPage(TabDialog& dialog, CommandAdapter& command);  // "Command"
// "Choose application": the "Command" page, which afterwards gives the
// program-icon part the chosen file.
void AddChooseApplicationPage(TabDialog& dialog, CommandAdapter& command, IconAdapter& icon);
void AddIconXPPage(TabDialog& dialog, IconXPAdapter& icon);             // "XP-Icon"
void AddIconPage(TabDialog& dialog, IconAdapter& icon);                 // "Icon"
void AddTextPage(TabDialog& dialog, StaticTextAdapter& text);           // "Text"
void AddSeparatorPage(TabDialog& dialog, SeparatorAdapter& separator);  // "Seperator"
void AddBatteryPage(TabDialog& dialog, BatteryTextAdapter& battery);    // "Battery"
void AddMarginPage(TabDialog& dialog, DistanceAdapter& distance);       // "Margin"
void AddClockPage(TabDialog& dialog, AnalogClockAdapter& clock);        // "Analoguhr"
