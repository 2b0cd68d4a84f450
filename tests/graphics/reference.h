// The drawing rules written out plainly, one channel at a time, as the
// expectations of the graphics tests. Nothing here is tuned or vectorised.
#pragma once

#include <vector>

#include "graphics/vector_level.h"
#include "platform/base/types.h"

namespace test {

// d + ((s - d) * a >> 8), with the shift rounding toward minus infinity.
int RuleChannel(int d, int s, int a);
// The rule on blue, green and red; d's fourth byte stays.
DWORD RulePixel(DWORD d, DWORD s, int a);
// The icon blend: opaque replaces whole, transparent keeps, else RulePixel.
DWORD RuleIconPixel(DWORD d, DWORD s);

// One blur (tint false) or tinting pass over a w x h block stored row after
// row, as 3x3 sums straight from their definition.
std::vector<DWORD> ReferencePass(const std::vector<DWORD>& in, UINT w, UINT h, bool tint,
                                 COLORREF colour);

std::vector<DWORD> RandomPixels(std::size_t count, unsigned seed);

// Every vector level this processor runs, plainest first.
std::vector<VectorLevel> AvailableLevels();
const char* LevelName(VectorLevel level);

// Uses one vector level for its lifetime.
class ScopedVectorLevel {
 public:
  explicit ScopedVectorLevel(VectorLevel level) : saved(CurrentVectorLevel()) {
    SetVectorLevel(level);
  }
  ~ScopedVectorLevel() { SetVectorLevel(saved); }
  ScopedVectorLevel(const ScopedVectorLevel&) = delete;
  ScopedVectorLevel& operator=(const ScopedVectorLevel&) = delete;

 private:
  VectorLevel saved;
};

}  // namespace test
