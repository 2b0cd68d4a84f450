/*
 * Works out the date item's text and layout from plain numbers, with no window or clock, so the
 * same input gives the same result.
 */
#include "device/date_item/date_plan.h"

#include "platform/text/utf8.h"

namespace device {

int DayOfWeek(int year, int month, int day) {
  // Counting from March makes February's length the year's last question.
  static constexpr int kMonthOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) year -= 1;
  // For December 22, 2026: 2026 + 506 - 20 + 5 + 4 + 22 = 2543, which leaves 2 after division by
  // 7, a Tuesday.
  return (year + year / 4 - year / 100 + year / 400 + kMonthOffset[month - 1] + day) % 7;
}

std::u16string DateText(int year, int month, int day) {
  static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  // Also keeps both month tables from being indexed out of range.
  if (month < 1 || month > 12) return {};
  std::string text = std::string(kDays[DayOfWeek(year, month, day)]) + ", " + kMonths[month - 1] +
                     " " + std::to_string(day) + ", " + std::to_string(year);
  return platform::text::FromUtf8(text);
}

DatePlan PlanDateItem(int width, int scale) {
  DatePlan plan;
  plan.height = 20 * scale;
  int margin = 4 * scale;
  int leaf = 12 * scale;
  // Centres the leaf: at scale 1, (20 - 12) / 2 puts it from 4 to 16, and the text starts at 20.
  int top = (plan.height - leaf) / 2;
  plan.icon = {margin, top, margin + leaf, top + leaf};
  plan.leafBand = {plan.icon.left, plan.icon.top, plan.icon.right, plan.icon.top + 3 * scale};
  plan.text = {plan.icon.right + margin, 0, width - margin, plan.height};
  return plan;
}

}  // namespace device
