/*
 * Lays out a scroll bar once, in the constructor, and answers everything else from the stored
 * rectangles. Hit testing, the conversion of a dragged thumb back to a position, and painting only
 * read that layout, so a new range or size needs a new object. The caller keeps the scroll
 * position.
 */
#include "platform/ui/controls/vertical_scroll_bar.h"

#include <algorithm>

#include "platform/ui/controls/control_drawing.h"

namespace platform::ui {
namespace {

bool Inside(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

VerticalScrollBar::VerticalScrollBar(const RECT& bar, const ScrollRange& range)
    : bar_(bar), range_(range) {
  // std::clamp needs its upper bound no lower than 0, so maxPosition is corrected before position;
  // a page of at least 1 keeps the thumb's divisor positive.
  range_.maxPosition = std::max(range_.maxPosition, 0);
  range_.page = std::max(range_.page, 1);
  range_.position = std::clamp(range_.position, 0, range_.maxPosition);
  const int t = ControlScale();
  const int width = bar.right - bar.left;
  const int height = std::max<int>(bar.bottom - bar.top, 0);
  const int button = std::min(width, height / 2);
  up_ = RECT{bar.left, bar.top, bar.right, bar.top + button};
  down_ = RECT{bar.left, bar.bottom - button, bar.right, bar.bottom};
  track_ = RECT{bar.left, up_.bottom - t, bar.right, std::max(up_.bottom - t, down_.top + t)};
  thumb_ = RECT{};
  const int trackLength = track_.bottom - track_.top;
  if (range_.maxPosition > 0 && trackLength > 0) {
    const int total = range_.maxPosition + range_.page;
    // With a track of 76 rows, width 13, maxPosition 30 and page 10, the thumb is 76 * 10 / 40 =
    // 19 long; position 15 puts it 57 * 15 / 30 = 28 rows down.
    const int length =
        std::min(trackLength, std::max(width / 2, trackLength * range_.page / total));
    const int offset = (trackLength - length) * range_.position / range_.maxPosition;
    thumb_ = RECT{bar.left, track_.top + offset, bar.right, track_.top + offset + length};
  }
}

ScrollBarPart VerticalScrollBar::Hit(POINT p) const {
  if (!Inside(bar_, p)) return ScrollBarPart::None;
  // The track overlaps each button by the frame's thickness, so the arrows are tested first and
  // win those shared rows.
  if (Inside(up_, p)) return ScrollBarPart::UpArrow;
  if (Inside(down_, p)) return ScrollBarPart::DownArrow;
  if (thumb_.bottom <= thumb_.top) return ScrollBarPart::None;
  if (p.y < thumb_.top) return ScrollBarPart::PageUp;
  if (p.y >= thumb_.bottom) return ScrollBarPart::PageDown;
  return ScrollBarPart::Thumb;
}

int VerticalScrollBar::PositionForThumbTop(int thumbTop) const {
  const int free = (track_.bottom - track_.top) - (thumb_.bottom - thumb_.top);
  // A thumb that fills the track cannot move; returning here also avoids dividing by zero.
  if (free <= 0 || range_.maxPosition == 0) return range_.position;
  const int offset = std::clamp(thumbTop - static_cast<int>(track_.top), 0, free);
  // Adding half the divisor rounds to nearest: offset 28 of 57 free rows with maxPosition 30 gives
  // (840 + 28) / 57 = 15.
  return std::clamp((offset * range_.maxPosition + free / 2) / free, 0, range_.maxPosition);
}

void VerticalScrollBar::Draw(HDC dc, bool enabled, ScrollBarPart pressed) const {
  const int t = ControlScale();
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  FillColor(dc, bar_, GetSysColor(COLOR_SCROLLBAR));
  DrawFrame(dc, bar_, t, frame);
  const bool scrolls = enabled && range_.maxPosition > 0;
  const bool up = scrolls && range_.position > 0;
  const bool down = scrolls && range_.position < range_.maxPosition;
  DrawArrowButton(dc, up_, ArrowDirection::Up, up && pressed == ScrollBarPart::UpArrow, up);
  DrawArrowButton(dc, down_, ArrowDirection::Down, down && pressed == ScrollBarPart::DownArrow,
                  down);
  // Drawn last, so the thumb's frame covers the button edges it shares at either end.
  if (enabled && thumb_.bottom > thumb_.top) {
    FillColor(dc, thumb_, GetSysColor(COLOR_WINDOW));
    DrawFrame(dc, thumb_, t, frame);
  }
}

}  // namespace platform::ui
