// The hue/saturation field: every hue across, saturation from full at the
// top to none at the bottom, all at the middle lightness.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/ui/color_chooser_part_support.h"
#include "platform/ui/color_chooser_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/window/window.h"

namespace platform::ui::color::detail {
namespace {

// The field's pixels depend only on its size, so they are computed once per
// size into a bitmap and copied on every paint.
class FieldPicture {
 public:
  FieldPicture() = default;
  // The object owns its bitmap; a copy would delete the same handle a second time.
  FieldPicture(const FieldPicture&) = delete;
  FieldPicture& operator=(const FieldPicture&) = delete;
  ~FieldPicture() { Drop(); }

  // Makes the bitmap again only when the size differs from the last one made. If making it fails,
  // nothing is drawn, and the null handle causes another try at the next paint.
  void Draw(HDC dc, int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (bitmap == nullptr || width != madeWidth || height != madeHeight) Make(width, height);
    if (bitmap == nullptr) return;
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    // A bitmap can't be deleted while it is selected into a device context, so it is taken out
    // here, ahead of any later Drop.
    SelectObject(memory, old);
    DeleteDC(memory);
  }

 private:
  void Make(int width, int height) {
    Drop();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row 0 first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The made size stays at its old value on failure, which does no harm because Draw tests the
    // handle first.
    if (bitmap == nullptr) return;
    madeWidth = width;
    madeHeight = height;
    auto* pixels = static_cast<DWORD*>(bits);
    for (int y = 0; y < height; ++y) {
      const int saturation = LevelAtRow(y, height);
      for (int x = 0; x < width; ++x) {
        const COLORREF c = HslToRgb({HueAtColumn(x, width), saturation, kMiddleLightness});
        // COLORREF keeps red in the low byte and the 32-bit bitmap keeps blue there, so red and
        // blue change places: 0x000000FF becomes 0x00FF0000. Rows of 32-bit pixels have no
        // padding, so y * width + x finds the pixel.
        pixels[static_cast<std::size_t>(y) * width + x] =
            (DWORD{GetRValue(c)} << 16) | (DWORD{GetGValue(c)} << 8) | GetBValue(c);
      }
    }
  }
  void Drop() {
    if (bitmap) DeleteObject(bitmap);
    bitmap = nullptr;
  }

  HBITMAP bitmap = nullptr;
  int madeWidth = 0;  // the size the bitmap was made for
  int madeHeight = 0;
};

// The position of the mark, with the picture it is drawn over. PartTable drops the state on
// WM_NCDESTROY, and the bitmap goes with it.
struct SpectrumState {
  int hue = 0;
  int saturation = 0;
  FieldPicture picture;
};

PartTable<SpectrumState>& Table() {
  static PartTable<SpectrumState> table;
  return table;
}

void Paint(HWND hwnd, SpectrumState& s, HDC dc) {
  const RECT client = ClientOf(hwnd);
  s.picture.Draw(dc, client.right, client.bottom);
  const int cx = ColumnOfHue(s.hue, client.right);
  const int cy = RowOfLevel(s.saturation, client.bottom);
  const int t = ControlScale();
  // The mark is tested pixel by pixel, but only within the square that can hold it. Pixels beyond
  // the window's edge are clipped by SetPixel.
  const int reach = kMarkOuter * t;
  for (int y = cy - reach; y <= cy + reach; ++y) {
    for (int x = cx - reach; x <= cx + reach; ++x) {
      if (OnFieldMark(x, y, cx, cy, t)) SetPixel(dc, x, y, kMarkColor);
    }
  }
}

// Repaints only on a real change, yet reports whenever asked, so pressing on the marked spot still
// counts as a pick.
void Move(HWND hwnd, SpectrumState& s, int hue, int saturation, bool report) {
  if (hue != s.hue || saturation != s.saturation) {
    s.hue = hue;
    s.saturation = saturation;
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  if (report) ReportPick(hwnd);
}

// The press always reports; moving on and lifting report what they change.
void PickAt(HWND hwnd, SpectrumState& s, POINT p, bool press) {
  const RECT client = ClientOf(hwnd);
  // A captured drag can leave the window; the model holds the point to the nearest edge. In a
  // field 120 wide, x = 300 counts as column 119, hue 238.
  const int hue = HueAtColumn(p.x, client.right);
  const int saturation = LevelAtRow(p.y, client.bottom);
  Move(hwnd, s, hue, saturation, press || hue != s.hue || saturation != s.saturation);
}

// One key press moves the mark one pixel; the hue runs round the field.
void Step(HWND hwnd, SpectrumState& s, UINT key) {
  const RECT client = ClientOf(hwnd);
  // An empty window would make the remainders below divide by zero.
  if (client.right <= 0 || client.bottom <= 0) return;
  int x = ColumnOfHue(s.hue, client.right);
  int y = RowOfLevel(s.saturation, client.bottom);
  switch (key) {
    case VK_LEFT:
      // Adding the width first keeps the value from going negative: at width 120, column 0 steps
      // to 119. Rows stop at the ends instead, as saturation has no way round.
      x = (x + client.right - 1) % client.right;
      break;
    case VK_RIGHT:
      x = (x + 1) % client.right;
      break;
    case VK_UP:
      y = std::max(0, y - 1);
      break;
    case VK_DOWN:
      y = std::min<int>(client.bottom - 1, y + 1);
      break;
    default:
      return;
  }
  Move(hwnd, s, HueAtColumn(x, client.right), LevelAtRow(y, client.bottom), true);
}

}  // namespace

LRESULT SpectrumProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    Table().Create(hwnd);
    return 0;
  }
  // No state exists before WM_CREATE or after WM_NCDESTROY, and messages at those times take the
  // default handling.
  SpectrumState* s = Table().Find(hwnd);
  if (s == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
  // After WM_NCDESTROY s points at a deleted state, so an answer must be returned without touching
  // it.
  if (const auto answer = CommonPartMessage(Table(), hwnd, message, *s, Paint)) return *answer;
  switch (message) {
    case WM_LBUTTONDOWN:
      FocusOnTap(hwnd);
      SetCapture(hwnd);
      PickAt(hwnd, *s, PointOf(lParam), true);
      return 0;
    case WM_MOUSEMOVE:
      // Holding the capture is what marks a drag; plain movement over the field picks nothing.
      if (GetCapture() == hwnd) PickAt(hwnd, *s, PointOf(lParam), false);
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd) {
        PickAt(hwnd, *s, PointOf(lParam), false);
        ReleaseCapture();
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_UP || wParam == VK_DOWN) {
        Step(hwnd, *s, static_cast<UINT>(wParam));
        return 0;
      }
      return DefWindowProc(hwnd, message, wParam, lParam);
    case CPM_SETHSL: {
      const Hsl hsl = UnpackHsl(lParam);
      // Hue 240 is the same as 0 on the circle, so it wraps, while saturation is held at its top.
      // No report goes out, since the dialog is the sender.
      Move(hwnd, *s, hsl.hue % kHueCount, std::min(hsl.saturation, kHslMax), false);
      return TRUE;
    }
    case CPM_GETHSL:
      return PackHsl({s->hue, s->saturation, 0});
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace platform::ui::color::detail
