/*
 * Gives a Today item controller its do-nothing event handlers and its way back to the window.
 * Events arrive from the attached TodayScreen through the virtual methods, and requests return
 * through the `screen` pointer. Each request tests that pointer first, because a controller exists
 * before a screen attaches itself.
 */
#include "plugin/today_item.h"

#include "platform/window/window.h"
#include "plugin/today_screen.h"

void TodayItem::Initialize(TODAYLISTITEM*) {}
void TodayItem::OnLButtonDown(int, int) {}
void TodayItem::OnLButtonUp(int, int) {}
bool TodayItem::OnMouseMove(int, int) { return false; }
bool TodayItem::OnReceivedSelection(UINT) { return false; }
bool TodayItem::OnUserNavigation(UINT) { return false; }
void TodayItem::OnLostSelection() {}
void TodayItem::OnTookSelection(HWND) {}
void TodayItem::OnSize(UINT, UINT) {}
void TodayItem::OnMove() {}
void TodayItem::OnWindowCreated() {}
void TodayItem::OnClearCache() {}
void TodayItem::OnTimer() {}
void TodayItem::PaintUpdate(Surface&) {}
void TodayItem::Paint(Surface&) {}
void TodayItem::OnBackgroundPainted(Surface&) {}
void TodayItem::OnCommand(WPARAM) {}
RowSpan TodayItem::RowsToCompose(RowSpan visible, UINT, bool) { return visible; }
TodayItem::~TodayItem() = default;

void TodayItem::SetCapture() {
  if (screen) ::SetCapture(screen->Window());
}

// The system call takes no window; `screen` only tells whether one is attached.
void TodayItem::ReleaseCapture() {
  if (screen) ::ReleaseCapture();
}

void TodayItem::InvalidateFull() {
  if (screen) screen->InvalidateFull();
}

void TodayItem::InvalidatePartial() {
  if (screen) screen->InvalidatePartial();
}

HWND TodayItem::GetWindow() const { return screen ? screen->Window() : nullptr; }

// The colour belongs to the Today screen, so the item window's parent is asked afresh on every
// call.
COLORREF TodayItem::GetDefaultTextColor() const {
  if (!screen) return 0;
  return static_cast<COLORREF>(
      SendMessage(::GetParent(screen->Window()), TODAYM_GETCOLOR, TODAYCOLOR_TEXT, 0));
}

COLORREF TodayItem::GetDefaultBackColor() const {
  if (!screen) return 0;
  return static_cast<COLORREF>(
      SendMessage(::GetParent(screen->Window()), TODAYM_GETCOLOR, TODAYCOLOR_BACKGROUND, 0));
}

// The weight applies to the whole picture, so a partial repaint would not do.
void TodayItem::SetAlpha(unsigned a) {
  alpha = a;
  InvalidateFull();
}

int TodayItem::SetTimerInterval(UINT milliseconds) {
  return screen ? screen->SetTimerInterval(milliseconds) : -1;
}

void TodayItem::BlendBackground(Surface& surface, const RECT& rect, BYTE a) {
  if (screen) screen->BlendBackground(surface, rect, a);
}

void TodayItem::FlushRect(const RECT& rect) {
  if (screen) screen->FlushRect(rect);
}

// The surface stays the screen's property and is replaced when the surfaces are remade, so don't
// keep the pointer.
Surface* TodayItem::RestoreBackground(const RECT& rect) {
  return screen ? screen->RestoreBackground(rect) : nullptr;
}

void TodayItem::DrawWatermark() {
  if (screen) screen->DrawWatermark();
}

void TodayItem::UpdateHeight(bool apply) {
  if (screen) screen->UpdateHeight(apply);
}

// With a given height of 120 and a wanted one of 20, this stays 120 until the window is resized.
unsigned TodayItem::WindowHeight() const {
  return screen && screen->GivenHeight() != 0 ? screen->GivenHeight() : height;
}
