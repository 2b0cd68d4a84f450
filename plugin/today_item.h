// The controller as the Today item window sees it: the events the window
// hands on, and the few things the controller asks of the window back. The
// base answers every event with "nothing done", so a bare item is a valid
// (empty) Today item.
#pragma once

#include "platform/base/types.h"
#include "platform/today/today.h"
#include "plugin/row_span.h"

class Surface;
class TodayScreen;

class TodayItem {
 public:
  TodayItem() = default;
  TodayItem(const TodayItem&) = delete;
  TodayItem& operator=(const TodayItem&) = delete;

  virtual void Initialize(TODAYLISTITEM* record);
  virtual void OnLButtonDown(int x, int y);
  virtual void OnLButtonUp(int x, int y);
  virtual bool OnMouseMove(int x, int y);
  virtual bool OnReceivedSelection(UINT key);
  virtual bool OnUserNavigation(UINT key);
  virtual void OnLostSelection();
  virtual void OnTookSelection(HWND child);
  virtual void OnSize(UINT width, UINT height);
  virtual void OnMove();
  virtual void OnWindowCreated();
  virtual void OnClearCache();
  virtual void OnTimer();
  virtual void PaintUpdate(Surface& surface);
  virtual void Paint(Surface& surface);
  virtual void OnBackgroundPainted(Surface& surface);
  virtual void OnCommand(WPARAM code);
  // The rows the window's surfaces hold while the rows `visible` of a
  // window `rows` high are on the screen: the background's, or the back
  // buffer's. Composing the shown rows may read rows beyond them; the base
  // reads none.
  virtual RowSpan RowsToCompose(RowSpan visible, UINT rows, bool background);
  virtual ~TodayItem();

  // Everything below does nothing (or answers the neutral value) until a
  // screen is attached.
  void Attach(TodayScreen* owner) { screen = owner; }
  void SetCapture();
  void ReleaseCapture();
  void InvalidateFull();
  void InvalidatePartial();
  HWND GetWindow() const;
  COLORREF GetDefaultTextColor() const;
  COLORREF GetDefaultBackColor() const;
  void SetAlpha(unsigned a);
  // The previous interval, or -1 without a screen.
  int SetTimerInterval(UINT milliseconds);
  void BlendBackground(Surface& surface, const RECT& rect, BYTE a);
  void FlushRect(const RECT& rect);
  Surface* RestoreBackground(const RECT& rect);
  void DrawWatermark();
  void UpdateHeight(bool apply);
  // The height the window's surfaces have: what layout and drawing go by.
  // A wanted height set without applying it (Minimize height) becomes the
  // window's only when the Today screen resizes the window; `height` before
  // the window has any.
  unsigned WindowHeight() const;
  // The background's weight in the composition; its low byte is used.
  unsigned Alpha() const { return alpha; }
  // The height the item wants.
  unsigned WantedHeight() const { return height; }

 protected:
  TodayScreen* Screen() const { return screen; }
  // Takes effect when the height is next applied (UpdateHeight).
  void SetWantedHeight(unsigned h) { height = h; }

 private:
  TodayScreen* screen = nullptr;
  unsigned alpha = 0;
  unsigned height = 1;
};
