// Small stand-ins for the standard controls, registered under their class
// names, so the dialog manager's tests do not depend on how the real
// controls draw or behave: buttons keep a check mark and answer
// WM_GETDLGCODE by their type, edits keep their selection, and every
// control remembers the font it was given.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

namespace dialog_test {

void RegisterStandInControls();

// What a stand-in control was told.
HFONT FontOf(HWND control);
// The last EM_SETSEL of an edit: start in the low word, end in the high one.
DWORD SelectionOf(HWND edit);
// Makes an edit answer WM_GETDLGCODE with DLGC_WANTALLKEYS.
void MakeWantAllKeys(HWND edit);
// The characters an edit received (WM_CHAR), as text.
std::u16string CharsOf(HWND edit);

}  // namespace dialog_test
