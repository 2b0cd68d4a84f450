// Page transitions. Each kind composes its frames into the back buffer
// from two full images (old and new composition, headers included) and
// presents only the page area, timed by the tick count so that a slow device
// drops frames instead of stretching the animation.
#include "graphics/quad.h"
#include "graphics/surface.h"
#include "platform/clock/clock.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"
#include "plugin/animation_geometry.h"
#include "plugin/karvel.h"
#include "plugin/progress.h"

namespace {

struct Frame {
  HDC window;
  Surface& back;
  RECT area;  // x, y, width, height of what each frame presents

  void Present() const {
    BitBlt(window, area.left, area.top, area.right, area.bottom, back.dc, area.left, area.top,
           SRCCOPY);
  }
};

// The clock moves on its own on the device; here a frame that changed
// nothing still has to let some time pass before the next poll.
void LetTimePass(unsigned value, unsigned& last) {
  if (value == last) Sleep(1);
  last = value;
}

void CubeFrame(Surface& back, const Surface& leftFace, const Surface& rightFace, unsigned fold,
               unsigned top, unsigned area, DWORD fill) {
  const unsigned w = back.width;
  if (area == 0 || top + area > back.height || !back.HasPixels() || !leftFace.HasPixels() ||
      !rightFace.HasPixels() || leftFace.width != w || rightFace.width != w) {
    return;
  }
  const CubeShrink shrink = CubeShrinkAt(fold, w, area);
  const unsigned bottomRow = top + area - 1;
  for (unsigned i = 0; i < w; ++i) {
    unsigned s;
    unsigned source;
    const Surface* face;
    if (i < fold) {
      s = shrink.left - i * shrink.left / fold;
      source = i * w / fold;
      face = &leftFace;
    } else {
      const unsigned j = i - fold;
      const unsigned faceWidth = w - fold;
      s = j * shrink.right / faceWidth;
      source = j * w / faceWidth;
      face = &rightFace;
    }
    const unsigned squeezed = area - 2 * s;
    for (unsigned o = 0; o < area; ++o) {
      DWORD& pixel = back.PixelRow(bottomRow - o)[i];
      if (o < s || o >= area - s) {
        pixel = fill;
      } else {
        const unsigned k = o - s;
        pixel = face->PixelRow(bottomRow - k * area / squeezed)[source];
      }
    }
  }
}

}  // namespace

unsigned Karvel::Progress(DWORD start, unsigned maximum) const {
  return ProgressSince(start, GetTickCount(), static_cast<DWORD>(AnimationDuration),
                       static_cast<unsigned>(Acceleration), maximum);
}

