/*
 * Keeps the open page, the rows of strip and content, and the item's height in step while settings
 * load, the window resizes and pages switch. Load and SwitchPage settle which page is open first,
 * then run Layout and ComputeHeight, because both read that page's height. A null currentPage
 * means the item is closed, and the painting, timer and move handlers test for it. Page pointers
 * belong to the model's list, so a reload drops them before the old pages go.
 */
#include "plugin/karvel.h"

#include <algorithm>

#include "graphics/blur_effect.h"
#include "graphics/icon_file_reads.h"
#include "graphics/surface.h"
#include "model/string_module.h"
#include "platform/gdi/gdi.h"
#include "plugin/today_screen.h"

Karvel::Karvel() = default;

// A timer still pending would call back into the destroyed controller.
Karvel::~Karvel() { KillReturnTimer(); }

// Null for an index past the end, and also where AsTitlePage yields null.
TitlePage* Karvel::PageAt(unsigned index) const {
  return index < pages.size() ? pages[index]->AsTitlePage() : nullptr;
}

// Returns PageCount() when the page is not in the list, so callers must compare before using the
// result as an index.
unsigned Karvel::IndexOfPage(const TitlePage* page) const {
  for (unsigned i = 0; i < pages.size(); ++i) {
    if (pages[i]->AsTitlePage() == page) return i;
  }
  return PageCount();
}

// Gives 0 while the item is closed, so callers choosing a direction treat a closed item as if the
// first page were open.
unsigned Karvel::OpenIndex() const { return currentPage ? IndexOfPage(currentPage) : 0; }

void Karvel::SetPageWidths() {
  for (auto& page : pages) {
    if (TitlePage* p = page->AsTitlePage()) p->SetWidth(static_cast<int>(width) - 2 * hMargin);
  }
}

void Karvel::SetPageOrigins(int x, int y) {
  for (auto& page : pages) {
    if (TitlePage* p = page->AsTitlePage()) {
      p->SetOrigin(x, y);
    }
  }
}

// Keeps the last headers in view without a gap: with 5 pages, 3 visible and first at 4, 5 < 3 + 4,
// so first becomes 2. With fewer pages than places it is 0.
void Karvel::ClampFirstVisibleHeader() {
  const unsigned n = PageCount();
  const unsigned v = static_cast<unsigned>(VisibleTitles);
  if (n < v) {
    firstVisibleHeader = 0;
  } else if (n < v + firstVisibleHeader) {
    firstVisibleHeader = n - v;
  }
}

// The module handle is kept because later reloads, from OnCommand and the context menu, need it
// again.
void Karvel::Initialize(TODAYLISTITEM* record) {
  instance = record->hinstDLL;
  SetStringModule(instance);
  Load(instance);
}

// The steps after the model's load run whether or not it succeeded; its result is only passed on
// to the caller.
bool Karvel::Load(HINSTANCE module) {
  // The pages' icons, read once each for the whole load and its preparation.
  const IconFileReads iconReads;
  const std::int32_t previousVisibleTitles = VisibleTitles;
  const bool previousBlur = blurBackground;
  // The old pages die inside the model's load, and its reports open message
  // boxes whose loops may paint: nothing may still point at them.
  currentPage = nullptr;
  selectedHeader = -1;
  const bool loaded = KarvelData::Load(module);

  // Reset again, since input handled while a message box was open may have set it.
  selectedHeader = -1;
  // Set before Layout, which reads this page's height when the strip is at the bottom and the
  // height is not constant.
  currentPage = startPage;
  Layout();
  // The current page is the start page here, so it goes if that goes.
  PreparePages();
  currentPage = startPage;
  SetPageOrigins(hMargin, static_cast<int>(contentTop));
  if (VisibleTitles != previousVisibleTitles) firstVisibleHeader = 0;
  // A kept scroll position must still show headers when pages went away.
  ClampFirstVisibleHeader();
  blurBackground = BlurBkBlurRuns != 0 || BlurBkColorRuns != 0;

  // The pages are measured at the screen's width when the height follows the content or no size is
  // known yet; with width 0, ComputeHeight would leave the page's height out.
  const unsigned savedWidth = width;
  if (ConstantHeight == 0 || width == 0) {
    width = static_cast<unsigned>(GetSystemMetrics(SM_CXSCREEN));
    if (width != 0) SetPageWidths();
  } else {
    SetPageWidths();
  }
  if (!currentPage) {
    SetAlpha(NormalAlpha());
  } else {
    SetAlpha(ActiveAlpha());
    currentPage->OnShow();
    SetTimerInterval(currentPage->GetUpdateInterval());
  }
  ComputeHeight(true);
  // Put back so that OnSize still sees a change: had the first size equalled a width left here,
  // its width and height steps would be skipped.
  width = savedWidth;
  // Also needed when blur was just switched off, to replace the blurred background.
  if (previousBlur || blurBackground) DrawWatermark();
  InvalidateFull();
  return loaded;
}

