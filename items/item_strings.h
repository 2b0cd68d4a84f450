// Texts the items show, looked up in the string table of the module they are
// linked into (StringModule: German in the plug-in, English in the
// configuration program).
#pragma once

#include <span>

#include "platform/modules/exports.h"

inline constexpr UINT IDS_MISSING_QUOTE = 150;        // caption of the unbalanced-quote box
inline constexpr UINT IDS_BATTERY_ERROR = 151;        // %d: the platform's error code
inline constexpr UINT IDS_BATTERY_PERCENT = 152;      // %d
inline constexpr UINT IDS_BATTERY_TEMPERATURE = 153;  // %d,%d: degrees and tenths
inline constexpr UINT IDS_BATTERY_CURRENT = 154;      // %d milliamperes
inline constexpr UINT IDS_BATTERY_VOLTAGE = 155;      // %d millivolts

// The entries for a module's table, beside the configuration reader's.
std::span<const PmString> GermanItemStrings();
std::span<const PmString> EnglishItemStrings();

// LoadString from the string module; an empty text when the id is missing.
int LoadItemString(UINT id, WCHAR* buffer, int capacity);
