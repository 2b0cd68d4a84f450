// The sample dialog program: a full-screen dialog with one of every control
// the configuration program's dialogs use, soft keys OK and Cancel, a tab
// control showing two pages, the colour chooser and a nested modal dialog.
// Every notification it gets is written to its status line (IDC_STATUS), so
// a script's dump shows what a gesture caused; OK ends it with 100 plus the
// number in IDC_COUNT.
#include "platform/gdi/gdi.h"
#include "platform/modules/exports.h"
#include "platform/shell/shell_dialogs.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/window/window.h"
#include "tests/device/sample_dialog/sample_dialog_ids.h"

namespace {

// Reached through g_sample, because the dialogs are created with a parameter of 0 and get nothing
// from their callers. WinMain stores the instance, from which the menu bar, the pages and the
// nested dialog load their resources.
struct SampleState {
  HINSTANCE instance;
  // Child dialogs of the tab control, null until InitPages has run.
  HWND pages[2];
};

SampleState g_sample = {};

// OK ends the dialog with this plus the count; Cancel with IDCANCEL.
constexpr INT_PTR kOkResult = 100;

// Indexed by list position, together with kSwatchNames: InitDialog adds the names in array order
// and DrawSwatch uses itemID for both. The two arrays must keep the same length and order.
const COLORREF kSwatchColors[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(0, 0, 0)};
const LPCWSTR kSwatchNames[] = {TEXT("Red"), TEXT("Green"), TEXT("Blue"), TEXT("Black")};

// A format with a single number ignores the second argument; callers pass 0 for it.
void SetStatus(HWND dialog, LPCWSTR format, int a, int b) {
  WCHAR text[1024] = {};
  wsprintf(text, format, a, b);
  SetDlgItemText(dialog, IDC_STATUS, text);
}

// Serves both pages. A page's parent is the tab control and the parent of that is the main dialog,
// so two GetParent calls lead to the status line.
INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    SetStatus(GetParent(GetParent(page)), TEXT("BN_CLICKED %d checked %d"), LOWORD(wParam),
              IsDlgButtonChecked(page, LOWORD(wParam)));
    return TRUE;
  }
  if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
    SetStatus(GetParent(GetParent(page)), TEXT("EN_CHANGE %d"), LOWORD(wParam), 0);
    return TRUE;
  }
  return FALSE;
}

// Ends with the identifier of the button pressed, which DialogBoxParam hands back to OnCommand: OK
// (1) shows as "More 1", Cancel (2) as "More 2".
INT_PTR CALLBACK MoreProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemText(dialog, IDC_MORE_EDIT, TEXT("nested"));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// The tab control only reports a change of tab; swapping the pages is left to the dialog. Index 1
// hides the first page and shows the second, index 5 matches neither and hides both.
void ShowPage(HWND dialog, int index) {
  for (int i = 0; i < 2; ++i) ShowWindow(g_sample.pages[i], i == index ? SW_SHOW : SW_HIDE);
  SetStatus(dialog, TEXT("TCN_SELCHANGE %d"), index, 0);
}

