/*
 * Gives a hosting tab its editor pages in order: its own first, then the shared ones.
 */
#include "config/today_plugin_page_adapter.h"

#include "config/editor_pages.h"

// AttributesUser and TitlePage are virtual bases, so this most derived constructor initialises
// them; the values the other bases name for them are ignored.
TodayPlugInPageAdapter::TodayPlugInPageAdapter(TitlePageHost& host, AttributesProvider& provider)
    : AttributesUser(provider),
      TitlePage(host, provider),
      TodayPlugInPage(host, provider),
      TitlePageAdapter(host, provider) {}

void TodayPlugInPageAdapter::SetPlugIn(const WCHAR* name) { KeepPlugInName(name); }

void TodayPlugInPageAdapter::AddEditorPages(TabDialog& dialog) {
  AddTodayPlugInPage(dialog, *this);
  TitlePageAdapter::AddEditorPages(dialog);
}

void TitlePageAdapter::AddEditorPages(TabDialog& dialog) {
  AddTabPage(dialog, *this);
  // Skipped while a gestures page exists, so nested editors do not show a second one.
  if (!GesturesPageExists()) AddGesturesPage(dialog, *this);
}
