// Rectangles, rounded rectangles and ellipses, all as one shape: a box whose
// corners are cut to quarter ellipses (none for a rectangle, the whole box
// for an ellipse).
#include <algorithm>
#include <utility>

#include "platform/base/error.h"
#include "platform/gdi/raster.h"

using namespace platform::gdi;

namespace {

using Wide = __int128;

// Corner sizes beyond the box are cut to the box; this one always is.
constexpr long long kWholeBox = 1LL << 40;

// The box is half-open: right and bottom lie one past the last pixel. Corner sizes are full
// ellipse axes, not radii, and zero or less means a square corner.
struct Shape {
  long long left, top, right, bottom;
  long long cornerWidth, cornerHeight;

  // Callers pass cornerBy as twice `by`, because moving a border out by 1 widens the corner
  // ellipse by 2. A rectangle starts at corner 0, so a pen 5 wide gives its outer border corners
  // of 4, which cuts off the outermost corner pixel.
  Shape Grown(long long by, long long cornerBy) const {
    return Shape{left - by,
                 top - by,
                 right + by,
                 bottom + by,
                 cornerWidth + cornerBy,
                 cornerHeight + cornerBy};
  }

  bool Contains(long long x, long long y) const {
    if (x < left || x >= right || y < top || y >= bottom) return false;
    const long long ew = std::min(cornerWidth, right - left);
    const long long eh = std::min(cornerHeight, bottom - top);
    if (ew <= 0 || eh <= 0) return true;
    // Pixel centres are compared in doubled coordinates to stay integral.
    long long cl, cr, ct, cb;
    // The centre of pixel x is 2x + 1 here. With left 0 and ew 4, pixels 0 and 1 (1 and 3, below
    // 4) fall in the left corner and pixel 2 (5) does not.
    if (2 * x + 1 < 2 * left + ew) {
      cl = left, cr = left + ew;
    } else if (2 * x + 1 > 2 * right - ew) {
      cl = right - ew, cr = right;
    } else {
      return true;
    }
    if (2 * y + 1 < 2 * top + eh) {
      ct = top, cb = top + eh;
    } else if (2 * y + 1 > 2 * bottom - eh) {
      ct = bottom - eh, cb = bottom;
    } else {
      return true;
    }
    // The test multiplies four side lengths, which passes 64 bits for a box 100000 pixels wide and
    // high, hence the 128-bit type.
    const Wide w = cr - cl, h = cb - ct;
    const Wide px = 2 * x + 1 - cl - cr, py = 2 * y + 1 - ct - cb;
    // This is (px/w)^2 + (py/h)^2 <= 1 with the divisions multiplied out. px and py are doubled
    // offsets from the ellipse's centre, so they compare with full axes.
    return px * px * h * h + py * py * w * w <= w * w * h * h;
  }
};

// Distance of an outline pixel along the outer border, clockwise from the
// top-left corner, for dashed rectangle outlines.
long long BorderDistance(const Shape& outer, int width, long long x, long long y) {
  // A corner pixel ends one side and starts the next, so a side counts its length less 1. For a 10
  // x 6 box the top right corner is at 9, the bottom right at 14 and the bottom left at 23. Pixels
  // across the pen's thickness share one distance.
  const long long w = outer.right - outer.left, h = outer.bottom - outer.top;
  if (y < outer.top + width) return x - outer.left;
  if (x >= outer.right - width) return (w - 1) + (y - outer.top);
  if (y >= outer.bottom - width) return (w - 1) + (h - 1) + (outer.right - 1 - x);
  return 2 * (w - 1) + (h - 1) + (outer.bottom - 1 - y);
}

// Asks `inside` about the pixels of bounds that lie in the target's clip and sets those it
// accepts. Row writes are limited by that clip alone, so it must lie within the bitmap.
template <class Inside>
void Paint(Target& target, const Shape& bounds, DWORD pixel, Inside inside) {
  RECT area{static_cast<LONG>(std::max<long long>(bounds.left, target.clip.left)),
            static_cast<LONG>(std::max<long long>(bounds.top, target.clip.top)),
            static_cast<LONG>(std::min<long long>(bounds.right, target.clip.right)),
            static_cast<LONG>(std::min<long long>(bounds.bottom, target.clip.bottom))};
  for (int y = area.top; y < area.bottom; ++y) {
    DWORD* row = target.bitmap->Row(y);
    for (int x = area.left; x < area.right; ++x) {
      if (inside(x, y)) {
        row[x] = pixel;
        target.drawn = true;
      }
    }
  }
}

// Fills first and strokes second, so the outline covers the rim of the fill. Corners may be given
// in either order; they are sorted and then moved to device coordinates in 64 bits.
BOOL DrawShape(HDC hdc, int left, int top, int right, int bottom, long long cornerWidth,
               long long cornerHeight, bool dashable) {
  Target target;
  if (!TargetOf(hdc, &target)) return FALSE;
  HDC__* dc = FindDC(hdc);
  const Pen& pen = *dc->state.pen;
  const Brush& brush = *dc->state.brush;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  Shape box{static_cast<long long>(left) + target.dx,
            static_cast<long long>(top) + target.dy,
            static_cast<long long>(right) + target.dx,
            static_cast<long long>(bottom) + target.dy,
            std::max(0LL, cornerWidth),
            std::max(0LL, cornerHeight)};
  if (pen.style == PS_NULL) {
    if (!brush.hollow) {
      // Without a pen the shape is one pixel smaller at the right and bottom: 0 to 10 fills pixels
      // 0 to 8.
      Shape fill{box.left,       box.top,         box.right - 1,
                 box.bottom - 1, box.cornerWidth, box.cornerHeight};
      Paint(target, fill, ToPixel(brush.color),
            [&](long long x, long long y) { return fill.Contains(x, y); });
    }
    Finish(target);
    return TRUE;
  }
  if (!brush.hollow) {
    // One pixel in from the box, so the fill meets a pen of width 1 without a gap; a wider pen
    // paints over part of it.
    Shape fill = box.Grown(-1, -2);
    Paint(target, fill, ToPixel(brush.color),
          [&](long long x, long long y) { return fill.Contains(x, y); });
  }
  const int w = pen.width;
  // Splits the pen around the box edge. For width 4, h is 1: the outer border lies 1 outside the
  // box and the inner one 3 inside, 4 pixels in between.
  const int h = (w - 1) / 2;
  const Shape outer = box.Grown(h, 2 * h);
  const Shape inner = box.Grown(h - w, 2 * (h - w));
  const bool dashed = dashable && pen.style == PS_DASH;
  Paint(target, outer, ToPixel(pen.color), [&](long long x, long long y) {
    if (!outer.Contains(x, y) || inner.Contains(x, y)) return false;
    // Dashes scale with the pen: 4 widths on, 2 off, so width 1 gives 4 pixels drawn and 2
    // skipped.
    return !dashed || BorderDistance(outer, w, x, y) % (6LL * w) < 4LL * w;
  });
  Finish(target);
  return TRUE;
}

}  // namespace

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  return DrawShape(hdc, left, top, right, bottom, 0, 0, true);
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  return DrawShape(hdc, left, top, right, bottom, kWholeBox, kWholeBox, false);
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
  return DrawShape(hdc, left, top, right, bottom, width, height, false);
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  Brush* fill = ResolveBrush(brush);
  if (rect == nullptr || fill == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Target target;
  if (!TargetOf(hdc, &target)) return 0;
  if (!fill->hollow) {
    // A hollow brush paints nothing, yet the call still reports success.
    FillBox(target,
            RECT{rect->left + target.dx, rect->top + target.dy, rect->right + target.dx,
                 rect->bottom + target.dy},
            ToPixel(fill->color));
  }
  Finish(target);
  return 1;
}
