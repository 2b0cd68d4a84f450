/*
 * Finds the plug-in's window below the Today desktop and posts it a reload request. If either
 * window is missing, nothing is sent.
 */
#include "config/today_windows.h"

#include "model/values.h"
#include "platform/window/window.h"

namespace {

constexpr int kClassNameCapacity = 64;
// What the plug-in's window takes as "read Pelmora.ini again".
constexpr UINT kReloadMessage = WM_APP + 1;
constexpr WPARAM kReloadRequest = 1;

bool HasClass(HWND window, const WCHAR* className) {
  WCHAR name[kClassNameCapacity + 1] = {};
  if (GetClassName(window, name, kClassNameCapacity + 1) == 0) return false;
  // Equal lengths are required, so a class name that merely begins with `className` does not
  // match.
  const int length = TextLength(className);
  return TextLength(name) == length && NameEquals(className, name, length + 1);
}

}  // namespace

// Searches depth first: each child is tested, then everything below it, then its next sibling.
// Null when nothing matches.
HWND FindDescendantByClass(HWND from, const WCHAR* className) {
  HWND first = GetWindow(from, GW_CHILD);
  for (HWND child = first; child != nullptr;) {
    if (HasClass(child, className)) return child;
    if (HWND below = FindDescendantByClass(child, className)) return below;
    child = GetWindow(child, GW_HWNDNEXT);
    // Ends the walk should the sibling chain lead back to its start.
    if (child == first) break;
  }
  return nullptr;
}

HWND FindTodayDesktop() { return FindWindow(TEXT("DesktopExplorerWindow"), TEXT("Desktop")); }

void PostReloadRequest() {
  HWND desktop = FindTodayDesktop();
  if (desktop == nullptr) return;
  HWND plugin = FindDescendantByClass(desktop, TEXT("Pelmora.Class"));
  if (plugin == nullptr) return;
  // Posted, not sent, so the caller does not wait for the reload.
  PostMessage(plugin, kReloadMessage, kReloadRequest, 0);
}
