// The "Gestures" page: what each of the four slides does on this tab. Only
// one exists at a time; the sub-tabs edited inside a combined tab's editor
// get none, since their combined tab's slides are the ones that count.
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/tab_dialog.h"
#include "config/title_page_adapter.h"

namespace {

bool gesturesPageOpen = false;
// The program picker's folder, shared by every "Gestures" page of the run.
PickerSlot gesturePicker;

struct Direction {
  int index;  // as the tab's gesture commands are numbered
  int first;  // "Change tab" or "do nothing"
  int launch;
  int edit;
};

// In the order the page stores them.
constexpr Direction kDirections[] = {
    {1, IDC_GESTURE_RIGHT_CHANGE, IDC_GESTURE_RIGHT_LAUNCH, IDC_GESTURE_RIGHT_COMMAND},
    {0, IDC_GESTURE_LEFT_CHANGE, IDC_GESTURE_LEFT_LAUNCH, IDC_GESTURE_LEFT_COMMAND},
    {3, IDC_GESTURE_DOWN_NOTHING, IDC_GESTURE_DOWN_LAUNCH, IDC_GESTURE_DOWN_COMMAND},
    {2, IDC_GESTURE_UP_NOTHING, IDC_GESTURE_UP_LAUNCH, IDC_GESTURE_UP_COMMAND},
};

struct GesturesPage {
  TitlePageAdapter* tab;
};

void Initialize(HWND page, TitlePageAdapter& tab) {
  gesturesPageOpen = true;
  // The picker starts where the last of the tab's programs lies.
  const WCHAR* start = nullptr;
  for (int direction : {0, 1, 2, 3}) {
    if (tab.GestureCommand(direction) != nullptr) start = tab.GestureCommand(direction);
  }
  gesturePicker.Prepare(page, PageInstance(page), start);
  for (const Direction& d : kDirections) {
    const WCHAR* command = tab.GestureCommand(d.index);
    if (command != nullptr) SetDlgItemText(page, d.edit, command);
    SetTicked(page, command != nullptr ? d.launch : d.first, true);
  }
}

void Apply(HWND page, TitlePageAdapter& tab) {
  for (const Direction& d : kDirections) {
    if (IsTicked(page, d.launch)) {
      const EditText command(page, d.edit);
      tab.SetGestureCommand(d.index, command.text);
    } else {
      tab.SetGestureCommand(d.index, nullptr);
    }
  }
}

INT_PTR CALLBACK GesturesPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto& state = AttachPageState(
        page,
        std::make_unique<GesturesPage>(GesturesPage{reinterpret_cast<TitlePageAdapter*>(lParam)}));
    Initialize(page, *state.tab);
    return TRUE;
  }
  if (message == WM_DESTROY) {
    gesturesPageOpen = false;
    DetachPageState<GesturesPage>(page);
    return FALSE;
  }
  GesturesPage* state = PageState<GesturesPage>(page);
  if (state == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      for (const Direction& d : kDirections) {
        if (LOWORD(wParam) != d.launch) continue;
        // The button stays selected when the picker is cancelled.
        if (gesturePicker.Choose(TEXT("*.exe"))) SetDlgItemText(page, d.edit, gesturePicker.path);
        return TRUE;
      }
      return FALSE;
    case WM_PAGE_APPLY:
      Apply(page, *state->tab);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

bool GesturesPageExists() { return gesturesPageOpen; }

void AddGesturesPage(TabDialog& dialog, TitlePageAdapter& tab) {
  AddEditorPage(dialog, IDS_PAGE_GESTURES, IDD_GESTURES_PAGE, GesturesPageProc, &tab);
}
