// The Today item window and what it owns: the back buffer every drawing
// goes to, the copy of the Today wallpaper under the window, window timer 1
// and the flags that decide what the next paint does. It speaks the Today
// screen's item protocol on one side and drives a TodayItem on the other.
#pragma once

#include <memory>

#include "graphics/surface.h"
#include "platform/base/types.h"
#include "platform/today/today.h"
#include "plugin/today_item.h"

class TodayScreen {
 public:
  TodayScreen(TodayItem& controller, LPCWSTR windowClassName);
  TodayScreen(const TodayScreen&) = delete;
  TodayScreen& operator=(const TodayScreen&) = delete;
  virtual ~TodayScreen();

  // The library's attach and detach.
  bool RegisterWindowClass(HINSTANCE instance);
  void UnregisterWindowClass(HINSTANCE instance);

  // The Today item entry: a new window under `parent`, or null for a
  // disabled item. The controller is initialised on the first call only.
  HWND CreateItemWindow(TODAYLISTITEM* record, HWND parent);

  // What the controller asks of its window (through TodayItem).
  HWND Window() const { return window; }
  // The height the Today screen last gave the window (0 before it did).
  UINT GivenHeight() const { return height; }
  // The Today screen's background behind the window, in the rows it holds
  // (none before the window has a size).
  const Surface* Background() const { return background.get(); }
  int SetTimerInterval(UINT milliseconds);
  void DrawWatermark();
  void UpdateHeight(bool apply);
  Surface* RestoreBackground(const RECT& rect);
  void FlushRect(const RECT& rect);
  void BlendBackground(Surface& surface, const RECT& rect, BYTE a);
  void InvalidateFull();
  void InvalidatePartial();

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void FreeSurfaces();
  // Surfaces for a window w by h: only the rows the item composes while the
  // window shows what it shows now.
  void CreateSurfaces(UINT w, UINT h);
  LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // WM_MOVE and WM_SIZE: a new place redraws the watermark, a new size also
  // makes new surfaces.
  void Moved(HWND hwnd, UINT x, UINT y);
  void Sized(HWND hwnd, UINT w, UINT h);
  void Paint(HWND hwnd);
  LRESULT DrawChildWatermark(HWND hwnd, WPARAM wParam, LPARAM lParam);
  LRESULT QueryRefresh(TODAYLISTITEM* record);

  LPCWSTR className;
  TodayItem* item;
  HWND window = nullptr;
  bool fullRepaintPending = false;
  bool heightChanged = false;
  bool partialRepaintPending = false;
  bool initialized = false;
  std::unique_ptr<Surface> backBuffer;
  std::unique_ptr<Surface> background;
  UINT timerInterval = 0;
  HDC paintDC = nullptr;
  UINT posX = 0;
  UINT posY = 0;
  UINT height = 0;
  UINT width = 0;

  // The rows each surface should hold for the window's height, when
  // `visible` (VisibleRows) shows; asked once per paint, as finding what
  // shows walks the windows.
  RowSpan BackBufferRows(RowSpan visible) const;
  RowSpan BackgroundRows(RowSpan visible) const;
  // The window's rows inside the screen (and inside every window it lies
  // in), for a window h rows high at its present place.
  RowSpan VisibleRows(UINT h) const;
  // Remakes the surfaces (and asks for the wallpaper again) when what shows
  // has moved since they were made; true when it did.
  bool FitSurfaces();

  BYTE Alpha() const { return static_cast<BYTE>(item->Alpha() & 0xFF); }
};

inline constexpr UINT_PTR kWindowTimerId = 1;
// The reload request the configuration program posts after saving.
inline constexpr UINT kReloadMessage = 0x8001;
