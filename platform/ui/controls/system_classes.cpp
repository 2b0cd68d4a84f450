#include "platform/ui/controls/system_classes.h"

#include <iterator>

#include "platform/modules/modules.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/button_control.h"
#include "platform/ui/controls/edit_control.h"
#include "platform/ui/controls/static_control.h"
#include "platform/ui/controls/updown_control.h"
#include "platform/window/window.h"
#include "platform/ui/dialog_record.h"

namespace platform::ui {
namespace {

// Each control's file registers its class with one of these; a row per class.
struct SystemClass {
  LPCWSTR name;
  void (*registerClass)();
};

constexpr SystemClass kSystemClasses[] = {
    {WC_STATIC, RegisterStaticClass},
    {WC_BUTTON, RegisterButtonClass},
    {WC_EDIT, RegisterEditClass},
    {UPDOWN_CLASS, RegisterUpDownClass},
    {WC_DIALOG, RegisterDialogClass},
};

}  // namespace

bool RegisterSystemClass(LPCWSTR name) {
  // GetClassInfo below asks the window manager, which asks here again for a
  // class it does not know: that inner question finds nothing to do.
  static bool looking = false;
  if (name == nullptr || IS_INTRESOURCE(name) || looking) return false;
  for (const SystemClass& c : kSystemClasses) {
    if (c.registerClass == nullptr || lstrcmpi(name, c.name) != 0) continue;
    WNDCLASS existing{};
    looking = true;
    const bool registered = GetClassInfo(nullptr, c.name, &existing) != 0;
    looking = false;
    if (!registered) c.registerClass();
    return true;
  }
  return false;
}

}  // namespace platform::ui
