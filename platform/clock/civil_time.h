// Calendar arithmetic for the wall clock: SYSTEMTIME to milliseconds since
// 1 January 1970 and back, proleptic Gregorian, no leap seconds.
#pragma once

#include <cstdint>

#include "platform/clock/clock.h"

namespace platform::clock {

std::int64_t ToEpochMilliseconds(const SYSTEMTIME& time);
SYSTEMTIME FromEpochMilliseconds(std::int64_t milliseconds);

}  // namespace platform::clock
