// The "Seperator" page: where the caption sits on the line, its distance
// from the line's end, and the border.
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/item_adapters.h"
#include "config/page_controls.h"
#include "config/tab_dialog.h"

namespace {

// Rows are vAlign 0, 1, 2 from the top, columns hAlign 0, 1, 2 from the left.
constexpr int kAlignment[3][3] = {
    {IDC_SEPARATOR_TOP_LEFT, IDC_SEPARATOR_TOP_CENTER, IDC_SEPARATOR_TOP_RIGHT},
    {IDC_SEPARATOR_MIDDLE_LEFT, IDC_SEPARATOR_MIDDLE_CENTER, IDC_SEPARATOR_MIDDLE_RIGHT},
    {IDC_SEPARATOR_BOTTOM_LEFT, IDC_SEPARATOR_BOTTOM_CENTER, IDC_SEPARATOR_BOTTOM_RIGHT},
};

// State of one open page, built anew for each WM_INITDIALOG. The margin's upper limit is therefore
// taken from the screen width at that moment: 240 pixels give 0 to 120.
struct SeparatorPage {
  SeparatorAdapter* separator;
  NumberField margin{IDC_SEPARATOR_MARGIN, IDC_SEPARATOR_MARGIN_SPIN, 0, ScreenWidth() / 2};
};

// The margin counts only for a caption at the left or right end.
void EnableMargin(HWND page, SeparatorPage& state, int column) {
  // Column 1 is the centre.
  state.margin.Enable(page, column != 1);
}

void Initialize(HWND page, SeparatorPage& state) {
  SeparatorAdapter& separator = *state.separator;
  // Guards the table lookup. An alignment outside 0..2 leaves the nine buttons as the template has
  // them.
  if (separator.vAlign >= 0 && separator.vAlign < 3 && separator.hAlign >= 0 &&
      separator.hAlign < 3) {
    SetTicked(page, kAlignment[separator.vAlign][separator.hAlign], true);
  }
  state.margin.Show(page, separator.ds);
  EnableMargin(page, state, separator.hAlign);
  SetTicked(page, IDC_SEPARATOR_BORDER, separator.Border);
}

void Apply(HWND page, SeparatorPage& state) {
  SeparatorAdapter& separator = *state.separator;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // When no button is ticked, both alignments keep their old values.
      if (!IsTicked(page, kAlignment[row][column])) continue;
      separator.vAlign = row;
      separator.hAlign = column;
    }
  }
  // Passing `ds` as the unchanged value keeps a margin beyond the limit: 200 stays 200 with a
  // limit of 120 unless the user edits the field. The field is read even while disabled, so
  // centring the caption does not lose the margin.
  separator.ds = state.margin.Read(page, separator.ds);
  separator.Border = IsTicked(page, IDC_SEPARATOR_BORDER);
}

INT_PTR CALLBACK SeparatorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  // `lParam` carries the adapter given to AddEditorPage. The state is attached to the window here
  // and detached on WM_DESTROY.
  if (message == WM_INITDIALOG) {
    auto state = std::make_unique<SeparatorPage>();
    state->separator = reinterpret_cast<SeparatorAdapter*>(lParam);
    Initialize(page, AttachPageState(page, std::move(state)));
    return TRUE;
  }
  if (message == WM_DESTROY) {
    DetachPageState<SeparatorPage>(page);
    return FALSE;
  }
  SeparatorPage* state = PageState<SeparatorPage>(page);
  // Messages can arrive before WM_INITDIALOG has attached the state, so they must be passed over.
  if (state == nullptr) return FALSE;
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    // A click only enables or disables the margin at once. The separator itself changes on
    // WM_PAGE_APPLY, so cancelling needs no undo.
    for (const auto& row : kAlignment) {
      for (int column = 0; column < 3; ++column) {
        if (row[column] != LOWORD(wParam)) continue;
        EnableMargin(page, *state, column);
        return TRUE;
      }
    }
    return FALSE;
  }
  if (message == WM_PAGE_APPLY) {
    Apply(page, *state);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

// The page keeps a plain pointer, so the separator must outlive the dialog.
void AddSeparatorPage(TabDialog& dialog, SeparatorAdapter& separator) {
  AddEditorPage(dialog, IDS_PAGE_SEPARATOR, IDD_SEPARATOR_PAGE, SeparatorPageProc, &separator);
}
