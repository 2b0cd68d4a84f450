// The dialog manager's keys: Tab between tab stops, the arrows inside a
// group, Enter for the default button, Escape for Cancel, and the hardware
// soft keys for the dialog's soft-key bar.
#include <vector>

#include "platform/shell/soft_key_link.h"
#include "platform/ui/dialog_record.h"
#include "platform/window/window_state.h"

namespace platform::ui {
namespace {

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }
bool IsControlParent(HWND hwnd) {
  return (static_cast<DWORD>(GetWindowLong(hwnd, GWL_EXSTYLE)) & WS_EX_CONTROLPARENT) != 0;
}

HWND ParentWithin(HWND hwnd) {
  const platform::window::Window* w = platform::window::Find(hwnd);
  if (w == nullptr || platform::window::IsTopLevel(*w)) return nullptr;
  return w->parent;
}

// The controls of a dialog in order; windows marked WS_EX_CONTROLPARENT
// (pages made with DS_CONTROL) are looked into rather than counted.
void CollectControls(HWND parent, std::vector<HWND>* out) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsControlParent(child)) {
      CollectControls(child, out);
    } else {
      out->push_back(child);
    }
  }
}

// Shown and enabled, it and every container up to the dialog (the dialog
// itself may still be hidden, as during WM_INITDIALOG).
bool Usable(HWND dialog, HWND control) {
  for (HWND h = control; h != nullptr && h != dialog; h = ParentWithin(h)) {
    const DWORD style = StyleOf(h);
    if ((style & WS_VISIBLE) == 0 || (style & WS_DISABLED) != 0) return false;
  }
  return true;
}

// The control of `dialog` that is or holds `hwnd`.
HWND ControlOf(HWND dialog, HWND hwnd) {
  for (HWND h = hwnd; h != nullptr && h != dialog; h = ParentWithin(h)) {
    const HWND parent = ParentWithin(h);
    if (parent == dialog) return h;
    if (parent != nullptr && IsControlParent(parent) && IsChild(dialog, parent)) return h;
  }
  return nullptr;
}

int IndexOf(const std::vector<HWND>& controls, HWND control) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i] == control) return static_cast<int>(i);
  }
  return -1;
}

// Keys move inside the nearest dialog around the focus, or further out
// while that one is only a container (DS_CONTROL) of the next.
HWND NavigationScope(HWND dialog, HWND focus) {
  HWND scope = DialogOf(ParentWithin(focus));
  if (RecordOf(focus) != nullptr) scope = focus;
  if (scope == nullptr || (scope != dialog && !IsChild(dialog, scope))) return dialog;
  while (scope != dialog && IsControlParent(scope)) {
    const HWND outer = DialogOf(ParentWithin(scope));
    if (outer == nullptr) break;
    scope = outer;
  }
  return scope;
}

LRESULT CodeOf(HWND control, MSG* msg) {
  return SendMessage(control, WM_GETDLGCODE, msg != nullptr ? msg->wParam : 0,
                     reinterpret_cast<LPARAM>(msg));
}

// Tabbing into a group of radio buttons lands on the one that is checked.
HWND CheckedInGroup(HWND dialog, HWND radio, HWND from) {
  if ((CodeOf(radio, nullptr) & DLGC_RADIOBUTTON) == 0) return radio;
  // Within the group already (its buttons are tab stops each): go on.
  for (HWND h = GetNextDlgGroupItem(dialog, radio, FALSE); h != nullptr && h != radio;
       h = GetNextDlgGroupItem(dialog, h, FALSE)) {
    if (h == from) return radio;
  }
  HWND h = radio;
  do {
    if ((CodeOf(h, nullptr) & DLGC_RADIOBUTTON) != 0 &&
        SendMessage(h, BM_GETCHECK, 0, 0) == static_cast<LRESULT>(BST_CHECKED)) {
      return h;
    }
    h = GetNextDlgGroupItem(dialog, h, FALSE);
  } while (h != nullptr && h != radio);
  return radio;
}

void SendCommand(HWND to, int id, HWND control) {
  SendMessage(to, WM_COMMAND, MAKELONG(static_cast<WORD>(id), BN_CLICKED),
              reinterpret_cast<LPARAM>(control));
}

