// The swatch grid: basic colours, custom colours and, as a grid of one, the
// preview of the current colour.
#include <algorithm>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/ui/color_chooser_part_support.h"
#include "platform/ui/color_chooser_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/window/window.h"

namespace platform::ui::color::detail {
namespace {

// What one swatch window remembers. The mark is -1 or below Shown(), so whatever shrinks the grid
// or the list has to recheck it.
struct SwatchesState {
  int columns = 1;
  int rows = 1;
  std::vector<COLORREF> colors;
  int mark = -1;

  // Cells without a colour and colours without a cell both drop out: 20 colours in a 16 x 1 grid
  // show 16.
  int Shown() const { return std::min<int>(static_cast<int>(colors.size()), columns * rows); }
};

// One table serves all swatch windows, with each window's state looked up by its handle.
PartTable<SwatchesState>& Table() {
  static PartTable<SwatchesState> table;
  return table;
}

void Paint(HWND hwnd, const SwatchesState& s, HDC dc) {
  const RECT client = ClientOf(hwnd);
  const HBRUSH background = ControlColors(hwnd, dc, WM_CTLCOLORSTATIC);
  // The whole client is filled first, so the outer ring of unmarked swatches and the cells beyond
  // the count need no drawing later.
  FillRect(dc, &client, background);
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const int t = ControlScale();
  auto inset = [t](RECT r) { return RECT{r.left + t, r.top + t, r.right - t, r.bottom - t}; };
  for (int i = 0; i < s.Shown(); ++i) {
    RECT r = SwatchRect(client, s.columns, s.rows, i);
    const bool marked = i == s.mark;
    if (marked) FillColor(dc, r, frame);
    // Painting goes from the outside in, each smaller fill leaving a ring of t pixels of the one
    // before.
    r = inset(r);
    FillColor(dc, r, marked ? frame : shadow);
    FillColor(dc, inset(r), s.colors[i]);
  }
}

// Moves the mark, or clears it with -1, and ignores an index out of range. Picking the marked
// swatch again skips the repaint but is still reported.
void Mark(HWND hwnd, SwatchesState& s, int index, bool report) {
  if (index < -1 || index >= s.Shown()) return;
  if (index != s.mark) {
    s.mark = index;
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  if (report && index >= 0) ReportPick(hwnd);
}

// Arrow keys walk the grid and stop at its edges.
int Step(const SwatchesState& s, UINT key) {
  const int count = s.Shown();
  if (count == 0) return -1;
  // With nothing marked yet, whichever arrow is pressed starts at the first swatch.
  if (s.mark < 0) return 0;
  int c = s.mark % s.columns;
  int r = s.mark / s.columns;
  switch (key) {
    case VK_LEFT:
      --c;
      break;
    case VK_RIGHT:
      ++c;
      break;
    case VK_UP:
      --r;
      break;
    case VK_DOWN:
      ++r;
      break;
    default:
      return s.mark;
  }
  // Clamping column and row separately stops Right at a row's end: in 16 columns, index 15 stays
  // 15 instead of moving on to 16.
  c = std::clamp(c, 0, s.columns - 1);
  r = std::clamp(r, 0, s.rows - 1);
  const int index = r * s.columns + c;
  // The last row may be partly filled. With 20 colours in 16 x 2, Down from 10 would give 26, so
  // the mark stays at 10.
  return index < count ? index : s.mark;
}

}  // namespace

LRESULT SwatchesProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    Table().Create(hwnd);
    return 0;
  }
  SwatchesState* s = Table().Find(hwnd);
  // Messages that come before WM_CREATE has made the state get the default handling.
  if (s == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
  // The handling common to the parts goes first; an answer from it ends the message here.
  if (const auto answer = CommonPartMessage(Table(), hwnd, message, *s, Paint)) return *answer;
  switch (message) {
    case WM_LBUTTONDOWN: {
      FocusOnTap(hwnd);
      const int index = SwatchAt(ClientOf(hwnd), s->columns, s->rows, PointOf(lParam));
      // A tap on a cell without a colour takes the focus but leaves the mark alone.
      if (index >= 0 && index < s->Shown()) Mark(hwnd, *s, index, true);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_UP || wParam == VK_DOWN) {
        // On an empty grid Step answers -1, which Mark does not report.
        Mark(hwnd, *s, Step(*s, static_cast<UINT>(wParam)), true);
        return 0;
      }
      return DefWindowProc(hwnd, message, wParam, lParam);
    case CPM_SETGRID:
      s->columns = std::max(1, static_cast<int>(wParam));
      s->rows = std::max(1, static_cast<int>(lParam));
      // Shown() already uses the new grid here, so a mark that fell outside it is dropped.
      if (s->mark >= s->Shown()) s->mark = -1;
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case CPM_SETCOLORS: {
      const auto* colors = reinterpret_cast<const COLORREF*>(lParam);
      // The old colours go even when the pointer is null, which leaves the grid empty.
      s->colors.clear();
      if (colors) {
        for (WPARAM i = 0; i < wParam; ++i) s->colors.push_back(colors[i] & 0x00FFFFFF);
      }
      if (s->mark >= s->Shown()) s->mark = -1;
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    }
    case CPM_GETCOLOR:
      // wParam is unsigned, so an index of -1 fails this comparison as well.
      return wParam < s->colors.size() ? static_cast<LRESULT>(s->colors[wParam])
                                       : static_cast<LRESULT>(CLR_INVALID);
    case CPM_SETMARK: {
      // The signed step turns (WPARAM)-1 back into -1.
      const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
      Mark(hwnd, *s, index < 0 ? -1 : index, false);
      return TRUE;
    }
    case CPM_GETMARK:
      return s->mark;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace platform::ui::color::detail
