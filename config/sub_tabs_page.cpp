// The "Tabs" page of a combined tab's editor: its sub-tabs, with the main
// page's commands, except that a sub-tab is never a combined tab and can be
// unhinged into a tab of its own.
#include <algorithm>
#include <vector>

#include "config/config_strings.h"
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/multi_page_adapter.h"
#include "config/tab_commands.h"
#include "config/tab_dialog.h"
#include "config/tab_list.h"
#include "model/karvel_data.h"
#include "model/values.h"
#include "platform/ui/messagebox.h"

namespace {

// The tab is borrowed, not owned, and must outlive the page.
struct SubTabsPage {
  MultiPageAdapter* tab;
};

HWND List(HWND page) { return GetDlgItem(page, IDC_TABS_LIST); }

// Rebuilds the list from the tab's current sub-tabs. A `select` outside the list, such as 0 when
// there are no sub-tabs, simply sets no selection.
void Refill(MultiPageAdapter& tab, HWND page, int select) {
  std::vector<TitlePage*> subs;
  for (const auto& sub : tab.SubPages()) subs.push_back(sub.get());
  FillTabList(List(page), subs, tab.Host());
  if (select >= 0 && static_cast<std::size_t>(select) < subs.size()) {
    SendMessage(List(page), LB_SETCURSEL, static_cast<WPARAM>(select), 0);
  }
}

// Also serves as the check for a usable selection: a negative index or one past the end gives
// null.
TitlePageAdapter* SubAt(MultiPageAdapter& tab, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= tab.SubPages().size()) return nullptr;
  return AsTabAdapter(tab.SubPages()[static_cast<std::size_t>(index)].get());
}

// The tabs of the configuration: a sub-tab that is unhinged joins them.
KarvelData* Model(MultiPageAdapter& tab) { return dynamic_cast<KarvelData*>(&tab.Host()); }

void NewSubTab(MultiPageAdapter& tab, HWND page) {
  // The choice is stored in the tab itself, so the next "New" starts from the kind chosen last.
  // The false keeps combined tabs out of the choice.
  if (!ChooseNewTabKind(page, &tab.newPageKind, false)) return;
  std::unique_ptr<TitlePage> created = tab.CreatePage(tab.newPageKind, TextLength(tab.newPageKind));
  TitlePageAdapter* sub = AsTabAdapter(created.get());
  if (sub == nullptr) return;
  if (RunTabEditor(page, *sub) == IDOK) {
    // Until OK the new page belongs to this function; only here does the combined tab take it
    // over.
    tab.AppendSubTab(std::move(created));
    Refill(tab, page, static_cast<int>(tab.SubPages().size()) - 1);
    return;
  }
  // `created` is destroyed on return, and its editor may have made it the start page, so the
  // model's pointer must be cleared while the page still exists.
  if (KarvelData* model = Model(tab)) ForgetStartPage(*model, *sub);
}

void ChangeSubTab(MultiPageAdapter& tab, HWND page) {
  const int selected = SelectedEntry(List(page));
  TitlePageAdapter* sub = SubAt(tab, selected);
  if (sub == nullptr) {
    ShowSelectTab(page);
    return;
  }
  // A sub-tab's own flag only ever says yes (it opened on start before it
  // was combined): it must not take back what the combined tab says itself.
  if (RunTabEditor(page, *sub) == IDOK && sub->OpenOnStart()) tab.ChooseOpenOnStart(true);
  // Done after Cancel as well; it rebuilds the entries and selects the same one again.
  Refill(tab, page, selected);
}

void MoveSubTab(MultiPageAdapter& tab, HWND page, int by) {
  const int selected = SelectedEntry(List(page));
  const int target = selected + by;
  const auto count = static_cast<int>(tab.SubPages().size());
  // Both ends need checking: with nothing selected (-1), moving down gives target 0, which alone
  // would look valid. Moving entry 0 up gives -1 and does nothing.
  if (selected < 0 || selected >= count || target < 0 || target >= count) return;
  MoveListEntry(List(page), selected, target);
  // The list and the tab must change together, since later commands use the list's position as the
  // index into SubPages.
  tab.SwapSubTabs(static_cast<std::size_t>(selected), static_cast<std::size_t>(target));
}

