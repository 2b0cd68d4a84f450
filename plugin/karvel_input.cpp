// Stylus and keyboard handling of the controller: where a press goes, when
// a move becomes a slide, when a release executes, and how the keyboard
// selection travels between the Today screen, the header strip and the page.
#include "platform/ui/menu_hold.h"
#include "platform/window/messages.h"
#include "plugin/karvel.h"

// A negative y becomes a huge unsigned value: -1 counts as page area with the strip on top, but as
// strip with it at the bottom.
bool Karvel::IsInHeaderStrip(int y) const {
  const unsigned uy = static_cast<unsigned>(y);
  return TitlePos == kTitleTop ? uy < contentTop : uy > headerTop;
}

// Yields at most one direction per press: once one is found, gestureDecided blocks further ones
// until the next OnLButtonDown. Distances are measured from the press, not from the previous move.
GestureDirection Karvel::ClassifyGesture(int x, int y) {
  if (gestureDecided || IsInHeaderStrip(y)) return kGestureNone;
  GestureThresholds t;
  t.width = width;
  t.height = WantedHeight();
  t.percentHorizontal = SlidePercentHorizontal;
  t.percentVertical = SlidePercentVertical;
  const GestureDirection g = ClassifyMove(x - pressX, y - pressY, t);
  if (g != kGestureNone) gestureDecided = true;
  return g;
}

void Karvel::OnLButtonDown(int x, int y) {
  if (!IsInHeaderStrip(y) && currentPage) {
    // The page gets positions relative to its own corner: with hMargin 4 and contentTop 22, a
    // press at 50, 60 arrives as 46, 38.
    currentPage->OnTapDown(x - hMargin, y - static_cast<int>(contentTop));
    CaptureInput();
  } else {
    // Also reached by a press anywhere outside the strip while the item is closed. A held stylus
    // opens the menu; a short press is a header tap.
    SHRGINFO info{};
    info.cbSize = sizeof(info);
    info.hwndClient = GetWindow();
    info.ptDown = POINT{x, y};
    info.dwFlags = SHRG_RETURNCMD;
    if (SHRecognizeGesture(&info) != 0) {
      ShowContextMenu(x, y);
    } else {
      HeaderTap(x);
    }
  }
  gestureDecided = false;
  pressX = x;
  pressY = y;
}

bool Karvel::OnMouseMove(int x, int y) {
  const GestureDirection g = ClassifyGesture(x, y);
  // The page may use the gesture itself; only if it declines can the move switch pages. The
  // release at -1, -1 ends its press without a tap.
  if (g != kGestureNone && currentPage && currentPage->ExecuteGesture(g)) {
    currentPage->OnTapUp(-1, -1);
    currentPage->ClearSelection();
    return true;
  }
  if (IsHorizontal(g) && PageCount() > 0) {
    TitlePage* target;
    int direction;
    if (currentPage) {
      currentPage->OnTapUp(-1, -1);
      int step = g == kGestureRight ? 1 : -1;
      if (Realistic) step = -step;
      const int n = static_cast<int>(PageCount());
      const int index = static_cast<int>(IndexOfPage(currentPage));
      // Adding n keeps the sum positive: with 4 pages and index 0, a step of -1 gives 3. With a
      // single page the step lands on the open one, which SwitchPage then closes.
      target = PageAt(static_cast<unsigned>((n + index + step) % n));
      // Follows the stylus whatever Realistic says; that setting changes which page comes, not the
      // side it enters from. Animate takes -1 as from the left.
      direction = g == kGestureRight ? -1 : 1;
    } else {
      target = PageAt(0);
      direction = 0;
    }
    SwitchPage(target, SlideAnimation, direction);
  } else if (IsVertical(g) && currentPage) {
    currentPage->OnTapUp(-1, -1);
  }
  return gestureDecided;
}

void Karvel::OnLButtonUp(int x, int y) {
  if (currentPage && !gestureDecided) {
    // Widened before multiplying, so the squares cannot overflow an int.
    const long long dx = x - pressX;
    const long long dy = y - pressY;
    // The limit applies to the squared distance: a move of 3 by 4 gives 25 and needs a limit above
    // 25 to count as a tap.
    if (dy * dy + dx * dx < MaxExecutionMove &&
        currentPage->OnTapUp(x - hMargin, y - static_cast<int>(contentTop))) {
      return;
    }
    currentPage->OnTapUp(-1, -1);
  }
  ReleaseInput();
}

