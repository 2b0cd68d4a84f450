/*
 * Shows ready-made page windows as the tabs of one modal full-screen dialog. Pages must be added
 * before Run, since WM_INITDIALOG builds the tabs from the list once. Run hands `this` to the
 * static procedure, which stores it in the window and forwards later messages to DialogProc. OK
 * and Cancel are sent to every page, whether it was ever shown or not, and only then does the
 * dialog end.
 */
#include "config/tab_dialog.h"

#include "config/resource.h"
#include "model/values.h"
#include "platform/shell/shell_dialogs.h"

namespace {

// Full screen, an empty menu bar to put our own on, and no Done button.
constexpr DWORD kFullScreenFlags =
    SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_EMPTYMENU | SHIDIF_CANCELBUTTON;
constexpr int kTitleCapacity = 260;

}  // namespace

void MakeFullScreenDialog(HWND dialog, HINSTANCE instance) {
  SHINITDLGINFO init{};
  init.dwMask = SHIDIM_FLAGS;
  init.hDlg = dialog;
  init.dwFlags = kFullScreenFlags;
  SHInitDialog(&init);

  SHMENUBARINFO bar{};
  bar.cbSize = sizeof(bar);
  bar.hwndParent = dialog;
  // With this flag `nToolBarId` names a menu resource rather than a toolbar.
  bar.dwFlags = SHCMBF_HMENU;
  bar.nToolBarId = IDM_SOFTKEYS;
  bar.hInstRes = instance;
  SHCreateMenuBar(&bar);
}

TabDialog::TabDialog(HINSTANCE instance, const WCHAR* title) : instance(instance), title(title) {}

TabDialog::TabDialog(HINSTANCE instance) : TabDialog(instance, nullptr) {}

TabDialog::~TabDialog() {
  for (Page& page : dialogPages) {
    if (page.window != nullptr) DestroyWindow(page.window);
  }
  // WM_DESTROY sets `window` to null, so after a finished Run there is nothing to destroy here.
  if (window != nullptr) DestroyWindow(window);
}

int TabDialog::AddPage(const WCHAR* caption, HWND page) {
  Page entry{page, nullptr};
  const int length = TextLength(caption);
  // The entry has its own copy, with one more character for the terminator: "Tabs" takes five. The
  // tab control's text field also needs a writable pointer.
  entry.caption = std::make_unique<WCHAR[]>(static_cast<std::size_t>(length) + 1);
  CopyString(caption, entry.caption.get(), length + 1);
  dialogPages.push_back(std::move(entry));
  return static_cast<int>(dialogPages.size()) - 1;
}

INT_PTR TabDialog::Run(HWND parent) {
  // Blocks until EndDialog and returns its value: IDOK, IDCANCEL, or 0 after WM_CLOSE. Callers
  // should test for IDOK, as a failure to open gives -1, which is also nonzero.
  return DialogBoxParam(instance, MAKEINTRESOURCE(IDD_MAIN), parent, StaticDialogProc,
                        reinterpret_cast<LPARAM>(this));
}

bool TabDialog::OnOK() {
  SendToPages(WM_PAGE_APPLY);
  return true;
}

bool TabDialog::OnCancel() {
  SendToPages(WM_PAGE_CANCEL);
  return true;
}

void TabDialog::SendToPages(UINT message) {
  // SendMessage waits for each page in turn, so all of them have finished before EndDialog is
  // called.
  for (const Page& page : dialogPages) SendMessage(page.window, message, 0, 0);
}

INT_PTR CALLBACK TabDialog::StaticDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtr(dialog, DWLP_USER, lParam);
  auto* self = reinterpret_cast<TabDialog*>(GetWindowLongPtr(dialog, DWLP_USER));
  // Messages sent before WM_INITDIALOG find no object yet and get the default handling.
  if (self == nullptr) return 0;
  return self->DialogProc(dialog, message, wParam, lParam);
}

INT_PTR TabDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->idFrom == IDC_MAIN_TABS && header->code == TCN_SELCHANGE) {
        OnSelectionChange();
        return TRUE;
      }
      return FALSE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        // The soft key commands have their own ids and act just like the standard buttons.
        case IDM_OK:
          if (OnOK()) EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
        case IDM_CANCEL:
          if (OnCancel()) EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_CLOSE:
      if (OnCancel()) EndDialog(dialog, 0);
      return TRUE;
    case WM_DESTROY:
      window = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

void TabDialog::OnInitDialog(HWND dialog) {
  window = dialog;
  MakeFullScreenDialog(dialog, instance);
  if (title != nullptr) {
    SetWindowText(dialog, title);
  } else {
    WCHAR ownerTitle[kTitleCapacity] = {};
    GetWindowText(GetParent(dialog), ownerTitle, kTitleCapacity);
    SetWindowText(dialog, ownerTitle);
  }

  RECT client{};
  GetClientRect(dialog, &client);
  tabControl = GetDlgItem(dialog, IDC_MAIN_TABS);
  // Leaves one pixel free at the top and takes it off the height: in a client area 268 high, the
  // control covers rows 1 to 267.
  MoveWindow(tabControl, 0, 1, client.right, client.bottom - 1, TRUE);

  for (Page& page : dialogPages) {
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = page.caption.get();
    const LRESULT inserted =
        SendMessage(tabControl, TCM_INSERTITEM, SendMessage(tabControl, TCM_GETITEMCOUNT, 0, 0),
                    reinterpret_cast<LPARAM>(&item));
    if (inserted < 0) continue;
    LONG style = GetWindowLong(page.window, GWL_STYLE);
    // A window must be a child, not a popup, before SetParent puts it into another window.
    style &= ~static_cast<LONG>(WS_POPUP | WS_CHILD);
    style |= static_cast<LONG>(WS_CHILD);
    SetWindowLong(page.window, GWL_STYLE, style);
    SetParent(page.window, tabControl);
    RECT display{};
    GetClientRect(tabControl, &display);
    // FALSE turns the control's whole area into the part left for a page. It is asked after the
    // insertion, when there is a tab to leave room for.
    SendMessage(tabControl, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    MoveWindow(page.window, display.left, display.top, display.right - display.left,
               display.bottom - display.top + 1, TRUE);
  }
  if (dialogPages.empty()) return;
  ShowWindow(dialogPages.front().window, SW_SHOW);
  currentPage = 0;
}

void TabDialog::OnSelectionChange() {
  const int selected = static_cast<int>(SendMessage(tabControl, TCM_GETCURSEL, 0, 0));
  // Choosing the current tab again must not hide and show its page.
  if (selected == currentPage) return;
  if (selected < 0 || selected >= PageCount()) return;
  if (currentPage >= 0 && currentPage < PageCount()) ShowWindow(PageWindow(currentPage), SW_HIDE);
  ShowWindow(PageWindow(selected), SW_SHOW);
  // The page just hidden may have held the focus, so it is moved to the visible one.
  SetFocus(PageWindow(selected));
  currentPage = selected;
}
