// What the colour chooser's parts share: their window procedures, the
// per-window state table, the background and the pick report.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/base/types.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/dialog.h"
#include "platform/window/window.h"

namespace platform::ui::color::detail {

LRESULT SwatchesProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SpectrumProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT LightnessProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The state of each live part window, made on WM_CREATE and dropped on
// WM_NCDESTROY. Handles are never reused, so an entry a reboot left behind
// is merely unreachable.
template <class State>
class PartTable {
 public:
  State* Find(HWND hwnd) {
    const auto it = states.find(hwnd);
    return it == states.end() ? nullptr : it->second.get();
  }
  void Create(HWND hwnd) { states[hwnd] = std::make_unique<State>(); }
  void Remove(HWND hwnd) { states.erase(hwnd); }

 private:
  std::map<HWND, std::unique_ptr<State>> states;
};

void ReportPick(HWND part);
RECT ClientOf(HWND hwnd);
// Stylus points come as signed halves of lParam.
POINT PointOf(LPARAM lParam);
// A part in the tab order takes the focus when tapped, as controls do.
void FocusOnTap(HWND part);
// Whether (x, y) is on the field's mark centred on (cx, cy) in lines of t.
bool OnFieldMark(int x, int y, int cx, int cy, int t);
// A part with the focus shows the focus frame on its outline, over what it
// drew (controls/control_drawing.h, in the window-text colour).
void DrawFocus(HWND part, HDC dc);

// What every part answers alike once its state `s` exists: the state dropped
// on WM_NCDESTROY, `paint` followed by the focus frame, a repaint when the
// focus or the size changes, no erasing (painting covers every pixel) and
// the arrow keys kept for itself. Nothing for any other message.
template <class State, class Paint>
std::optional<LRESULT> CommonPartMessage(PartTable<State>& table, HWND hwnd, UINT message, State& s,
                                         Paint paint) {
  switch (message) {
    case WM_NCDESTROY:
      table.Remove(hwnd);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(hwnd, &ps);
      paint(hwnd, s, dc);
      DrawFocus(hwnd, dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_SIZE:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    default:
      return std::nullopt;
  }
}

}  // namespace platform::ui::color::detail
