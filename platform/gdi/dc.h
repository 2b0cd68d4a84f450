// Device contexts: what is selected, the colours and modes, the pen
// position, the clip, and where the pixels go.
#pragma once

#include <vector>

#include "platform/gdi/objects.h"

namespace platform::gdi {

struct DcState {
  Pen* pen = nullptr;
  Brush* brush = nullptr;
  Font* font = nullptr;
  Bitmap* bitmap = nullptr;  // memory contexts only
  int bkMode = OPAQUE;
  COLORREF bkColor = RGB(255, 255, 255);
  COLORREF textColor = RGB(0, 0, 0);
  POINT position{};
  bool clipped = false;  // an IntersectClipRect is in force
  RECT clip{};           // device coordinates, when clipped
};

}  // namespace platform::gdi

struct HDC__ {
  bool screen = false;
  POINT origin;     // device position of logical (0, 0): the client origin plus the viewport's
  POINT client;     // device position of the window's client origin (0, 0 in memory)
  RECT screenClip;  // screen contexts: the part of the screen they may touch
  platform::gdi::DcState state;
  std::vector<platform::gdi::DcState> saved;
};

namespace platform::gdi {

HDC__* FindDC(HDC hdc);  // null (and ERROR_INVALID_HANDLE) for a dead handle
HDC NewScreenDC(POINT origin, const RECT& clip);

// Where a drawing call lands: the bitmap, its clip in device coordinates
// (always inside the bitmap) and the logical-to-device offset.
struct Target {
  Bitmap* bitmap = nullptr;
  RECT clip{};
  int dx = 0;
  int dy = 0;
  bool screen = false;
  bool drawn = false;  // set by the painters; a screen target reports it when done

  bool Contains(int x, int y) const {
    return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
  }
};

// The context's target; false for a dead handle.
bool TargetOf(HDC hdc, Target* target);
// Reports screen drawing to the clock; called once per drawing call.
void Finish(const Target& target);

// The bitmap a context reads from (BitBlt sources), or null.
Bitmap* SourceBitmap(HDC__* dc);

RECT Intersect(const RECT& a, const RECT& b);
bool IsEmpty(const RECT& r);

}  // namespace platform::gdi
