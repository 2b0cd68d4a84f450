#include "pages/page_makers.h"

#include "pages/command_field.h"

void RegisterPageMakers(KarvelData& model) {
  model.SetPageMaker(PageKind::IconField, [](KarvelData& m) -> std::unique_ptr<LoadablePage> {
    // The model is both the field's host and its attribute provider.
    return std::make_unique<CommandField>(m, m);
  });
}
