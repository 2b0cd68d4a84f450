// The "Tabs" main page: the launcher's tabs in order, with the commands that
// add, change, delete, reorder and combine them. Every change takes effect
// in the model at once; only the main dialog's Cancel keeps it out of the
// file.
#include <algorithm>
#include <vector>

#include "config/config_strings.h"
#include "config/editor_page_support.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/karvel_config.h"
#include "config/main_pages.h"
#include "config/multi_page_adapter.h"
#include "config/tab_adapters.h"
#include "config/tab_commands.h"
#include "config/tab_list.h"
#include "model/values.h"
#include "platform/ui/messagebox.h"

namespace {

// One element per page with none skipped, so that an index into the result is also an index into
// config.pages.
std::vector<TitlePage*> Tabs(KarvelConfig& config) {
  std::vector<TitlePage*> tabs;
  for (const auto& page : config.pages) tabs.push_back(page->AsTitlePage());
  return tabs;
}

// Answers null for -1 (nothing selected) and for any index past the end, so callers may pass a
// list position unchecked.
TitlePageAdapter* TabAt(KarvelConfig& config, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= config.pages.size()) return nullptr;
  return AsTabAdapter(config.pages[static_cast<std::size_t>(index)].get());
}

HWND List(HWND page) { return GetDlgItem(page, IDC_TABS_LIST); }

// The list is filled from the model again after every editor: a combined
// tab's editor may have appended unhinged tabs meanwhile, and the list's
// positions must stay the model's.
void Refill(KarvelConfig& config, HWND page, int select) {
  const std::vector<TitlePage*> tabs = Tabs(config);
  FillTabList(List(page), tabs, config);
  // FillTabList has selected the first entry already; a `select` out of range, such as -1, leaves
  // it so.
  if (select >= 0 && static_cast<std::size_t>(select) < tabs.size()) {
    SendMessage(List(page), LB_SETCURSEL, static_cast<WPARAM>(select), 0);
  }
}

// The new tab belongs to `created` while its editor runs and enters the model only on OK. After
// any other answer it is destroyed here, once the model has let go of it as start page.
void NewTab(KarvelConfig& config, HWND page) {
  if (!ChooseNewTabKind(page, &config.newPageKind, true)) return;
  std::unique_ptr<LoadablePage> created =
      config.CreatePage(config.newPageKind, TextLength(config.newPageKind));
  TitlePageAdapter* tab = AsTabAdapter(created.get());
  if (tab == nullptr) return;
  // Read before the editor runs, to put the selection back if the user cancels.
  const int selected = SelectedEntry(List(page));
  if (RunTabEditor(page, *tab) == IDOK) {
    config.pages.push_back(std::move(created));
    // The count is taken after the push: with 5 pages before it the new tab is at 5, the last
    // entry.
    Refill(config, page, static_cast<int>(config.pages.size()) - 1);
    return;
  }
  // The half-made tab goes; nothing of the model may point at it.
  ForgetStartPage(config, *tab);
  created.reset();
  Refill(config, page, selected);
}

// Runs the editor on the tab in place, then settles which tab opens on start. `tab` points at the
// page object and not at its slot in the vector, so it stays valid when the editor appends pages.
void ChangeTab(KarvelConfig& config, HWND page) {
  const int selected = SelectedEntry(List(page));
  TitlePageAdapter* tab = TabAt(config, selected);
  if (tab == nullptr) {
    ShowSelectTab(page);
    return;
  }
  const bool changed = RunTabEditor(page, *tab) == IDOK;
  // At once: the entries hold the tabs' header icons, and the editor may
  // have replaced this one; the question below lets the list paint.
  Refill(config, page, selected);
  if (changed && tab->OpenOnStart()) {
    // The question comes at most once, at the first other start tab. Yes clears that tab and every
    // later one the loop meets; No clears the edited tab instead and leaves the others as they
    // were.
    bool asked = false;
    for (const auto& other : config.pages) {
      TitlePageAdapter* candidate = AsTabAdapter(other.get());
      if (candidate == nullptr || candidate == tab || !candidate->OpenOnStart()) continue;
      if (!asked) {
        asked = true;
        if (AskUser(page, IDS_REPLACE_START_TAB, IDS_REPLACE_START_TAB_CAPTION,
                    MB_YESNO | MB_ICONQUESTION) != IDYES) {
          tab->ChooseOpenOnStart(false);
          break;
        }
      }
      candidate->ChooseOpenOnStart(false);
    }
  }
  // Filled again because the answer may have changed which entries are drawn with the start frame.
  Refill(config, page, selected);
}

