// Everything a page may ask of whoever shows it: drawing through the shared
// back buffer, the Today screen's colours, the stylus, the item's height and
// the configuration it came from. The settings model answers neutrally (no
// window, no drawing); the plug-in's controller and a combined page answer
// for real.
#pragma once

#include "platform/base/types.h"

class Surface;
class TitlePage;
class XPIcon;

class TitlePageHost {
 public:
  virtual ~TitlePageHost() = default;

  // A surface whose `rect` has been reset to the background, or null when
  // nothing is shown; the page draws into it, then calls EndDraw.
  virtual Surface* BeginDraw(const RECT& rect) = 0;
  // Composes `rect` of that surface and puts it on the screen.
  virtual void EndDraw(const RECT& rect) = 0;
  virtual COLORREF GetDefaultTextColor() = 0;
  virtual COLORREF GetDefaultBackColor() = 0;
  virtual void CaptureInput() = 0;
  virtual void ReleaseInput() = 0;
  // The page's height may have changed.
  virtual void RequestHeightUpdate() = 0;
  virtual HWND GetWindow() = 0;
  virtual void SetStartPage(TitlePage* page) = 0;
  virtual int GetTitleHeight() = 0;
  // The selection image at most `size` pixels wide and high, or null. Owned
  // by the host until the next load.
  virtual XPIcon* GetSelectionIcon(int size) = 0;
};
