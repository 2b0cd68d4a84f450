/*
 * Turns settings keys into fields, the fields into a cell size and drawing objects, and those plus
 * the local time into a painted clock face. Keys must arrive before Measure, because it creates
 * the pens and brush from the fields, and Draw needs what Measure made. Draw reads the time itself
 * at each call. The angle functions and ClockFacePoint do the geometry: dots and hand tips go
 * through the same point calculation.
 */
#include "items/analog_clock_item.h"

#include <algorithm>
#include <cmath>

#include "graphics/surface.h"
#include "model/reading_observer.h"
#include "model/values.h"
#include "platform/clock/clock.h"
#include "platform/gdi/gdi.h"

// The vertical offset is subtracted because y grows downwards. With both radii 25 and an angle of
// 30 degrees the offsets 12.5 and 21.65 become 12 and 21, so the point is (cx + 12, cy - 21).
POINT ClockFacePoint(int cx, int cy, std::uint32_t rx, std::uint32_t ry, float angle) {
  const double a = static_cast<double>(angle);
  return POINT{cx + static_cast<LONG>(std::trunc(static_cast<double>(rx) * std::sin(a))),
               cy - static_cast<LONG>(std::trunc(static_cast<double>(ry) * std::cos(a)))};
}

// pi/360 per minute of the half day, so the hour hand moves with the minutes.
float HourHandAngle(int hour, int minute) {
  // 15:30 counts as 30 + 3 * 60 = 210 minutes, about 1.833 radians or 105 degrees. The remainder
  // makes hour 12 start again at the top.
  return static_cast<float>(minute + (hour % 12) * 60) * 0.008726646f;
}
// The factor is pi/30, a sixtieth of a turn, so minute 15 points to three o'clock.
float MinuteHandAngle(int minute) { return static_cast<float>(minute) * 0.10471976f; }
float SecondHandAngle(int second) { return static_cast<float>(second) * 0.10471976f; }

AnalogClockItem::~AnalogClockItem() = default;

std::uint32_t AnalogClockItem::CellSize() const {
  return static_cast<std::uint32_t>(std::max(static_cast<std::uint32_t>(GetIconSize(0)),
                                             static_cast<std::uint32_t>(GetIconSize(1))));
}

void AnalogClockItem::LoadBackground(const WCHAR* path) {
  backgroundPath = CopyName(path);
  NoteFileNamed(path, NamedFile::kBackground);
  background.reset();
  UINT limit = 0;
  if (Width > 0 || Height > 0) {
    limit = static_cast<UINT>(std::min(Width, Height));
  } else {
    limit = CellSize();
  }
  background = LoadXPIcon(path, limit, limit);
}

bool AnalogClockItem::OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value,
                                 int /*valueLength*/) {
  if (NameEquals(TEXT("BackgroundIcon"), key, keyLength)) {
    // The image is loaded at once, so Width and Height keys read after this one no longer change
    // its size limit.
    LoadBackground(value);
    return true;
  }
  struct IntKey {
    const WCHAR* name;
    // A pointer to member lets one loop below fill whichever field the matching name selects.
    std::int32_t AnalogClockItem::*field;
  };
  static constexpr IntKey kIntKeys[] = {
      {TEXT("HourLengthPercent"), &AnalogClockItem::HourLengthPercent},
      {TEXT("MinuteLengthPercent"), &AnalogClockItem::MinuteLengthPercent},
      {TEXT("SecondLengthPercent"), &AnalogClockItem::SecondLengthPercent},
      {TEXT("HourWidth"), &AnalogClockItem::HourWidth},
      {TEXT("MinuteWidth"), &AnalogClockItem::MinuteWidth},
      {TEXT("SecondWidth"), &AnalogClockItem::SecondWidth},
      {TEXT("Interval"), &AnalogClockItem::Interval},
      {TEXT("DotRadius"), &AnalogClockItem::DotRadius},
      {TEXT("Width"), &AnalogClockItem::Width},
      {TEXT("Height"), &AnalogClockItem::Height},
  };
  for (const IntKey& k : kIntKeys) {
    if (NameEquals(k.name, key, keyLength)) {
      this->*k.field = ParseInt(value);
      return true;
    }
  }
  struct ColorKey {
    const WCHAR* name;
    COLORREF AnalogClockItem::*field;
  };
  static constexpr ColorKey kColorKeys[] = {
      {TEXT("HourColor"), &AnalogClockItem::HourColor},
      {TEXT("MinuteColor"), &AnalogClockItem::MinuteColor},
      {TEXT("SecondColor"), &AnalogClockItem::SecondColor},
      {TEXT("DotColor"), &AnalogClockItem::DotColor},
  };
  for (const ColorKey& k : kColorKeys) {
    if (NameEquals(k.name, key, keyLength)) {
      this->*k.field = ParseColor(value);
      return true;
    }
  }
  return false;
}

