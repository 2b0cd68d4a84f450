// The adapters' editor pages are dialogs; the model tests only count which
// pages an object asks for, in order.
#include "editor_pages_stand_in.h"

#include "config/editor_pages.h"

namespace config_test {

// Replaces the functions that add editor pages with ones that only append a fixed caption to a
// single list, leaving the dialog and adapters they are given untouched. The list is one static
// vector for the whole process, built on the first call and handed out by reference, so callers
// read the captions in call order and can also empty it. Nothing here clears it: entries from an
// earlier request stay until a caller removes them.
std::vector<std::string>& RequestedPages() {
  static std::vector<std::string> pages;
  return pages;
}

}  // namespace config_test

namespace {

void Request(const char* name) { config_test::RequestedPages().emplace_back(name); }

}  // namespace

void AddSubTabListPage(TabDialog&, MultiPageAdapter&) { Request("Tabs"); }
void AddTabPage(TabDialog&, TitlePageAdapter&) { Request("Tab"); }
void AddGesturesPage(TabDialog&, TitlePageAdapter&) { Request("Gestures"); }
// Answers from a flag that starts false and keeps its last value until a test sets it again.
// AddGesturesPage records its request whatever the flag says.
bool GesturesPageExists() { return config_test::gesturesPageOpen; }
void AddTodayPlugInPage(TabDialog&, TodayPlugInPageAdapter&) { Request("Today-Plugin"); }
void AddItemsPage(TabDialog&, CommandFieldAdapter&) { Request("Items"); }
void AddFieldDisplayPage(TabDialog&, CommandFieldAdapter&) { Request("Display"); }
void AddCommandPage(TabDialog&, CommandAdapter&) { Request("Command"); }
void AddChooseApplicationPage(TabDialog&, CommandAdapter&, IconAdapter&) {
  Request("Choose application");
}
void AddIconXPPage(TabDialog&, IconXPAdapter&) { Request("XP-Icon"); }
void AddIconPage(TabDialog&, IconAdapter&) { Request("Icon"); }
void AddTextPage(TabDialog&, StaticTextAdapter&) { Request("Text"); }
void AddSeparatorPage(TabDialog&, SeparatorAdapter&) { Request("Seperator"); }
void AddBatteryPage(TabDialog&, BatteryTextAdapter&) { Request("Battery"); }
void AddMarginPage(TabDialog&, DistanceAdapter&) { Request("Margin"); }
void AddClockPage(TabDialog&, AnalogClockAdapter&) { Request("Analoguhr"); }
