// Small helpers the settings pages share: numbers in an edit with its
// up-down control, drop-down lists of string-table entries with values,
// check boxes and the "?" boxes.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/types.h"

// An edit with an up-down control. Show remembers what the edit was given,
// so that a page that is applied without the user touching the field
// stores the model's value unchanged (also one the range would not allow,
// or one the field shows rounded).
struct NumberField {
  int edit;
  int spin;
  std::int32_t low;
  std::int32_t high;
  bool isSigned = false;
  std::int32_t shown = 0;

  void Show(HWND page, std::int32_t value);
  // The edit's number (0 when it holds none) within the range, or
  // `unchanged` while the edit still reads as what Show put there.
  std::int32_t Read(HWND page, std::int32_t unchanged) const;
  // The edit still reads as what Show put there.
  bool Unchanged(HWND page) const;
  // The edit's number (0 when it holds none) within the range.
  std::int32_t Value(HWND page) const;
  void Enable(HWND page, bool enable) const;
};

struct ListEntry {
  UINT text;  // string id
  std::int32_t value;
};

// Fills a drop-down list with the entries' texts, each with its value, and
// selects the entry of `value` (none when no entry has it).
void FillList(HWND page, int id, const ListEntry* entries, int count, std::int32_t value);
// The value of the selected entry, or nothing when none is selected.
std::optional<std::int32_t> SelectedValue(HWND page, int id);
// The drop-down list's width in pixels.
void SetDroppedWidth(HWND page, int id, int width);

void SetCheck(HWND page, int id, bool checked);
bool IsChecked(HWND page, int id);

// A message box with an OK button: text and caption from the string table.
void ShowHint(HWND page, UINT text, UINT caption);

int ScreenWidth();
int ScreenHeight();

// A control's rectangle in the page's client coordinates.
RECT ControlRect(HWND page, int id);
// Text in the page's font, transparently, in `color`.
void DrawPageText(HDC dc, HWND page, const WCHAR* text, RECT rect, COLORREF color, UINT format);
