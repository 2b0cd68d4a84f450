// One pass of the blur effect's 3x3 kernels over a block of pixels.
//
// `source` holds the block's pixels before the pass, `target` the block
// itself; they may be the very same pixels (the pass then works in place and
// gives the same bytes as from a copy). Rows are `stride` words apart in each
// (either memory order: the kernels are symmetric). Only pixels strictly
// inside the block are written, and of those only blue, green and red: the
// one-pixel border and every fourth byte stay.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

struct PixelBlock {
  DWORD* bits = nullptr;
  std::ptrdiff_t stride = 0;  // words from one row to the next
};

struct ConstPixelBlock {
  const DWORD* bits = nullptr;
  std::ptrdiff_t stride = 0;
};

// out := (corners + 2 * edges + 4 * centre) >> 4, the binomial kernel.
void BlurPass(ConstPixelBlock source, PixelBlock target, UINT width, UINT height);

// out := (corners + 2 * edges + 16 * centre + 4 * channel of `colour`) >> 5,
// which moves each pixel an eighth of the way towards the colour.
void TintPass(ConstPixelBlock source, PixelBlock target, UINT width, UINT height, COLORREF colour);
