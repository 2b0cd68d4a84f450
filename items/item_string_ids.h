// Identifiers of the items' texts in a module's string table, for C++ and
// for the resource scripts.
#pragma once

#define IDS_MISSING_QUOTE 150        // caption of the unbalanced-quote box
#define IDS_BATTERY_ERROR 151        // %d: the platform's error code
#define IDS_BATTERY_PERCENT 152      // %d
#define IDS_BATTERY_TEMPERATURE 153  // %d,%d: degrees and tenths
#define IDS_BATTERY_CURRENT 154      // %d milliamperes
#define IDS_BATTERY_VOLTAGE 155      // %d millivolts
