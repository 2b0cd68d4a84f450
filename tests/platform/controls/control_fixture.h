// A booted headless device with one top-level window that parents the
// controls under test. It logs what the controls tell it (commands,
// notifications, scroll messages, colour requests, owner drawing) and lets a
// test answer those messages itself; the screen is read back pixel by pixel.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"
#include "platform/headless/host.h"
#include "platform/ui/controls.h"
#include "platform/window/window.h"

namespace controls_test {

inline std::vector<std::string> log;
// Runs first for every message of the parent; setting *handled answers it.
inline std::function<LRESULT(HWND, UINT, WPARAM, LPARAM, bool*)> parentHook;

inline std::string Hex(UINT v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%X", v);
  return buffer;
}

inline LRESULT ParentProc(HWND hwnd, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_COMMAND:
      log.push_back("COMMAND " + std::to_string(LOWORD(wp)) + " " + std::to_string(HIWORD(wp)));
      break;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lp);
      std::string line = "NOTIFY " + std::to_string(header->idFrom) + " " +
                         std::to_string(static_cast<int>(header->code));
      if (header->code == UDN_DELTAPOS) {
        const auto* ud = reinterpret_cast<const NMUPDOWN*>(lp);
        line += " pos " + std::to_string(ud->iPos) + " delta " + std::to_string(ud->iDelta);
      }
      log.push_back(line);
      break;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
      log.push_back(std::string(m == WM_VSCROLL ? "VSCROLL " : "HSCROLL ") +
                    std::to_string(LOWORD(wp)) + " " +
                    std::to_string(static_cast<SHORT>(HIWORD(wp))));
      break;
    case WM_CTLCOLORSTATIC:
      log.push_back("CTLCOLORSTATIC " + std::to_string(GetDlgCtrlID(reinterpret_cast<HWND>(lp))));
      break;
    case WM_CTLCOLOREDIT:
      log.push_back("CTLCOLOREDIT " + std::to_string(GetDlgCtrlID(reinterpret_cast<HWND>(lp))));
      break;
    case WM_CTLCOLORBTN:
      log.push_back("CTLCOLORBTN " + std::to_string(GetDlgCtrlID(reinterpret_cast<HWND>(lp))));
      break;
    default:
      break;
  }
  if (parentHook) {
    bool handled = false;
    const LRESULT r = parentHook(hwnd, m, wp, lp, &handled);
    if (handled) return r;
  }
  return DefWindowProc(hwnd, m, wp, lp);
}

// The log lines that start with `prefix`.
inline std::vector<std::string> Lines(const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : log) {
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

inline COLORREF ToColorref(DWORD p) {
  return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

// What the screen shows, read once after the loop has painted.
class Screen {
 public:
  Screen() : image_(platform::host::CaptureScreen()) {}
  COLORREF At(int x, int y) const { return ToColorref(image_.At(x, y)); }
  // Pixels of `box` (screen coordinates) that have `color`.
  std::set<std::pair<int, int>> With(const RECT& box, COLORREF color) const {
    std::set<std::pair<int, int>> out;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        if (At(x, y) == color) out.insert({x, y});
      }
    }
    return out;
  }
  // Pixels of `box` that are not `background`.
  std::set<std::pair<int, int>> Not(const RECT& box, COLORREF background) const {
    std::set<std::pair<int, int>> out;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        if (At(x, y) != background) out.insert({x, y});
      }
    }
    return out;
  }
  std::set<COLORREF> Colors(const RECT& box) const {
    std::set<COLORREF> out;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) out.insert(At(x, y));
    }
    return out;
  }

 private:
  platform::host::Image image_;
};

// The bounding box of a set of pixels; empty for none.
inline RECT Bounds(const std::set<std::pair<int, int>>& pixels) {
  if (pixels.empty()) return RECT{};
  RECT box{pixels.begin()->first, pixels.begin()->second, pixels.begin()->first,
           pixels.begin()->second};
  for (auto [x, y] : pixels) {
    box.left = std::min<LONG>(box.left, x);
    box.top = std::min<LONG>(box.top, y);
    box.right = std::max<LONG>(box.right, x + 1);
    box.bottom = std::max<LONG>(box.bottom, y + 1);
  }
  return box;
}

inline const COLORREF kWhite = RGB(255, 255, 255);
inline const COLORREF kBlack = RGB(0, 0, 0);

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override { Boot({}); }
  void TearDown() override {
    parentHook = nullptr;
    platform::host::Boot();
  }

  void Boot(const platform::host::BootOptions& options) {
    platform::host::Boot(options);
    log.clear();
    parentHook = nullptr;
    WNDCLASS wc{};
    wc.lpfnWndProc = ParentProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    wc.lpszClassName = u"ControlTestParent";
    ASSERT_NE(RegisterClass(&wc), 0);
    parent =
        CreateWindowEx(0, u"ControlTestParent", u"parent", WS_VISIBLE, 0, 0, options.screenWidth,
                       options.screenHeight, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    platform::host::RunUntilIdle();
  }

  HWND Make(LPCWSTR className, LPCWSTR text, DWORD style, RECT r, int id) {
    const HWND hwnd =
        CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                       r.right - r.left, r.bottom - r.top, parent,
                       reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
    EXPECT_NE(hwnd, nullptr);
    return hwnd;
  }

  // Paints what is pending and forgets what was logged so far.
  static void Settle() {
    platform::host::RunUntilIdle();
    log.clear();
  }

  // Width and line height of a text in the system font.
  static SIZE TextSize(std::u16string_view text) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SIZE size;
    GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size;
  }

  static void Tap(int x, int y) {
    platform::host::StylusDown(x, y);
    platform::host::StylusUp(x, y);
  }

  HWND parent = nullptr;
};

}  // namespace controls_test
