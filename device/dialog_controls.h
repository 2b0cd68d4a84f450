// The controls of the dialog a person is using, as scripts see them: found
// by identifier, listed in tab order, their state read through the controls'
// standard messages (so any implementation of a class answers the same).
#pragma once

#include <string>
#include <vector>

#include "device/event_log.h"
#include "platform/base/types.h"

namespace device {

// Known by class name; a class of its own (an owner's custom control) is
// Other and shows only what every window has.
enum class ControlKind { Other, Button, Static, Edit, ListBox, ComboBox, TabControl, UpDown };
ControlKind KindOf(HWND control);
std::u16string ClassNameOf(HWND window);

// The top-level dialog holding platform::host::TopmostDialog() (for a page
// shown in a tab control, the dialog around it), or null.
HWND DialogInUse();

// The controls of `dialog` in tab order: its children in z-order, where a
// child dialog or a page in a tab control is not listed itself but its
// controls are, in its place. `visibleOnly` passes over hidden windows and
// everything inside them.
std::vector<HWND> DialogControls(HWND dialog, bool visibleOnly);

// The first visible control `id` of `dialog` or, failing that, the first
// hidden one (`*visible` false); null when there is none.
HWND FindDialogControl(HWND dialog, int id, bool* visible);

// The part of the window's rectangle (screen pixels) its ancestors let show;
// empty when none does.
RECT ShownRect(HWND window);

ControlDump ReadControl(HWND control);

// Entry texts of a list box, combo box or tab control; an owner-drawn list
// without strings has none (empty texts).
int EntryCount(HWND control, ControlKind kind);
std::u16string EntryText(HWND control, ControlKind kind, int index);

}  // namespace device
