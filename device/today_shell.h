// The Today screen shell: the desktop window with its bars, and the worker
// window whose children are the Today items. It loads the items the registry
// lists, stacks them, polls their heights, hands them the wallpaper and the
// theme's colours and moves the keyboard selection between them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/shell_bars.h"
#include "device/today_items.h"
#include "device/wallpaper.h"
#include "platform/base/types.h"
#include "platform/today/today.h"

namespace device {

class EventLog;

struct Theme {
  COLORREF text = RGB(0, 0, 0);
  COLORREF background = RGB(255, 255, 255);
  // Light enough that an item of Selectability 1, which is never told it is
  // selected, stays legible in its usual text colour on it.
  COLORREF highlight = RGB(173, 204, 240);
  COLORREF highlightText = RGB(0, 0, 0);
};

inline constexpr char16_t kDesktopClass[] = u"DesktopExplorerWindow";
inline constexpr char16_t kDesktopTitle[] = u"Desktop";
inline constexpr char16_t kWorkerClass[] = u"Worker";
inline constexpr UINT kRefreshInterval = 2000;  // ms between height queries

class TodayShell {
 public:
  struct Item {
    std::u16string name;
    DWORD selectability = 0;
    HMODULE module = nullptr;
    TODAYLISTITEM record{};  // the item keeps a pointer to it
    RECT placed{};           // in the worker's client area
    bool everPlaced = false;
    HWND Window() const { return record.hwndCustom; }
  };

  TodayShell(const Theme& theme, const Wallpaper& wallpaper, EventLog* log);
  ~TodayShell();  // unloads the items and destroys the windows
  TodayShell(const TodayShell&) = delete;
  TodayShell& operator=(const TodayShell&) = delete;

  // Creates the windows, loads the items and starts the refresh timer.
  bool Start();
  // Reads the list again from the registry. Items that left it or were
  // switched off are told to clear their caches and unloaded; the others
  // keep their libraries loaded and get a new window from their entry.
  void Rebuild();
  // Asks every item whether it changed and lays out again when one did.
  void QueryRefresh();
  // A dialog was shown or ended: the title bar names the one in use.
  void DialogsChanged();

  HWND Desktop() const { return desktop; }
  HWND Worker() const { return worker; }
  const std::vector<std::unique_ptr<Item>>& Items() const { return items; }
  int Selected() const { return selected; }
  const ShellGeometry& Geometry() const { return geometry; }

 private:
  static LRESULT DesktopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT WorkerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnDesktopMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnWorkerMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  // Loads `entries`, taking the library of an item from `staying` when it
  // is there; the rest of `staying` is unloaded.
  void LoadItems(const std::vector<TodayItemEntry>& entries,
                 std::vector<std::unique_ptr<Item>> staying);
  static std::unique_ptr<Item> TakeStaying(std::vector<std::unique_ptr<Item>>& staying,
                                           const TodayItemEntry& entry);
  // The same registration: key name and library.
  static bool Same(const Item& item, const TodayItemEntry& entry);
  void Unload(Item& item);
  void UnloadItems();
  void Layout();
  void PaintDesktop(HWND hwnd);
  void PressTitleButton();
  void PaintWorker(HWND hwnd);
  LRESULT GetColor(WPARAM id) const;
  BOOL DrawWatermark(const TODAYDRAWWATERMARKINFO* info) const;

  // Keyboard selection.
  void OnNavigationKey(UINT vk);
  bool OfferSelection(int index, UINT vk);
  void MoveSelection(UINT vk);
  void TakeSelection(int index);
  void LoseSelection(int index);
  int IndexOf(HWND window) const;

  Theme theme;
  const Wallpaper& wallpaper;
  EventLog* log;
  ShellGeometry geometry{};
  HWND desktop = nullptr;
  HWND worker = nullptr;
  std::vector<std::unique_ptr<Item>> items;
  int selected = -1;
  int pressedSoftKey = 0;  // -1 left, 1 right, 0 none
  WORD shownMinute = 0xFFFF;
  std::u16string shownTitle;
  int shownButton = 0;
  bool pressedTitleButton = false;
  bool classesRegistered = false;
};

}  // namespace device
