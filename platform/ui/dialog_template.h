// Dialog templates (RT_DIALOG resources) read into values: DLGTEMPLATE and
// DLGTEMPLATEEX with their DLGITEMTEMPLATE(EX) items, as the resource
// compiler lays them out. Not device API.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/byte_reader.h"
#include "platform/base/types.h"

namespace platform::ui {

struct DialogItemTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  DWORD helpId = 0;
  SHORT x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD id = 0;
  std::u16string className;  // a numbered class (0x80 to 0x85) by its name
  NameOrOrdinal title;       // a number names a resource (an icon, say)
  std::vector<BYTE> creationData;
};

struct DialogTemplate {
  bool extended = false;
  DWORD style = 0;
  DWORD exStyle = 0;
  DWORD helpId = 0;
  SHORT x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  NameOrOrdinal menu;
  NameOrOrdinal windowClass;  // empty: the dialog class
  std::u16string title;
  // With DS_SETFONT.
  bool hasFont = false;
  WORD pointSize = 0;
  WORD weight = 0;
  BYTE italic = 0;
  BYTE charset = 0;
  std::u16string typeface;
  std::vector<DialogItemTemplate> items;
};

// ERROR_SUCCESS, or ERROR_INVALID_DATA when the template is truncated,
// lists more items than it holds, has a text without terminator, or names
// an item class by a number that is no class. Never reads outside
// data[0..size).
DWORD ReadDialogTemplate(const void* data, std::size_t size, DialogTemplate* out);

// The class names behind the numbers 0x80 (Button) to 0x85 (ComboBox); empty
// for any other number.
std::u16string ClassNameOfAtom(WORD atom);

}  // namespace platform::ui
