// The "Display" page of a command-field tab: the [IconField] layout, icon
// sizes and colours of this tab alone.
#include "config/color_field.h"
#include "config/command_field_adapter.h"
#include "config/config_strings.h"
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/karvel_config.h"
#include "config/page_controls.h"
#include "config/tab_dialog.h"

namespace {

// Each row pairs a list text with the value stored in the tab. A new row also needs the count 3 in
// Initialize raised and its value admitted in Apply, which otherwise stores it as centred.
constexpr ListEntry kAlignments[] = {
    {IDS_ALIGN_LEFT, kAlignLeft},
    {IDS_ALIGN_CENTER, kAlignCenter},
    {IDS_ALIGN_RIGHT, kAlignRight},
};

// The colour chooser's custom colours, kept for the run.
CustomColors customColors;

// The state of one page window. The tab is borrowed and must outlive the page; the fields tie
// control identifiers to the range each number may have.
struct FieldDisplayPage {
  CommandFieldAdapter* tab;
  NumberField normalSize{IDC_FIELD_NORMAL_SIZE, IDC_FIELD_NORMAL_SIZE_SPIN, 1, 256};
  NumberField pushedSize{IDC_FIELD_PUSHED_SIZE, IDC_FIELD_PUSHED_SIZE_SPIN, 1, 256};
  // The upper limits are worked out anew for each page. On a screen 240 wide, dx may reach 60 and
  // dy, which is also taken from the width, 30.
  NumberField dx{IDC_FIELD_DX, IDC_FIELD_DX_SPIN, 0, ScreenWidth() / 4};
  NumberField dy{IDC_FIELD_DY, IDC_FIELD_DY_SPIN, 0, ScreenWidth() / 8};
  NumberField pushOffset{IDC_FIELD_PUSH_OFFSET, IDC_FIELD_PUSH_OFFSET_SPIN, 0, 16};
  NumberField selectionMargin{IDC_FIELD_SELECTION_MARGIN, IDC_FIELD_SELECTION_MARGIN_SPIN, 0, 32};
  ColorField textColor{IDC_FIELD_TEXT_COLOR, IDC_FIELD_TEXT_DEFAULT, true};
  ColorField bkColor{IDC_FIELD_BK_COLOR, IDC_FIELD_BK_DEFAULT, false};
};

void EnableSizes(HWND page, FieldDisplayPage& state) {
  const bool own = IsTicked(page, IDC_FIELD_OWN_SIZES);
  state.normalSize.Enable(page, own);
  state.pushedSize.Enable(page, own);
}

void Initialize(HWND page, FieldDisplayPage& state) {
  CommandFieldAdapter& tab = *state.tab;
  FillList(page, IDC_FIELD_ALIGN, kAlignments, 3, tab.HorizontalAlign);
  // The sizes the tab's icons have now, its own or the configuration's.
  state.normalSize.Show(page, tab.GetIconSize(0));
  state.pushedSize.Show(page, tab.GetIconSize(1));
  state.dx.Show(page, tab.dx);
  state.dy.Show(page, tab.dy);
  state.pushOffset.Show(page, tab.PushOffset);
  state.selectionMargin.Show(page, tab.SelectionMargin);
  // One size of its own is enough to tick the box, so the other may still be 0. The tick has to be
  // set before EnableSizes, which reads it back from the control.
  SetTicked(page, IDC_FIELD_OWN_SIZES, tab.NormalIconSize != 0 || tab.PushedIconSize != 0);
  EnableSizes(page, state);
  SetTicked(page, IDC_FIELD_MAXIMIZE, tab.MaximizeItems);
  state.textColor.Show(page, tab.TextColor, !tab.textColorGiven);
  state.bkColor.Show(page, tab.BkColor, !tab.bkColorGiven);
}

void Apply(HWND page, FieldDisplayPage& state) {
  CommandFieldAdapter& tab = *state.tab;
  if (IsTicked(page, IDC_FIELD_OWN_SIZES)) {
    // A size left as shown stands: the tab's own as it was (0 for one the
    // tab leaves to the configuration), or the configuration's that a
    // newly ticked box offers.
    const bool own = tab.NormalIconSize != 0 || tab.PushedIconSize != 0;
    // `own` was worked out before this assignment, which may change NormalIconSize, so both sizes
    // are judged by the tab as it was.
    tab.NormalIconSize =
        state.normalSize.Read(page, own ? tab.NormalIconSize : state.normalSize.shown);
    // With a normal size of 32 and a pushed size of 0, `own` is true and 0 is passed here, so an
    // untouched pushed size goes on following the configuration.
    tab.PushedIconSize =
        state.pushedSize.Read(page, own ? tab.PushedIconSize : state.pushedSize.shown);
  } else {
    // 0 leaves a size to the configuration.
    tab.NormalIconSize = 0;
    tab.PushedIconSize = 0;
  }
  tab.dx = state.dx.Read(page, tab.dx);
  tab.dy = state.dy.Read(page, tab.dy);
  tab.PushOffset = state.pushOffset.Read(page, tab.PushOffset);
  tab.SelectionMargin = state.selectionMargin.Read(page, tab.SelectionMargin);
  const std::optional<std::int32_t> align = SelectedValue(page, IDC_FIELD_ALIGN);
  // No selection, or a value other than left and right, becomes centred.
  tab.HorizontalAlign =
      align && (*align == kAlignLeft || *align == kAlignRight) ? *align : kAlignCenter;
  tab.MaximizeItems = IsTicked(page, IDC_FIELD_MAXIMIZE);
  // The colour is stored even when the default is ticked; the flag set next tells whether it
  // counts.
  tab.TextColor = state.textColor.Color();
  tab.textColorGiven = !state.textColor.IsDefault(page);
  tab.BkColor = state.bkColor.Color();
  tab.bkColorGiven = !state.bkColor.IsDefault(page);
}

INT_PTR CALLBACK FieldDisplayPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto state = std::make_unique<FieldDisplayPage>();
    state->tab = reinterpret_cast<CommandFieldAdapter*>(lParam);
    // The state is attached before Initialize runs, so commands the controls send while they are
    // being filled already find it.
    Initialize(page, AttachPageState(page, std::move(state)));
    return TRUE;
  }
  if (message == WM_DESTROY) {
    DetachPageState<FieldDisplayPage>(page);  // the brushes go with it
    return FALSE;
  }
  FieldDisplayPage* state = PageState<FieldDisplayPage>(page);
  // Messages that come before WM_INITDIALOG or after WM_DESTROY have no state and are left to the
  // dialog manager.
  if (state == nullptr) return FALSE;
  switch (message) {
    case WM_CTLCOLORSTATIC: {
      auto control = reinterpret_cast<HWND>(lParam);
      HBRUSH brush = state->textColor.BrushFor(control);
      if (brush == nullptr) brush = state->bkColor.BrushFor(control);
      // A null brush, for a control that belongs to neither field, equals FALSE and leaves the
      // default colours.
      return reinterpret_cast<INT_PTR>(brush);
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDC_FIELD_OWN_SIZES) {
        EnableSizes(page, *state);
        return TRUE;
      }
      // The colour fields need the host as a KarvelConfig; under another host their commands stay
      // unhandled.
      auto* config = dynamic_cast<KarvelConfig*>(&state->tab->Host());
      if (config == nullptr) return FALSE;
      if (state->textColor.OnCommand(page, *config, id, customColors)) return TRUE;
      return state->bkColor.OnCommand(page, *config, id, customColors) ? TRUE : FALSE;
    }
    case WM_PAGE_APPLY:
      Apply(page, *state);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void AddFieldDisplayPage(TabDialog& dialog, CommandFieldAdapter& tab) {
  // The procedure casts the parameter straight back to CommandFieldAdapter*, so exactly that
  // pointer type has to be passed.
  AddEditorPage(dialog, IDS_TAB_DISPLAY, IDD_FIELD_DISPLAY_PAGE, FieldDisplayPageProc, &tab);
}
