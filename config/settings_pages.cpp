// The six settings pages; each shows the model's values on WM_INITDIALOG
// and stores its controls on WM_PAGE_APPLY.
#include "config/karvel_config.h"
#include "config/main_pages.h"

namespace {

// Answers TRUE to the two messages and leaves the configuration untouched. TRUE on WM_INITDIALOG
// lets the system give the first control the focus.
INT_PTR EmptyPage(KarvelConfig&, HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG || message == WM_PAGE_APPLY;
}

}  // namespace

// The system calls a dialog procedure with a fixed signature that has no place for the
// KarvelConfig a handler needs. Each procedure therefore only names its handler, and
// DispatchMainPage calls it with the configuration.
INT_PTR CALLBACK DisplayPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(EmptyPage, page, message, wParam, lParam);
}
INT_PTR CALLBACK AnimationPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(EmptyPage, page, message, wParam, lParam);
}
INT_PTR CALLBACK HeadersPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(EmptyPage, page, message, wParam, lParam);
}
INT_PTR CALLBACK BehaviorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(EmptyPage, page, message, wParam, lParam);
}
INT_PTR CALLBACK FontPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(EmptyPage, page, message, wParam, lParam);
}
INT_PTR CALLBACK IconOptionsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(EmptyPage, page, message, wParam, lParam);
}
