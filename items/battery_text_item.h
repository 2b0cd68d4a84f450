// A caption showing one value of the main battery, re-read every ten
// minutes.
#pragma once

#include "items/text_item.h"

// ShowType bits, tested in this order; the first that is set decides.
inline constexpr std::int32_t kShowCharge = 1;
inline constexpr std::int32_t kShowTemperature = 2;
inline constexpr std::int32_t kShowCurrent = 4;
inline constexpr std::int32_t kShowVoltage = 8;

class BatteryTextItem : public virtual TextItem {
 public:
  static constexpr std::uint32_t kInterval = 600000;
  static constexpr int kBufferLength = 16;  // terminator included

  explicit BatteryTextItem(AttributesProvider& provider)
      : AttributesUser(provider), TextItem(provider) {}

  bool OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) override;
  // Takes the first reading; the size stays what that reading measured.
  bool Measure() override;
  std::uint32_t GetUpdateInterval() override { return kInterval; }
  // Re-reads the battery; true when the shown value changed.
  bool Update() override;

  const WCHAR* Buffer() const { return buffer; }
  // The value shown last, or an error code.
  std::int32_t Value() const { return value; }

  std::int32_t ShowType = kShowCharge;

 private:
  std::int32_t value = -1;
  WCHAR buffer[kBufferLength] = {};
};
