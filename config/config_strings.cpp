#include "config/config_strings.h"

#include "config/editor_strings.h"
#include "model/string_module.h"
#include "platform/modules/modules.h"

const WCHAR* ConfigString(UINT id) {
  // With no buffer the loader hands out the table's own text.
  const WCHAR* text = nullptr;
  if (LoadString(StringModule(), id, reinterpret_cast<LPWSTR>(&text), 0) == 0 || text == nullptr) {
    return TEXT("");
  }
  return text;
}
