#include "items/item_strings.h"

#include "model/string_module.h"
#include "platform/modules/modules.h"

namespace {

constexpr PmString kGerman[] = {
    {IDS_MISSING_QUOTE, u"Fehlendes \" im Command:"},
    {IDS_BATTERY_ERROR, u"Fehler %d"},
    {IDS_BATTERY_PERCENT, u"%d%%"},
    {IDS_BATTERY_TEMPERATURE, u"%d,%d\u00B0C"},
    {IDS_BATTERY_CURRENT, u"%dmA"},
    {IDS_BATTERY_VOLTAGE, u"%dmV"},
};

constexpr PmString kEnglish[] = {
    {IDS_MISSING_QUOTE, u"Missing \" in command:"},
    {IDS_BATTERY_ERROR, u"Error %d"},
    {IDS_BATTERY_PERCENT, u"%d%%"},
    {IDS_BATTERY_TEMPERATURE, u"%d,%d\u00B0C"},
    {IDS_BATTERY_CURRENT, u"%dmA"},
    {IDS_BATTERY_VOLTAGE, u"%dmV"},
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
