// Page transitions. Each kind composes its frames into the back buffer
// from two full images (old and new composition, headers included) and
// presents only the page area, timed by the tick count so that a slow device
// drops frames instead of stretching the animation.
#include <algorithm>

#include "graphics/quad.h"
#include "graphics/surface.h"
#include "platform/clock/clock.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"
#include "plugin/animation_geometry.h"
#include "plugin/karvel.h"
#include "plugin/progress.h"
#include "plugin/today_screen.h"
#include "plugin/transition_frames.h"

namespace {

// The clock moves on its own on the device; here a frame that changed
// nothing still has to let some time pass before the next poll.
void LetTimePass(unsigned value, unsigned& last) {
  if (value == last) Sleep(1);
  last = value;
}

}  // namespace

RowSpan Karvel::CubeReads(RowSpan shown, UINT rows) const {
  return CubeFaceRows(shown, contentTop,
                      static_cast<long long>(rows) - 2LL * vMargin - HeightTitle);
}

unsigned Karvel::Progress(DWORD start, unsigned maximum) const {
  return ProgressSince(start, GetTickCount(), static_cast<DWORD>(AnimationDuration),
                       static_cast<unsigned>(Acceleration), maximum);
}

void Karvel::PaintTransitionImages(TitlePage* oldPage, TitlePage* newPage, Surface& oldImage,
                                   Surface& newImage, const RECT& whole) {
  for (Surface* image : {&oldImage, &newImage}) {
    BlendBackground(*image, whole, 255);
    SetBkMode(image->Dc(), TRANSPARENT);
    SetTextColor(image->Dc(), GetDefaultTextColor());
  }
  oldPage->Paint(oldImage);
  newPage->Paint(newImage);
  PaintHeaders(oldImage);
  // The new image's headers as they will stand once the new page is shown.
  currentPage = newPage;
  Layout();
  PaintHeaders(newImage);
  currentPage = oldPage;
}

TransitionGeometry Karvel::TransitionGeometryOf(int w, int h) const {
  TransitionGeometry g;
  g.width = w;
  g.height = h;
  g.hMargin = hMargin;
  g.vMargin = vMargin;
  g.contentTop = static_cast<int>(contentTop);
  g.area = h - 2 * vMargin - HeightTitle;
  g.cubeFill = PixelFromQuad(QuadFromColor(colors[kCubeBackgroundColor], 0));
  return g;
}

void Karvel::Animate(TitlePage* oldPage, TitlePage* newPage, int kind, int direction) {
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(WindowHeight());
  const RECT whole{0, 0, w, h};
  Surface* back = BeginDraw(whole);
  if (!back) return;

  // The images hold the rows the back buffer holds; a cube's faces also
  // the rows it samples, which the background holds for it.
  const Surface* under = Screen() ? Screen()->Background() : nullptr;
  const Surface& rows = kind == kAnimationCube && under && under->Dc() ? *under : *back;
  Surface oldImage;
  Surface newImage;
  oldImage.CreateBand(static_cast<UINT>(w), static_cast<UINT>(h), rows.Top(), rows.Height(), true);
  newImage.CreateBand(static_cast<UINT>(w), static_cast<UINT>(h), rows.Top(), rows.Height(), true);
  PaintTransitionImages(oldPage, newPage, oldImage, newImage, whole);

  const DWORD start = GetTickCount();
  HWND window = GetWindow();
  HDC windowDC = ::GetDC(window);
  const TransitionGeometry g = TransitionGeometryOf(w, h);
  const RECT shown = PresentedArea(kind, g);
  const bool fromLeft = direction <= 0;
  const unsigned maximum = TransitionMaximum(kind, *back);
  PrepareTransition(kind, *back, oldImage);
  unsigned last = ~0u;
  unsigned drawn = 0;
  unsigned v = 0;
  do {
    v = Progress(start, maximum);
    // Stripes only grow; an unchanged value would redraw the same frame.
    if (kind != kAnimationStripes || v != drawn) {
      DrawTransitionFrame(kind, *back, oldImage, newImage, v, fromLeft, g);
      BitBlt(windowDC, shown.left, shown.top, shown.right, shown.bottom, back->Dc(), shown.left,
             shown.top, SRCCOPY);
      drawn = v;
    }
    LetTimePass(v, last);
  } while (v < maximum);
  if (kind == kAnimationCube) {
    BitBlt(back->Dc(), hMargin, static_cast<int>(headerTop), w - 2 * hMargin, HeightTitle,
           newImage.Dc(), hMargin, static_cast<int>(headerTop), SRCCOPY);
  }
  ::ReleaseDC(window, windowDC);
  EndDraw(whole);
}
