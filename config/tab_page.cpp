// The "Tab" page every tab's editor has: caption, tab icon, margins and
// "Open tab on startup". Several may be open at once (a combined tab's and
// one of its sub-tabs'), each with its own tab.
#include "config/config_strings.h"
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/page_controls.h"
#include "config/tab_dialog.h"
#include "config/title_page_adapter.h"
#include "platform/gdi/gdi.h"

namespace {

// The icon picker's folder, shared by every "Tab" page of the run.
PickerSlot tabIconPicker;

struct TabPage {
  TitlePageAdapter* tab;
  NumberField hMargin{IDC_TAB_HMARGIN, IDC_TAB_HMARGIN_SPIN, 0, ScreenWidth() / 4};
  NumberField vMargin{IDC_TAB_VMARGIN, IDC_TAB_VMARGIN_SPIN, 0, ScreenWidth() / 8};
  // Only an icon the user chose (or "no icon") replaces the tab's: a file
  // that does not load today (a card not inserted) keeps its name.
  bool iconChosen = false;
};

void Initialize(HWND page, TabPage& state) {
  TitlePageAdapter& tab = *state.tab;
  tabIconPicker.Prepare(page, PageInstance(page), tab.IconPath());
  tab.SetEditIconPath(tab.IconPath());
  if (tab.Title() != nullptr) SetDlgItemText(page, IDC_TAB_CAPTION, tab.Title());
  state.hMargin.Show(page, tab.hMargin);
  state.vMargin.Show(page, tab.vMargin);
  if (tab.IsCombinedPart()) {
    ShowWindow(GetDlgItem(page, IDC_TAB_OPEN_ON_START), SW_HIDE);
  } else {
    SetTicked(page, IDC_TAB_OPEN_ON_START, tab.OpenOnStart());
  }
}

void Paint(HWND page, const TitlePageAdapter& tab) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(page, &paint);
  RECT place = ControlRect(page, IDC_TAB_PREVIEW);
  if (const XPIcon* icon = tab.PreviewIcon()) {
    icon->DrawToDC(dc, place.left, place.top);
  } else {
    RECT client{};
    GetClientRect(page, &client);
    place.right = client.right;
    DrawPageText(dc, page, ConfigString(IDS_NO_ICON), place, GetSysColor(COLOR_WINDOWTEXT),
                 DT_SINGLELINE);
  }
  EndPaint(page, &paint);
}

void Apply(HWND page, TabPage& state) {
  TitlePageAdapter& tab = *state.tab;
  const EditText caption(page, IDC_TAB_CAPTION);
  tab.SetTitle(caption.text);
  if (state.iconChosen) tab.LoadIcon(tab.EditIconPath(), tab.Host().GetTitleHeight());
  tab.hMargin = state.hMargin.Read(page, tab.hMargin);
  tab.vMargin = state.vMargin.Read(page, tab.vMargin);
  // Stored as the box says, not through ChooseOpenOnStart: the "Tabs" page asks
  // about the other tabs afterwards.
  if (!tab.IsCombinedPart()) tab.SetOpenOnStart(IsTicked(page, IDC_TAB_OPEN_ON_START));
}

INT_PTR CALLBACK TabPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto state = std::make_unique<TabPage>();
    state->tab = reinterpret_cast<TitlePageAdapter*>(lParam);
    Initialize(page, AttachPageState(page, std::move(state)));
    return TRUE;
  }
  if (message == WM_DESTROY) {
    DetachPageState<TabPage>(page);
    return FALSE;
  }
  TabPage* state = PageState<TabPage>(page);
  if (state == nullptr) return FALSE;
  switch (message) {
    case WM_PAINT:
      Paint(page, *state->tab);
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      if (LOWORD(wParam) == IDC_TAB_ICON) {
        if (tabIconPicker.Choose(TEXT("*.ico"))) {
          state->tab->SetEditIconPath(tabIconPicker.path);
          state->iconChosen = true;
          InvalidateRect(page, nullptr, TRUE);
        }
        return TRUE;
      }
      if (LOWORD(wParam) == IDC_TAB_NO_ICON) {
        state->tab->SetEditIconPath(nullptr);
        state->iconChosen = true;
        InvalidateRect(page, nullptr, TRUE);
        return TRUE;
      }
      return FALSE;
    case WM_PAGE_APPLY:
      Apply(page, *state);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void AddTabPage(TabDialog& dialog, TitlePageAdapter& tab) {
  AddEditorPage(dialog, IDS_PAGE_TAB, IDD_TAB_PAGE, TabPageProc, &tab);
}