// Finds the first rows of strip and content. A bottom strip without constant height takes the
// lower of two places, so it never covers the page: with margin 2, title 20, page 100 and window
// 140, the window's bottom gives 118 and the page's end 102, so headerTop is 118.
void Karvel::Layout() {
  if (TitlePos == kTitleTop) {
    headerTop = static_cast<unsigned>(vMargin);
    contentTop = static_cast<unsigned>(vMargin + HeightTitle);
    return;
  }
  contentTop = static_cast<unsigned>(vMargin);
  if (ConstantHeight != 0) {
    headerTop = static_cast<unsigned>(ConstantHeight - vMargin - HeightTitle);
    return;
  }
  const long long pageBottom =
      static_cast<long long>(contentTop) + (currentPage ? currentPage->GetHeight() : 0);
  const long long bottomStrip = static_cast<long long>(WindowHeight()) - HeightTitle - vMargin;
  headerTop = static_cast<unsigned>(bottomStrip > pageBottom ? bottomStrip : pageBottom);
}

// Returns false when the wanted height stays. Without Minimize or a constant height it only grows:
// title 20, margin 2 and page 100 want 124, so an earlier 150 is kept. With Minimize it is set
// even if equal.
bool Karvel::ComputeHeight(bool apply) {
  if (ConstantHeight != 0) {
    if (WantedHeight() == static_cast<unsigned>(ConstantHeight)) return false;
    SetWantedHeight(static_cast<unsigned>(ConstantHeight));
  } else {
    unsigned h = static_cast<unsigned>(HeightTitle + 2 * vMargin);
    if (width != 0 && currentPage) h += static_cast<unsigned>(currentPage->GetHeight());
    if (!Minimize && h <= WantedHeight()) return false;
    SetWantedHeight(h);
  }
  UpdateHeight(apply);
  return true;
}

// Minimize is switched on just for this call, because ComputeHeight otherwise refuses to shrink.
void Karvel::MinimizeHeight() {
  if (currentPage && ConstantHeight == 0) {
    width = static_cast<unsigned>(GetSystemMetrics(SM_CXSCREEN));
    SetPageWidths();
  }
  const bool saved = Minimize;
  Minimize = true;
  ComputeHeight(false);
  Minimize = saved;
}

void Karvel::RequestHeightUpdate() {
  const unsigned remembered = WantedHeight();
  ComputeHeight(true);
  // The height may have stayed while the page got shorter, so the rows it no longer fills need
  // repainting.
  if (!Minimize && currentPage && remembered > static_cast<unsigned>(currentPage->GetHeight())) {
    InvalidateFull();
  }
}

void Karvel::OnSize(UINT w, UINT) {
  if (w != width) {
    width = w;
    ClampFirstVisibleHeader();
    // Widths go first, so that ComputeHeight asks for the page's height at the new width.
    SetPageWidths();
    ComputeHeight(true);
    InvalidateFull();
  }
  // Runs even for an unchanged width, since a bottom strip's row can depend on the window's
  // height.
  Layout();
}

void Karvel::OnMove() {
  if (currentPage) currentPage->OnMove();
}

void Karvel::OnWindowCreated() {}

void Karvel::OnClearCache() {
  for (auto& page : pages) {
    if (TitlePage* p = page->AsTitlePage()) p->OnClearCache();
  }
}

void Karvel::OnTimer() {
  if (currentPage) {
    InvalidatePartial();
  } else {
    SetTimerInterval(0);
  }
}

void Karvel::PaintUpdate(Surface&) {
  if (currentPage) {
    currentPage->PaintUpdate();
  } else {
    SetTimerInterval(0);
  }
}

void Karvel::Paint(Surface& surface) {
  PaintHeaders(surface);
  if (currentPage) currentPage->Paint(surface);
}

// Blurs the page area across the full width, reaching one row into the strip's side. With a top
// strip, contentTop 22, margin 2 and a picture of 124 rows, that is rows 21 up to, but not
// including, 122.
void Karvel::OnBackgroundPainted(Surface& surface) {
  if (!blurBackground || !currentPage) return;
  RECT area;
  area.left = 0;
  area.right = static_cast<LONG>(surface.Width());
  if (TitlePos == kTitleTop) {
    area.top = std::max<LONG>(static_cast<LONG>(contentTop) - 1, 0);
    area.bottom = static_cast<LONG>(surface.PictureHeight()) - vMargin;
  } else {
    area.top = static_cast<LONG>(contentTop);
    area.bottom = static_cast<LONG>(surface.PictureHeight()) - vMargin - HeightTitle;
    if (HeightTitle >= 1) area.bottom += 1;
  }
  BlurEffect(colors[kActiveBkColor], BlurBkColorRuns, BlurBkBlurRuns).Apply(surface, area);
}

