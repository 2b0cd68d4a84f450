// Controls of a dialog by their identifiers: texts, numbers and check marks.
#include <string>

#include "platform/text/text.h"
#include "platform/ui/dialog.h"

namespace {

// The number GetDlgItemInt reads: leading blanks, a minus sign when signed,
// then decimal digits up to the first other character. Nothing when there
// is no digit or the number does not fit.
bool ParseNumber(const std::u16string& text, bool isSigned, UINT* value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  // The sign is kept apart from the digits, which are gathered as a plain magnitude and negated
  // modulo 2^32 at the end: "-5" comes out as 0xFFFFFFFB.
  bool negative = false;
  if (isSigned && i < text.size() && text[i] == u'-') {
    negative = true;
    ++i;
  }
  const std::size_t firstDigit = i;
  unsigned long long magnitude = 0;
  // Signed numbers reach one further down than up: "-2147483648" fits, "2147483648" does not.
  const unsigned long long limit =
      !isSigned ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - u'0');
    // Checked after each digit, so the 64-bit magnitude cannot wrap however long the text is.
    if (magnitude > limit) return false;
  }
  // "12ab" has given 12 by now; "-" or "ab" has moved past no digit and fails.
  if (i == firstDigit) return false;
  *value = negative ? static_cast<UINT>(0u - static_cast<UINT>(magnitude))
                    : static_cast<UINT>(magnitude);
  return true;
}

}  // namespace

// A missing control also answers 0, so callers cannot tell it from a control that answered 0.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND control = GetDlgItem(dialog, id);
  return control != nullptr ? SendMessage(control, message, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCWSTR text) {
  const HWND control = GetDlgItem(dialog, id);
  return control != nullptr ? SetWindowText(control, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPWSTR buffer, int maxCount) {
  if (buffer == nullptr || maxCount <= 0) return 0;
  // Emptied before the lookup, so a missing control leaves an empty string rather than old
  // contents.
  buffer[0] = 0;
  const HWND control = GetDlgItem(dialog, id);
  if (control == nullptr) return 0;
  return static_cast<UINT>(GetWindowText(control, buffer, maxCount));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The longest text, "-2147483648", takes 12 characters with its terminator.
  WCHAR text[16];
  if (isSigned) {
    wsprintf(text, u"%d", static_cast<int>(value));
  } else {
    wsprintf(text, u"%u", value);
  }
  return SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  // Cleared first, so each early return below reports failure; the returned 0 alone could be a
  // real number.
  if (translated != nullptr) *translated = FALSE;
  const HWND control = GetDlgItem(dialog, id);
  if (control == nullptr) return 0;
  const int length = GetWindowTextLength(control);
  // One character more than the text, for the terminator GetWindowText writes; the resize then
  // cuts it off.
  std::u16string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, u'\0');
  text.resize(static_cast<std::size_t>(GetWindowText(control, text.data(), length + 1)));
  UINT value = 0;
  if (!ParseNumber(text, isSigned != 0, &value)) return 0;
  if (translated != nullptr) *translated = TRUE;
  return value;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  const HWND control = GetDlgItem(dialog, id);
  if (control == nullptr) return FALSE;
  SendMessage(control, BM_SETCHECK, check, 0);
  return TRUE;
}

// A missing control reads as BST_UNCHECKED, which is 0.
UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

// Goes through direct children only. With ids 10 to 12 and `checkId` 11, 10 and 12 are cleared and
// 11 is checked; a `checkId` outside the range clears them all.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  if (!IsWindow(dialog)) return FALSE;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(child);
    if (id < firstId || id > lastId) continue;
    SendMessage(child, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}
