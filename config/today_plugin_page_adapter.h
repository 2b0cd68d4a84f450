// The editable tab that hosts another Today item. The configuration program
// never loads the hosted item: it keeps the item's name and the page's
// settings and writes them back.
#pragma once

#include "config/title_page_adapter.h"
#include "pages/today_plugin_page.h"

class TodayPlugInPageAdapter : public TodayPlugInPage, public TitlePageAdapter {
 public:
  TodayPlugInPageAdapter(TitlePageHost& host, AttributesProvider& provider);
  ~TodayPlugInPageAdapter() override = default;

  int GetPageKind() override { return kTodayPlugInTab; }

  // Keeps a copy of the name (quotes included) and nothing else.
  void SetPlugIn(const WCHAR* name) override;
  // Nothing is hosted here, so there is nothing to prepare, place or draw.
  bool Prepare() override { return true; }
  void SetWidth(int width) override { (void)width; }
  void Paint(Surface& surface) override { (void)surface; }

  void Write(IniWriter& writer) override;
  // "Today-Plugin", then the pages every tab has.
  void AddEditorPages(TabDialog& dialog) override;
};
