// What the date item shows and where: plain arithmetic, kept apart from the
// window so it can be checked without one.
#pragma once

#include <string>

#include "platform/base/types.h"

namespace device {

// 0 = Sunday, for any date of the Gregorian calendar.
int DayOfWeek(int year, int month, int day);

// "Tuesday, December 22, 2026".
std::u16string DateText(int year, int month, int day);

struct DatePlan {
  int height;       // of the item
  RECT icon{};      // the small calendar leaf
  RECT leafBand{};  // its coloured top band
  RECT text{};
};

// `scale` is 1 at 240 pixels of width, 2 at 480.
DatePlan PlanDateItem(int width, int scale);

inline constexpr COLORREF kLeafColor = RGB(255, 255, 255);
inline constexpr COLORREF kLeafBandColor = RGB(200, 40, 40);
inline constexpr COLORREF kLeafEdgeColor = RGB(96, 96, 96);

}  // namespace device
