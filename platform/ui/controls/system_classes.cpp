#include "platform/ui/controls/system_classes.h"

#include <iterator>

#include "platform/text/text.h"
#include "platform/modules/modules.h"
#include "platform/ui/controls/list_box.h"
#include "platform/window/window.h"

namespace platform::ui {
namespace {

// Each control's file registers its class with one of these; a row per class.
struct SystemClass {
  LPCWSTR name;
  void (*registerClass)();
};

constexpr SystemClass kSystemClasses[] = {
    {u"", nullptr},  // placeholder so the table is never empty
    {u"ListBox", RegisterListBoxClass},
};

}  // namespace

bool RegisterSystemClass(LPCWSTR name) {
  if (name == nullptr || IS_INTRESOURCE(name)) return false;
  for (const SystemClass& c : kSystemClasses) {
    if (c.registerClass == nullptr || lstrcmpi(name, c.name) != 0) continue;
    // Asked only when the class is not found; GetClassInfo would ask again.
    c.registerClass();
    return true;
  }
  return false;
}

}  // namespace platform::ui
