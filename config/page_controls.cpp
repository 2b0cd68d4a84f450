/*
 * Thin wrappers round the dialog control messages, so that pages deal in numbers, values and
 * flags. A NumberField works in two steps: Show writes the edit and records the number in `shown`,
 * and Read later compares the edit with that record to decide between the caller's own value and
 * the clamped text. Show must therefore come before Read or Unchanged. Drop-down lists carry each
 * value as item data, so SelectedValue does not depend on an entry's position.
 */
#include "config/page_controls.h"

#include <algorithm>

#include "config/config_strings.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messagebox.h"

void NumberField::Show(HWND page, std::int32_t value) {
  // The range goes to the up-down control only. The number is written straight into the edit, so a
  // value outside low..high is still shown as it is.
  SendDlgItemMessage(page, spin, UDM_SETRANGE32, static_cast<WPARAM>(low), high);
  SetDlgItemInt(page, edit, static_cast<UINT>(value), isSigned ? TRUE : FALSE);
  shown = value;
}

std::int32_t NumberField::Read(HWND page, std::int32_t unchanged) const {
  return Unchanged(page) ? unchanged : Value(page);
}

bool NumberField::Unchanged(HWND page) const {
  BOOL translated = FALSE;
  const UINT number = GetDlgItemInt(page, edit, &translated, isSigned ? TRUE : FALSE);
  // Both sides are compared as UINT, so negatives match bit for bit: an unsigned field given -1
  // shows 4294967295 and still counts as unchanged.
  return translated && number == static_cast<UINT>(shown);
}

std::int32_t NumberField::Value(HWND page) const {
  BOOL translated = FALSE;
  UINT number = GetDlgItemInt(page, edit, &translated, isSigned ? TRUE : FALSE);
  // An empty edit, or a number too large to translate, counts as 0 and is then clamped: with low 1
  // the result is 1.
  if (!translated) number = 0;
  if (isSigned) return std::clamp(static_cast<std::int32_t>(number), low, high);
  // Read unsigned: a huge number is large, not negative.
  const auto lowest = static_cast<UINT>(std::max(low, 0));
  // Keeps the upper bound from falling below the lower one, which std::clamp requires: low -5 and
  // high -1 give 0..0. With 0..100, a typed 3000000000 becomes 100.
  const auto highest = static_cast<UINT>(std::max(high, low < 0 ? 0 : low));
  return static_cast<std::int32_t>(std::clamp(number, lowest, highest));
}

void NumberField::Enable(HWND page, bool enable) const {
  EnableWindow(GetDlgItem(page, edit), enable ? TRUE : FALSE);
  EnableWindow(GetDlgItem(page, spin), enable ? TRUE : FALSE);
}

void FillList(HWND page, int id, const ListEntry* entries, int count, std::int32_t value) {
  SendDlgItemMessage(page, id, CB_RESETCONTENT, 0, 0);
  LRESULT selected = CB_ERR;
  for (int i = 0; i < count; ++i) {
    // The index comes from the list, not from `i`, because a sorted list may place the text
    // elsewhere.
    const LRESULT index = SendDlgItemMessage(
        page, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ConfigString(entries[i].text)));
    if (index < 0) continue;
    SendDlgItemMessage(page, id, CB_SETITEMDATA, static_cast<WPARAM>(index), entries[i].value);
    // When several entries share the value, the first one added is selected.
    if (entries[i].value == value && selected == CB_ERR) selected = index;
  }
  SendDlgItemMessage(page, id, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

std::optional<std::int32_t> SelectedValue(HWND page, int id) {
  const LRESULT index = SendDlgItemMessage(page, id, CB_GETCURSEL, 0, 0);
  if (index < 0) return std::nullopt;
  const LRESULT value = SendDlgItemMessage(page, id, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
  if (value == CB_ERR) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

void SetDroppedWidth(HWND page, int id, int width) {
  SendDlgItemMessage(page, id, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

void SetCheck(HWND page, int id, bool checked) {
  CheckDlgButton(page, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

// The indeterminate state of a three-state box counts as not checked.
bool IsChecked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

void ShowHint(HWND page, UINT text, UINT caption) {
  MessageBox(page, ConfigString(text), ConfigString(caption), MB_OK);
}

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

RECT ControlRect(HWND page, int id) {
  RECT rect{};
  GetWindowRect(GetDlgItem(page, id), &rect);
  POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  // GetWindowRect answers in screen coordinates; a null source window tells MapWindowPoints so.
  MapWindowPoints(nullptr, page, corners, 2);
  return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void DrawPageText(HDC dc, HWND page, const WCHAR* text, RECT rect, COLORREF color, UINT format) {
  auto font = reinterpret_cast<HGDIOBJ>(SendMessage(page, WM_GETFONT, 0, 0));
  // A null WM_GETFONT answer means the system font; the device context then keeps the font it has.
  HGDIOBJ previousFont = font != nullptr ? SelectObject(dc, font) : nullptr;
  const int mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF previousColor = SetTextColor(dc, color);
  DrawText(dc, text, -1, &rect, format | DT_NOPREFIX);
  // The caller's device context gets its colour, mode and font back. The font belongs to the page
  // and is not deleted here.
  SetTextColor(dc, previousColor);
  SetBkMode(dc, mode);
  if (previousFont != nullptr) SelectObject(dc, previousFont);
}
