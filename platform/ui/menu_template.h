// Menu templates (RT_MENU resources) read into values: the classic
// MENUITEMTEMPLATE list and the extended MENUEX_TEMPLATE_ITEM one. Not
// device API.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace platform::ui {

struct MenuTemplateItem {
  UINT id = 0;
  std::u16string text;
  bool popup = false;  // opens `items`
  bool separator = false;
  bool grayed = false;  // greyed or disabled: cannot be chosen
  bool checked = false;
  std::vector<MenuTemplateItem> items;
};

// The top level of the menu. ERROR_SUCCESS, or ERROR_INVALID_DATA when the
// template is truncated, a level has no last item, a text has no terminator
// or popups nest deeper than a menu can show. Never reads outside
// data[0..size).
DWORD ReadMenuTemplate(const void* data, std::size_t size, std::vector<MenuTemplateItem>* out);

}  // namespace platform::ui
