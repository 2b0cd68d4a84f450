// What every control's window procedure needs besides drawing: its state
// kept per window, and the notifications to its parent.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/base/types.h"
#include "platform/ui/controls.h"
#include "platform/window/window.h"

namespace platform::ui {

// The state of each window of one control class, made on WM_CREATE and
// dropped on WM_NCDESTROY. A window's procedure may be re-entered and the
// window destroyed by whatever a notification does, so callers look their
// state up again after every message they send out.
template <class T>
class ControlStates {
 public:
  // A fresh state; one left behind for a reused handle (the host's Boot ends
  // windows without messages) is replaced.
  T& Create(HWND hwnd) {
    auto& slot = states[hwnd];
    slot = std::make_unique<T>();
    return *slot;
  }
  T* Find(HWND hwnd) {
    const auto it = states.find(hwnd);
    return it == states.end() ? nullptr : it->second.get();
  }
  void Destroy(HWND hwnd) { states.erase(hwnd); }

 private:
  std::unordered_map<HWND, std::unique_ptr<T>> states;
};

// A message after WM_CREATE to the object behind `hwnd`, held for the call
// (what it does may destroy the window under it) and dropped on
// WM_NCDESTROY; a window without one gets DefWindowProc.
template <class Object>
LRESULT DispatchToObject(ControlStates<std::shared_ptr<Object>>& table, HWND hwnd, UINT message,
                         WPARAM wParam, LPARAM lParam) {
  const std::shared_ptr<Object>* found = table.Find(hwnd);
  if (found == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
  const std::shared_ptr<Object> object = *found;
  if (message == WM_NCDESTROY) {
    table.Destroy(hwnd);
    return 0;
  }
  return object->Handle(message, wParam, lParam);
}

// The window's text, through WM_GETTEXT as a subclass would see it asked.
inline std::u16string WindowText(HWND hwnd) {
  std::u16string text(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1, u'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

// WM_COMMAND with MAKEWPARAM(id, code) and the control to its parent.
inline void NotifyCommand(HWND control, WORD code) {
  const HWND parent = GetParent(control);
  if (parent == nullptr) return;
  SendMessage(parent, WM_COMMAND,
              static_cast<WPARAM>(MAKELONG(static_cast<WORD>(GetDlgCtrlID(control)), code)),
              reinterpret_cast<LPARAM>(control));
}

// WM_NOTIFY with the header filled in for the control; answers the parent's answer.
inline LRESULT NotifyParent(HWND control, NMHDR* header, UINT code) {
  header->hwndFrom = control;
  header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
  header->code = code;
  const HWND parent = GetParent(control);
  if (parent == nullptr) return 0;
  return SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(header->idFrom),
                     reinterpret_cast<LPARAM>(header));
}

}  // namespace platform::ui
