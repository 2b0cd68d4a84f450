// The vertical scroll bar a list draws inside its own client area (windows
// here have no frame to put one in): an arrow button at each end, the track
// between them and a thumb whose length and place show the visible part.
// Positions count whatever the owner scrolls by (list entries).
//
// Geometry for a bar rectangle B of width w and frame lines t pixels wide
// (ControlScale): each arrow button is a box w wide and min(w, height / 2)
// high at either end; the track runs from t rows above the end of the upper
// button to t rows below the start of the lower one, so that the thumb's
// frame lies on theirs. For a range of total = maxPosition + page units the
// thumb is max(w / 2, track * page / total) long (at most the track) and
// starts (track - thumb) * position / maxPosition rows into the track.
// Without anything to scroll there is no thumb.
#pragma once

#include "platform/gdi/gdi.h"

namespace platform::ui {

struct ScrollRange {
  int position = 0;
  int maxPosition = 0;  // 0: everything is visible
  int page = 1;         // units one view shows
};

enum class ScrollBarPart { None, UpArrow, PageUp, Thumb, PageDown, DownArrow };

class VerticalScrollBar {
 public:
  VerticalScrollBar(const RECT& bar, const ScrollRange& range);

  const RECT& Bar() const { return bar; }
  const RECT& UpArrow() const { return upArrow; }
  const RECT& DownArrow() const { return downArrow; }
  const RECT& Track() const { return track; }
  const RECT& Thumb() const { return thumb; }  // empty without anything to scroll
  const ScrollRange& Range() const { return range; }

  ScrollBarPart Hit(POINT p) const;
  // The position that puts the thumb's top at `thumbTop`, rounded to the
  // nearest and kept within the range.
  int PositionForThumbTop(int thumbTop) const;

  // The bar framed in COLOR_WINDOWFRAME with the track in COLOR_SCROLLBAR;
  // the buttons as arrow buttons (DrawArrowButton), grey when their way is
  // at its end or the bar is disabled, pressed while the stylus holds them;
  // the thumb a framed COLOR_WINDOW box.
  void Draw(HDC dc, bool enabled, ScrollBarPart pressed) const;

 private:
  RECT bar{};
  RECT upArrow{};
  RECT downArrow{};
  RECT track{};
  RECT thumb{};
  ScrollRange range;
};

}  // namespace platform::ui
