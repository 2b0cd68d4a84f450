/*
 * Formats one battery reading, or the error code of a failed query, into a fixed buffer that
 * serves as the caption. Measure calls Update before measuring, so the buffer already holds the
 * first reading. Later calls of Update rewrite the text only when the number differs from the
 * stored one.
 */
#include "items/battery_text_item.h"

#include "items/item_strings.h"
#include "model/values.h"
#include "platform/base/error.h"
#include "platform/power/power.h"
#include "platform/text/text.h"

bool BatteryTextItem::OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value,
                                 int /*valueLength*/) {
  if (!NameEquals(TEXT("ShowType"), key, keyLength)) return false;
  ShowType = ParseInt(value);
  return true;
}

bool BatteryTextItem::Measure() {
  Update();
  SIZE size = MeasureText(buffer);
  width = static_cast<std::uint32_t>(size.cx);
  height = static_cast<std::uint32_t>(size.cy);
  return true;
}

bool BatteryTextItem::Update() {
  const std::int32_t old = value;
  SYSTEM_POWER_STATUS_EX2 status{};
  UINT formatId = 0;
  // FALSE accepts the system's cached status instead of asking the battery driver anew.
  if (GetSystemPowerStatusEx2(&status, sizeof status, FALSE) == 0) {
    value = static_cast<std::int32_t>(GetLastError());
    formatId = IDS_BATTERY_ERROR;
  } else if (ShowType & kShowCharge) {
    value = status.BatteryLifePercent;
    formatId = IDS_BATTERY_PERCENT;
  } else if (ShowType & kShowTemperature) {
    value = static_cast<std::int32_t>(status.BatteryTemperature);
    formatId = IDS_BATTERY_TEMPERATURE;
  } else if (ShowType & kShowCurrent) {
    value = status.BatteryCurrent;
    formatId = IDS_BATTERY_CURRENT;
  } else if (ShowType & kShowVoltage) {
    value = static_cast<std::int32_t>(status.BatteryVoltage);
    formatId = IDS_BATTERY_VOLTAGE;
  } else {
    // With none of the four bits set, value and text stay as they were.
    return false;
  }
  if (value == old) return false;

  WCHAR format[32];
  LoadItemString(formatId, format, 32);
  // The bounded formatter cuts a text too long for the buffer (a huge error
  // code) instead of writing past it.
  if (formatId == IDS_BATTERY_TEMPERATURE) {
    // The reading is split because wnsprintf has no floating-point formats: 253 is passed as 25
    // and 3.
    const auto tenths = static_cast<std::uint32_t>(value);
    wnsprintf(buffer, kBufferLength, format, static_cast<int>(tenths / 10),
              static_cast<int>(tenths % 10));
  } else {
    wnsprintf(buffer, kBufferLength, format, static_cast<int>(value));
  }
  text = buffer;
  return true;
}
