#include "graphics/blur_effect.h"

#include <algorithm>
#include <cstdint>

#include "graphics/blur_kernel.h"
#include "graphics/surface.h"

void BlurEffect::BlurDraw::Begin(Surface&, const RECT&) {}
void BlurEffect::BlurDraw::BeforePass(Surface&, const RECT&, WORD) {}
void BlurEffect::BlurDraw::End(Surface&, const RECT&) {}

BlurEffect::BlurEffect(COLORREF tint, BYTE tintRuns, BYTE softenRuns)
    : colour(tint),
      colourRuns(tintRuns),
      blurRuns(softenRuns),
      draw(nullptr),
      ownedDraw(std::make_unique<BlurDraw>()) {
  draw = ownedDraw.get();
}

BlurEffect::BlurEffect(BYTE runs) : BlurEffect(0, 0, runs) {}

BlurEffect::~BlurEffect() = default;

void BlurEffect::SetDraw(std::unique_ptr<BlurDraw> hooks) {
  ownedDraw = std::move(hooks);
  draw = ownedDraw.get();
}

void BlurEffect::SetDraw(BlurDraw& hooks) {
  ownedDraw.reset();
  draw = &hooks;
}

void BlurEffect::Apply(Surface& surface, const RECT& rect) {
  if (!surface.HasPixels()) return;
  // Clipped to the rows the surface holds. A band's edge inside the
  // picture then stays unchanged like the rectangle's border, and each pass
  // carries that one row further in: the band's holder keeps as many rows
  // beyond what it shows as there are passes.
  const RECT clipped{std::max<LONG>(rect.left, 0),
                     static_cast<LONG>(std::max<std::int64_t>(rect.top, surface.Top())),
                     static_cast<LONG>(std::min<std::int64_t>(rect.right, surface.Width())),
                     static_cast<LONG>(std::min<std::int64_t>(rect.bottom, surface.Bottom()))};
  if (clipped.right <= clipped.left || clipped.bottom <= clipped.top) return;
  const UINT w = static_cast<UINT>(clipped.right - clipped.left);
  const UINT h = static_cast<UINT>(clipped.bottom - clipped.top);

  // Every pass reads the result of the one before and never a pixel it has
  // already written this pass. The kernels keep the three row sums a row
  // needs, taken before the row is overwritten, which gives exactly the
  // bytes a pass over a fresh copy of the rectangle would: so no copy is
  // made, and there is no working surface whose creation could fail.
  BlurDraw* hooks = draw;
  if (hooks) hooks->Begin(surface, clipped);
  // The surface is bottom-up: the rectangle's bottom row lies
  // `Bottom() - bottom` rows into memory.
  DWORD* const origin =
      surface.Bits() +
      static_cast<std::size_t>(surface.Bottom() - static_cast<UINT>(clipped.bottom)) *
          surface.Width() +
      clipped.left;
  const PixelBlock block{origin, static_cast<std::ptrdiff_t>(surface.Width())};
  const ConstPixelBlock before{origin, block.stride};
  const WORD passes = static_cast<WORD>(colourRuns + blurRuns);
  for (WORD pass = 0; pass < passes; ++pass) {
    if (hooks) hooks->BeforePass(surface, clipped, pass);
    if (pass < colourRuns) {
      TintPass(before, block, w, h, colour);
    } else {
      BlurPass(before, block, w, h);
    }
  }
  if (hooks) hooks->End(surface, clipped);
}
