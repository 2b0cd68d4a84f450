#include "platform/ui/controls/vertical_scroll_bar.h"

#include <algorithm>

#include "platform/ui/controls/look.h"

namespace platform::ui {
namespace {

bool Inside(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

VerticalScrollBar::VerticalScrollBar(const RECT& bar, const ScrollRange& range)
    : bar_(bar), range_(range) {
  range_.maxPosition = std::max(range_.maxPosition, 0);
  range_.page = std::max(range_.page, 1);
  range_.position = std::clamp(range_.position, 0, range_.maxPosition);
  const int width = bar.right - bar.left;
  const int height = std::max<int>(bar.bottom - bar.top, 0);
  const int button = std::min(width, height / 2);
  up_ = RECT{bar.left, bar.top, bar.right, bar.top + button};
  down_ = RECT{bar.left, bar.bottom - button, bar.right, bar.bottom};
  track_ = RECT{bar.left, up_.bottom - 1, bar.right, down_.top + 1};
  if (track_.bottom < track_.top) track_.bottom = track_.top;
  thumb_ = RECT{};
  const int trackLength = track_.bottom - track_.top;
  if (range_.maxPosition > 0 && trackLength > 0) {
    const int total = range_.maxPosition + range_.page;
    const int length =
        std::min(trackLength, std::max(width / 2, trackLength * range_.page / total));
    const int offset = (trackLength - length) * range_.position / range_.maxPosition;
    thumb_ = RECT{bar.left, track_.top + offset, bar.right, track_.top + offset + length};
  }
}

ScrollBarPart VerticalScrollBar::Hit(POINT p) const {
  if (!Inside(bar_, p)) return ScrollBarPart::None;
  if (Inside(up_, p)) return ScrollBarPart::UpArrow;
  if (Inside(down_, p)) return ScrollBarPart::DownArrow;
  if (thumb_.bottom <= thumb_.top) return ScrollBarPart::None;
  if (p.y < thumb_.top) return ScrollBarPart::PageUp;
  if (p.y >= thumb_.bottom) return ScrollBarPart::PageDown;
  return ScrollBarPart::Thumb;
}

int VerticalScrollBar::PositionForThumbTop(int thumbTop) const {
  const int free = (track_.bottom - track_.top) - (thumb_.bottom - thumb_.top);
  if (free <= 0 || range_.maxPosition == 0) return range_.position;
  const int offset = std::clamp(thumbTop - static_cast<int>(track_.top), 0, free);
  return std::clamp((offset * range_.maxPosition + free / 2) / free, 0, range_.maxPosition);
}

void VerticalScrollBar::Draw(HDC dc, bool enabled) const {
  look::Fill(dc, bar_, COLOR_SCROLLBAR);
  look::Frame(dc, bar_, COLOR_WINDOWFRAME);
  const bool scrolls = enabled && range_.maxPosition > 0;
  look::ArrowButton(dc, up_, look::Arrow::Up, scrolls && range_.position > 0);
  look::ArrowButton(dc, down_, look::Arrow::Down, scrolls && range_.position < range_.maxPosition);
  if (enabled && thumb_.bottom > thumb_.top) look::ButtonBox(dc, thumb_);
}

}  // namespace platform::ui
