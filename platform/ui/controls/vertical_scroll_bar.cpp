#include "platform/ui/controls/vertical_scroll_bar.h"

#include <algorithm>

#include "platform/ui/controls/control_drawing.h"

namespace platform::ui {
namespace {

bool Inside(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

VerticalScrollBar::VerticalScrollBar(const RECT& area, const ScrollRange& wanted)
    : bar(area), range(wanted) {
  range.maxPosition = std::max(range.maxPosition, 0);
  range.page = std::max(range.page, 1);
  range.position = std::clamp(range.position, 0, range.maxPosition);
  const int t = ControlScale();
  const int width = bar.right - bar.left;
  const int height = std::max<int>(bar.bottom - bar.top, 0);
  const int button = std::min(width, height / 2);
  upArrow = RECT{bar.left, bar.top, bar.right, bar.top + button};
  downArrow = RECT{bar.left, bar.bottom - button, bar.right, bar.bottom};
  track = RECT{bar.left, upArrow.bottom - t, bar.right,
               std::max(upArrow.bottom - t, downArrow.top + t)};
  thumb = RECT{};
  const int trackLength = track.bottom - track.top;
  if (range.maxPosition > 0 && trackLength > 0) {
    const int total = range.maxPosition + range.page;
    const int length = std::min(trackLength, std::max(width / 2, trackLength * range.page / total));
    const int offset = (trackLength - length) * range.position / range.maxPosition;
    thumb = RECT{bar.left, track.top + offset, bar.right, track.top + offset + length};
  }
}

ScrollBarPart VerticalScrollBar::Hit(POINT p) const {
  if (!Inside(bar, p)) return ScrollBarPart::None;
  if (Inside(upArrow, p)) return ScrollBarPart::UpArrow;
  if (Inside(downArrow, p)) return ScrollBarPart::DownArrow;
  if (thumb.bottom <= thumb.top) return ScrollBarPart::None;
  if (p.y < thumb.top) return ScrollBarPart::PageUp;
  if (p.y >= thumb.bottom) return ScrollBarPart::PageDown;
  return ScrollBarPart::Thumb;
}

int VerticalScrollBar::PositionForThumbTop(int thumbTop) const {
  const int free = (track.bottom - track.top) - (thumb.bottom - thumb.top);
  if (free <= 0 || range.maxPosition == 0) return range.position;
  const int offset = std::clamp(thumbTop - static_cast<int>(track.top), 0, free);
  return std::clamp((offset * range.maxPosition + free / 2) / free, 0, range.maxPosition);
}

void VerticalScrollBar::Draw(HDC dc, bool enabled, ScrollBarPart pressed) const {
  const int t = ControlScale();
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  FillColor(dc, bar, GetSysColor(COLOR_SCROLLBAR));
  DrawFrame(dc, bar, t, frame);
  const bool scrolls = enabled && range.maxPosition > 0;
  const bool up = scrolls && range.position > 0;
  const bool down = scrolls && range.position < range.maxPosition;
  DrawArrowButton(dc, upArrow, ArrowDirection::Up, up && pressed == ScrollBarPart::UpArrow, up);
  DrawArrowButton(dc, downArrow, ArrowDirection::Down, down && pressed == ScrollBarPart::DownArrow,
                  down);
  if (enabled && thumb.bottom > thumb.top) {
    FillColor(dc, thumb, GetSysColor(COLOR_WINDOW));
    DrawFrame(dc, thumb, t, frame);
  }
}

}  // namespace platform::ui
