#include "items/item_strings.h"

#include "model/string_module.h"
#include "platform/modules/modules.h"

namespace {

constexpr PmString kGerman[] = {
    {IDS_MISSING_QUOTE, TEXT("Fehlendes \" im Command:")},
    {IDS_BATTERY_ERROR, TEXT("Fehler %d")},
    {IDS_BATTERY_PERCENT, TEXT("%d%%")},
    {IDS_BATTERY_TEMPERATURE, TEXT("%d,%d\u00B0C")},
    {IDS_BATTERY_CURRENT, TEXT("%dmA")},
    {IDS_BATTERY_VOLTAGE, TEXT("%dmV")},
};

constexpr PmString kEnglish[] = {
    {IDS_MISSING_QUOTE, TEXT("Missing \" in command:")},
    {IDS_BATTERY_ERROR, TEXT("Error %d")},
    {IDS_BATTERY_PERCENT, TEXT("%d%%")},
    {IDS_BATTERY_TEMPERATURE, TEXT("%d,%d\u00B0C")},
    {IDS_BATTERY_CURRENT, TEXT("%dmA")},
    {IDS_BATTERY_VOLTAGE, TEXT("%dmV")},
};

}  // namespace

std::span<const PmString> GermanItemStrings() { return kGerman; }
std::span<const PmString> EnglishItemStrings() { return kEnglish; }

int LoadItemString(UINT id, WCHAR* buffer, int capacity) {
  if (capacity <= 0) return 0;
  int n = LoadString(StringModule(), id, buffer, capacity);
  if (n <= 0) {
    buffer[0] = 0;
    return 0;
  }
  return n;
}
