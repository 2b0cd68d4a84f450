/*
 * Hands out one instance handle with the chooser's resources registered under it, made on the
 * first call and shared by all later ones.
 */
#include "platform/ui/color_chooser_resources.h"

#include "platform/modules/exports.h"
#include "platform/modules/host.h"

// Generated from color_chooser.rc by pm_module_resources.
extern const PmResources pm_color_chooser_resources;

namespace platform::ui::color {

HINSTANCE ColorChooserInstance() {
  static const HINSTANCE instance = [] {
    const HINSTANCE made = host::MakeFakeInstance(u"\\Windows\\commdlg.dll");
    host::RegisterResources(made, pm_color_chooser_resources);
    return made;
  }();
  return instance;
}

}  // namespace platform::ui::color
