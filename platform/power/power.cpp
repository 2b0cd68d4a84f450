/*
 * Answers power-status queries from one process-wide source: a simulated battery, an optional
 * folder of host readings and an optional forced failure. A query checks its arguments first, then
 * the forced failure, then takes the host's battery if the folder yields one and the simulated
 * battery otherwise. The chosen values go into a full record, of which the caller gets as many
 * bytes as it has room for. The folder is read again on each query, so no host reading is kept
 * between calls.
 */
#include "platform/power/power.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/base/error.h"
#include "platform/power/host.h"

namespace {

struct PowerSource {
  platform::host::BatteryState simulated;
  DWORD failure = 0;
  std::optional<std::filesystem::path> hostFolder;
};

PowerSource& Source() {
  static PowerSource source;
  return source;
}

// Trailing carriage returns and spaces are dropped so that callers can compare whole words. An
// empty file gives no value, while a blank first line gives an empty string.
std::optional<std::string> ReadLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

// Text after the number is ignored, so "85 %" gives 85. std::stoll throws when there are no digits
// or the value is out of range, and both cases become an empty result.
std::optional<long long> ReadNumber(const std::filesystem::path& file) {
  auto line = ReadLine(file);
  if (!line) return std::nullopt;
  try {
    std::size_t used = 0;
    long long v = std::stoll(*line, &used);
    if (used == 0) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// sysfs reports micro-units; the device record wants milli-units, and values
// that do not fit its fields are clamped rather than wrapped.
LONG ClampToLong(long long v) {
  return static_cast<LONG>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}
DWORD ClampToDword(long long v) {
  return static_cast<DWORD>(std::clamp<long long>(v, 0, UINT32_MAX));
}

std::optional<platform::host::BatteryState> ReadHostBattery(const std::filesystem::path& folder) {
  std::error_code ec;
  std::optional<std::filesystem::path> battery;
  bool mainsOnline = false;
  std::vector<std::filesystem::path> entries;
  // With `ec`, a folder that cannot be opened yields no entries instead of throwing, and so ends
  // as "no battery".
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    entries.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the choice among several batteries repeatable,
  // BAT0 before BAT1.
  std::sort(entries.begin(), entries.end());
  for (const auto& entry : entries) {
    auto type = ReadLine(entry / "type");
    if (!type) continue;
    if (*type == "Battery" && !battery) battery = entry;
    if (*type == "Mains" && ReadNumber(entry / "online").value_or(0) == 1) mainsOnline = true;
  }
  if (!battery) return std::nullopt;

  platform::host::BatteryState s;
  s.acLineStatus = mainsOnline ? AC_LINE_ONLINE : AC_LINE_OFFLINE;
  // Neither time is read from the folder, so the simulated defaults of 3 and 5 hours must be
  // overwritten here.
  s.lifeTime = BATTERY_LIFE_UNKNOWN;
  s.fullLifeTime = BATTERY_LIFE_UNKNOWN;
  if (auto capacity = ReadNumber(*battery / "capacity")) {
    s.lifePercent = static_cast<BYTE>(std::clamp<long long>(*capacity, 0, 100));
  } else {
    s.lifePercent = BATTERY_PERCENTAGE_UNKNOWN;
  }
  // Unknown is tested first because 0xFF would otherwise count as high. 5 is critical, 6 to 20
  // low, 21 and up high.
  s.batteryFlag = s.lifePercent == BATTERY_PERCENTAGE_UNKNOWN ? BATTERY_FLAG_UNKNOWN
                  : s.lifePercent <= 5                        ? BATTERY_FLAG_CRITICAL
                  : s.lifePercent <= 20                       ? BATTERY_FLAG_LOW
                                                              : BATTERY_FLAG_HIGH;
  auto status = ReadLine(*battery / "status");
  bool charging = status && *status == "Charging";
  // Added to the level bit: 15 percent while charging gives 0x02 | 0x08 = 0x0A.
  if (charging) s.batteryFlag |= BATTERY_FLAG_CHARGING;
  s.voltage = ClampToDword(ReadNumber(*battery / "voltage_now").value_or(0) / 1000);
  // The kernel reports current_now unsigned on many drivers; the device's
  // sign convention is negative while discharging.
  long long current = ReadNumber(*battery / "current_now").value_or(0) / 1000;
  // A reading of 150000 becomes 150, then -150 while discharging; one that is already negative is
  // left alone.
  if (current > 0 && status && *status == "Discharging") current = -current;
  s.current = ClampToLong(current);
  s.averageCurrent = s.current;
  // Not divided: sysfs already gives tenths of a degree.
  s.temperature = ClampToDword(ReadNumber(*battery / "temp").value_or(0));
  s.chemistry = BATTERY_CHEMISTRY_LION;
  return s;
}

}  // namespace

DWORD GetSystemPowerStatusEx2(SYSTEM_POWER_STATUS_EX2* status, DWORD length, BOOL /*update*/) {
  if (status == nullptr || length == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  PowerSource& source = Source();
  if (source.failure != 0) {
    SetLastError(source.failure);
    return 0;
  }
  platform::host::BatteryState s = source.simulated;
  if (source.hostFolder) {
    if (auto host = ReadHostBattery(*source.hostFolder)) s = *host;
  }
  SYSTEM_POWER_STATUS_EX2 record{};
  record.ACLineStatus = s.acLineStatus;
  record.BatteryFlag = s.batteryFlag;
  record.BatteryLifePercent = s.lifePercent;
  record.BatteryLifeTime = s.lifeTime;
  record.BatteryFullLifeTime = s.fullLifeTime;
  record.BackupBatteryFlag = BATTERY_FLAG_HIGH;
  record.BackupBatteryLifePercent = 100;
  record.BackupBatteryLifeTime = BATTERY_LIFE_UNKNOWN;
  record.BackupBatteryFullLifeTime = BATTERY_LIFE_UNKNOWN;
  record.BatteryVoltage = s.voltage;
  record.BatteryCurrent = s.current;
  record.BatteryAverageCurrent = s.averageCurrent;
  record.BatteryAverageInterval = 10000;
  record.BatterymAHourConsumed = 0;
  record.BatteryTemperature = s.temperature;
  record.BackupBatteryVoltage = 3000;
  record.BatteryChemistry = s.chemistry;
  // A length of 24 gets the fields up to BackupBatteryFullLifeTime; a length of 100 gets the 56
  // bytes of the record.
  DWORD copied = std::min<DWORD>(length, sizeof record);
  std::memcpy(status, &record, copied);
  return copied;
}

namespace platform::host {

void SetSimulatedBattery(const BatteryState& state) {
  Source().simulated = state;
  Source().failure = 0;
  Source().hostFolder.reset();
}

BatteryState SimulatedBattery() { return Source().simulated; }

void SetPowerStatusFailure(DWORD error) { Source().failure = error; }

// The folder stays selected even when the result is false, so a battery that appears later is
// picked up by the next query. A forced failure stays in force.
bool UseHostBattery(const std::string& powerSupplyFolder) {
  Source().hostFolder = std::filesystem::path(powerSupplyFolder);
  return ReadHostBattery(*Source().hostFolder).has_value();
}

void ResetPowerStatus() { Source() = PowerSource{}; }

}  // namespace platform::host
