// Tick count, sleeping and the wall clock. Headless runs read a virtual clock
// that moves only when the host waits, when the program sleeps, and as frames
// are drawn (platform/clock/frames.h); desktop runs read the real one.
#pragma once

#include "platform/base/types.h"

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;      // 1..12
  WORD wDayOfWeek;  // 0 = Sunday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

// Milliseconds since boot; wraps after 49.7 days as on the device.
DWORD GetTickCount();
// Timers that fall due meanwhile fire when the message loop next turns.
void Sleep(DWORD milliseconds);
void GetLocalTime(SYSTEMTIME* time);
// The device keeps no time zone in headless runs: system time = local time.
void GetSystemTime(SYSTEMTIME* time);
