// The "Margin" page: a spacer's width (or a whole row: "Line break"), its
// height, and whether its outline is shown.
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/item_adapters.h"
#include "config/page_controls.h"
#include "config/tab_dialog.h"

namespace {

// Both fields are bounded by 0 and the screen's size. The adapter is borrowed and is set right
// after construction, before Initialize reads it.
struct MarginPage {
  DistanceAdapter* distance;
  NumberField horizontal{IDC_MARGIN_HORIZONTAL, IDC_MARGIN_HORIZONTAL_SPIN, 0, ScreenWidth()};
  NumberField vertical{IDC_MARGIN_VERTICAL, IDC_MARGIN_VERTICAL_SPIN, 0, ScreenHeight()};
};

// Reads the tick box itself, not the adapter, so it can follow clicks that haven't been applied
// yet.
void EnableWidth(HWND page, MarginPage& state) {
  state.horizontal.Enable(page, !IsTicked(page, IDC_MARGIN_LINE_BREAK));
}

void Initialize(HWND page, MarginPage& state) {
  const DistanceAdapter& distance = *state.distance;
  // A horizontal distance of -1 is the mark for a whole row, not a width.
  const bool lineBreak = distance.hDistance == -1;
  SetTicked(page, IDC_MARGIN_LINE_BREAK, lineBreak);
  // A whole row has no width to show; clearing the box starts from 0.
  state.horizontal.Show(page, lineBreak ? 0 : distance.hDistance);
  state.vertical.Show(page, distance.vDistance);
  // Must follow SetTicked, as it takes its answer from the box.
  EnableWidth(page, state);
  SetTicked(page, IDC_MARGIN_DRAW_RECT, distance.DrawRect);
}

// The only place where the page writes to the adapter; until WM_PAGE_APPLY edits live in the
// controls alone.
void Apply(HWND page, MarginPage& state) {
  DistanceAdapter& distance = *state.distance;
  if (IsTicked(page, IDC_MARGIN_LINE_BREAK)) {
    distance.hDistance = -1;
  } else if (distance.hDistance == -1) {
    // The stored -1 is no width, so it isn't passed to the field as the present value the way the
    // branch below does. Clearing the box and entering 12 turns -1 into 12.
    distance.hDistance = state.horizontal.Value(page);
  } else {
    distance.hDistance = state.horizontal.Read(page, distance.hDistance);
  }
  distance.vDistance = state.vertical.Read(page, distance.vDistance);
  distance.DrawRect = IsTicked(page, IDC_MARGIN_DRAW_RECT);
}

INT_PTR CALLBACK MarginPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto state = std::make_unique<MarginPage>();
    state->distance = reinterpret_cast<DistanceAdapter*>(lParam);
    // Attaching hands ownership to the page and returns a reference, which Initialize then uses to
    // fill the controls.
    Initialize(page, AttachPageState(page, std::move(state)));
    return TRUE;
  }
  if (message == WM_DESTROY) {
    DetachPageState<MarginPage>(page);
    return FALSE;
  }
  MarginPage* state = PageState<MarginPage>(page);
  if (state == nullptr) return FALSE;
  // Ticking or clearing the box only switches the width field; the number in it stays.
  if (message == WM_COMMAND && LOWORD(wParam) == IDC_MARGIN_LINE_BREAK) {
    EnableWidth(page, *state);
    return TRUE;
  }
  if (message == WM_PAGE_APPLY) {
    Apply(page, *state);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

// The adapter must outlive the dialog, since the page keeps its address.
void AddMarginPage(TabDialog& dialog, DistanceAdapter& distance) {
  AddEditorPage(dialog, IDS_PAGE_MARGIN, IDD_MARGIN_PAGE, MarginPageProc, &distance);
}
