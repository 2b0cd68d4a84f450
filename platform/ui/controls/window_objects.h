// The state object of each window of a control class, kept from WM_CREATE
// to WM_NCDESTROY. A procedure holds its own reference while it runs, so a
// control that a notification handler destroys stays valid until the
// handler's caller returns. A host boot forgets windows without messages and
// hands their handles out again; creation replaces whatever a handle held.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/base/types.h"

namespace platform::ui {

template <class T>
class WindowObjects {
 public:
  std::shared_ptr<T> Find(HWND hwnd) const {
    const auto it = objects_.find(hwnd);
    return it == objects_.end() ? nullptr : it->second;
  }
  std::shared_ptr<T> Create(HWND hwnd) {
    auto object = std::make_shared<T>();
    objects_[hwnd] = object;
    return object;
  }
  void Remove(HWND hwnd) { objects_.erase(hwnd); }

 private:
  std::unordered_map<HWND, std::shared_ptr<T>> objects_;
};

}  // namespace platform::ui
