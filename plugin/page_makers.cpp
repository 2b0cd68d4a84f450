#include "plugin/page_makers.h"

#include <memory>

#include "model/karvel_data.h"
#include "pages/command_field.h"

void InstallPageMakers(KarvelData& model) {
  model.SetPageMaker(PageKind::IconField, [](KarvelData& m) -> std::unique_ptr<LoadablePage> {
    return std::make_unique<CommandField>(m, m);
  });
}
