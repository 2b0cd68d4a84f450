/*
 * Holds the system colours, the brushes made from them and the font smoothing flag in one static
 * state. The drawing code and the platform calls read it; the host functions change it. A colour's
 * brush is made when first asked for and shared from then on, so a colour change has to reach both
 * the table and that brush. Metrics are worked out from the screen at the time of the call, so a
 * resized screen shows up at once.
 */
#include "platform/gdi/system.h"

#include <algorithm>
#include <array>

#include "platform/base/error.h"
#include "platform/gdi/host.h"
#include "platform/gdi/screen.h"

namespace platform::gdi {
namespace {

// The default table is filled by position, so its rows must stay in the order of the COLOR_
// values. A row too many fails to compile, but a row too few leaves black at the end.
constexpr int kColorCount = COLOR_STATICTEXT + 1;

// The device's standard scheme.
constexpr std::array<COLORREF, kColorCount> kDefaultColors = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(224, 224, 224),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(192, 192, 192),  // COLOR_STATIC
    RGB(0, 0, 0),        // COLOR_STATICTEXT
};

struct SystemState {
  std::array<COLORREF, kColorCount> colors = kDefaultColors;
  // Null until SysColorBrush is first asked for that colour.
  std::array<Brush*, kColorCount> brushes = {};
  bool smoothing = false;
};

// Made on first use, so it is ready even for calls during static initialisation.
SystemState& State() {
  static SystemState state;
  return state;
}

// Drops the flag bit, so an index with or without it means the same colour; -1 stands for an index
// outside the table.
int ColorIndex(int index) {
  index &= ~SYS_COLOR_INDEX_FLAG;
  return index >= 0 && index < kColorCount ? index : -1;
}

}  // namespace

COLORREF SysColor(int index) {
  int i = ColorIndex(index);
  return i < 0 ? 0 : State().colors[static_cast<std::size_t>(i)];
}

Brush* SysColorBrush(int index) {
  int i = ColorIndex(index);
  if (i < 0) return nullptr;
  // A reference to the table slot, so the assignment below is what caches the brush.
  Brush*& brush = State().brushes[static_cast<std::size_t>(i)];
  if (brush == nullptr) {
    auto made = std::make_unique<Brush>(false, SysColor(i));
    // Has to be set before the move, after which `made` no longer holds the brush.
    made->stock = true;
    brush = static_cast<Brush*>(Adopt(std::move(made)));
  }
  return brush;
}

bool SmoothingSetting() { return State().smoothing; }

int ScreenScale() { return std::min(ScreenWidth(), ScreenHeight()) >= 480 ? 2 : 1; }

}  // namespace platform::gdi

namespace platform::host {

void SetFontSmoothing(bool on) { gdi::State().smoothing = on; }
bool FontSmoothing() { return gdi::State().smoothing; }

void SetSysColor(int index, COLORREF color) {
  int i = gdi::ColorIndex(index);
  if (i < 0) return;
  // The mask keeps the three colour bytes and drops the top one.
  gdi::State().colors[static_cast<std::size_t>(i)] = color & 0xFFFFFF;
  // The brush is recoloured in place rather than replaced, so handles given out earlier stay valid
  // and paint in the new colour.
  if (gdi::Brush* brush = gdi::State().brushes[static_cast<std::size_t>(i)]) {
    brush->color = color & 0xFFFFFF;
  }
}

void ResetSysColors() {
  // Goes through SetSysColor rather than copying the table, so brushes already made get their
  // colours back too.
  for (int i = 0; i < gdi::kColorCount; ++i)
    SetSysColor(i, gdi::kDefaultColors[static_cast<std::size_t>(i)]);
}

}  // namespace platform::host

using namespace platform::gdi;

int GetSystemMetrics(int index) {
  // Bars, captions and icons grow with the scale (a scroll bar is 13 or 26 pixels), while borders,
  // frames and edges keep their size.
  const int scale = ScreenScale();
  switch (index) {
    case SM_CXSCREEN:
      return ScreenWidth();
    case SM_CYSCREEN:
      return ScreenHeight();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
      return 13 * scale;
    case SM_CYCAPTION:
    case SM_CYMENU:
      return 26 * scale;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return 3;
    case SM_CXEDGE:
    case SM_CYEDGE:
      return 2;
    case SM_CXICON:
    case SM_CYICON:
      return 32 * scale;
    case SM_CXSMICON:
    case SM_CYSMICON:
      return 16 * scale;
    default:
      // An unknown index gives 0 and sets no error.
      return 0;
  }
}

DWORD GetSysColor(int index) { return SysColor(index); }

HBRUSH GetSysColorBrush(int index) { return SysColorBrush(index); }

BOOL SystemParametersInfo(UINT action, UINT uiParam, LPVOID param, UINT) {
  switch (action) {
    case SPI_GETFONTSMOOTHING:
      // Leaves the switch for the shared error exit below, as an unknown action does.
      if (param == nullptr) break;
      *static_cast<BOOL*>(param) = SmoothingSetting() ? TRUE : FALSE;
      return TRUE;
    case SPI_SETFONTSMOOTHING:
      platform::host::SetFontSmoothing(uiParam != 0);
      return TRUE;
    default:
      break;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}
