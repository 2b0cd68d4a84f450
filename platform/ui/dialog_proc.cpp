// The dialog class and its procedure: calling the dialog procedure, the
// message result, and what a dialog does with the messages its procedure
// leaves alone.
#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/ui/dialog_record.h"
#include "platform/ui/dialog_units.h"
#include "platform/window/window_state.h"

namespace platform::ui {
namespace {

std::shared_ptr<DialogRecord>& Pending() {
  static std::shared_ptr<DialogRecord> pending;
  return pending;
}

// Messages whose answer is the dialog procedure's own return value rather
// than DWL_MSGRESULT.
bool AnswersDirectly(UINT message) {
  switch (message) {
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case 0x002E:  // WM_VKEYTOITEM
    case 0x002F:  // WM_CHARTOITEM
    case 0x0037:  // WM_QUERYDRAGICON
    case 0x0039:  // WM_COMPAREITEM
      return true;
    default:
      return false;
  }
}

// Whether the window has the DWL_MSGRESULT slot (a dialog class of one's own
// may have fewer extra bytes); asking one that has not would leave an error.
bool HasResultSlot(HWND dialog) {
  const platform::window::Window* w = platform::window::Find(dialog);
  return w != nullptr && w->extra.size() >= DWLP_MSGRESULT + sizeof(LONG_PTR);
}

// The procedure's answer through DWL_MSGRESULT. A value stored with the
// 32-bit SetWindowLong leaves the upper half as DefDlgProc cleared it, and
// is taken as the signed 32-bit number it was (-1 stays -1).
LRESULT StoredResult(HWND dialog) {
  if (!HasResultSlot(dialog)) return 0;
  const LONG_PTR full = GetWindowLongPtr(dialog, DWLP_MSGRESULT);
  if ((static_cast<std::uint64_t>(full) >> 32) == 0) return static_cast<LONG>(full);
  return full;
}

bool IsUsable(HWND hwnd) {
  return IsWindow(hwnd) && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

// Where the focus goes when the dialog gets it back.
HWND FocusTarget(HWND dialog, const DialogRecord& d) {
  if (d.savedFocus != nullptr && IsChild(dialog, d.savedFocus) && IsUsable(d.savedFocus))
    return d.savedFocus;
  return GetNextDlgTabItem(dialog, nullptr, FALSE);
}

void RestoreFocus(HWND dialog) {
  DialogRecord* d = RecordOf(dialog);
  if (d == nullptr) return;
  const HWND target = FocusTarget(dialog, *d);
  if (target != nullptr) FocusControl(dialog, target);
}

bool IsPushButton(HWND hwnd) {
  return hwnd != nullptr && (SendMessage(hwnd, WM_GETDLGCODE, 0, 0) &
                             (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void SetDefaultId(HWND dialog, WORD id) {
  DialogRecord* d = RecordOf(dialog);
  if (d == nullptr) return;
  d->defId = id;
  d->hasDefId = true;
  const HWND focus = GetFocus();
  UpdateDefaultLook(dialog, focus != nullptr && IsChild(dialog, focus) ? focus : nullptr);
}

void NextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
  HWND target = nullptr;
  if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) {
    target = reinterpret_cast<HWND>(wParam);
  } else {
    const HWND focus = GetFocus();
    target = GetNextDlgTabItem(dialog, focus != nullptr && IsChild(dialog, focus) ? focus : nullptr,
                               wParam != 0 ? TRUE : FALSE);
  }
  if (target != nullptr && IsChild(dialog, target)) FocusControl(dialog, target);
}

// Fills the client area with the brush the dialog answers WM_CTLCOLORDLG
// with, or the window colour when it answers none.
void EraseBackground(HWND dialog, HDC dc) {
  auto brush = reinterpret_cast<HBRUSH>(SendMessage(
      dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog)));
  if (brush == nullptr) brush = GetSysColorBrush(COLOR_WINDOW);
  RECT client;
  GetClientRect(dialog, &client);
  FillRect(dc, &client, brush);
}

// A font given to the dialog replaces its own, which is deleted if the
// dialog made it from its template.
void TakeFont(DialogRecord& d, HFONT font) {
  if (font == d.font) return;
  if (d.ownsFont) DeleteObject(d.font);
  d.font = font;
  d.ownsFont = false;
}

// Leaving, the dialog remembers its focused control; activated with the
// focus elsewhere, it gives that control the focus again, or takes it itself.
void Activate(HWND dialog, bool active) {
  if (!active) {
    RememberFocus(dialog);
  } else if (GetFocus() == nullptr || (GetFocus() != dialog && !IsChild(dialog, GetFocus()))) {
    RestoreFocus(dialog);
    if (GetFocus() == nullptr || !IsChild(dialog, GetFocus())) SetFocus(dialog);
  }
}

// Closing is a click on Cancel, unless there is a disabled Cancel button.
void CloseByCancel(HWND dialog) {
  const HWND cancel = GetDlgItem(dialog, IDCANCEL);
  if (cancel == nullptr || IsWindowEnabled(cancel))
    PostMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED),
                reinterpret_cast<LPARAM>(cancel));
}

LRESULT DefaultAnswer(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogRecord* d = RecordOf(dialog);
  switch (message) {
    case WM_ERASEBKGND:
      EraseBackground(dialog, reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_CTLCOLORDLG:
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
      SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_SETFONT:
      if (d != nullptr) TakeFont(*d, reinterpret_cast<HFONT>(wParam));
      return 0;
    case WM_GETFONT:
      return d != nullptr ? reinterpret_cast<LRESULT>(d->font) : 0;
    case DM_GETDEFID:
      return d != nullptr && d->hasDefId ? static_cast<LRESULT>(MAKELONG(d->defId, DC_HASDEFID))
                                         : 0;
    case DM_SETDEFID:
      SetDefaultId(dialog, static_cast<WORD>(wParam));
      return TRUE;
    case WM_NEXTDLGCTL:
      NextControl(dialog, wParam, lParam);
      return 0;
    case WM_ACTIVATE:
      Activate(dialog, LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_SETFOCUS:
      // The dialog passes the focus on to its control.
      RestoreFocus(dialog);
      return 0;
    case WM_KILLFOCUS:
      return 0;
    case WM_CLOSE:
      CloseByCancel(dialog);
      return 0;
    case WM_NCDESTROY:
      if (d != nullptr && d->ownsFont) {
        DeleteObject(d->font);
        d->font = nullptr;
        d->ownsFont = false;
      }
      return 0;
    default:
      return DefWindowProc(dialog, message, wParam, lParam);
  }
}

// The parent of a child window; nullptr for a top-level one.
HWND ParentWithin(HWND hwnd) {
  const platform::window::Window* w = platform::window::Find(hwnd);
  if (w == nullptr || platform::window::IsTopLevel(*w)) return nullptr;
  return w->parent;
}

}  // namespace

void WatchFocus();

DialogRecord* RecordOf(HWND hwnd) {
  const platform::window::Window* w = platform::window::Find(hwnd);
  return w != nullptr ? static_cast<DialogRecord*>(w->dialog.get()) : nullptr;
}

void SetPendingRecord(std::shared_ptr<DialogRecord> record) { Pending() = std::move(record); }

DialogRecord* EnsureRecord(HWND hwnd) {
  platform::window::Window* w = platform::window::Find(hwnd);
  if (w == nullptr) return nullptr;
  WatchFocus();
  if (!w->dialog) {
    std::shared_ptr<DialogRecord> record = std::move(Pending());
    if (!record) {
      record = std::make_shared<DialogRecord>();
      record->font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
      BaseUnitsOf(record->font, &record->baseX, &record->baseY);
    }
    w->dialog = std::move(record);
  }
  return static_cast<DialogRecord*>(w->dialog.get());
}

HWND DialogOf(HWND hwnd) {
  for (HWND h = hwnd; h != nullptr; h = ParentWithin(h)) {
    if (RecordOf(h) != nullptr) return h;
  }
  return nullptr;
}

void UpdateDefaultLook(HWND dialog, HWND focus) {
  const DialogRecord* d = RecordOf(dialog);
  if (d == nullptr) return;
  const HWND defButton = d->hasDefId ? GetDlgItem(dialog, d->defId) : nullptr;
  const HWND wanted = IsPushButton(focus) && IsChild(dialog, focus) ? focus : defButton;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const LRESULT code = SendMessage(child, WM_GETDLGCODE, 0, 0);
    if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0) continue;
    const bool shows = (code & DLGC_DEFPUSHBUTTON) != 0;
    if (shows == (child == wanted)) continue;
    const DWORD style = static_cast<DWORD>(GetWindowLong(child, GWL_STYLE));
    const DWORD type = child == wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    SendMessage(child, BM_SETSTYLE, (style & 0xFFFF & ~BS_TYPEMASK) | type, TRUE);
  }
}

