// How far a page transition has got: the clock-driven progress value that
// every animation kind turns into its frame geometry.
#pragma once

#include "platform/base/types.h"

// Speed curves, numbered as the Acceleration setting stores them.
enum ProgressCurve : unsigned {
  kCurveLinear = 0,
  kCurveSpeedUp = 1,
  kCurveSlowDown = 2,
};

// The first frame counts as already 16 ms in, so a short animation never
// shows its start image twice.
inline constexpr DWORD kAnimationHeadStart = 16;

// Progress after `elapsed` ms of an animation lasting `duration` ms (the head
// start already included), in 0..maximum. Wide arithmetic: duration up to
// 4000 and maximum up to 65535 must not overflow.
unsigned ProgressAt(DWORD elapsed, DWORD duration, unsigned acceleration, unsigned maximum);

// The same from tick counts: start is the tick at which the animation began.
inline unsigned ProgressSince(DWORD start, DWORD now, DWORD duration, unsigned acceleration,
                              unsigned maximum) {
  return ProgressAt(now - (start - kAnimationHeadStart), duration, acceleration, maximum);
}