void DeleteSubTab(MultiPageAdapter& tab, HWND page) {
  const int selected = SelectedEntry(List(page));
  TitlePageAdapter* sub = SubAt(tab, selected);
  if (sub == nullptr) return;
  if (AskUser(page, IDS_DELETE_TAB, IDS_DELETE_TAB_CAPTION, MB_YESNO) != IDYES) return;
  RemoveListEntry(List(page), selected);
  // Must come before RemoveSubTab, because `sub` points to a page the tab still owns.
  if (KarvelData* model = Model(tab)) ForgetStartPage(*model, *sub);
  tab.RemoveSubTab(static_cast<std::size_t>(selected));
}

void UnhingeSubTab(MultiPageAdapter& tab, HWND page) {
  const int selected = SelectedEntry(List(page));
  KarvelData* model = Model(tab);
  // The model is checked before anything is changed: once unhinged, the sub-tab needs a list to go
  // to.
  if (SubAt(tab, selected) == nullptr || model == nullptr) {
    ShowSelectTab(page);
    return;
  }
  if (AskUser(page, IDS_UNHINGE_TAB, IDS_TRANSFORM_CAPTION, MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return;
  }
  RemoveListEntry(List(page), selected);
  // Ownership passes straight from the combined tab to the model. The tab lives on, so the start
  // page is not cleared as it is on deletion.
  model->AppendPage(tab.Unhinge(static_cast<std::size_t>(selected)));
}

INT_PTR CALLBACK SubTabsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto& state = AttachPageState(
        page,
        std::make_unique<SubTabsPage>(SubTabsPage{reinterpret_cast<MultiPageAdapter*>(lParam)}));
    Refill(*state.tab, page, 0);
    // The transform button of the template unhinges here, so it gets its own label, as does the
    // title.
    SetDlgItemText(page, IDC_TABS_TRANSFORM, ConfigString(IDS_UNHINGE));
    SetDlgItemText(page, IDC_TABS_TITLE, ConfigString(IDS_MANAGE_COMBINED_TABS));
    return TRUE;
  }
  if (message == WM_DESTROY) {
    DetachPageState<SubTabsPage>(page);
    return FALSE;
  }
  SubTabsPage* state = PageState<SubTabsPage>(page);
  if (state == nullptr) {
    // An owner-drawn list asks for its item height while the dialog is being created, before
    // WM_INITDIALOG, so this must be answered without any state.
    if (message == WM_MEASUREITEM) {
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 18;
      return TRUE;
    }
    return FALSE;
  }
  MultiPageAdapter& tab = *state->tab;
  switch (message) {
    case WM_DRAWITEM: {
      const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (draw.CtlID != IDC_TABS_LIST) return FALSE;
      DrawTabEntry(draw, false);
      return TRUE;
    }
    case WM_COMMAND:
      // Other notifications, such as a selection change in the list, are not commands.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      switch (LOWORD(wParam)) {
        case IDC_TABS_NEW:
          NewSubTab(tab, page);
          return TRUE;
        case IDC_TABS_CHANGE:
          ChangeSubTab(tab, page);
          return TRUE;
        case IDC_TABS_MOVE_UP:
          MoveSubTab(tab, page, -1);
          return TRUE;
        case IDC_TABS_MOVE_DOWN:
          MoveSubTab(tab, page, 1);
          return TRUE;
        case IDC_TABS_DELETE:
          DeleteSubTab(tab, page);
          return TRUE;
        case IDC_TABS_TRANSFORM:
          UnhingeSubTab(tab, page);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_PAGE_APPLY:
      // Nothing is left to store: the commands change the tab as they run.
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void AddSubTabListPage(TabDialog& dialog, MultiPageAdapter& tab) {
  AddEditorPage(dialog, IDS_TAB_TABS, IDD_TABS_PAGE, SubTabsPageProc, &tab);
}