RowSpan Karvel::RowsToCompose(RowSpan visible, UINT rows, bool background) {
  // Each blur pass carries a band's edge one row further in, so the rows
  // held reach as many beyond the shown ones as the longest blur has passes.
  const UINT reach = std::max<UINT>(UINT{BlurBkColorRuns} + BlurBkBlurRuns, BlurInactiveTitle);
  RowSpan held = Widened(visible, reach, rows);
  if (background && (SlideAnimation == kAnimationCube || ClickAnimation == kAnimationCube)) {
    // The cube's faces are copies of the background that it samples over
    // the page area; they must hold what it reads for the back buffer's rows.
    held = Widened(Hull(held, CubeReads(held, rows)), reach, rows);
  }
  return held;
}

// Load alone only lets the height grow unless Minimize is on, so MinimizeHeight follows to fit it
// to the new content.
void Karvel::OnCommand(WPARAM code) {
  if (code != 1) return;
  Load(instance);
  MinimizeHeight();
}

// Null means there is nothing to draw on; otherwise the caller finishes with EndDraw over the same
// rectangle.
Surface* Karvel::BeginDraw(const RECT& rect) { return RestoreBackground(rect); }

void Karvel::EndDraw(const RECT& rect) { FlushRect(rect); }

// The TodayItem qualification matters here and in the forwards below: an unqualified call to a
// method of the same name would call itself without end.
COLORREF Karvel::GetDefaultTextColor() { return TodayItem::GetDefaultTextColor(); }

COLORREF Karvel::GetDefaultBackColor() { return TodayItem::GetDefaultBackColor(); }

void Karvel::CaptureInput() { TodayItem::SetCapture(); }

void Karvel::ReleaseInput() { TodayItem::ReleaseCapture(); }

HWND Karvel::GetWindow() { return TodayItem::GetWindow(); }

// Opens a page, replaces the open one or, when given the open page itself or null, closes it.
void Karvel::SwitchPage(TitlePage* page, int kind, int direction) {
  const bool noAnimation = kind == kAnimationNone || AnimationDuration <= 0;
  if (currentPage) {
    // Stopped for the old page; it starts again below only if the new page has a nonzero interval.
    SetTimerInterval(0);
    currentPage->OnHide();
  }
  if (currentPage && page == currentPage) {
    currentPage->ClearSelection();
    currentPage = nullptr;
    SetAlpha(NormalAlpha());
    if (blurBackground) DrawWatermark();
  } else if (currentPage && page) {
    TitlePage* old = currentPage;
    old->ClearSelection();
    // Runs while currentPage is still the old page, because Animate puts that pointer back after
    // composing the new image.
    if (!noAnimation) Animate(old, page, kind, direction);
    currentPage = page;
  } else {
    currentPage = page;
    SetAlpha(currentPage ? ActiveAlpha() : NormalAlpha());
    if (blurBackground) DrawWatermark();
  }

  bool scrolled = false;
  if (currentPage) {
    currentPage->OnShow();
    const DWORD interval = currentPage->GetUpdateInterval();
    if (interval != 0) {
      SetTimerInterval(interval);
      currentPage->PaintUpdate();
    }
    // Scrolls just far enough to show the open page's header: with 5 pages, 3 visible and first at
    // 0, index 4 moves first to 2. A page missing from the list is skipped, as the second loop
    // could never reach its index.
    if (UpdateTitle && IndexOfPage(currentPage) < PageCount()) {
      const unsigned n = PageCount();
      const unsigned index = IndexOfPage(currentPage);
      const unsigned v = static_cast<unsigned>(VisibleTitles);
      while (index < firstVisibleHeader) {
        firstVisibleHeader = (n + firstVisibleHeader - 1) % n;
        scrolled = true;
      }
      while (firstVisibleHeader + v <= index) {
        firstVisibleHeader = (firstVisibleHeader + 1) % n;
        scrolled = true;
      }
    }
  }
  Layout();
  ComputeHeight(true);
  // Without an animation nothing of the new page is on the screen yet, and
  // "changed" does not mean the window repaints: with Minimize on it is the
  // answer for an unchanged height too, which the window ignores.
  if (noAnimation) {
    InvalidateFull();
  } else if (scrolled) {
    RepaintHeaders();
  }
  if (Minimize) MinimizeHeight();
  // Comes last, because it compares the final currentPage with the start page.
  RestartReturnTimer();
}