// More tabs than the control is wide, as the configuration program has:
// the row scrolls. The tabs after the second show no page.
void InitPages(HWND dialog) {
  HWND tabs = GetDlgItem(dialog, IDC_TABS);
  const LPCWSTR captions[] = {TEXT("One"),  TEXT("Two"), TEXT("Three"), TEXT("Four"),
                              TEXT("Five"), TEXT("Six"), TEXT("Seven"), TEXT("Eight")};
  const int templates[] = {IDD_PAGE_ONE, IDD_PAGE_TWO};
  RECT display = {};
  GetClientRect(tabs, &display);
  // With FALSE the message shrinks the control's whole client area to the part left for a page.
  // The result is in the tab control's coordinates, which MoveWindow expects because the pages are
  // its children.
  SendMessage(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  for (int i = 0; i < static_cast<int>(sizeof(captions) / sizeof(captions[0])); ++i) {
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPWSTR>(captions[i]);
    SendMessage(tabs, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    // templates and g_sample.pages have two entries each, so later tabs must not get past this
    // line.
    if (i >= 2) continue;
    HWND page =
        CreateDialogParam(g_sample.instance, MAKEINTRESOURCE(templates[i]), tabs, PageProc, 0);
    g_sample.pages[i] = page;
    MoveWindow(page, display.left, display.top, display.right - display.left,
               display.bottom - display.top, FALSE);
  }
  // ShowPage would also write a TCN_SELCHANGE line, although no tab was changed.
  ShowWindow(g_sample.pages[0], SW_SHOW);
}

void InitDialog(HWND dialog) {
  SHINITDLGINFO init = {};
  init.dwMask = SHIDIM_FLAGS;
  init.dwFlags = SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_EMPTYMENU | SHIDIF_CANCELBUTTON;
  init.hDlg = dialog;
  SHInitDialog(&init);
  SHMENUBARINFO bar = {};
  bar.cbSize = sizeof(bar);
  bar.hwndParent = dialog;
  bar.nToolBarId = IDM_SAMPLE_KEYS;
  bar.hInstRes = g_sample.instance;
  // SHCMBF_HMENU makes nToolBarId name a menu resource. Its keys come back to OnCommand as
  // IDM_KEY_OK and IDM_KEY_CANCEL.
  bar.dwFlags = SHCMBF_HMENU;
  SHCreateMenuBar(&bar);

  SetDlgItemInt(dialog, IDC_COUNT, 5, FALSE);
  SendDlgItemMessage(dialog, IDC_COUNT_SPIN, UDM_SETRANGE32, 0, 99);
  // The spin control starts at the number shown in the field, so its first step goes from 5 to 4
  // or 6.
  SendDlgItemMessage(dialog, IDC_COUNT_SPIN, UDM_SETPOS32, 0, 5);
  // Clears the radio buttons from the first identifier to the second and checks the third, so the
  // colours' identifiers must stay consecutive.
  CheckRadioButton(dialog, IDC_RED, IDC_BLUE, IDC_GREEN);
  for (int i = 0; i < 10; ++i) {
    WCHAR text[1024] = {};
    wsprintf(text, TEXT("Entry %d"), i);
    SendDlgItemMessage(dialog, IDC_ENTRIES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  for (LPCWSTR name : kSwatchNames)
    SendDlgItemMessage(dialog, IDC_SWATCHES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  const LPCWSTR sizes[] = {TEXT("Small"), TEXT("Medium"), TEXT("Large")};
  for (LPCWSTR size : sizes)
    SendDlgItemMessage(dialog, IDC_SIZE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(size));
  // Selects "Medium". A selection made by message sends no CBN_SELCHANGE, so this does not reach
  // the status line.
  SendDlgItemMessage(dialog, IDC_SIZE, CB_SETCURSEL, 1, 0);
  InitPages(dialog);
}

void DrawSwatch(const DRAWITEMSTRUCT* draw) {
  // A list without entries can ask for item -1 to be drawn. As an unsigned number that lies far
  // above the four colours, so this one test turns it away as well.
  if (draw->itemID >= sizeof(kSwatchColors) / sizeof(kSwatchColors[0])) return;
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  HBRUSH back = CreateSolidBrush(selected ? RGB(0, 0, 128) : RGB(255, 255, 255));
  FillRect(draw->hDC, &draw->rcItem, back);
  DeleteObject(back);
  // The swatch: a square of the entry's colour, 2 pixels in from the left,
  // top and bottom of the entry.
  const int side = draw->rcItem.bottom - draw->rcItem.top - 4;
  // An entry 14 pixels high, as WM_MEASUREITEM asks for, gives a side of 10: the square runs from
  // left + 2 to left + 12 and the name starts at left + 16.
  RECT swatch = {draw->rcItem.left + 2, draw->rcItem.top + 2, draw->rcItem.left + 2 + side,
                 draw->rcItem.top + 2 + side};
  HBRUSH fill = CreateSolidBrush(kSwatchColors[draw->itemID]);
  FillRect(draw->hDC, &swatch, fill);
  DeleteObject(fill);
  RECT text = draw->rcItem;
  text.left = swatch.right + 4;
  SetBkMode(draw->hDC, TRANSPARENT);
  SetTextColor(draw->hDC, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  DrawText(draw->hDC, kSwatchNames[draw->itemID], -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// Works in two stages: the switch carries out what an identifier does, then the code below it
// reports the notification. A case that breaks goes on to the report, so IDC_MANUAL is toggled
// first and its status line shows the new state; a case that returns is not reported there.
void OnCommand(HWND dialog, int id, int code) {
  switch (id) {
    // A count of 7 ends the dialog with 107; an empty field reads as 0 and gives 100.
    case IDM_KEY_OK:
      // The result carries the count, so that a test sees what was typed.
      EndDialog(dialog,
                kOkResult + static_cast<INT_PTR>(GetDlgItemInt(dialog, IDC_COUNT, nullptr, FALSE)));
      return;
    case IDM_KEY_CANCEL:
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      return;
    case IDC_MANUAL:
      // A plain check box: the dialog decides.
      if (code == BN_CLICKED)
        CheckDlgButton(dialog, IDC_MANUAL,
                       IsDlgButtonChecked(dialog, IDC_MANUAL) ? BST_UNCHECKED : BST_CHECKED);
      break;
    case IDC_APPLY:
      // A dialog may change its title while it is in use.
      if (code == BN_CLICKED) SetWindowText(dialog, TEXT("Applied"));
      break;
    case IDC_MORE:
      if (code == BN_CLICKED) {
        // Returns only once MoreProc has ended the nested dialog. Leaving straight afterwards
        // keeps the BN_CLICKED report below from overwriting its result.
        INT_PTR result =
            DialogBoxParam(g_sample.instance, MAKEINTRESOURCE(IDD_MORE), dialog, MoreProc, 0);
        return SetStatus(dialog, TEXT("More %d"), static_cast<int>(result), 0);
      }
      break;
    default:
      break;
  }
  // The identifier is tested before the code because codes overlap between kinds of control:
  // LBN_SELCHANGE and CBN_SELCHANGE are both 1.
  if (id == IDC_ENTRIES || id == IDC_SWATCHES) {
    if (code == LBN_SELCHANGE)
      SetStatus(dialog, TEXT("LBN_SELCHANGE %d %d"), id,
                static_cast<int>(SendDlgItemMessage(dialog, id, LB_GETCURSEL, 0, 0)));
    return;
  }
  if (id == IDC_SIZE) {
    if (code == CBN_SELCHANGE)
      SetStatus(dialog, TEXT("CBN_SELCHANGE %d %d"), id,
                static_cast<int>(SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0)));
    return;
  }
  if (id == IDC_COUNT) {
    if (code == EN_CHANGE) {
      // Stays FALSE when the text is not a number. Typing 12 gives "EN_CHANGE 1002 12", emptying
      // the field "EN_CHANGE 1002 -1".
      BOOL ok = FALSE;
      UINT value = GetDlgItemInt(dialog, IDC_COUNT, &ok, FALSE);
      SetStatus(dialog, TEXT("EN_CHANGE %d %d"), id, ok ? static_cast<int>(value) : -1);
    }
    return;
  }
  // STN_CLICKED and BN_CLICKED are both 0, so the label has to be caught before the general button
  // report.
  if (id == IDC_LABEL && code == STN_CLICKED)
    return SetStatus(dialog, TEXT("STN_CLICKED %d"), id, 0);
  if (code == BN_CLICKED)
    SetStatus(dialog, TEXT("BN_CLICKED %d checked %d"), id, IsDlgButtonChecked(dialog, id));
}

INT_PTR CALLBACK SampleProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->idFrom == IDC_TABS && header->code == TCN_SELCHANGE)
        ShowPage(dialog, static_cast<int>(SendMessage(header->hwndFrom, TCM_GETCURSEL, 0, 0)));
      if (header->idFrom == IDC_COUNT_SPIN && header->code == UDN_DELTAPOS) {
        // iPos is the position before the step and iDelta the step itself. Returning FALSE below
        // lets the change go ahead.
        const NMUPDOWN* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        SetStatus(dialog, TEXT("UDN_DELTAPOS %d %d"), change->iPos, change->iDelta);
      }
      return FALSE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      measure->itemHeight = 14;
      return TRUE;
    }
    case WM_DRAWITEM:
      DrawSwatch(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

PM_EXPORT int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  // Drops page handles left by an earlier call. The instance must be stored before the dialog
  // starts, since WM_INITDIALOG already loads resources with it.
  g_sample = {};
  g_sample.instance = instance;
  DialogBoxParam(instance, MAKEINTRESOURCE(IDD_SAMPLE), nullptr, SampleProc, 0);
  return 0;
}
