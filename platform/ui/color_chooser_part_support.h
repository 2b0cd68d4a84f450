// What the colour chooser's parts share: their window procedures, the
// per-window state table, the background and the pick report.
#pragma once

#include <map>
#include <memory>

#include "platform/base/types.h"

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
    const auto it = states_.find(hwnd);
    return it == states_.end() ? nullptr : it->second.get();
  }
  void Create(HWND hwnd) { states_[hwnd] = std::make_unique<State>(); }
  void Remove(HWND hwnd) { states_.erase(hwnd); }

 private:
  std::map<HWND, std::unique_ptr<State>> states_;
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

}  // namespace platform::ui::color::detail
