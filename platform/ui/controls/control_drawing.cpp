/*
 * Draws the common parts of controls onto a caller's device context with plain GDI fills and
 * pixels, keeping no state between calls. ControlColors differs in sending a message to the
 * parent, which may run arbitrary code before it returns. DrawArrowButton layers the simpler
 * helpers: the face first, then the frame, then the arrow inside it.
 */
#include "platform/ui/controls/control_drawing.h"

#include <algorithm>

#include "platform/gdi/system.h"
#include "platform/window/window.h"

namespace platform::ui {

int ControlScale() { return platform::gdi::ScreenScale(); }

HFONT ControlFont(HFONT chosen) {
  // The stock font belongs to the system, so callers need not delete the result.
  return chosen != nullptr ? chosen : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

int LineHeight(HDC dc) {
  TEXTMETRIC metrics{};
  return GetTextMetrics(dc, &metrics) ? static_cast<int>(metrics.tmHeight) : 0;
}

namespace {

void SetDefaultColors(HDC dc) {
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  SetBkMode(dc, OPAQUE);
}

}  // namespace

HBRUSH ControlColors(HWND control, HDC dc, UINT message) {
  SetDefaultColors(dc);
  HBRUSH brush = nullptr;
  const HWND parent = GetParent(control);
  if (parent != nullptr) {
    brush = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(SendMessage(
        parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control))));
  }
  if (brush == nullptr) {
    // The parent may have altered the context and still returned null, so its colours must not
    // linger.
    SetDefaultColors(dc);
    brush = GetSysColorBrush(COLOR_WINDOW);
  }
  // Handling the message may have destroyed the control, hence the IsWindow test. Coming last, the
  // grey overrides the parent's text colour.
  if (IsWindow(control) && !IsWindowEnabled(control)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  return brush;
}

void FillColor(HDC dc, const RECT& rect, COLORREF color) {
  const HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void DrawFrame(HDC dc, const RECT& r, int thickness, COLORREF color) {
  // Capping at half a side plus one keeps the strips inside the rectangle: 5 by 5 with thickness
  // 10 gives t = 3, the top covering rows 0 to 2 and the bottom rows 2 to 4.
  const int t = std::max(0, std::min({thickness, static_cast<int>(r.right - r.left) / 2 + 1,
                                      static_cast<int>(r.bottom - r.top) / 2 + 1}));
  if (t == 0 || r.right <= r.left || r.bottom <= r.top) return;
  FillColor(dc, RECT{r.left, r.top, r.right, r.top + t}, color);
  FillColor(dc, RECT{r.left, r.bottom - t, r.right, r.bottom}, color);
  FillColor(dc, RECT{r.left, r.top + t, r.left + t, r.bottom - t}, color);
  FillColor(dc, RECT{r.right - t, r.top + t, r.right, r.bottom - t}, color);
}

void DrawFocusFrame(HDC dc, const RECT& r, COLORREF color) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  auto dot = [&](int x, int y) {
    if (((x + y) & 1) == 0) SetPixel(dc, x, y, color);
  };
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    dot(x, r.bottom - 1);
  }
  // The corners were handled by the rows above.
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    dot(r.right - 1, y);
  }
}

void DrawArrow(HDC dc, const RECT& r, ArrowDirection direction, COLORREF color) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return;
  const int depth = std::max(1, std::min(width, height) / 3);
  const bool vertical = direction == ArrowDirection::Up || direction == ArrowDirection::Down;
  const bool flipped = direction == ArrowDirection::Down || direction == ArrowDirection::Right;
  const HBRUSH brush = CreateSolidBrush(color);
  for (int i = 0; i < depth; ++i) {
    const int line = flipped ? depth - 1 - i : i;
    RECT span;
    if (vertical) {
      const int cx = r.left + (width - 1) / 2;
      const int y = r.top + height / 2 - depth / 2 + line;
      span = RECT{cx - i, y, cx + i + 1, y + 1};
    } else {
      const int cy = r.top + (height - 1) / 2;
      const int x = r.left + width / 2 - depth / 2 + line;
      span = RECT{x, cy - i, x + 1, cy + i + 1};
    }
    FillRect(dc, &span, brush);
  }
  DeleteObject(brush);
}

void DrawArrowButton(HDC dc, const RECT& rect, ArrowDirection direction, bool pressed,
                     bool enabled) {
  const int t = ControlScale();
  const COLORREF face = GetSysColor(pressed ? COLOR_WINDOWTEXT : COLOR_WINDOW);
  // Disabled is tested first, so the arrow stays grey even when pressed, though the face still
  // changes.
  const COLORREF ink = !enabled ? GetSysColor(COLOR_GRAYTEXT)
                                : GetSysColor(pressed ? COLOR_WINDOW : COLOR_WINDOWTEXT);
  FillColor(dc, rect, face);
  DrawFrame(dc, rect, t, GetSysColor(COLOR_WINDOWFRAME));
  // A button no wider than its two frame lines leaves this empty, and DrawArrow then draws
  // nothing.
  const RECT inner{rect.left + t, rect.top + t, rect.right - t, rect.bottom - t};
  DrawArrow(dc, inner, direction, ink);
}

}  // namespace platform::ui
