// The hosted window's procedure while the page listens in on it. A press is
// first shown to the plug-in's own window, which decides whether it starts a
// slide; the hosted item gets it only when the release comes, when the
// delay runs out, or never when it was a slide.
#include "pages/today_plugin_page.h"

namespace {

// A point of the hosted window in the plug-in window's client coordinates,
// 16 bits each as the messages carry them.
LPARAM Translate(LPARAM lParam, int dx, int dy) {
  const int x = GET_X_LPARAM(lParam) + dx;
  const int y = GET_Y_LPARAM(lParam) + dy;
  return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

}  // namespace

LRESULT CALLBACK TodayPlugInPage::HostedInputProc(HWND window, UINT message, WPARAM wParam,
                                                  LPARAM lParam) {
  auto* page = reinterpret_cast<TodayPlugInPage*>(GetProp(window, kHostedPageProperty));
  if (!page) return DefWindowProc(window, message, wParam, lParam);
  return page->OnHostedInput(window, message, wParam, lParam);
}

void TodayPlugInPage::Unsubclass(HWND window) {
  if (!previousWindowProc) return;
  SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousWindowProc));
  previousWindowProc = nullptr;
  RemoveProp(window, kHostedPageProperty);
}

void TodayPlugInPage::DeliverPendingPress(HWND window) {
  ReleaseCapture();
  KillTimer(window, TimerId());
  pressPending = false;
  CallWindowProc(previousWindowProc, window, WM_LBUTTONDOWN, pendingWParam, pendingLParam);
}

LRESULT TodayPlugInPage::OnHostedInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      pressSeen = true;
      pressPending = true;
      SetTimer(window, TimerId(), inputDelay, nullptr);
      pendingWParam = wParam;
      pendingLParam = lParam;
      SendMessage(GetParent(window), WM_LBUTTONDOWN, wParam,
                  Translate(lParam, HostedX(), HostedY()));
      SetCapture(window);
      return 0;
    case WM_MOUSEMOVE:
      if (!pressPending) break;
      if (SendMessage(GetParent(window), WM_MOUSEMOVE, wParam,
                      Translate(lParam, HostedX(), HostedY())) != 0) {
        // A slide: this press is never the hosted item's. The delay timer
        // has nothing left to deliver.
        pressPending = false;
        KillTimer(window, TimerId());
        ReleaseCapture();
      }
      return 0;
    case WM_TIMER:
      if (wParam != TimerId()) break;
      if (pressPending) DeliverPendingPress(window);
      return 0;
    case WM_LBUTTONUP:
      if (!pressSeen) return 0;
      if (pressPending) DeliverPendingPress(window);
      break;
    case WM_DESTROY:
      // Unhooked first, then the window's own procedure sees its end. The
      // page destroys its window itself only after unhooking it, so this one
      // goes with its parent: the page forgets it and makes a new one when
      // next painted.
      Unsubclass(window);
      if (window == item.hwndCustom) ForgetHostedWindow();
      return SendMessage(window, WM_DESTROY, wParam, lParam);
    default:
      break;
  }
  // The delivered press may have destroyed the window, and the hook with it.
  if (!previousWindowProc) return DefWindowProc(window, message, wParam, lParam);
  return CallWindowProc(previousWindowProc, window, message, wParam, lParam);
}
