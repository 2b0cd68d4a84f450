/*
 * Turns a stylus displacement into one slide direction, horizontal first; at width 240 and 20
 * percent, 48 pixels across need under 24 down.
 */
#include "plugin/gesture.h"

#include <cstdlib>

GestureDirection ClassifyMove(int dx, int dy, const GestureThresholds& t) {
  const unsigned adx = static_cast<unsigned>(std::abs(dx));
  const unsigned ady = static_cast<unsigned>(std::abs(dy));
  if (adx >= t.percentHorizontal * t.width / 100 && ady < adx / 2) {
    return dx > 0 ? kGestureRight : kGestureLeft;
  }
  if (ady >= t.percentVertical * t.height / 100 && adx < ady / 2) {
    return dy > 0 ? kGestureDown : kGestureUp;
  }
  return kGestureNone;
}
