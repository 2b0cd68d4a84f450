/*
 * Detects the processor's level into two separate statics, a constant best and an adjustable
 * current one, each initialised on first use.
 */
#include "graphics/vector_level.h"

#include <algorithm>

namespace {

VectorLevel Detect() {
#if defined(__x86_64__)
  return __builtin_cpu_supports("avx2") ? VectorLevel::kAvx2 : VectorLevel::kSse2;
#else
  return VectorLevel::kPlain;
#endif
}

VectorLevel& Current() {
  static VectorLevel level = Detect();
  return level;
}

}  // namespace

VectorLevel BestVectorLevel() {
  static const VectorLevel best = Detect();
  return best;
}

VectorLevel CurrentVectorLevel() { return Current(); }

// std::min relies on the enumerators standing in ascending order.
void SetVectorLevel(VectorLevel level) { Current() = std::min(level, BestVectorLevel()); }
