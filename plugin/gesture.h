// Turning stylus travel into a slide direction.
#pragma once

// Directions, numbered as the pages' gesture commands are.
enum GestureDirection : int {
  kGestureLeft = 0,
  kGestureRight = 1,
  kGestureUp = 2,
  kGestureDown = 3,
  kGestureNone = 4,
};

inline bool IsHorizontal(GestureDirection g) { return g == kGestureLeft || g == kGestureRight; }
inline bool IsVertical(GestureDirection g) { return g == kGestureUp || g == kGestureDown; }

// What the classifier needs to know about the item and its settings.
struct GestureThresholds {
  unsigned width = 0;   // item width in pixels
  unsigned height = 0;  // item height in pixels
  unsigned percentHorizontal = 20;
  unsigned percentVertical = 50;
};

// The direction of a move from the press point (dx, dy), or none. A slide
// must travel its share of the item's size and stay within a half-slope of
// its axis; the horizontal test wins when both would match.
GestureDirection ClassifyMove(int dx, int dy, const GestureThresholds& t);
