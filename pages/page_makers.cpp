/*
 * Registers one maker function for each of three page kinds with the model. The makers capture
 * nothing and receive the model when called, so they hold no reference to the one they were
 * registered with.
 */
#include "pages/page_makers.h"

#include "pages/command_field.h"
#include "pages/multi_page.h"
#include "pages/today_plugin_page.h"

void RegisterPageMakers(KarvelData& model) {
  // The model is both host and attribute provider of every page.
  model.SetPageMaker(PageKind::IconField, [](KarvelData& m) -> std::unique_ptr<LoadablePage> {
    return std::make_unique<CommandField>(m, m);
  });
  model.SetPageMaker(PageKind::TodayPlugIn, [](KarvelData& m) -> std::unique_ptr<LoadablePage> {
    return std::make_unique<TodayPlugInPage>(m, m);
  });
  model.SetPageMaker(PageKind::MultiPage, [](KarvelData& m) -> std::unique_ptr<LoadablePage> {
    return std::make_unique<MultiPage>(m, m);
  });
}
