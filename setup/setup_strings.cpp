#include "setup/setup_strings.h"

#include "platform/modules/modules.h"

namespace {
HINSTANCE setupInstance = nullptr;
}

void SetSetupInstance(HINSTANCE instance) { setupInstance = instance; }
HINSTANCE SetupInstance() { return setupInstance; }

LPCWSTR SetupString(UINT id) {
  // With a zero-sized buffer the loader hands out the resource text itself.
  LPCWSTR text = nullptr;
  if (LoadString(setupInstance, id, reinterpret_cast<LPWSTR>(&text), 0) == 0 || text == nullptr) {
    return TEXT("");
  }
  return text;
}
