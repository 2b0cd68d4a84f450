// Window classes: registered per instance, looked up by name or atom.
#include <algorithm>

#include "platform/base/error.h"
#include "platform/ui/controls/system_classes.h"
#include "platform/window/window_state.h"

namespace platform::window {
namespace {

// Keeps the list of registered window classes in the shared State and finds entries by name or
// atom. A class belongs to an instance, and the same name may be registered once for each.
// FindClassForCreate widens the search step by step and is also the lookup behind GetClassInfo,
// while UnregisterClass matches the exact instance only. Records are held by shared_ptr, so one
// that is in use elsewhere outlives its removal from the list.
constexpr DWORD kErrorClassAlreadyExists = 1410;
constexpr DWORD kErrorClassDoesNotExist = 1411;
constexpr DWORD kErrorClassHasWindows = 1412;

bool Matches(const WindowClass& c, LPCWSTR name) {
  // The atom test must come first: an atom is a small integer in a pointer's place, and comparing
  // it as a string would read from that address.
  if (IsAtomName(name)) return c.atom == static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
  return NamesEqual(c.name, name);
}

std::shared_ptr<WindowClass> FindExact(LPCWSTR name, HINSTANCE instance) {
  for (const auto& c : GetState().classes) {
    if (c->wc.hInstance == instance && Matches(*c, name)) return c;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<WindowClass> FindClassForCreate(LPCWSTR name, HINSTANCE instance) {
  if (name == nullptr) return nullptr;
  if (auto c = FindExact(name, instance)) return c;
  // The instance's own class has already been preferred; a CS_GLOBALCLASS entry of another
  // instance is next, before the classes registered without one.
  for (const auto& c : GetState().classes) {
    if ((c->wc.style & CS_GLOBALCLASS) != 0 && Matches(*c, name)) return c;
  }
  if (auto c = FindExact(name, nullptr)) return c;
  // The standard controls exist without registration, as on the device.
  if (platform::ui::RegisterSystemClass(name)) return FindExact(name, nullptr);
  return nullptr;
}

}  // namespace platform::window

using namespace platform::window;

ATOM RegisterClass(const WNDCLASS* wc) {
  if (wc == nullptr || wc->lpszClassName == nullptr || wc->lpfnWndProc == nullptr ||
      IsAtomName(wc->lpszClassName) || wc->cbWndExtra < 0 || wc->cbClsExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  State& s = GetState();
  // The same name under another instance is no duplicate. Case is ignored, so "Edit" and "EDIT"
  // collide.
  const auto duplicate = std::find_if(s.classes.begin(), s.classes.end(), [&](const auto& c) {
    return c->wc.hInstance == wc->hInstance && NamesEqual(c->name, wc->lpszClassName);
  });
  if (duplicate != s.classes.end()) {
    SetLastError(kErrorClassAlreadyExists);
    return 0;
  }
  auto c = std::make_shared<WindowClass>();
  c->wc = *wc;
  c->name = wc->lpszClassName;
  if (wc->lpszMenuName != nullptr && !IsAtomName(wc->lpszMenuName)) c->menuName = wc->lpszMenuName;
  // The record must not point into the caller's strings, which may not outlive it.
  c->wc.lpszClassName = c->name.c_str();
  // A null or atom menu name is kept as given. The pointers aim into this record's own strings, so
  // copying or moving the WindowClass would leave them pointing at the old one.
  c->wc.lpszMenuName = c->menuName.empty() ? wc->lpszMenuName : c->menuName.c_str();
  c->atom = s.nextAtom++;
  s.classes.push_back(c);
  return c->atom;
}

BOOL UnregisterClass(LPCWSTR className, HINSTANCE instance) {
  State& s = GetState();
  const auto it = std::find_if(s.classes.begin(), s.classes.end(), [&](const auto& c) {
    return c->wc.hInstance == instance && className != nullptr &&
           (IsAtomName(className)
                ? c->atom == static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(className))
                : NamesEqual(c->name, className));
  });
  if (it == s.classes.end()) {
    SetLastError(kErrorClassDoesNotExist);
    return FALSE;
  }
  // Live windows keep their class registered.
  if ((*it)->windowCount > 0) {
    SetLastError(kErrorClassHasWindows);
    return FALSE;
  }
  s.classes.erase(it);
  return TRUE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCWSTR className, WNDCLASS* wc) {
  // Shares the creation lookup, so asking about a standard control can register it.
  const auto c = FindClassForCreate(className, instance);
  if (c == nullptr || wc == nullptr) {
    SetLastError(kErrorClassDoesNotExist);
    return FALSE;
  }
  *wc = c->wc;
  return TRUE;
}

int GetClassName(HWND hwnd, LPWSTR buffer, int maxCount) {
  const Window* w = FindOrFail(hwnd);
  if (w == nullptr || buffer == nullptr || maxCount <= 0) return 0;
  const std::u16string name = w->windowClass ? w->windowClass->name : u"#32769";
  // One place is kept for the terminator: with maxCount 4, "BUTTON" gives "BUT" and returns 3.
  const int n = std::min(static_cast<int>(name.size()), maxCount - 1);
  std::copy_n(name.begin(), n, buffer);
  buffer[n] = 0;
  return n;
}