// `by` must be 1 or -1. The list moves an entry while the model swaps two, and these agree only
// for neighbours.
void MoveTab(KarvelConfig& config, HWND page, int by) {
  const int selected = SelectedEntry(List(page));
  const int target = selected + by;
  const auto count = static_cast<int>(config.pages.size());
  // Moving the first tab up gives target -1 and moving the last one down gives `count`; both do
  // nothing.
  if (selected < 0 || selected >= count || target < 0 || target >= count) return;
  MoveListEntry(List(page), selected, target);
  std::swap(config.pages[static_cast<std::size_t>(selected)],
            config.pages[static_cast<std::size_t>(target)]);
}

void DeleteTab(KarvelConfig& config, HWND page) {
  const int selected = SelectedEntry(List(page));
  TitlePageAdapter* tab = TabAt(config, selected);
  if (tab == nullptr) return;
  if (AskUser(page, IDS_DELETE_TAB, IDS_DELETE_TAB_CAPTION, MB_YESNO) != IDYES) return;
  // The entry goes first, as it points at the icon of a tab about to be destroyed. ForgetStartPage
  // needs the tab alive, so the erase comes last.
  RemoveListEntry(List(page), selected);
  ForgetStartPage(config, *tab);
  config.pages.erase(config.pages.begin() + selected);
}

void CombineTab(KarvelConfig& config, HWND page) {
  const int selected = SelectedEntry(List(page));
  TitlePageAdapter* tab = TabAt(config, selected);
  if (tab == nullptr) {
    ShowSelectTab(page);
    return;
  }
  // A combined tab is not wrapped in another one.
  if (tab->GetPageKind() == kCombinedTab) {
    AskUser(page, IDS_ALREADY_COMBINED, IDS_ALREADY_COMBINED_CAPTION, MB_OK);
    return;
  }
  if (AskUser(page, IDS_COMBINE_TAB, IDS_TRANSFORM_CAPTION, MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return;
  }
  // The new combined tab takes over the selected one and then fills its slot, so the position in
  // the order stays. Between the move and the last assignment the slot holds no usable page:
  // nothing there may refill the list or resize config.pages, which would also invalidate `slot`.
  auto combined = std::make_unique<MultiPageAdapter>(config, config);
  auto& slot = config.pages[static_cast<std::size_t>(selected)];
  combined->Adopt(TakeTitlePage(std::move(slot)));
  slot = std::move(combined);
}

INT_PTR TabsPage(KarvelConfig& config, HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Refill(config, page, 0);
      SetDlgItemText(page, IDC_TABS_TRANSFORM, ConfigString(IDS_COMBINE));
      return TRUE;
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // The same floor as in FillTabList, which sets the height again: a 14-pixel header gives 18,
      // a 26-pixel one stays 26.
      measure->itemHeight = static_cast<UINT>(std::max(config.GetTitleHeight(), 18));
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (draw.CtlID != IDC_TABS_LIST) return FALSE;
      // The start flag is looked up by list position at each paint, which is why list and model
      // must keep the same order.
      const TitlePageAdapter* tab = TabAt(config, static_cast<int>(draw.itemID));
      DrawTabEntry(draw, tab != nullptr && tab->OpenOnStart());
      return TRUE;
    }
    case WM_COMMAND:
      // Notifications with another code, such as a selection change in the list, are left
      // unhandled.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      switch (LOWORD(wParam)) {
        case IDC_TABS_NEW:
          NewTab(config, page);
          return TRUE;
        case IDC_TABS_CHANGE:
          ChangeTab(config, page);
          return TRUE;
        case IDC_TABS_MOVE_UP:
          MoveTab(config, page, -1);
          return TRUE;
        case IDC_TABS_MOVE_DOWN:
          MoveTab(config, page, 1);
          return TRUE;
        case IDC_TABS_DELETE:
          DeleteTab(config, page);
          return TRUE;
        case IDC_TABS_TRANSFORM:
          CombineTab(config, page);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_PAGE_APPLY:
      return TRUE;  // every change was made at once
    default:
      return FALSE;
  }
}

}  // namespace

// The dialog procedure Windows calls; DispatchMainPage supplies the configuration that TabsPage
// takes as its first argument.
INT_PTR CALLBACK TabsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(TabsPage, page, message, wParam, lParam);
}