bool AnalogClockItem::Measure() {
  // Only a pair of positive sizes counts; otherwise both are ignored and the cell is square.
  if (Width > 0 && Height > 0) {
    width = static_cast<std::uint32_t>(Width);
    height = static_cast<std::uint32_t>(Height);
  } else {
    width = height = CellSize();
  }
  if (hourPen == nullptr) hourPen.Reset(CreatePen(PS_SOLID, HourWidth, HourColor));
  if (minutePen == nullptr) minutePen.Reset(CreatePen(PS_SOLID, MinuteWidth, MinuteColor));
  if (secondPen == nullptr) secondPen.Reset(CreatePen(PS_SOLID, SecondWidth, SecondColor));
  if (dotBrush == nullptr) dotBrush.Reset(CreateSolidBrush(DotColor));
  return true;
}

void AnalogClockItem::Draw(int /*pushed*/, Surface& surface, const RECT& rect) {
  HDC dc = surface.Dc();
  // Halving rounds down: a cell 41 wide gives a half width of 20, and the centre lies 20 right of
  // its left edge.
  const std::uint32_t hw = static_cast<std::uint32_t>(rect.right - rect.left) >> 1;
  const std::uint32_t hh = static_cast<std::uint32_t>(rect.bottom - rect.top) >> 1;
  const int cx = rect.left + static_cast<int>(hw);
  const int cy = rect.top + static_cast<int>(hh);

  // One reading serves the three hands, so they show the same moment.
  SYSTEMTIME now{};
  GetLocalTime(&now);

  SelectedObject pen(dc, hourPen);
  if (background) {
    // The image may be smaller than the cell, so it is centred: 32 in a cell of 40 starts 4 in.
    background->DrawIntoSurface(
        surface,
        rect.left + ((rect.right - rect.left - static_cast<int>(background->Width())) >> 1),
        rect.top + ((rect.bottom - rect.top - static_cast<int>(background->Height())) >> 1));
  } else {
    SelectedObject brush(dc, dotBrush);
    // Dots have no outline. The hour hand below relies on the hour pen being selected again once
    // this scope ends.
    SelectedObject noPen(dc, GetStockObject(NULL_PEN));
    // The dots sit half a radius inside the cell, so they touch its edges at
    // three, six, nine and twelve.
    const std::uint32_t inset = static_cast<std::uint32_t>(DotRadius >> 1);
    for (int i = 0; i < 12; ++i) {
      POINT c = ClockFacePoint(cx, cy, hw - inset, hh - inset, static_cast<float>(i) * 0.5235988f);
      Ellipse(dc, c.x - DotRadius, c.y - DotRadius, c.x + DotRadius, c.y + DotRadius);
    }
  }

  auto drawHand = [&](std::int32_t percent, float angle) {
    const auto p = static_cast<std::uint32_t>(percent);
    // Multiplying before dividing keeps the precision: 60 percent of a half width of 20 is 1200 /
    // 100 = 12.
    POINT tip = ClockFacePoint(cx, cy, p * hw / 100, p * hh / 100, angle);
    // LineTo leaves out its end point, so drawing from the tip inwards keeps the tip's own pixel.
    MoveToEx(dc, tip.x, tip.y, nullptr);
    LineTo(dc, cx, cy);
  };
  // Later hands paint over earlier ones, which leaves the second hand on top.
  drawHand(HourLengthPercent, HourHandAngle(now.wHour, now.wMinute));
  pen.Select(minutePen);
  drawHand(MinuteLengthPercent, MinuteHandAngle(now.wMinute));
  if (SecondLengthPercent != 0) {
    pen.Select(secondPen);
    drawHand(SecondLengthPercent, SecondHandAngle(now.wSecond));
  }
}
