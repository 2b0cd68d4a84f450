#include "plugin/transition_frames.h"

#include "model/karvel_data.h"
#include "platform/gdi/gdi.h"
#include "plugin/animation_geometry.h"

namespace {

void CubeFrame(Surface& back, const Surface& leftFace, const Surface& rightFace, unsigned fold,
               unsigned top, unsigned area, DWORD fill) {
  const unsigned w = back.width;
  if (area == 0 || top + area > back.height || !back.HasPixels() || !leftFace.HasPixels() ||
      !rightFace.HasPixels() || leftFace.width != w || rightFace.width != w ||
      leftFace.height != back.height || rightFace.height != back.height) {
    return;
  }
  const CubeShrink shrink = CubeShrinkAt(fold, w, area);
  const unsigned bottomRow = top + area - 1;
  // Column by column, walking the rows through the bottom-up memory.
  DWORD* const backBottom = back.PixelRow(bottomRow);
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
    const DWORD* const faceBottom = face->PixelRow(bottomRow) + source;
    DWORD* out = backBottom + i;
    const unsigned squeezed = area - 2 * s;
    for (unsigned o = 0; o < area; ++o, out += w) {
      if (o < s || o >= area - s) {
        *out = fill;
      } else {
        *out = faceBottom[static_cast<std::size_t>((o - s) * area / squeezed) * w];
      }
    }
  }
}

}  // namespace

unsigned TransitionMaximum(int kind, const Surface& back) {
  switch (kind) {
    case kAnimationBlend:
      return 255;
    case kAnimationStripes:
      return StripesFor(back.width).width;
    default:
      return back.width;
  }
}

void PrepareTransition(int kind, Surface& back, const Surface& oldImage) {
  if (kind == kAnimationTurn || kind == kAnimationStripes) {
    BitBlt(back.dc, 0, 0, static_cast<int>(back.width), static_cast<int>(back.height), oldImage.dc,
           0, 0, SRCCOPY);
  }
}

RECT PresentedArea(int kind, const TransitionGeometry& g) {
  if (kind == kAnimationBlend) {
    return RECT{g.hMargin, g.vMargin, g.width - 2 * g.hMargin, g.height - 2 * g.vMargin};
  }
  return RECT{g.hMargin, g.contentTop, g.width - 2 * g.hMargin, g.area};
}

void DrawTransitionFrame(int kind, Surface& back, const Surface& oldImage,
                         const Surface& newImage, unsigned v, bool fromLeft,
                         const TransitionGeometry& g) {
  const int w = g.width;
  const int h = g.height;
  const int x = static_cast<int>(v);
  switch (kind) {
    case kAnimationBlend:
      BitBlt(back.dc, 0, 0, w, h, oldImage.dc, 0, 0, SRCCOPY);
      newImage.BlendInto(back, static_cast<BYTE>(v), g.hMargin, g.vMargin, w - 2 * g.hMargin,
                         h - 2 * g.vMargin);
      break;
    case kAnimationSlide:
      if (fromLeft) {
        BitBlt(back.dc, x, 0, w - x, h, oldImage.dc, 0, 0, SRCCOPY);
        BitBlt(back.dc, 0, 0, x, h, newImage.dc, w - x, 0, SRCCOPY);
      } else {
        BitBlt(back.dc, 0, 0, w - x, h, oldImage.dc, x, 0, SRCCOPY);
        BitBlt(back.dc, w - x, 0, x, h, newImage.dc, 0, 0, SRCCOPY);
      }
      break;
    case kAnimationTurn:
      // The old page's edge strip folds over, mirrored, as the new one shows.
      if (fromLeft) {
        StretchBlt(back.dc, 2 * x, 0, -x, h, oldImage.dc, 0, 0, x, h, SRCCOPY);
        BitBlt(back.dc, 0, 0, x, h, newImage.dc, 0, 0, SRCCOPY);
      } else {
        StretchBlt(back.dc, w - x, 0, -x, h, oldImage.dc, w - x, 0, x, h, SRCCOPY);
        BitBlt(back.dc, w - x, 0, x, h, newImage.dc, w - x, 0, SRCCOPY);
      }
      break;
    case kAnimationStripes: {
      const StripeLayout stripes = StripesFor(back.width);
      const int s = static_cast<int>(stripes.width);
      for (unsigned k = 0; k < stripes.count; ++k) {
        const int left = static_cast<int>(k) * s + (fromLeft ? 0 : s - x);
        BitBlt(back.dc, left, 0, x, h, newImage.dc, left, 0, SRCCOPY);
      }
      break;
    }
    case kAnimationCube: {
      const unsigned fold = fromLeft ? v : static_cast<unsigned>(w) - v;
      CubeFrame(back, fromLeft ? newImage : oldImage, fromLeft ? oldImage : newImage, fold,
                static_cast<unsigned>(g.contentTop), g.area > 0 ? static_cast<unsigned>(g.area) : 0,
                g.cubeFill);
      break;
    }
    default:
      break;
  }
}
