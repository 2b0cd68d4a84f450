// The "Tabs" page as a list of the tabs' titles, in tab order.
#include "config/karvel_config.h"
#include "config/main_pages.h"
#include "config/resource.h"
#include "pages/title_page.h"

namespace {

void FillTabList(KarvelConfig& config, HWND page) {
  HWND list = GetDlgItem(page, IDC_TABS_LIST);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (const auto& loaded : config.pages) {
    const TitlePage* tab = loaded->AsTitlePage();
    const WCHAR* title = tab != nullptr ? tab->Title() : nullptr;
    SendMessage(list, LB_ADDSTRING, 0,
                reinterpret_cast<LPARAM>(title != nullptr ? title : TEXT("")));
  }
  SendMessage(list, LB_SETCURSEL, 0, 0);
}

INT_PTR TabsPage(KarvelConfig& config, HWND page, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      FillTabList(config, page);
      return TRUE;
    case WM_PAGE_APPLY:
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK TabsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(TabsPage, page, message, wParam, lParam);
}
