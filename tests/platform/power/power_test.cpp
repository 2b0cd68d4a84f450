/*
 * Checks the power status call against a battery set up by the test: the record's byte layout,
 * simulated values, short records, failures, and readings from a folder laid out like Linux sysfs.
 * The tests steer the answer through the platform::host calls and read it back through
 * GetSystemPowerStatusEx2. That host state outlives a single call, so the fixture resets it before
 * and after each test. Supply files live in a temporary folder that the fixture removes at the
 * end.
 */
#include "platform/power/power.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/base/error.h"
#include "platform/power/host.h"

namespace {

class PowerTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::host::ResetPowerStatus(); }
  void TearDown() override {
    platform::host::ResetPowerStatus();
    if (!suppliesFolder.empty()) std::filesystem::remove_all(suppliesFolder);
  }

  // A fake sysfs power-supply folder: entry name -> (file -> content).
  std::string MakeSupplies(const std::map<std::string, std::map<std::string, std::string>>& e) {
    // The process id and the test name keep concurrent runs apart. The old folder goes first
    // because a test may call this once per case, and a later case must not find files of an
    // earlier one.
    suppliesFolder = std::filesystem::temp_directory_path() /
                     ("pm_power_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(suppliesFolder);
    for (const auto& [name, files] : e) {
      std::filesystem::create_directories(suppliesFolder / name);
      for (const auto& [file, content] : files)
        std::ofstream(suppliesFolder / name / file) << content;
    }
    return suppliesFolder.string();
  }

  std::filesystem::path suppliesFolder;
};

TEST_F(PowerTest, RecordHasTheDeviceLayout) {
  // Callers read these fields at fixed byte positions, so a field of another width or a change of
  // packing shows up here as a shifted offset.
  EXPECT_EQ(offsetof(SYSTEM_POWER_STATUS_EX2, BatteryLifeTime), 4u);
  EXPECT_EQ(offsetof(SYSTEM_POWER_STATUS_EX2, BatteryVoltage), 24u);
  EXPECT_EQ(offsetof(SYSTEM_POWER_STATUS_EX2, BatteryCurrent), 28u);
  EXPECT_EQ(offsetof(SYSTEM_POWER_STATUS_EX2, BatteryTemperature), 44u);
  EXPECT_EQ(offsetof(SYSTEM_POWER_STATUS_EX2, BatteryChemistry), 52u);
}

TEST_F(PowerTest, AnswersTheSimulatedBattery) {
  platform::host::BatteryState s;
  s.lifePercent = 42;
  s.temperature = 311;
  s.current = -1;
  s.voltage = 4012;
  platform::host::SetSimulatedBattery(s);
  SYSTEM_POWER_STATUS_EX2 status{};
  // The result is the number of bytes filled in. BatteryChemistry starts at 52 and alignment to
  // four bytes rounds the record up to 56.
  ASSERT_EQ(GetSystemPowerStatusEx2(&status, sizeof status, FALSE), 56u);
  EXPECT_EQ(status.BatteryLifePercent, 42);
  EXPECT_EQ(status.BatteryTemperature, 311u);
  EXPECT_EQ(status.BatteryCurrent, -1);
  EXPECT_EQ(status.BatteryVoltage, 4012u);
}

TEST_F(PowerTest, ShortRecordGetsOnlyItsPrefix) {
  unsigned char bytes[64];
  // The filler differs from what the call should write, so a byte written past the requested four
  // is noticed.
  std::memset(bytes, 0xAB, sizeof bytes);
  ASSERT_EQ(GetSystemPowerStatusEx2(reinterpret_cast<SYSTEM_POWER_STATUS_EX2*>(bytes), 4, TRUE),
            4u);
  EXPECT_EQ(bytes[2], 85);  // the default charge
  for (std::size_t i = 4; i < sizeof bytes; ++i) ASSERT_EQ(bytes[i], 0xAB) << i;
}

TEST_F(PowerTest, FailuresSetTheLastError) {
  SYSTEM_POWER_STATUS_EX2 status{};
  SetLastError(0);
  EXPECT_EQ(GetSystemPowerStatusEx2(nullptr, 56, FALSE), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // The failure set here is reported through the return value 0 and the last error; setting 0
  // below makes the same call succeed again.
  platform::host::SetPowerStatusFailure(ERROR_READ_FAULT);
  EXPECT_EQ(GetSystemPowerStatusEx2(&status, sizeof status, FALSE), 0u);
  EXPECT_EQ(GetLastError(), ERROR_READ_FAULT);
  platform::host::SetPowerStatusFailure(0);
  EXPECT_EQ(GetSystemPowerStatusEx2(&status, sizeof status, FALSE), 56u);
}

TEST_F(PowerTest, ReadsTheHostBatteryInDeviceUnits) {
  struct Case {
    const char* status;
    const char* mainsOnline;
    // The sysfs current is written without a sign in both cases; the sign expected here comes from
    // the status text, negative while discharging.
    long long expectCurrent;
    BYTE expectAc;
    BYTE expectFlag;
  } cases[] = {
      {"Discharging", "0", -1250, AC_LINE_OFFLINE, BATTERY_FLAG_HIGH},
      {"Charging", "1", 1250, AC_LINE_ONLINE, BATTERY_FLAG_HIGH | BATTERY_FLAG_CHARGING},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // sysfs counts in millionths, the record in thousandths: 1250000 becomes 1250 and 11800000
    // becomes 11800. The temperature is in tenths of a degree on both sides, so 287 stays as it
    // is.
    auto folder = MakeSupplies({
        {"AC", {{"type", "Mains\n"}, {"online", std::string(c.mainsOnline) + "\n"}}},
        {"BAT0",
         {{"type", "Battery\n"},
          {"capacity", "64\n"},
          {"status", std::string(c.status) + "\n"},
          {"current_now", "1250000\n"},
          {"voltage_now", "11800000\n"},
          {"temp", "287\n"}}},
    });
    ASSERT_TRUE(platform::host::UseHostBattery(folder));
    SYSTEM_POWER_STATUS_EX2 status{};
    ASSERT_EQ(GetSystemPowerStatusEx2(&status, sizeof status, FALSE), 56u);
    EXPECT_EQ(status.BatteryLifePercent, 64);
    EXPECT_EQ(status.BatteryCurrent, c.expectCurrent);
    EXPECT_EQ(status.BatteryVoltage, 11800u);
    EXPECT_EQ(status.BatteryTemperature, 287u);
    EXPECT_EQ(status.ACLineStatus, c.expectAc);
    EXPECT_EQ(status.BatteryFlag, c.expectFlag);
  }
}

TEST_F(PowerTest, HostWithoutBatteryFallsBackToTheSimulatedOne) {
  auto folder = MakeSupplies({{"AC", {{"type", "Mains\n"}, {"online", "1\n"}}}});
  // A folder with a mains supply alone is refused, yet the status call must go on answering.
  EXPECT_FALSE(platform::host::UseHostBattery(folder));
  SYSTEM_POWER_STATUS_EX2 status{};
  ASSERT_EQ(GetSystemPowerStatusEx2(&status, sizeof status, FALSE), 56u);
  EXPECT_EQ(status.BatteryLifePercent, platform::host::SimulatedBattery().lifePercent);
}

}  // namespace
