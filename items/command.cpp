#include "items/command.h"

#include "items/item_strings.h"
#include "model/reading_observer.h"
#include "model/values.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/ui/messagebox.h"
#include "platform/window/messages.h"

namespace {

// A copy of at most `count` characters of `text`, ending early at a NUL.
OwnedText CopyCounted(const WCHAR* text, int count) { return CopyOwnedText(text, count); }

}  // namespace

bool Command::OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) {
  if (!NameEquals(TEXT("Command"), key, keyLength)) return false;
  ParseCommand(value, valueLength);
  return true;
}

void Command::ParseCommand(const WCHAR* value, int valueLength) {
  file.reset();
  parameters.reset();
  const int n = valueLength;
  if (n <= 0 || value[0] != TEXT('"')) {
    file = CopyCounted(value, n);
    NoteFileNamed(file.get(), NamedFile::kProgram);
    return;
  }
  int q = -1;
  if (n > 1) {
    for (int i = 1; i < n; ++i) {
      if (value[i] == TEXT('"')) {
        q = i;
        break;
      }
    }
  }
  if (q < 0) {
    WCHAR caption[64];
    LoadItemString(IDS_MISSING_QUOTE, caption, 64);
    MessageBox(nullptr, value, caption, MB_ICONHAND | MB_SETFOREGROUND);
    return;
  }
  file = CopyCounted(value + 1, q - 1);
  NoteFileNamed(file.get(), NamedFile::kProgram);
  // Only blanks separate the file from its parameters; a tab is already part
  // of them, as users of the written form expect.
  int p = q + 1;
  while (p < n && value[p] == TEXT(' ')) ++p;
  parameters = CopyCounted(value + p, n - p);
}

void Command::Execute() {
  SHELLEXECUTEINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = file.get();
  info.lpParameters = parameters.get();
  info.nShow = SW_SHOW;
  if (ShellExecuteEx(&info) && info.hProcess != nullptr) CloseHandle(info.hProcess);
}
