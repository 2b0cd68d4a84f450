// What every Today item library of the device has in common: one window
// class, registered when the library is attached and removed when it is
// detached, and the entry at ordinal 240 that makes the item's window.
//
//   constexpr device::TodayItemClass kItem{u"MyItem", MyItemProc};
//   HWND InitializeCustomItem(TODAYLISTITEM* record, HWND parent) {
//     return device::CreateTodayItemWindow(kItem, record, parent);
//   }
//   PM_TODAY_ITEM_MODULE(kItem, InitializeCustomItem);
#pragma once

#include "platform/modules/exports.h"
#include "platform/today/today.h"
#include "platform/window/window.h"

namespace device {

struct TodayItemClass {
  const char16_t* name;
  WNDPROC windowProc;
  int windowExtra = 0;
  // Runs before the class is removed, for state kept outside the windows.
  void (*detach)() = nullptr;
};

// The library's own instance, known from its attach.
inline HINSTANCE& TodayItemInstance() {
  static HINSTANCE instance = nullptr;
  return instance;
}

inline BOOL AttachTodayItem(const TodayItemClass& item, HINSTANCE instance, DWORD reason) {
  if (reason == DLL_PROCESS_ATTACH) {
    TodayItemInstance() = instance;
    WNDCLASS wc{};
    wc.lpfnWndProc = item.windowProc;
    wc.cbWndExtra = item.windowExtra;
    wc.hInstance = instance;
    wc.lpszClassName = item.name;
    return RegisterClass(&wc) != 0;
  }
  if (reason == DLL_PROCESS_DETACH) {
    if (item.detach) item.detach();
    UnregisterClass(item.name, instance);
  }
  return TRUE;
}

// The item's window in the Today screen's `parent`, or none for an item the
// user switched off. The record reaches WM_CREATE as the creation parameter.
inline HWND CreateTodayItemWindow(const TodayItemClass& item, TODAYLISTITEM* record, HWND parent) {
  if (!record || !record->fEnabled) return nullptr;
  return CreateWindowEx(0, item.name, u"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr,
                        TodayItemInstance(), record);
}

}  // namespace device

// The library's exports: `entry` at ordinal 240 and a DllMain for `item`.
#define PM_TODAY_ITEM_MODULE(item, entry)                            \
  PM_EXPORT_ORDINAL(240, entry);                                     \
  PM_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) { \
    return device::AttachTodayItem((item), instance, reason);        \
  }                                                                  \
  static_assert(true, "")
