/*
 * Finds the dialog in use, lists its controls in one flat sequence and reads their state with
 * window messages. Collect does the walk: it replaces a child dialog by its contents, and
 * DialogControls and FindDialogControl both rest on it. KindOf turns a class name into the kind
 * that decides which messages EntryCount, EntryText and ReadControl send. Nothing is cached, so a
 * result describes the windows at the moment of the call.
 */
#include "device/dialog_controls.h"

#include <algorithm>

#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_host.h"
#include "platform/window/window.h"

namespace device {
namespace {

bool IsChildWindow(HWND window) { return (GetWindowLong(window, GWL_STYLE) & WS_CHILD) != 0; }

// Window class names are case-insensitive, so "BUTTON" and "Button" have to match.
bool SameName(const std::u16string& a, const char16_t* b) { return lstrcmpi(a.c_str(), b) == 0; }

bool IsDialogWindow(HWND window) { return SameName(ClassNameOf(window), WC_DIALOG); }

// A child dialog is a page: its controls count in its place. A tab control's
// children are its pages or parts of its own.
void Collect(HWND parent, bool visibleOnly, bool pagesOnly, std::vector<HWND>& out) {
  // Siblings come in z-order, which is the tab order of a dialog. For a dialog with OK and a tab
  // control whose page holds A and B, the result is OK, the tab control, A, B.
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // Skipping a hidden window here also skips its whole subtree, so the controls of a tab page
    // that is not showing stay out.
    if (visibleOnly && !IsWindowVisible(child)) continue;
    if (IsDialogWindow(child)) {
      // Inside a page its ordinary controls are wanted again, so pagesOnly goes back to false.
      Collect(child, visibleOnly, false, out);
      continue;
    }
    // Directly inside a tab control, a window that is not a page is a part of the control, such as
    // its scroll arrows, and no control of the dialog.
    if (pagesOnly) continue;
    out.push_back(child);
    if (KindOf(child) == ControlKind::TabControl) Collect(child, visibleOnly, true, out);
  }
}

std::u16string WindowText(HWND window) {
  // One more character than the reported length makes room for the terminator. The reported length
  // may be larger than the text, so the string is then cut to the count really copied.
  std::u16string text(static_cast<size_t>(GetWindowTextLength(window)) + 1, u'\0');
  text.resize(
      static_cast<size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// An owner-drawn list box without LBS_HASSTRINGS keeps a bare value for an entry, and a text
// request would copy that value into the buffer as if it were characters. EntryText therefore asks
// here before it sends anything.
bool HasStrings(HWND control, ControlKind kind) {
  DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
  if (kind == ControlKind::ListBox)
    return !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
  if (kind == ControlKind::ComboBox)
    return !(style & CBS_OWNERDRAWFIXED) || (style & CBS_HASSTRINGS);
  return true;
}

}  // namespace

std::u16string ClassNameOf(HWND window) {
  char16_t name[64] = {};
  int n = GetClassName(window, name, 64);
  // GetClassName returns 0 on failure, which gives an empty name and so the kind Other.
  return std::u16string(name, static_cast<size_t>(std::max(n, 0)));
}

ControlKind KindOf(HWND control) {
  std::u16string name = ClassNameOf(control);
  if (SameName(name, WC_BUTTON)) return ControlKind::Button;
  if (SameName(name, WC_STATIC)) return ControlKind::Static;
  if (SameName(name, WC_EDIT)) return ControlKind::Edit;
  // ComboLBox is the class of a combo box's drop-down list, which answers the list box messages.
  if (SameName(name, WC_LISTBOX) || SameName(name, u"ComboLBox")) return ControlKind::ListBox;
  if (SameName(name, WC_COMBOBOX)) return ControlKind::ComboBox;
  if (SameName(name, WC_TABCONTROL)) return ControlKind::TabControl;
  if (SameName(name, UPDOWN_CLASS)) return ControlKind::UpDown;
  return ControlKind::Other;
}

HWND DialogInUse() {
  // Climbs from a page to the dialog around it. GetParent returns the owner for a window that is
  // not a child, so the style is tested before each step; otherwise the climb would leave the
  // dialog for its owner.
  HWND dialog = platform::host::TopmostDialog();
  while (dialog && IsChildWindow(dialog) && GetParent(dialog)) dialog = GetParent(dialog);
  return dialog;
}

std::vector<HWND> DialogControls(HWND dialog, bool visibleOnly) {
  std::vector<HWND> out;
  if (dialog) Collect(dialog, visibleOnly, false, out);
  return out;
}

HWND FindDialogControl(HWND dialog, int id, bool* visible) {
  // The second pass lists visible controls too, but those were already ruled out by the first, so
  // a match there is a hidden one. With no match, *visible is left as it was.
  for (bool visibleOnly : {true, false}) {
    for (HWND control : DialogControls(dialog, visibleOnly)) {
      if (GetDlgCtrlID(control) != id) continue;
      *visible = visibleOnly;
      return control;
    }
  }
  return nullptr;
}

RECT ShownRect(HWND window) {
  RECT shown{};
  GetWindowRect(window, &shown);
  // Intersects the rectangle with each ancestor's up to and including the top-level window, whose
  // owner does not clip it. A control spanning 10 to 110 in a parent spanning 0 to 80 comes out as
  // 10 to 80.
  for (HWND w = window; w && IsChildWindow(w);) {
    w = GetParent(w);
    if (!w) break;
    RECT parent{};
    GetWindowRect(w, &parent);
    shown.left = std::max(shown.left, parent.left);
    shown.top = std::max(shown.top, parent.top);
    shown.right = std::min(shown.right, parent.right);
    shown.bottom = std::min(shown.bottom, parent.bottom);
  }
  // Without an overlap the edges cross over, so one plain zero rectangle stands for all such
  // cases.
  if (shown.right <= shown.left || shown.bottom <= shown.top) return RECT{};
  return shown;
}

int EntryCount(HWND control, ControlKind kind) {
  LRESULT n = 0;
  switch (kind) {
    case ControlKind::ListBox:
      n = SendMessage(control, LB_GETCOUNT, 0, 0);
      break;
    case ControlKind::ComboBox:
      n = SendMessage(control, CB_GETCOUNT, 0, 0);
      break;
    case ControlKind::TabControl:
      n = SendMessage(control, TCM_GETITEMCOUNT, 0, 0);
      break;
    default:
      break;
  }
  // The list messages answer -1 on error, which counts as no entries, like a kind that has none.
  return n > 0 ? static_cast<int>(n) : 0;
}

std::u16string EntryText(HWND control, ControlKind kind, int index) {
  if (!HasStrings(control, kind)) return {};
  // The buffer is sized from the length message, since the text message takes no buffer size. A
  // negative length, as for an index out of range, gives an empty text.
  auto read = [&](UINT lengthMessage, UINT textMessage) -> std::u16string {
    LRESULT length = SendMessage(control, lengthMessage, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    std::u16string text(static_cast<size_t>(length) + 1, u'\0');
    LRESULT got = SendMessage(control, textMessage, static_cast<WPARAM>(index),
                              reinterpret_cast<LPARAM>(text.data()));
    text.resize(got < 0 ? 0 : std::min(static_cast<size_t>(got), static_cast<size_t>(length)));
    return text;
  };
  switch (kind) {
    case ControlKind::ListBox:
      return read(LB_GETTEXTLEN, LB_GETTEXT);
    case ControlKind::ComboBox:
      return read(CB_GETLBTEXTLEN, CB_GETLBTEXT);
    case ControlKind::TabControl: {
      char16_t text[MAX_PATH] = {};
      TCITEM item{};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = MAX_PATH;
      if (!SendMessage(control, TCM_GETITEM, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(&item)))
        return {};
      // The control may answer with a text of its own instead of the buffer.
      const char16_t* answer = item.pszText ? item.pszText : text;
      return std::u16string(answer);
    }
    default:
      return {};
  }
}

ControlDump ReadControl(HWND control) {
  ControlDump d;
  d.id = GetDlgCtrlID(control);
  // A classic template holds its identifiers in words, IDC_STATIC as 0xFFFF.
  if (d.id == 0xFFFF) d.id = IDC_STATIC;
  d.className = ClassNameOf(control);
  d.text = WindowText(control);
  RECT r{};
  GetWindowRect(control, &r);
  d.x = r.left;
  d.y = r.top;
  d.width = r.right - r.left;
  d.height = r.bottom - r.top;
  ControlKind kind = KindOf(control);
  // Only buttons answer BM_GETCHECK; every other window says 0.
  LRESULT check = SendMessage(control, BM_GETCHECK, 0, 0);
  d.checked = check == static_cast<LRESULT>(BST_CHECKED);
  d.indeterminate = check == static_cast<LRESULT>(BST_INDETERMINATE);
  d.disabled = !IsWindowEnabled(control);
  HWND focus = GetFocus();
  // Focus on a window inside the control counts too, as with the edit field of a combo box.
  d.focused = focus && (focus == control || IsChild(control, focus));
  LRESULT selected = -1;
  switch (kind) {
    case ControlKind::ListBox:
      selected = SendMessage(control, LB_GETCURSEL, 0, 0);
      break;
    case ControlKind::ComboBox:
      selected = SendMessage(control, CB_GETCURSEL, 0, 0);
      break;
    case ControlKind::TabControl:
      selected = SendMessage(control, TCM_GETCURSEL, 0, 0);
      break;
    case ControlKind::UpDown: {
      BOOL error = FALSE;
      d.value =
          static_cast<int>(SendMessage(control, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)));
      break;
    }
    default:
      break;
  }
  if (kind == ControlKind::ListBox || kind == ControlKind::ComboBox ||
      kind == ControlKind::TabControl) {
    // Set even when the count is 0, so that an empty list is still reported with its entries.
    d.entries = EntryCount(control, kind);
    // The no-selection answer -1 fails this test, which leaves d.selected at its own default of
    // -1.
    if (selected >= 0 && selected < *d.entries) {
      d.selected = static_cast<int>(selected);
      d.selectedText = EntryText(control, kind, d.selected);
    }
  }
  return d;
}

}  // namespace device
