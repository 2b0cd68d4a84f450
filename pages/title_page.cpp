/*
 * Loads the settings common to all tabs and runs their gesture commands. Derived pages handle
 * their own tokens first and pass the rest to LoadKey and LoadSection here. Text values are kept
 * as copies owned by the page, so they outlive the line they were read from.
 */
#include "pages/title_page.h"

#include "model/reading_observer.h"
#include "model/values.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/window/messages.h"

namespace {

inline constexpr int kPageToken = 1;

}  // namespace

std::unique_ptr<WCHAR[]> CopyValue(const WCHAR* value, int valueLength) {
  // The extra place is for the terminator: length 5 gives capacity 6, and a negative length counts
  // as 0 and gives 1.
  const int capacity = (valueLength > 0 ? valueLength : 0) + 1;
  auto copy = std::make_unique<WCHAR[]>(static_cast<std::size_t>(capacity));
  CopyString(value, copy.get(), capacity);
  return copy;
}

void TitlePage::SetActive(bool active) {
  if (!active) {
    NoteEarlierValueKept();
    return;
  }
  openOnStart = true;
  host.SetStartPage(this);
}

bool TitlePage::LoadKey(int token, const WCHAR* key, int keyLength, const WCHAR* value,
                        int valueLength) {
  if (token != kPageToken) return false;
  if (NameEquals(TEXT("Title"), key, keyLength)) {
    title = CopyValue(value, valueLength);
  } else if (NameEquals(TEXT("Icon"), key, keyLength)) {
    // Loaded now, at the header height in force at this line of the file.
    LoadIcon(value, host.GetTitleHeight());
  } else if (NameEquals(TEXT("Active"), key, keyLength)) {
    SetActive(ParseBool(value));
  } else if (NameEquals(TEXT("hMargin"), key, keyLength)) {
    hMargin = ParseInt(value);
  } else if (NameEquals(TEXT("vMargin"), key, keyLength)) {
    vMargin = ParseInt(value);
  } else {
    // The order must match the directions of ExecuteGesture, since the index found here is the
    // slot used there: CmdGestureUp is 2.
    static constexpr const WCHAR* kGestureKeys[kGestureCount] = {
        TEXT("CmdGestureLeft"), TEXT("CmdGestureRight"), TEXT("CmdGestureUp"),
        TEXT("CmdGestureDown")};
    for (int i = 0; i < kGestureCount; ++i) {
      if (NameEquals(kGestureKeys[i], key, keyLength)) {
        gestureCommands[i] = CopyValue(value, valueLength);
        NoteFileNamed(gestureCommands[i].get(), NamedFile::kProgram);
        return true;
      }
    }
    return false;
  }
  return true;
}

int TitlePage::LoadSection(const WCHAR* name, int nameLength) {
  // 0 means not claimed; MultiPage::LoadSection relies on it to go on looking for a taker.
  return NameEquals(TEXT("Page"), name, nameLength) ? kPageToken : 0;
}

bool TitlePage::ExecuteGesture(int direction) {
  if (direction < 0 || direction >= kGestureCount || !gestureCommands[direction]) return false;
  // The whole text is the file: gesture commands are not split into a
  // program and its parameters.
  SHELLEXECUTEINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = gestureCommands[direction].get();
  info.nShow = SW_SHOW;
  // SEE_MASK_NOCLOSEPROCESS leaves the process handle to the caller, who must close it; that does
  // not end the program. A launch may succeed without giving a handle.
  if (ShellExecuteEx(&info) && info.hProcess != nullptr) CloseHandle(info.hProcess);
  return true;
}

void TitlePage::LoadIcon(const WCHAR* fileName, int size) {
  iconPath = CopyName(fileName);
  NoteFileNamed(fileName, NamedFile::kIcon);
  // The old image is freed before the new one loads, so the two are not in memory together.
  icon.reset();
  const auto limit = static_cast<UINT>(size);
  icon = LoadXPIcon(fileName, limit, limit);
  if (icon) icon->ApplyAttributes(GetIconAttributes(0));
}

const WCHAR* TitlePage::GestureCommand(int direction) const {
  if (direction < 0 || direction >= kGestureCount) return nullptr;
  // Also null when the direction is valid but has no command.
  return gestureCommands[direction].get();
}
