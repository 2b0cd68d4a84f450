// The plug-in's controller: the configuration and its pages (it is the
// settings model), the open page, the header strip, the item's height, input,
// page transitions and timers. One static instance lives as long as the
// library; the Today item window drives it through TodayItem and its pages
// reach it through TitlePageHost.
#pragma once

#include "model/karvel_data.h"
#include "pages/title_page.h"
#include "plugin/gesture.h"
#include "plugin/header_geometry.h"
#include "plugin/today_item.h"

struct TransitionGeometry;

class Karvel : public KarvelData, public TodayItem {
 public:
  Karvel();
  ~Karvel() override;

  // KarvelData: the model's load, then the controller's own steps.
  bool Load(HINSTANCE module) override;

  // TodayItem.
  void Initialize(TODAYLISTITEM* record) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  bool OnMouseMove(int x, int y) override;
  bool OnReceivedSelection(UINT key) override;
  bool OnUserNavigation(UINT key) override;
  void OnLostSelection() override;
  void OnTookSelection(HWND child) override;
  void OnSize(UINT w, UINT h) override;
  void OnMove() override;
  void OnWindowCreated() override;
  void OnClearCache() override;
  void OnTimer() override;
  void PaintUpdate(Surface& surface) override;
  void Paint(Surface& surface) override;
  void OnBackgroundPainted(Surface& surface) override;
  void OnCommand(WPARAM code) override;
  RowSpan RowsToCompose(RowSpan visible, UINT rows, bool background) override;

  // TitlePageHost: the window's real answers.
  Surface* BeginDraw(const RECT& rect) override;
  void EndDraw(const RECT& rect) override;
  COLORREF GetDefaultTextColor() override;
  COLORREF GetDefaultBackColor() override;
  void CaptureInput() override;
  void ReleaseInput() override;
  void RequestHeightUpdate() override;
  HWND GetWindow() override;

  // Stops the timer that brings the start page back (the library's detach).
  void KillReturnTimer();

 private:
  // Layout, height and the open page.
  void Layout();
  bool ComputeHeight(bool apply);
  void MinimizeHeight();
  void SwitchPage(TitlePage* page, int kind, int direction);
  unsigned IndexOfPage(const TitlePage* page) const;
  unsigned PageCount() const { return static_cast<unsigned>(pages.size()); }
  TitlePage* PageAt(unsigned index) const;
  void SetPageWidths();
  void SetPageOrigins(int x, int y);

  // Input.
  bool IsInHeaderStrip(int y) const;
  GestureDirection ClassifyGesture(int x, int y);

  // Page transitions.
  void Animate(TitlePage* oldPage, TitlePage* newPage, int kind, int direction);
  // Both compositions of a transition, each with its page and headers.
  void PaintTransitionImages(TitlePage* oldPage, TitlePage* newPage, Surface& oldImage,
                             Surface& newImage, const RECT& whole);
  TransitionGeometry TransitionGeometryOf(int w, int h) const;
  // The rows a cube frame reads from its faces to compose `shown`.
  RowSpan CubeReads(RowSpan shown, UINT rows) const;
  unsigned Progress(DWORD start, unsigned maximum) const;

  // Timers and the context menu.
  void RestartReturnTimer();
  void ShowContextMenu(int x, int y);
  static void CALLBACK OnReturnTimer(HWND, UINT, UINT_PTR id, DWORD);
  void ClampFirstVisibleHeader();
  void StepSelectedHeader(int step);
  unsigned OpenIndex() const;

  // The header strip.
  HeaderGeometry Headers() const;
  void PaintHeaders(Surface& surface);
  void RepaintHeaders();
  void HeaderTap(int x);

  UINT_PTR returnTimer = 0;
  HINSTANCE instance = nullptr;
  TitlePage* currentPage = nullptr;
  int selectedHeader = -1;
  unsigned width = 0;
  unsigned firstVisibleHeader = 0;
  unsigned contentTop = 0;
  unsigned headerTop = 0;
  bool gestureDecided = false;
  int pressX = 0;
  int pressY = 0;
  bool blurBackground = false;

  // AlphaNormal and AlphaActive are percent; the blends take 0..255.
  BYTE NormalAlpha() const { return static_cast<BYTE>(AlphaNormal * 255 / 100); }
  BYTE ActiveAlpha() const { return static_cast<BYTE>(AlphaActive * 255 / 100); }
};
