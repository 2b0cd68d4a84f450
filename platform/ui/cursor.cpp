// Cursors. The device shows none but the wait cursor; the platform keeps
// the one set last so the desktop back end can show it.
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_host.h"
#include "platform/window/window_state.h"

namespace {

constexpr WORD kArrow = 32512;
constexpr WORD kWait = 32514;

// The system cursors are their own numbers: handles nothing else hands out
// (no icon or window is that small).
HCURSOR SystemCursor(WORD id) { return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(id)); }

}  // namespace

HCURSOR LoadCursor(HINSTANCE instance, LPCWSTR name) {
  if (instance == nullptr && IS_INTRESOURCE(name)) {
    const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    if (id == kArrow || id == kWait) return SystemCursor(id);
  }
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR& current = platform::window::GetState().cursor;
  const HCURSOR previous = current;
  current = cursor;
  return previous;
}

namespace platform::host {

bool CursorIsWait() { return platform::window::GetState().cursor == SystemCursor(kWait); }

}  // namespace platform::host
