#include "device/control_gesture.h"

#include <algorithm>

#include "device/event_log.h"
#include "device/soft_keys.h"
#include "platform/headless/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/window/window.h"

namespace device {
namespace {

namespace host = platform::host;

POINT Middle(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (r.right <= r.left || r.bottom <= r.top) return RECT{};
  return r;
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT ClientToScreenRect(HWND window, RECT r) {
  POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
  MapWindowPoints(window, nullptr, corners, 2);
  return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// The stylus reaches `target` at `point` when the window manager would hand
// the press to it (or to a part of it).
bool Reaches(HWND target, POINT point) {
  HWND capture = GetCapture();
  HWND hit = capture ? capture : WindowFromPoint(point);
  return hit && (hit == target || IsChild(target, hit));
}

void NotifyCommand(HWND control, WORD code) {
  SendMessage(GetParent(control), WM_COMMAND,
              static_cast<WPARAM>(MAKELONG(static_cast<WORD>(GetDlgCtrlID(control)), code)),
              reinterpret_cast<LPARAM>(control));
}

LRESULT Notify(HWND control, UINT code) {
  NMHDR header{control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), code};
  return SendMessage(GetParent(control), WM_NOTIFY, static_cast<WPARAM>(header.idFrom),
                     reinterpret_cast<LPARAM>(&header));
}

const char* CheckWord(long long state) {
  if (state == static_cast<long long>(BST_CHECKED)) return "checked";
  if (state == static_cast<long long>(BST_INDETERMINATE)) return "indeterminate";
  return "unchecked";
}

// The list a combo box shows (a simple one always, others while dropped
// down): a child of its own or a pop-up it owns.
HWND ComboList(HWND combo) {
  for (HWND child = GetWindow(combo, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (KindOf(child) == ControlKind::ListBox && IsWindowVisible(child)) return child;
  for (HWND top = GetWindow(GetDesktopWindow(), GW_CHILD); top; top = GetWindow(top, GW_HWNDNEXT))
    if (KindOf(top) == ControlKind::ListBox && IsWindowVisible(top) && GetParent(top) == combo)
      return top;
  return nullptr;
}

HWND EditOf(HWND control, ControlKind kind) {
  if (kind == ControlKind::Edit) return control;
  if (kind != ControlKind::ComboBox) return nullptr;
  for (HWND child = GetWindow(control, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (KindOf(child) == ControlKind::Edit) return child;
  return nullptr;
}

}  // namespace

ControlGesture::ControlGesture(const ScriptCommand& command, EventLog* log)
    : command(command), log(log) {}

bool ControlGesture::Next() {
  if (releaseDue) {
    releaseDue = false;
    Release();
    return true;
  }
  switch (Plan()) {
    case Step::Done:
      return false;
    case Step::Tap:
      Press();
      releaseDue = true;
      return true;
    case Step::Again:
      return true;
  }
  return false;
}

ControlGesture::Step ControlGesture::Plan() {
  if (command.op == ScriptOp::SoftKey) return SoftKeyPress();
  if (!started) {
    started = true;
    return Start();
  }
  // The tap may have closed the dialog and the control with it.
  if (!IsWindow(control)) return Step::Done;
  switch (command.action) {
    case ControlAction::Check:
    case ControlAction::Uncheck:
      return Check();
    case ControlAction::Select:
      return kind == ControlKind::ComboBox ? SelectInCombo() : Step::Done;
    case ControlAction::Text:
      return Type();
    case ControlAction::Click:
      break;
  }
  return Step::Done;
}

ControlGesture::Step ControlGesture::Start() {
  bool visible = false;
  control = FindDialogControl(DialogInUse(), command.control, &visible);
  if (!control) return Problem("not found");
  if (!visible || IsEmpty(ShownRect(control))) return Problem("hidden");
  if (!IsWindowEnabled(control)) return Problem("disabled");
  kind = KindOf(control);
  switch (command.action) {
    case ControlAction::Click:
      return TapMiddle(control);
    case ControlAction::Check:
    case ControlAction::Uncheck:
      return Check();
    case ControlAction::Select:
      if (!FindEntry()) return Step::Done;
      if (kind == ControlKind::ListBox) return SelectInList(control);
      if (kind == ControlKind::TabControl) return SelectTab();
      return SelectInCombo();
    case ControlAction::Text:
      edit = EditOf(control, kind);
      if (!edit) return Problem("takes no text");
      return TapMiddle(edit);
  }
  return Step::Done;
}

ControlGesture::Step ControlGesture::Check() {
  const long long wanted =
      static_cast<long long>(command.action == ControlAction::Check ? BST_CHECKED : BST_UNCHECKED);
  long long state = SendMessage(control, BM_GETCHECK, 0, 0);
  if (state == wanted) return Step::Done;
  // A three-state box needs two taps from indeterminate; a box that a tap
  // does not change gets no second one.
  if (taps == 0 || (taps < 2 && state != lastCheck)) {
    ++taps;
    lastCheck = state;
    return TapMiddle(control);
  }
  return Problem(std::string("stays ") + CheckWord(state));
}

bool ControlGesture::FindEntry() {
  const bool hasEntries = kind == ControlKind::ListBox || kind == ControlKind::ComboBox ||
                          kind == ControlKind::TabControl;
  const int count = hasEntries ? EntryCount(control, kind) : 0;
  if (command.index >= 0) {
    if (command.index < count) entry = command.index;
  } else {
    std::u16string wanted = platform::text::FromUtf8(command.text);
    for (int i = 0; i < count && entry < 0; ++i)
      if (EntryText(control, kind, i) == wanted) entry = i;
  }
  if (entry >= 0) return true;
  Problem("has no entry " + (command.index >= 0 ? std::to_string(command.index)
                                                : Quoted(platform::text::FromUtf8(command.text))));
  return false;
}

// The entry is scrolled to the top when it is not wholly in view, then
// tapped. `list` is the control itself or a combo box's list.
ControlGesture::Step ControlGesture::SelectInList(HWND list) {
  RECT client{}, item{};
  GetClientRect(list, &client);
  auto itemRect = [&] {
    return SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(entry),
                       reinterpret_cast<LPARAM>(&item)) != LB_ERR;
  };
  bool known = itemRect();
  if (known && (item.top < client.top || item.bottom > client.bottom)) {
    SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(entry), 0);
    known = itemRect();
  }
  RECT shown = known ? Intersect(ClientToScreenRect(list, Intersect(item, client)), ShownRect(list))
                     : RECT{};
  if (!IsEmpty(shown)) return TapAt(list, Middle(shown));
  if (list != control) return SelectWithoutTap();
  // No place to tap: the message, and the notification a tap would send.
  SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(entry), 0);
  if (GetWindowLong(list, GWL_STYLE) & LBS_NOTIFY) NotifyCommand(list, LBN_SELCHANGE);
  return Step::Done;
}

// The tab is tapped in the middle of the part of it that takes taps (the
// control's TCM_HITTEST), which leaves out what the scroll arrows cover.
ControlGesture::Step ControlGesture::SelectTab() {
  RECT client{}, item{}, shown{};
  GetClientRect(control, &client);
  if (SendMessage(control, TCM_GETITEMRECT, static_cast<WPARAM>(entry),
                  reinterpret_cast<LPARAM>(&item)))
    shown = Intersect(ClientToScreenRect(control, Intersect(item, client)), ShownRect(control));
  if (!IsEmpty(shown)) {
    POINT origin{0, 0};
    ClientToScreen(control, &origin);
    const LONG y = (shown.top + shown.bottom) / 2;
    LONG left = shown.right, right = shown.left;
    for (LONG x = shown.left; x < shown.right; ++x) {
      TCHITTESTINFO hit{{x - origin.x, y - origin.y}, 0};
      if (SendMessage(control, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == entry) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
    }
    if (left < right) return TapAt(control, POINT{(left + right) / 2, y});
  }
  if (Notify(control, TCN_SELCHANGING)) return Step::Done;  // the dialog keeps its page
  SendMessage(control, TCM_SETCURSEL, static_cast<WPARAM>(entry), 0);
  Notify(control, TCN_SELCHANGE);
  return Step::Done;
}

// First a tap on the drop-down button opens the list (a simple combo box
// shows it always), then the entry is tapped there.
ControlGesture::Step ControlGesture::SelectInCombo() {
  if (comboStage == ComboStage::EntryTapped) return Step::Done;
  if (HWND list = ComboList(control)) {
    comboStage = ComboStage::EntryTapped;
    return SelectInList(list);
  }
  if (comboStage == ComboStage::Opening) {
    comboStage = ComboStage::EntryTapped;
    return SelectWithoutTap();
  }
  comboStage = ComboStage::Opening;
  // The combo box's window is its selection field; a drop-down list opens
  // wherever it is tapped, an editable one at its button, the square at the
  // right end.
  RECT r = ShownRect(control);
  const int half = static_cast<int>(r.bottom - r.top) / 2;
  DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
  POINT at{(style & 3) == CBS_DROPDOWNLIST ? (r.left + r.right) / 2 : r.right - 1 - half,
           r.top + half};
  return TapAt(control, at);
}

// A combo box whose list cannot be tapped: the message and the notification
// of a choice.
ControlGesture::Step ControlGesture::SelectWithoutTap() {
  if (SendMessage(control, CB_GETDROPPEDSTATE, 0, 0))
    SendMessage(control, CB_SHOWDROPDOWN, FALSE, 0);
  SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
  NotifyCommand(control, CBN_SELCHANGE);
  return Step::Done;
}

// After the tap into the edit: its text selected and typed over.
ControlGesture::Step ControlGesture::Type() {
  if (typed || !IsWindow(edit)) return Step::Done;
  typed = true;
  if (GetFocus() != edit) SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, -1);
  if (command.text.empty())
    host::Key(VK_BACK);
  else
    host::Text(platform::text::FromUtf8(command.text));
  return Step::Again;
}

ControlGesture::Step ControlGesture::SoftKeyPress() {
  if (started) return Step::Done;
  started = true;
  const bool left = command.softKey == SoftKey::Left;
  if (PressDialogSoftKey(left)) return Step::Again;
  if (!DialogInUse()) {
    if (auto at = TodaySoftKeyPoint(left))
      return TapAt(FindWindow(u"DesktopExplorerWindow", nullptr), *at);
  }
  if (log) log->Write(SoftKeyNothingLine(left));
  return Step::Done;
}

ControlGesture::Step ControlGesture::TapAt(HWND target, POINT point) {
  tapTarget = target;
  tapAt = point;
  tapDirect = !Reaches(target, point);
  return Step::Tap;
}

ControlGesture::Step ControlGesture::TapMiddle(HWND target) {
  return TapAt(target, Middle(ShownRect(target)));
}

void ControlGesture::Press() {
  if (!tapDirect) return host::StylusDown(tapAt.x, tapAt.y);
  POINT at = tapAt;
  ScreenToClient(tapTarget, &at);
  PostMessage(tapTarget, WM_LBUTTONDOWN, MK_LBUTTON,
              MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
  host::RunUntilIdle();
}

void ControlGesture::Release() {
  if (!tapDirect) return host::StylusUp(tapAt.x, tapAt.y);
  if (!IsWindow(tapTarget)) return;
  POINT at = tapAt;
  ScreenToClient(tapTarget, &at);
  PostMessage(tapTarget, WM_LBUTTONUP, 0,
              MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
  host::RunUntilIdle();
}

ControlGesture::Step ControlGesture::Problem(const std::string& what) {
  if (log) log->Write(ControlProblemLine(command.control, what));
  return Step::Done;
}

}  // namespace device
