// Host-side view of dialogs, for the simulator's scripts and for tests. Not
// device API.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace platform::host {

// The dialog a person would be using now: the active modal dialog, or the
// visible modeless dialog (a page) inside it that holds the focus or, failing
// that, the topmost visible one. Null when no dialog is shown.
HWND TopmostDialog();

// Called when a dialog window is first shown and when it is destroyed;
// `result` is the EndDialog value (0 for a modeless dialog destroyed without
// it). Null removes the observer.
struct DialogEvents {
  std::function<void(HWND dialog, const std::u16string& title)> opened;
  std::function<void(HWND dialog, const std::u16string& title, INT_PTR result)> closed;
};
// A dialog nested in a dialog that is not shown yet (a page) opens right
// after it; one that is never shown never opens nor closes.
void SetDialogObserver(DialogEvents events);

// Whether DialogBoxParam runs the dialog (rather than it being a page or a
// modeless dialog).
bool IsModalDialog(HWND dialog);

// Whether the program last set the wait cursor (LoadCursor(NULL, IDC_WAIT)
// with SetCursor), for the desktop window to show it.
bool CursorIsWait();

// The soft-key bar on the screen (platform/shell/shell_dialogs.h): the
// topmost one shown, of the dialog a person is using.
//
// A tap on its key `index` (0 left, 1 right) at the middle of the key, queued
// like the stylus; false when no bar is shown or the bar has no such key.
// Inside a message loop (a script's idle step) the tap waits for the loop;
// outside one it runs until idle, as the stylus calls do.
bool PressSoftKey(int index);
// The texts of the bar's keys, left first (one text for a bar with a single
// key); empty when no bar is shown.
std::vector<std::u16string> SoftKeyLabels();

}  // namespace platform::host
