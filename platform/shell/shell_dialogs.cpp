// Full-screen dialogs: placed between the shell's bars.
#include "platform/shell/shell_dialogs.h"

#include "platform/base/error.h"
#include "platform/gdi/gdi.h"
#include "platform/shell/host.h"
#include "platform/shell/shell_bars.h"
#include "platform/shell/soft_key_link.h"
#include "platform/ui/messagebox.h"
#include "platform/window/window.h"

namespace {

// Where a dialog keeps the title bar button SHInitDialog gave it.
constexpr char16_t kTitleButtonProperty[] = u"PlatformShellTitleButton";

}  // namespace

// Checks the record and window first, then places the dialog, adds the empty bar and notes the
// title button. Each step depends on its own flags, so a dialog with no sizing flag keeps its
// place but still gets its bar and button.
BOOL SHInitDialog(PSHINITDLGINFO info) {
  if (info == nullptr || (info->dwMask & SHIDIM_FLAGS) == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const HWND dialog = info->hDlg;
  if (!IsWindow(dialog)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const DWORD flags = info->dwFlags;
  const platform::shell::ShellGeometry g = platform::shell::ComputeShellGeometry(
      GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  RECT area{};
  bool place = true;
  if ((flags & SHIDIF_FULLSCREENNOMENUBAR) != 0) {
    // Tested first, so it wins over the sizing flags. On a 240x320 screen this is 294 pixels high,
    // from 26 to 320, against 268 for the work area.
    area = RECT{g.items.left, g.items.top, g.softKeys.right, g.softKeys.bottom};
  } else if ((flags & (SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN)) != 0) {
    area = g.items;
  } else {
    place = false;
  }
  if (place) {
    // A child dialog is placed in its parent's coordinates.
    POINT corner{area.left, area.top};
    if ((GetWindowLong(dialog, GWL_STYLE) & WS_CHILD) != 0)
      ScreenToClient(GetParent(dialog), &corner);
    MoveWindow(dialog, corner.x, corner.y, area.right - area.left, area.bottom - area.top, TRUE);
  }
  if ((flags & SHIDIF_EMPTYMENU) != 0) platform::shell::CreateEmptyBar(dialog);
  // Done wins when both button flags are set; 0 means no button.
  const int button = (flags & SHIDIF_DONEBUTTON) != 0     ? IDOK
                     : (flags & SHIDIF_CANCELBUTTON) != 0 ? IDCANCEL
                                                          : 0;
  if (button != 0) {
    // The property holds the command number itself, not a pointer, so there is nothing to free.
    SetProp(dialog, kTitleButtonProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(button)));
  } else {
    // Clears the button left by an earlier call on the same dialog.
    RemoveProp(dialog, kTitleButtonProperty);
  }
  return TRUE;
}

namespace platform::host {

int TitleBarButton(HWND dialog) {
  if (!IsWindow(dialog)) return 0;
  // A dialog without the property gives null, which becomes 0, the same answer as for a bad
  // window.
  return static_cast<int>(reinterpret_cast<INT_PTR>(GetProp(dialog, kTitleButtonProperty)));
}

}  // namespace platform::host
