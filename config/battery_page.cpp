// The "Battery" page: which value of the main battery the caption shows.
#include <algorithm>
#include <iterator>

#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/part_adapters.h"
#include "config/tab_dialog.h"

namespace {

struct Choice {
  int button;
  std::int32_t bit;
};

// In the order the page looks at them.
constexpr Choice kChoices[] = {
    {IDC_BATTERY_CHARGE, kShowCharge},
    {IDC_BATTERY_TEMPERATURE, kShowTemperature},
    {IDC_BATTERY_VOLTAGE, kShowVoltage},
    {IDC_BATTERY_CURRENT, kShowCurrent},
};

struct BatteryPage {
  BatteryTextAdapter* battery;
  // The buttons as the page showed them: a value with several bits set
  // (ShowType 12 shows the current) ticks several buttons, which must not
  // turn it into another value when the user touches none of them.
  bool shown[4] = {};
};

bool Ticked(HWND page, bool (&ticked)[4]) {
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    ticked[i] = IsTicked(page, kChoices[i].button);
    any = any || ticked[i];
  }
  return any;
}

void Apply(HWND page, BatteryPage& state) {
  bool ticked[4] = {};
  if (!Ticked(page, ticked)) return;
  if (std::equal(std::begin(ticked), std::end(ticked), std::begin(state.shown))) return;
  for (int i = 0; i < 4; ++i) {
    if (!ticked[i]) continue;
    state.battery->ShowType = kChoices[i].bit;
    return;
  }
}

INT_PTR CALLBACK BatteryPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto state = std::make_unique<BatteryPage>();
    state->battery = reinterpret_cast<BatteryTextAdapter*>(lParam);
    for (const Choice& choice : kChoices) {
      SetTicked(page, choice.button, (state->battery->ShowType & choice.bit) != 0);
    }
    Ticked(page, state->shown);
    AttachPageState(page, std::move(state));
    return TRUE;
  }
  if (message == WM_DESTROY) {
    DetachPageState<BatteryPage>(page);
    return FALSE;
  }
  BatteryPage* state = PageState<BatteryPage>(page);
  if (state == nullptr || message != WM_PAGE_APPLY) return FALSE;
  Apply(page, *state);
  return TRUE;
}

}  // namespace

void AddBatteryPage(TabDialog& dialog, BatteryTextAdapter& battery) {
  AddEditorPage(dialog, IDS_PAGE_BATTERY, IDD_BATTERY_PAGE, BatteryPageProc, &battery);
}
