#include "setup/setup_strings.h"

#include <map>

#include "model/wide_string.h"
#include "platform/modules/modules.h"

namespace {
HINSTANCE setupInstance = nullptr;
}

void SetSetupInstance(HINSTANCE instance) { setupInstance = instance; }
HINSTANCE SetupInstance() { return setupInstance; }

LPCWSTR SetupString(UINT id) {
  // With a zero-sized buffer the loader hands out the resource text itself
  // and its length; the text is not terminated there, so a terminated copy
  // is kept for the library's lifetime.
  static std::map<UINT, WString> texts;
  const auto known = texts.find(id);
  if (known != texts.end()) return known->second.c_str();
  LPCWSTR text = nullptr;
  const int length = LoadString(setupInstance, id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || text == nullptr) return TEXT("");
  return texts.emplace(id, WString(text, static_cast<std::size_t>(length))).first->second.c_str();
}
