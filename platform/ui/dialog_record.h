// What the dialog manager keeps per dialog window, shared by its files. Not
// for product code.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/dialog.h"

namespace platform::ui {

// How a dialog ended; shared with the loop that runs it, which outlives the
// window.
struct DialogEnd {
  bool ended = false;
  INT_PTR result = 0;
  HWND disabledOwner = nullptr;  // enabled again when the dialog ends
};

struct DialogRecord {
  DLGPROC proc = nullptr;
  HFONT font = nullptr;  // WM_SETFONT's; deleted with the dialog when ownsFont
  bool ownsFont = false;
  int baseX = 0;  // dialog base units of the font, in pixels
  int baseY = 0;
  WORD defId = 0;
  bool hasDefId = false;
  HWND savedFocus = nullptr;  // the control to give the focus back to
  std::shared_ptr<DialogEnd> end = std::make_shared<DialogEnd>();
  // Set while DialogBoxParam runs the dialog; later loops have larger numbers.
  std::uint64_t modalOrder = 0;
  bool reportedOpen = false;
};

// The record of a dialog window, or nullptr for any other window.
DialogRecord* RecordOf(HWND hwnd);
// The record DefDlgProc gives the next window it sees without one (the
// dialog being made from a template); null makes an empty record.
void SetPendingRecord(std::shared_ptr<DialogRecord> record);
// Attaches the pending record, or an empty one, when `hwnd` has none yet.
DialogRecord* EnsureRecord(HWND hwnd);

// The nearest window at or above `hwnd` that is a dialog, or nullptr.
HWND DialogOf(HWND hwnd);
// The default push button's look follows the focus: a push button that
// takes the focus shows it, otherwise the DM_SETDEFID button does.
void UpdateDefaultLook(HWND dialog, HWND focus);
// Gives a control of the dialog the focus as the dialog's keys do (an
// edit's text is selected, the default look follows).
void FocusControl(HWND dialog, HWND control);
// Keeps the focus, when it is inside the dialog, to give back on activation.
void RememberFocus(HWND dialog);

// The row of the system class table.
void RegisterDialogClass();

// Host events.
void ReportOpened(HWND dialog);
void ReportClosed(HWND dialog);

}  // namespace platform::ui
