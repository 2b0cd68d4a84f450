// The clock as the window manager and the host see it: elapsed device time
// without the frame rule of GetTickCount, and the means to move it.
#pragma once

#include <cstdint>

#include "platform/clock/clock.h"

namespace platform::clock {

void Reset(bool realClock, const SYSTEMTIME& startLocalTime, DWORD startTick);
bool IsReal();

// Milliseconds of device time since Reset.
std::uint64_t Elapsed();
// The tick count at a given elapsed time.
DWORD TickAt(std::uint64_t elapsed);

// Moves the virtual clock forward to `elapsed` (never back). With the real
// clock this blocks until the real time gets there.
void AdvanceTo(std::uint64_t elapsed);

}  // namespace platform::clock
