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

  void FreeSurfaces();
  void CreateSurfaces(UINT w, UINT h);
  int SetTimerInterval(UINT milliseconds);
  void DrawWatermark();
  void UpdateHeight(bool apply);
  Surface* RestoreBackground(const RECT& rect);
  void FlushRect(const RECT& rect);
  void BlendBackground(Surface& surface, const RECT& rect, BYTE a);
  void InvalidateFull();
  void InvalidatePartial();

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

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

 private:
  LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HWND hwnd);
  LRESULT DrawChildWatermark(HWND hwnd, WPARAM wParam, LPARAM lParam);
  LRESULT QueryRefresh(TODAYLISTITEM* record);
  BYTE Alpha() const { return static_cast<BYTE>(item->alpha & 0xFF); }
};

inline constexpr UINT_PTR kWindowTimerId = 1;
// The reload request the configuration program posts after saving.
inline constexpr UINT kReloadMessage = 0x8001;
