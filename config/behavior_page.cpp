// "Behavior": the plug-in's height rule, header scrolling, gestures,
// keyboard navigation, the return to the start tab and the slide distances.
#include "config/config_strings.h"
#include "config/karvel_config.h"
#include "config/main_pages.h"
#include "config/page_controls.h"
#include "config/resource.h"

namespace {

constexpr std::int32_t kMillisecondsPerMinute = 60000;
constexpr ListEntry kGestureModels[] = {{IDS_INTUITIVE, 0}, {IDS_LOGICAL, 1}};

struct BehaviorPage {
  NumberField minutes{IDC_BEHAVIOR_RETURN_MINUTES, IDC_BEHAVIOR_RETURN_SPIN, 1, 1440};
  NumberField slideH{IDC_BEHAVIOR_SLIDE_H, IDC_BEHAVIOR_SLIDE_H_SPIN, 0, 100};
  NumberField slideV{IDC_BEHAVIOR_SLIDE_V, IDC_BEHAVIOR_SLIDE_V_SPIN, 0, 200};
};

// Shared by all messages of the page; the minutes field filled in OnInit is asked in OnApply
// whether it was changed.
BehaviorPage behavior;

void EnableMinutes(HWND page) {
  behavior.minutes.Enable(page, IsChecked(page, IDC_BEHAVIOR_RETURN));
}

void OnInit(KarvelConfig& config, HWND page) {
  SetCheck(page, IDC_BEHAVIOR_MINIMIZE, config.Minimize);
  // The box says the opposite of the setting, so it is negated here and again in OnApply; changing
  // one alone would flip the setting at every apply.
  SetCheck(page, IDC_BEHAVIOR_NO_TITLE_UPDATE, !config.UpdateTitle);
  FillList(page, IDC_BEHAVIOR_GESTURES, kGestureModels, 2, config.Realistic ? 1 : 0);
  SetCheck(page, IDC_BEHAVIOR_NAV_SWITCH, config.NavSwitchPage);
  const bool returns = config.ReturnStartPage > 0;
  SetCheck(page, IDC_BEHAVIOR_RETURN, returns);
  // Whole minutes, rounded down: 150000 ms shows as 2. With the return switched off the field
  // starts at 1.
  behavior.minutes.Show(page, returns ? config.ReturnStartPage / kMillisecondsPerMinute : 1);
  // Has to follow the tick set above, because it reads the box and not the settings.
  EnableMinutes(page);
  behavior.slideH.Show(page, config.SlidePercentHorizontal);
  behavior.slideV.Show(page, config.SlidePercentVertical);
}

void OnApply(KarvelConfig& config, HWND page) {
  config.Minimize = IsChecked(page, IDC_BEHAVIOR_MINIMIZE);
  config.UpdateTitle = !IsChecked(page, IDC_BEHAVIOR_NO_TITLE_UPDATE);
  // Without a selection the present gesture model stays.
  if (auto model = SelectedValue(page, IDC_BEHAVIOR_GESTURES)) config.Realistic = *model == 1;
  config.NavSwitchPage = IsChecked(page, IDC_BEHAVIOR_NAV_SWITCH);
  if (IsChecked(page, IDC_BEHAVIOR_RETURN)) {
    // The field shows whole minutes: untouched, it keeps the time to the
    // millisecond instead of rounding it down.
    const bool keep = config.ReturnStartPage > 0 && behavior.minutes.Unchanged(page);
    // A stored 150000 ms shown as 2 stays 150000 if untouched, while typing 3 stores 180000. The
    // test for a positive time matters when the box has just been ticked: the untouched 1 must
    // then become 60000 and not keep the 0.
    if (!keep) config.ReturnStartPage = behavior.minutes.Value(page) * kMillisecondsPerMinute;
  } else if (config.ReturnStartPage > 0) {
    // Reached only for a positive time, so a zero or negative value, which already means off,
    // keeps its stored form.
    config.ReturnStartPage = 0;
  }
  // The setting is one byte wide: the limits given to the two fields, 100 and 200, both fit below
  // 256, and a higher limit would have to as well.
  config.SlidePercentHorizontal =
      static_cast<std::uint8_t>(behavior.slideH.Read(page, config.SlidePercentHorizontal));
  config.SlidePercentVertical =
      static_cast<std::uint8_t>(behavior.slideV.Read(page, config.SlidePercentVertical));
}

INT_PTR BehaviorPageHandler(KarvelConfig& config, HWND page, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(config, page);
      return TRUE;
    case WM_COMMAND:
      // Only a click on this box needs an answer at once, to enable or disable the minutes; the
      // other controls wait for the apply.
      if (LOWORD(wParam) == IDC_BEHAVIOR_RETURN && HIWORD(wParam) == BN_CLICKED) {
        EnableMinutes(page);
        return TRUE;
      }
      return FALSE;
    case WM_PAGE_APPLY:
      OnApply(config, page);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK BehaviorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(BehaviorPageHandler, page, message, wParam, lParam);
}
