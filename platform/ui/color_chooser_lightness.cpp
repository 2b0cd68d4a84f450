// The lightness bar: the field's current hue and saturation from white at
// the top to black at the bottom, with an arrow at the current lightness.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/ui/color_chooser_part_support.h"
#include "platform/ui/color_chooser_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/window/window.h"

namespace platform::ui::color::detail {
namespace {

struct LightnessState {
  // The whole colour is kept although the bar changes only lightness, because hue and saturation
  // tint its rows.
  Hsl hsl;
};

PartTable<LightnessState>& Table() {
  static PartTable<LightnessState> table;
  return table;
}

void Paint(HWND hwnd, const LightnessState& s, HDC dc) {
  const RECT client = ClientOf(hwnd);
  const int t = ControlScale();
  const int barRight = std::max<int>(0, client.right - kArrowSpace * t);
  for (int y = 0; y < client.bottom; ++y) {
    const Hsl row{s.hsl.hue, s.hsl.saturation, LevelAtRow(y, client.bottom)};
    FillColor(dc, RECT{0, y, barRight, y + 1}, HslToRgb(row));
  }
  // The strip beside the bar is filled on every paint because nothing erases the background;
  // otherwise old arrows would stay behind.
  const RECT rest{barRight, 0, client.right, client.bottom};
  if (rest.right > rest.left) FillRect(dc, &rest, ControlColors(hwnd, dc, WM_CTLCOLORSTATIC));
  const int r = RowOfLevel(s.hsl.lightness, client.bottom);
  // Each column is two rows taller than the one before: i = 0 covers row r alone, i = 3 covers r -
  // 3 to r + 3. The arrow's tip therefore points at the bar.
  for (int i = 0; i < kArrowLength * t; ++i) {
    const int x = barRight + t + i;
    FillColor(dc, RECT{x, r - i, std::min<int>(x + 1, client.right), r + i + 1}, kMarkColor);
  }
}

void Move(HWND hwnd, LightnessState& s, Hsl hsl, bool report) {
  if (!(hsl == s.hsl)) {
    s.hsl = hsl;
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  if (report) ReportPick(hwnd);
}

// The press always reports; moving on and lifting report what they change.
void PickRow(HWND hwnd, LightnessState& s, int y, bool press) {
  Hsl hsl = s.hsl;
  hsl.lightness = LevelAtRow(y, ClientOf(hwnd).bottom);
  // The comparison is worked out before Move runs, so it still sees the old lightness.
  Move(hwnd, s, hsl, press || hsl.lightness != s.hsl.lightness);
}

}  // namespace

LRESULT LightnessProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    Table().Create(hwnd);
    return 0;
  }
  LightnessState* s = Table().Find(hwnd);
  if (s == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
  // This must return at once, as s is gone after WM_NCDESTROY.
  if (const auto answer = CommonPartMessage(Table(), hwnd, message, *s, Paint)) return *answer;
  switch (message) {
    case WM_LBUTTONDOWN:
      FocusOnTap(hwnd);
      SetCapture(hwnd);
      PickRow(hwnd, *s, PointOf(lParam).y, true);
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == hwnd) PickRow(hwnd, *s, PointOf(lParam).y, false);
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd) {
        PickRow(hwnd, *s, PointOf(lParam).y, false);
        ReleaseCapture();
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_UP || wParam == VK_DOWN) {
        const int height = ClientOf(hwnd).bottom;
        const int row = RowOfLevel(s->hsl.lightness, height) + (wParam == VK_UP ? -1 : 1);
        // At height 121, lightness 120 sits on row 60; VK_UP moves to row 59, which holds 122. The
        // inner max keeps the upper bound from falling below 0 in an empty window.
        PickRow(hwnd, *s, std::clamp(row, 0, std::max(0, height - 1)), true);
        return 0;
      }
      return DefWindowProc(hwnd, message, wParam, lParam);
    case CPM_SETHSL: {
      Hsl hsl = UnpackHsl(lParam);
      // Values are brought onto the scales before they are stored, and the dialog gets no report
      // of its own message.
      hsl.hue %= kHueCount;
      hsl.saturation = std::min(hsl.saturation, kHslMax);
      hsl.lightness = std::min(hsl.lightness, kHslMax);
      Move(hwnd, *s, hsl, false);
      return TRUE;
    }
    case CPM_GETHSL:
      return PackHsl(s->hsl);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace platform::ui::color::detail
