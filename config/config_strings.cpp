#include "config/config_strings.h"

#include <map>

#include "model/string_module.h"
#include "model/wide_string.h"
#include "platform/modules/modules.h"

const WCHAR* ConfigString(UINT id) {
  // With no buffer the loader hands out the table's own text and its length;
  // the text is not terminated there, so a terminated copy is kept.
  static std::map<UINT, WString> texts;
  const auto known = texts.find(id);
  if (known != texts.end()) return known->second.c_str();
  const WCHAR* text = nullptr;
  const int length = LoadString(StringModule(), id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || text == nullptr) return TEXT("");
  return texts.emplace(id, WString(text, static_cast<std::size_t>(length))).first->second.c_str();
}
