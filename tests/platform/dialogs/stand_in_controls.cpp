/*
 * Provides simple button, edit, static, list, combo and up-down classes, so that the dialog
 * manager can be tested without the real controls. Each window procedure tells the dialog manager
 * through WM_GETDLGCODE which keys and role it has, and hands what it does not treat itself to
 * Common. What the controls remember lies in one map keyed by window, which the functions at the
 * end read or set for the tests. RegisterStandInControls has to run before a dialog creates such
 * controls.
 */
#include "tests/platform/dialogs/stand_in_controls.h"

#include <map>
#include <string>

namespace dialog_test {
namespace {

// An entry appears with these defaults when a window is first looked up, so nothing has to create
// it at WM_CREATE.
struct State {
  WPARAM check = BST_UNCHECKED;
  HFONT font = nullptr;
  DWORD selection = 0;
  bool wantAllKeys = false;
  std::u16string chars;
};

// Per window; the map is cleared with every fresh registration (each test boots).
std::map<HWND, State>& States() {
  static std::map<HWND, State> states;
  return states;
}

DWORD TypeOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK; }

bool IsRadio(HWND hwnd) {
  const DWORD type = TypeOf(hwnd);
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

LRESULT Common(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      States()[hwnd].font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(States()[hwnd].font);
    // The last message a window gets. Erasing here keeps a later window with the same handle value
    // from inheriting the state.
    case WM_NCDESTROY:
      States().erase(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void Click(HWND hwnd) {
  const DWORD type = TypeOf(hwnd);
  if (type == BS_AUTOCHECKBOX) {
    States()[hwnd].check = States()[hwnd].check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  }
  if (type == BS_AUTORADIOBUTTON) {
    // The others of its group lose the mark.
    const HWND dialog = GetParent(hwnd);
    // The search wraps round within the group, so meeting hwnd again ends it. In a group of three,
    // a click on the second visits the third, then the first, then stops.
    for (HWND h = GetNextDlgGroupItem(dialog, hwnd, FALSE); h != nullptr && h != hwnd;
         h = GetNextDlgGroupItem(dialog, h, FALSE)) {
      if (IsRadio(h)) SendMessage(h, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    States()[hwnd].check = BST_CHECKED;
  }
  // Sent after the marks have changed, so that the parent reads the new state while handling the
  // click.
  SendMessage(GetParent(hwnd), WM_COMMAND,
              MAKELONG(static_cast<WORD>(GetDlgCtrlID(hwnd)), BN_CLICKED),
              reinterpret_cast<LPARAM>(hwnd));
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      switch (TypeOf(hwnd)) {
        case BS_PUSHBUTTON:
          return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON:
          return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
          return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
          return DLGC_STATIC;
        default:
          return DLGC_BUTTON;
      }
    case BM_GETCHECK:
      return static_cast<LRESULT>(States()[hwnd].check);
    case BM_SETCHECK:
      States()[hwnd].check = wParam;
      return 0;
    case BM_SETSTYLE:
      // Replaces the low 16 bits, where the button kind lies, and keeps the window styles above
      // them: 0x50010000 with BS_DEFPUSHBUTTON (1) becomes 0x50010001.
      SetWindowLong(
          hwnd, GWL_STYLE,
          static_cast<LONG>((static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & 0xFFFF0000u) |
                            (wParam & 0xFFFF)));
      return 0;
    case BM_CLICK:
      Click(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      return 0;
    case WM_LBUTTONUP:
      Click(hwnd);
      return 0;
    default:
      return Common(hwnd, message, wParam, lParam);
  }
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // With wantAllKeys set, the control also claims keys such as Tab and Return that the dialog
    // manager would otherwise use itself.
    case WM_GETDLGCODE:
      return States()[hwnd].wantAllKeys
                 ? DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS
                 : DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case EM_SETSEL:
      // Start in the low word, end in the high word: selecting everything with 0 and -1 is kept as
      // 0xFFFF0000.
      States()[hwnd].selection = MAKELONG(static_cast<WORD>(wParam), static_cast<WORD>(lParam));
      return 0;
    case WM_CHAR:
      States()[hwnd].chars.push_back(static_cast<char16_t>(wParam));
      return 0;
    default:
      return Common(hwnd, message, wParam, lParam);
  }
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETDLGCODE) return DLGC_STATIC;
  return Common(hwnd, message, wParam, lParam);
}

// Claiming the arrow keys stops the dialog manager from moving the focus with them.
LRESULT CALLBACK ArrowsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETDLGCODE) return DLGC_WANTARROWS;
  return Common(hwnd, message, wParam, lParam);
}

void Register(LPCWSTR name, WNDPROC proc) {
  WNDCLASS wc{};
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  RegisterClass(&wc);
}

}  // namespace

void RegisterStandInControls() {
  States().clear();
  Register(WC_BUTTON, ButtonProc);
  Register(WC_EDIT, EditProc);
  Register(WC_STATIC, StaticProc);
  Register(WC_LISTBOX, ArrowsProc);
  Register(WC_COMBOBOX, ArrowsProc);
  Register(UPDOWN_CLASS, ArrowsProc);
}

HFONT FontOf(HWND control) { return States()[control].font; }
DWORD SelectionOf(HWND edit) { return States()[edit].selection; }
void MakeWantAllKeys(HWND edit) { States()[edit].wantAllKeys = true; }
std::u16string CharsOf(HWND edit) { return States()[edit].chars; }

}  // namespace dialog_test
