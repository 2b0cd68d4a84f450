// What every tab shares: its title and icon, its margins, the four gesture
// commands, its place on the plug-in surface, and the interface through which
// the controller and container pages drive it.
#pragma once

#include <memory>

#include "graphics/xp_icon.h"
#include "model/attributes_user.h"
#include "model/loadable_page.h"
#include "model/title_page_host.h"
#include "platform/base/types.h"

class Surface;

// Gesture directions, as the gesture commands are indexed.
inline constexpr int kGestureCount = 4;

class TitlePage : public LoadablePage, public virtual AttributesUser {
 public:
  TitlePage(TitlePageHost& host, AttributesProvider& provider)
      : AttributesUser(provider), host(host) {}
  ~TitlePage() override = default;
  TitlePage(const TitlePage&) = delete;
  TitlePage& operator=(const TitlePage&) = delete;

  // The [Page] key Active: true makes this the start page and marks the
  // page openOnStart; false never clears an earlier choice.
  virtual void SetActive(bool active);
  // The [Page] keys for token 1.
  bool LoadKey(int token, const WCHAR* key, int keyLength, const WCHAR* value,
               int valueLength) override;
  // Claims [Page] (token 1).
  int LoadSection(const WCHAR* name, int nameLength) override;
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void Paint(Surface& surface) { (void)surface; }
  // Redraws only what changes by itself, through BeginDraw/EndDraw.
  virtual void PaintUpdate() {}
  // Points are relative to the page origin.
  virtual bool OnTapDown(int x, int y) { return (void)x, (void)y, false; }
  virtual bool OnTapUp(int x, int y) { return (void)x, (void)y, false; }
  virtual void OnMove() {}
  virtual void OnClearCache() {}
  // Starts the gesture command of a direction (0 left, 1 right, 2 up,
  // 3 down) as one file name; true whenever a command is set.
  virtual bool ExecuteGesture(int direction);
  virtual void SetWidth(int width) { (void)width; }
  virtual int GetHeight() { return 0; }
  virtual DWORD GetUpdateInterval() { return 0; }
  virtual bool ContainsWindow(HWND window) { return (void)window, false; }
  // 40 (down) starts from the first item, any other key from the last.
  virtual bool BeginSelection(UINT key) { return (void)key, false; }
  virtual bool OnKeyDown(UINT key) { return (void)key, false; }
  virtual bool ClearSelection() { return false; }
  virtual bool HasSelection() { return false; }
  // Replaces the tab icon by the largest 32-bit image of the file that fits
  // `size`, recoloured with the normal icon record; no icon when none fits.
  // The name is kept as given (IconPath), loaded or not.
  virtual void LoadIcon(const WCHAR* fileName, int size);

  TitlePage* AsTitlePage() override { return this; }

  const WCHAR* Title() const { return title.get(); }
  const XPIcon* Icon() const { return icon.get(); }
  // The icon's file name exactly as the file (or the editor) gave it; null
  // for none.
  const WCHAR* IconPath() const { return iconPath.get(); }
  const WCHAR* GestureCommand(int direction) const;
  TitlePageHost& Host() const { return host; }

  // Where the page's point (0, 0) is in the item's window.
  std::int32_t OriginX() const { return originX; }
  std::int32_t OriginY() const { return originY; }
  void SetOrigin(std::int32_t x, std::int32_t y) {
    originX = x;
    originY = y;
  }

  // Some Active key of this page said yes. The start page is the last such
  // page, but the file is written with every one of them.
  bool OpenOnStart() const { return openOnStart; }
  // The mark alone; the start page stays as it is.
  void SetOpenOnStart(bool open) { openOnStart = open; }

  std::int32_t hMargin = 0;
  std::int32_t vMargin = 0;

 protected:
  std::unique_ptr<XPIcon> icon;
  std::unique_ptr<WCHAR[]> iconPath;
  std::unique_ptr<WCHAR[]> title;
  std::unique_ptr<WCHAR[]> gestureCommands[kGestureCount];
  TitlePageHost& host;

 private:
  std::int32_t originX = 0;
  std::int32_t originY = 0;
  bool openOnStart = false;
};

// A fresh copy of a value of valueLength characters (ending early at a NUL).
std::unique_ptr<WCHAR[]> CopyValue(const WCHAR* value, int valueLength);
