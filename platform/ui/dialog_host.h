// Host-side view of dialogs, for the simulator's scripts and for tests. Not
// device API.
#pragma once

#include <functional>
#include <string>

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
void SetDialogObserver(DialogEvents events);

}  // namespace platform::host