// Down leaves the focus on the strip; other keys offer it to the open page first.
bool Karvel::OnReceivedSelection(UINT key) {
  selectedHeader = currentPage ? static_cast<int>(IndexOfPage(currentPage)) : 0;
  if (currentPage && key != VK_DOWN) {
    currentPage->BeginSelection(key);
  } else {
    RepaintHeaders();
  }
  RestartReturnTimer();
  return true;
}

void Karvel::OnLostSelection() {
  selectedHeader = -1;
  if (currentPage) currentPage->ClearSelection();
  RepaintHeaders();
}

void Karvel::OnTookSelection(HWND child) {
  if (!currentPage) return;
  // Asked first: a combined page hands its selection to the window's
  // sub-page while it answers ContainsWindow.
  const bool hadSelection = currentPage->HasSelection();
  // The header's focus frame was visible until now and must go, since the page holds the
  // selection.
  if (currentPage->ContainsWindow(child) && !hadSelection) RepaintHeaders();
}

// Needs at least one page, because of the remainder. It wraps at both ends: with 4 pages, 3 steps
// right to 0, and from no selection (-1) a right step also gives 0.
void Karvel::StepSelectedHeader(int step) {
  const int n = static_cast<int>(PageCount());
  selectedHeader = (selectedHeader + n + step) % n;
  const unsigned selected = static_cast<unsigned>(selectedHeader);
  const unsigned v = static_cast<unsigned>(VisibleTitles);
  if (selected < firstVisibleHeader) {
    firstVisibleHeader = selected;
  } else if (selected >= firstVisibleHeader + v) {
    // Makes the selected header the last visible one: selected 4 with 3 visible gives first 2.
    firstVisibleHeader = selected - v + 1;
  }
  if (NavSwitchPage) {
    const int direction = selected > OpenIndex() ? 1 : 0;
    SwitchPage(PageAt(selected), SlideAnimation, direction);
  } else {
    RepaintHeaders();
  }
  RestartReturnTimer();
}

bool Karvel::OnUserNavigation(UINT key) {
  if (currentPage && currentPage->HasSelection() && currentPage->OnKeyDown(key)) return true;
  const bool top = TitlePos == kTitleTop;
  // Asked again, because the page may have given up its selection while handling the key above.
  const bool pageHasIt = currentPage && currentPage->HasSelection();
  switch (key) {
    case VK_RETURN: {
      if (PageCount() == 0 || selectedHeader < 0 ||
          static_cast<unsigned>(selectedHeader) >= PageCount()) {
        return false;
      }
      const unsigned selected = static_cast<unsigned>(selectedHeader);
      const int direction = selected > OpenIndex() ? 1 : 0;
      SwitchPage(PageAt(selected), ClickAnimation, direction);
      // Return on the open page's header has closed it, so there may be no page left to select in.
      if (currentPage && currentPage->BeginSelection(VK_DOWN)) RepaintHeaders();
      return false;
    }
    case VK_LEFT:
    case VK_RIGHT:
      if (PageCount() == 0) return false;
      StepSelectedHeader(key == VK_RIGHT ? 1 : -1);
      return true;
    case VK_UP:
      if (!currentPage) return false;
      // With the strip on top, Up leads from page to headers; with it at the bottom, from headers
      // into the page. Otherwise the strip or page is already the upper end, and false leaves the
      // key unhandled. Down mirrors this.
      if (top && pageHasIt) {
        currentPage->ClearSelection();
      } else if (!top && !pageHasIt) {
        currentPage->BeginSelection(VK_UP);
      } else {
        return false;
      }
      RepaintHeaders();
      RestartReturnTimer();
      return true;
    case VK_DOWN:
      if (!currentPage) return false;
      if (top && !pageHasIt) {
        currentPage->BeginSelection(VK_DOWN);
      } else if (!top && pageHasIt) {
        currentPage->ClearSelection();
      } else {
        return false;
      }
      RepaintHeaders();
      RestartReturnTimer();
      return true;
    default:
      RestartReturnTimer();
      return true;
  }
}
