/*
 * Keeps one language identifier for the process: both getters return it and the host's setter
 * replaces it; it starts as 0x0409.
 */
#include "platform/locale/locale.h"

#include "platform/locale/host.h"

namespace {
LANGID defaultLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT);
}

LANGID GetSystemDefaultLangID() { return defaultLanguage; }
LANGID GetUserDefaultLangID() { return defaultLanguage; }

namespace platform::host {
void SetDefaultLanguage(LANGID language) { defaultLanguage = language; }
}  // namespace platform::host
