// A tab whose content is another Today item: a library registered with the
// Today screen but switched off there. The page plays the Today screen for
// it: it loads the library, calls its entry, places the window it returns
// inside the plug-in's window and relays the refresh, cache and selection
// messages. To keep slides working over the hosted window it can hold a press
// back for a moment (HostedInputProc), and while the page is hidden a captured
// image of the window stands in for it.
#pragma once

#include <memory>

#include "graphics/surface.h"
#include "pages/title_page.h"
#include "platform/today/today.h"
#include "platform/window/window.h"

// The property of a subclassed hosted window that leads back to its page.
inline constexpr WCHAR kHostedPageProperty[] = TEXT("pm_this");
inline constexpr UINT kHostedRefreshInterval = 2000;  // ms between height queries
// The height of the row an error text is drawn in.
inline constexpr DWORD kErrorRowHeight = 16;
inline constexpr COLORREF kErrorTextColor = RGB(192, 0, 0);

class TodayPlugInPage : public virtual TitlePage {
 public:
  TodayPlugInPage(TitlePageHost& host, AttributesProvider& provider);
  ~TodayPlugInPage() override;

  // Reads the item's registry key and loads its library now, while the file
  // is read; the window is made later. A failure leaves an error text. The
  // name is kept as given (PlugInName), whether it loaded or not.
  virtual void SetPlugIn(const WCHAR* name);

  bool Prepare() override;
  // Token 2: the [TodayPlugIn] keys; other tokens: the [Page] keys.
  bool LoadKey(int token, const WCHAR* key, int keyLength, const WCHAR* value,
               int valueLength) override;
  void OnShow() override;
  void OnHide() override;
  void Paint(Surface& surface) override;
  void OnMove() override { Reposition(); }
  void OnClearCache() override;
  void SetWidth(int width) override;
  int GetHeight() override;
  bool ContainsWindow(HWND window) override;
  bool BeginSelection(UINT key) override;
  bool OnKeyDown(UINT key) override;
  bool ClearSelection() override;
  bool HasSelection() override { return hasSelection; }

  // The hosted window, or null when there is none or it is gone: it dies
  // with the plug-in's window when the Today screen rebuilds its list, and
  // a page that kept its handle would never make a new one.
  HWND HostedWindow();
  const WCHAR* ErrorText() const { return errorText.get(); }
  const TODAYLISTITEM& Record() const { return item; }
  // The Today item's registry key name as given, quotes included; null for
  // none.
  const WCHAR* PlugInName() const { return plugInName.get(); }

  DWORD inputDelay = 500;  // ms a press is held back
  bool subclassInput = true;
  bool preload = false;
  bool unload = false;

 protected:
  bool ReadTodayItem(const WCHAR* name);
  void CreateHostedWindow();
  void Reposition();
  void CaptureImage();
  void SetError(UINT id);
  // What PlugInName answers; a setter that never loads the item (the
  // configuration program's) keeps the name here.
  void KeepPlugInName(const WCHAR* name);
  // Where the hosted window sits in the plug-in's window.
  int HostedX() const { return originX + hMargin; }
  int HostedY() const { return originY + vMargin; }
  UINT_PTR TimerId() const { return reinterpret_cast<UINT_PTR>(this); }
  void StartRefreshTimer();
  void KillRefreshTimer();
  void DestroyHostedWindow();
  // Drops everything that belongs to a hosted window that is already gone.
  void ForgetHostedWindow();
  void FreePlugIn();
  // Puts the hosted window's own procedure back and forgets the property.
  void Unsubclass(HWND window);
  // Gives the held-back press to the hosted window.
  void DeliverPendingPress(HWND window);

  static void CALLBACK RefreshTimer(HWND window, UINT message, UINT_PTR id, DWORD time);
  static LRESULT CALLBACK HostedInputProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnHostedInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  WNDPROC previousWindowProc = nullptr;
  bool pressSeen = false;
  bool pressPending = false;
  LPARAM pendingLParam = 0;
  WPARAM pendingWParam = 0;
  PFNCUSTOMINITIALIZEITEM initEntry = nullptr;
  HINSTANCE library = nullptr;
  TODAYLISTITEM item{};
  std::unique_ptr<WCHAR[]> errorText;
  std::unique_ptr<WCHAR[]> plugInName;
  UINT width = 0;
  bool selectable = false;
  bool hasSelection = false;
  bool shown = false;
  std::unique_ptr<Surface> cache;
  // The window the refresh timer was set on, so that it is the one killed
  // even after the host's window changed.
  HWND timerWindow = nullptr;
};
