/*
 * Presses a dialog's soft key directly, but for the Today screen only works out the point to tap,
 * at the middle of the key.
 */
#include "device/soft_keys.h"

#include "device/dialog_controls.h"
#include "device/shell_bars.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/dialog_host.h"
#include "platform/window/window.h"

namespace device {

bool PressDialogSoftKey(bool left) {
  return DialogInUse() && platform::host::PressSoftKey(left ? 0 : 1);
}

std::optional<POINT> TodaySoftKeyPoint(bool left) {
  ShellGeometry g =
      ComputeShellGeometry(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  const RECT& key = left ? g.leftKey : g.rightKey;
  POINT at{(key.left + key.right) / 2, (key.top + key.bottom) / 2};
  HWND today = FindWindow(u"DesktopExplorerWindow", nullptr);
  HWND hit = WindowFromPoint(at);
  // The point counts only if the topmost window there is the Today window or a descendant;
  // otherwise the tap would reach something else.
  if (!today || !hit || (hit != today && !IsChild(today, hit))) return std::nullopt;
  return at;
}

}  // namespace device