// Enter: the focused push button, else the default button of the nearest
// dialog that has one, else IDOK of the dialog. A disabled button takes
// nothing.
void PressEnter(HWND dialog, HWND scope, HWND focus, LRESULT code) {
  if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0 && focus != dialog) {
    if (IsWindowEnabled(focus)) SendCommand(GetParent(focus), GetDlgCtrlID(focus), focus);
    return;
  }
  for (HWND d = scope; d != nullptr; d = d == dialog ? nullptr : DialogOf(ParentWithin(d))) {
    const auto answer = static_cast<DWORD>(SendMessage(d, DM_GETDEFID, 0, 0));
    if (HIWORD(answer) != DC_HASDEFID) continue;
    const HWND button = GetDlgItem(d, LOWORD(answer));
    if (button == nullptr || IsWindowEnabled(button)) SendCommand(d, LOWORD(answer), button);
    return;
  }
  const HWND ok = GetDlgItem(dialog, IDOK);
  if (ok == nullptr || IsWindowEnabled(ok)) SendCommand(dialog, IDOK, ok);
}

// The hardware soft keys press the keys of the bar on the screen.
bool PressSoftKey(int index) {
  const HWND bar = platform::shell::TopmostSoftKeyBar();
  if (bar == nullptr) return false;
  SendMessage(bar, platform::shell::kPressSoftKeyMessage, static_cast<WPARAM>(index), 0);
  return true;
}

bool HandleKey(HWND dialog, MSG* msg) {
  const HWND focus = msg->hwnd;
  const UINT key = static_cast<UINT>(msg->wParam);
  const LRESULT code = focus != dialog ? CodeOf(focus, msg) : 0;
  if ((code & DLGC_WANTALLKEYS) != 0) return false;
  const HWND scope = NavigationScope(dialog, focus);
  const HWND current = ControlOf(scope, focus);
  switch (key) {
    case VK_TSOFT1:
    case VK_TSOFT2:
      return PressSoftKey(key == VK_TSOFT1 ? 0 : 1);
    case VK_TAB: {
      if ((code & DLGC_WANTTAB) != 0) return false;
      const bool back = GetKeyState(VK_SHIFT) < 0;
      HWND next = GetNextDlgTabItem(scope, current, back ? TRUE : FALSE);
      if (next != nullptr) next = CheckedInGroup(scope, next, current);
      if (next != nullptr) FocusControl(scope, next);
      return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if ((code & DLGC_WANTARROWS) != 0 || current == nullptr) return false;
      const bool back = key == VK_LEFT || key == VK_UP;
      const HWND next = GetNextDlgGroupItem(scope, current, back ? TRUE : FALSE);
      if (next == nullptr || next == current) return true;
      FocusControl(scope, next);
      // Moving through radio buttons selects them.
      if ((CodeOf(next, nullptr) & DLGC_RADIOBUTTON) != 0) SendMessage(next, BM_CLICK, 0, 0);
      return true;
    }
    case VK_RETURN:
      PressEnter(dialog, scope, focus, code);
      return true;
    case VK_ESCAPE: {
      const HWND cancel = GetDlgItem(dialog, IDCANCEL);
      if (cancel == nullptr || IsWindowEnabled(cancel)) SendCommand(dialog, IDCANCEL, cancel);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace
}  // namespace platform::ui

using namespace platform::ui;

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (msg == nullptr || !IsWindow(dialog) || msg->hwnd == nullptr) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (msg->message == WM_KEYDOWN && HandleKey(dialog, msg)) return TRUE;
  // Keys the dialog leaves alone reach their window as usual; the dialog's
  // own key presses yield no characters behind them.
  TranslateMessage(msg);
  DispatchMessage(msg);
  return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  if (!IsWindow(dialog)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  std::vector<HWND> controls;
  CollectControls(dialog, &controls);
  const int n = static_cast<int>(controls.size());
  if (n == 0) return nullptr;
  const HWND current = control != nullptr ? ControlOf(dialog, control) : nullptr;
  int at = IndexOf(controls, current);
  if (at < 0) at = previous ? 0 : n - 1;
  for (int step = 1; step <= n; ++step) {
    const int i = ((previous ? at - step : at + step) % n + n) % n;
    if ((StyleOf(controls[i]) & WS_TABSTOP) != 0 && Usable(dialog, controls[i])) return controls[i];
  }
  return current;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  if (!IsWindow(dialog)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  std::vector<HWND> controls;
  CollectControls(dialog, &controls);
  const int n = static_cast<int>(controls.size());
  if (n == 0) return nullptr;
  const HWND current = control != nullptr ? ControlOf(dialog, control) : controls.front();
  const int at = IndexOf(controls, current);
  if (at < 0) return nullptr;
  // The group: from its WS_GROUP control to the next one.
  int first = at;
  while (first > 0 && (StyleOf(controls[first]) & WS_GROUP) == 0) --first;
  int last = at + 1;
  while (last < n && (StyleOf(controls[last]) & WS_GROUP) == 0) ++last;
  const int size = last - first;
  for (int step = 1; step < size; ++step) {
    const int offset = at - first;
    const int i = first + ((previous ? offset - step : offset + step) % size + size) % size;
    if (Usable(dialog, controls[i])) return controls[i];
  }
  return current;
}