void WatchFocus() {
  auto& observer = platform::window::GetState().focusObserver;
  if (observer) return;
  // A tap gives a control the focus without the dialog's keys: the default
  // look and the focus to come back to follow it all the same.
  observer = [](HWND focus) {
    const HWND dialog = DialogOf(ParentWithin(focus));
    if (dialog == nullptr) return;
    RememberFocus(dialog);
    UpdateDefaultLook(dialog, focus);
  };
}

void RememberFocus(HWND dialog) {
  DialogRecord* d = RecordOf(dialog);
  const HWND focus = GetFocus();
  if (d != nullptr && focus != nullptr && IsChild(dialog, focus)) d->savedFocus = focus;
}

void FocusControl(HWND dialog, HWND control) {
  SetFocus(control);
  if (GetFocus() != control) return;
  // SetFocus told the dialog of its control (WatchFocus); a control of a
  // page inside it has the page as its dialog instead.
  RememberFocus(dialog);
  UpdateDefaultLook(dialog, control);
  if ((SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
    SendMessage(control, EM_SETSEL, 0, -1);
}

void RegisterDialogClass() {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefDlgProc;
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.lpszClassName = WC_DIALOG;
  RegisterClass(&wc);
}

}  // namespace platform::ui

using namespace platform::ui;

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogRecord* d = EnsureRecord(dialog);
  if (d == nullptr) return 0;
  if (message == WM_SHOWWINDOW && wParam != 0) ReportOpened(dialog);
  if (message == WM_DESTROY) ReportClosed(dialog);
  if (const DLGPROC proc = d->proc) {
    if (HasResultSlot(dialog)) SetWindowLongPtr(dialog, DWLP_MSGRESULT, 0);
    const INT_PTR handled = proc(dialog, message, wParam, lParam);
    if (handled != 0) {
      if (AnswersDirectly(message)) return handled;
      return StoredResult(dialog);
    }
    // The procedure may have ended the window meanwhile.
    if (RecordOf(dialog) == nullptr) return 0;
  }
  return DefaultAnswer(dialog, message, wParam, lParam);
}
