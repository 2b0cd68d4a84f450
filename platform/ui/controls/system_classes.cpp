#include "platform/ui/controls/system_classes.h"

#include <iterator>

#include "platform/modules/modules.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/button_control.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit_control.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/static_control.h"
#include "platform/ui/controls/tab_control.h"
#include "platform/ui/controls/updown_control.h"
#include "platform/ui/dialog_record.h"
#include "platform/window/window.h"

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
    {WC_LISTBOX, RegisterListBoxClass},
    {WC_COMBOBOX, RegisterComboBoxClass},
    {WC_TABCONTROL, RegisterTabControlClass},
    {WC_DIALOG, RegisterDialogClass},
};

}  // namespace

bool RegisterSystemClass(LPCWSTR name) {
  if (name == nullptr || IS_INTRESOURCE(name)) return false;
  for (const SystemClass& c : kSystemClasses) {
    if (c.registerClass == nullptr || lstrcmpi(name, c.name) != 0) continue;
    // The window manager asks only when it found no such class, and asking it
    // (GetClassInfo) would come straight back here; registering a class that
    // exists merely fails.
    c.registerClass();
    return true;
  }
  return false;
}

}  // namespace platform::ui
