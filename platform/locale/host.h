// Host-side control of the device's language. Not device API.
#pragma once

#include "platform/locale/locale.h"

namespace platform::host {

// Both the system's and the user's default language; English (US) at start.
void SetDefaultLanguage(LANGID language);

}  // namespace platform::host