void Karvel::Animate(TitlePage* oldPage, TitlePage* newPage, int kind, int direction) {
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  const RECT whole{0, 0, w, h};
  Surface* back = BeginDraw(whole);
  if (!back) return;

  Surface oldImage;
  Surface newImage;
  oldImage.Create(static_cast<UINT>(w), static_cast<UINT>(h), true);
  newImage.Create(static_cast<UINT>(w), static_cast<UINT>(h), true);
  for (Surface* image : {&oldImage, &newImage}) {
    BitBlt(image->dc, 0, 0, w, h, back->dc, 0, 0, SRCCOPY);
    SetBkMode(image->dc, TRANSPARENT);
    SetTextColor(image->dc, GetDefaultTextColor());
  }
  oldPage->Paint(oldImage);
  newPage->Paint(newImage);
  PaintHeaders(oldImage);
  currentPage = newPage;
  Layout();
  PaintHeaders(newImage);
  currentPage = oldPage;

  const DWORD start = GetTickCount();
  HWND window = GetWindow();
  HDC windowDC = ::GetDC(window);
  const int area = h - 2 * vMargin - HeightTitle;
  const int top = static_cast<int>(contentTop);
  Frame frame{windowDC, *back, RECT{hMargin, top, w - 2 * hMargin, area}};
  const bool fromLeft = direction <= 0;
  const int bw = static_cast<int>(back->width);
  unsigned last = ~0u;
  unsigned v = 0;

  switch (kind) {
    case kAnimationBlend:
      frame.area = RECT{hMargin, vMargin, w - 2 * hMargin, h - 2 * vMargin};
      do {
        v = Progress(start, 255);
        BitBlt(back->dc, 0, 0, w, h, oldImage.dc, 0, 0, SRCCOPY);
        newImage.BlendInto(*back, static_cast<BYTE>(v), hMargin, vMargin, w - 2 * hMargin,
                           h - 2 * vMargin);
        frame.Present();
        LetTimePass(v, last);
      } while (v < 255);
      break;
    case kAnimationSlide:
      do {
        v = Progress(start, static_cast<unsigned>(bw));
        const int x = static_cast<int>(v);
        if (fromLeft) {
          BitBlt(back->dc, x, 0, w - x, h, oldImage.dc, 0, 0, SRCCOPY);
          BitBlt(back->dc, 0, 0, x, h, newImage.dc, w - x, 0, SRCCOPY);
        } else {
          BitBlt(back->dc, 0, 0, w - x, h, oldImage.dc, x, 0, SRCCOPY);
          BitBlt(back->dc, w - x, 0, x, h, newImage.dc, 0, 0, SRCCOPY);
        }
        frame.Present();
        LetTimePass(v, last);
      } while (v < static_cast<unsigned>(bw));
      break;
    case kAnimationTurn:
      BitBlt(back->dc, 0, 0, w, h, oldImage.dc, 0, 0, SRCCOPY);
      do {
        v = Progress(start, static_cast<unsigned>(bw));
        const int x = static_cast<int>(v);
        if (fromLeft) {
          StretchBlt(back->dc, 2 * x, 0, -x, h, oldImage.dc, 0, 0, x, h, SRCCOPY);
          BitBlt(back->dc, 0, 0, x, h, newImage.dc, 0, 0, SRCCOPY);
        } else {
          StretchBlt(back->dc, w - x, 0, -x, h, oldImage.dc, w - x, 0, x, h, SRCCOPY);
          BitBlt(back->dc, w - x, 0, x, h, newImage.dc, w - x, 0, SRCCOPY);
        }
        frame.Present();
        LetTimePass(v, last);
      } while (v < static_cast<unsigned>(bw));
      break;
    case kAnimationStripes: {
      const StripeLayout stripes = StripesFor(back->width);
      const int s = static_cast<int>(stripes.width);
      BitBlt(back->dc, 0, 0, w, h, oldImage.dc, 0, 0, SRCCOPY);
      unsigned drawn = 0;
      do {
        v = Progress(start, stripes.width);
        if (v != drawn) {
          const int x = static_cast<int>(v);
          for (unsigned k = 0; k < stripes.count; ++k) {
            const int left = static_cast<int>(k) * s + (fromLeft ? 0 : s - x);
            BitBlt(back->dc, left, 0, x, h, newImage.dc, left, 0, SRCCOPY);
          }
          frame.Present();
          drawn = v;
        }
        LetTimePass(v, last);
      } while (v < stripes.width);
      break;
    }
    case kAnimationCube: {
      const DWORD fill = PixelFromQuad(QuadFromColor(colors[kCubeBackgroundColor], 0));
      const unsigned cubeArea = area > 0 ? static_cast<unsigned>(area) : 0;
      do {
        v = Progress(start, static_cast<unsigned>(w));
        const unsigned fold = fromLeft ? v : static_cast<unsigned>(w) - v;
        CubeFrame(*back, fromLeft ? newImage : oldImage, fromLeft ? oldImage : newImage, fold,
                  contentTop, cubeArea, fill);
        frame.Present();
        LetTimePass(v, last);
      } while (v < static_cast<unsigned>(w));
      BitBlt(back->dc, hMargin, static_cast<int>(headerTop), w - 2 * hMargin, HeightTitle,
             newImage.dc, hMargin, static_cast<int>(headerTop), SRCCOPY);
      break;
    }
    default:
      break;
  }
  ::ReleaseDC(window, windowDC);
  EndDraw(whole);
}
