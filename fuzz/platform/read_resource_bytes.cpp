/*
 * Reads the same bytes in two ways: as a resource file whose entries are each tried by type, then
 * as one bare dialog and one bare menu template. Dialogs that read well are also created by name
 * through a fake module, so the bytes must be registered with it before the loop.
 */
#include "fuzz/platform/read_resource_bytes.h"

#include <vector>

#include "platform/headless/host.h"
#include "platform/modules/host.h"
#include "platform/modules/resource_file.h"
#include "platform/modules/resources.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/menu_template.h"

namespace {

bool IsType(const platform::NameOrOrdinal& type, WORD ordinal) {
  return type.isOrdinal && type.ordinal == ordinal;
}

// FALSE leaves each message to the dialog's default handling.
INT_PTR CALLBACK LeaveAll(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A template that reads is made into its dialog, shown and painted, as the
// dialog calls would: its controls get whatever styles, sizes, texts and
// creation data the bytes hold.
void MakeDialog(HINSTANCE instance, const platform::NameOrOrdinal& name) {
  // The comma expression boots the host once, at the first dialog that gets here, and later calls
  // skip it.
  static const bool booted = (platform::host::Boot(), true);
  (void)booted;
  const LPCWSTR id = name.isOrdinal ? MAKEINTRESOURCE(name.ordinal) : name.text.c_str();
  const HWND dialog = CreateDialogParam(instance, id, nullptr, LeaveAll, 0);
  if (dialog == nullptr) return;
  ShowWindow(dialog, SW_SHOW);
  platform::host::RunUntilIdle();
  DestroyWindow(dialog);
  // Works off whatever the destruction left queued, before the next entry's dialog.
  platform::host::RunUntilIdle();
}

}  // namespace

void ReadResourceBytes(const std::uint8_t* data, std::size_t size) {
  std::vector<platform::modules::ResourceEntry> entries;
  platform::modules::ReadResourceFile(data, size, &entries);
  platform::ui::DialogTemplate dialog;
  std::vector<platform::ui::MenuTemplateItem> menu;
  const HINSTANCE instance = platform::host::MakeFakeInstance(u"\\Windows\\fuzz.dll");
  platform::host::RegisterResources(instance, data, size);
  for (const auto& entry : entries) {
    if (IsType(entry.type, 5) &&
        platform::ui::ReadDialogTemplate(entry.data, entry.size, &dialog) == ERROR_SUCCESS)
      MakeDialog(instance, entry.name);
    if (IsType(entry.type, 4)) platform::ui::ReadMenuTemplate(entry.data, entry.size, &menu);
    // Block n holds the 16 strings from (n - 1) * 16, so block 2 covers 16 to 31. Ordinal 0 is
    // kept out because the unsigned subtraction would wrap.
    if (IsType(entry.type, 6) && entry.name.isOrdinal && entry.name.ordinal > 0) {
      WCHAR text[64];
      for (UINT i = 0; i < 16; ++i)
        LoadString(instance, (entry.name.ordinal - 1u) * 16 + i, text, 64);
    }
  }
  // The bytes belong to the caller and may be gone after the return, so the instance is left with
  // none.
  platform::host::RegisterResources(instance, nullptr, 0);
  platform::ui::ReadDialogTemplate(data, size, &dialog);
  platform::ui::ReadMenuTemplate(data, size, &menu);
}
