// Simulator and test side of the power status: a steady simulated battery
// (headless runs and tests), or the host machine's battery (desktop runs).
#pragma once

#include <string>

#include "platform/base/types.h"

namespace platform::host {

// The values a simulated battery reports. The defaults are what every run
// starts with: a healthy, discharging lithium-ion battery.
struct BatteryState {
  BYTE acLineStatus = 0;  // AC_LINE_OFFLINE
  BYTE batteryFlag = 1;   // BATTERY_FLAG_HIGH
  BYTE lifePercent = 85;
  DWORD lifeTime = 3 * 3600;      // seconds
  DWORD fullLifeTime = 5 * 3600;  // seconds
  DWORD voltage = 3900;           // millivolts
  LONG current = -150;            // milliamperes
  LONG averageCurrent = -150;
  DWORD temperature = 253;  // tenths of a degree Celsius
  BYTE chemistry = 0x04;    // BATTERY_CHEMISTRY_LION
};

// Use a simulated battery with these values (also resets a chosen failure).
void SetSimulatedBattery(const BatteryState& state);
BatteryState SimulatedBattery();

// Every following query fails with `error` as last error, until cleared with
// 0 or a new battery is set.
void SetPowerStatusFailure(DWORD error);

// Read the host's battery from a sysfs power-supply folder at each query:
// the first entry of type "Battery" gives capacity, status, temp, current_now
// and voltage_now; an entry of type "Mains" whose online is 1 sets the AC
// line. When the folder holds no battery, the simulated one is answered.
// Returns whether a battery was found.
bool UseHostBattery(const std::string& powerSupplyFolder = "/sys/class/power_supply");

// Back to the simulated battery, with the default values.
void ResetPowerStatus();

}  // namespace platform::host
