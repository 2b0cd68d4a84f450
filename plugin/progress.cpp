/*
 * Turns elapsed time into a progress value along a linear, accelerating or decelerating curve,
 * rounding down.
 */
#include "plugin/progress.h"

#include <cstdint>

unsigned ProgressAt(DWORD elapsed, DWORD duration, unsigned acceleration, unsigned maximum) {
  // Also catches a zero duration, which would otherwise be divided by below.
  if (elapsed >= duration) return maximum;
  const std::uint64_t e = elapsed;
  const std::uint64_t d = duration;
  const std::uint64_t m = maximum;
  // A quarter of the way to 240 gives 15 speeding up, 105 slowing down and 60 linear.
  switch (acceleration) {
    case kCurveSpeedUp:
      return static_cast<unsigned>(e * e * m / (d * d));
    case kCurveSlowDown:
      return static_cast<unsigned>((d * d - (d - e) * (d - e)) * m / (d * d));
    default:
      return static_cast<unsigned>(e * m / d);
  }
}
