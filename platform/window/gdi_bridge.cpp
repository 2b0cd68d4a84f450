#include "platform/window/gdi_bridge.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"

// Weak references: resolved to the gdi area's calls when they are linked in,
// null otherwise.
namespace platform::gdi {
void ResetScreen(int width, int height) __attribute__((weak));
int ScreenWidth() __attribute__((weak));
int ScreenHeight() __attribute__((weak));
HDC CreateScreenDC(POINT origin, const RECT& clip) __attribute__((weak));
}  // namespace platform::gdi
BOOL DeleteDC(HDC hdc) __attribute__((weak));
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) __attribute__((weak));
HBRUSH GetSysColorBrush(int index) __attribute__((weak));

namespace platform::window {
namespace {

// Without a gdi area the screen is only a size.
int fallbackWidth = 240;
int fallbackHeight = 320;

// Class brushes may be given as a system colour index + 1, as the device allows.
constexpr std::uintptr_t kLargestColourBrush = 64;

}  // namespace

void ResetScreen(int width, int height) {
  fallbackWidth = width;
  fallbackHeight = height;
  if (&platform::gdi::ResetScreen != nullptr) platform::gdi::ResetScreen(width, height);
}

int ScreenWidth() {
  return &platform::gdi::ScreenWidth != nullptr ? platform::gdi::ScreenWidth() : fallbackWidth;
}

int ScreenHeight() {
  return &platform::gdi::ScreenHeight != nullptr ? platform::gdi::ScreenHeight() : fallbackHeight;
}

HDC CreateScreenDC(POINT origin, const RECT& clip) {
  if (&platform::gdi::CreateScreenDC == nullptr) return nullptr;
  return platform::gdi::CreateScreenDC(origin, clip);
}

void DeleteDC(HDC dc) {
  if (dc != nullptr && &::DeleteDC != nullptr) ::DeleteDC(dc);
}

bool FillWithBrush(HDC dc, const RECT& rect, HBRUSH brush) {
  if (dc == nullptr || brush == nullptr || &::FillRect == nullptr) return false;
  const auto value = reinterpret_cast<std::uintptr_t>(brush);
  if (value <= kLargestColourBrush) {
    if (&::GetSysColorBrush == nullptr) return false;
    brush = ::GetSysColorBrush(static_cast<int>(value - 1));
    if (brush == nullptr) return false;
  }
  return ::FillRect(dc, &rect, brush) != 0;
}

}  // namespace platform::window
