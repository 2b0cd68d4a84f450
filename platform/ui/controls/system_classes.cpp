#include "platform/ui/controls/system_classes.h"

#include <iterator>

#include "platform/text/text.h"
#include "platform/modules/modules.h"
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
    {u"", nullptr},  // placeholder so the table is never empty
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
