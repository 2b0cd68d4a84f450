// What the lint's Windows build needs beside the system: UTF-8 for its
// output, and the device calls the desktop does not have, in their desktop
// form.
#include <windows.h>

#include <string>

#include "platform/text/utf8.h"
#include "tools/win32/include/ce_declarations.h"

// The desktop call itself, not the device spelling the declarations give it.
#undef GetProcAddress

namespace platform::text {

std::string ToUtf8(std::wstring_view text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

}  // namespace platform::text

// The device names exports in UTF-16; the desktop in its code page.
extern "C" FARPROC WINAPI GetProcAddressW(HMODULE module, LPCWSTR name) {
  if (IS_INTRESOURCE(name)) {
    return ::GetProcAddress(module, reinterpret_cast<LPCSTR>(name));
  }
  char narrow[256];
  if (WideCharToMultiByte(CP_ACP, 0, name, -1, narrow, sizeof narrow, nullptr, nullptr) == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return ::GetProcAddress(module, narrow);
}

// The device's extended record from the desktop's plain one; what the
// desktop does not measure is unknown.
extern "C" DWORD WINAPI GetSystemPowerStatusEx2(PSYSTEM_POWER_STATUS_EX2 status, DWORD length,
                                                BOOL) {
  SYSTEM_POWER_STATUS plain{};
  if (status == nullptr || length < sizeof(SYSTEM_POWER_STATUS_EX2) ||
      !GetSystemPowerStatus(&plain)) {
    return 0;
  }
  *status = SYSTEM_POWER_STATUS_EX2{};
  status->ACLineStatus = plain.ACLineStatus;
  status->BatteryFlag = plain.BatteryFlag;
  status->BatteryLifePercent = plain.BatteryLifePercent;
  status->BatteryLifeTime = plain.BatteryLifeTime;
  status->BatteryFullLifeTime = plain.BatteryFullLifeTime;
  status->BackupBatteryFlag = 0xFF;
  status->BackupBatteryLifePercent = 0xFF;
  status->BackupBatteryLifeTime = 0xFFFFFFFF;
  status->BackupBatteryFullLifeTime = 0xFFFFFFFF;
  status->BatteryChemistry = 0xFF;
  return sizeof(SYSTEM_POWER_STATUS_EX2);
}
