// The ListBox class, and the drop-down list a combo box shows: a list box of
// a class of its own, a pop-up that reports to its combo box rather than to
// a parent and follows the stylus as a drop-down does.
#pragma once

#include "platform/base/types.h"
#include "platform/window/messages.h"

namespace platform::ui {

void RegisterListBoxClass();

// The drop-down list. Created with the combo box as the parent argument of
// CreateWindowEx (a pop-up: the combo box's top-level window owns it).
inline constexpr LPCWSTR kDropListClass = u"ComboLBox";
void RegisterDropListClass();

// Sent by the combo box when it has shown the list and given it the capture;
// wParam TRUE when the stylus is down already (the tap that opened it).
inline constexpr UINT kDropListStartTracking = WM_USER + 1;
// WM_COMMAND codes a drop-down list sends its combo box (lParam the list):
// an entry was tapped, or the stylus went down outside the list or the list
// lost the capture.
inline constexpr WORD kDropListChosen = 0x7F01;
inline constexpr WORD kDropListCancelled = 0x7F02;

}  // namespace platform::ui
