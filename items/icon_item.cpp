/*
 * Gets a file's icon from the system and draws it centred in a square cell. The ExeFile key leads
 * to LoadIcon, which settles a handle and a side length for each state; Measure and Draw then rely
 * on these. The item owns the handles and destroys them on a reload and at its own end.
 */
#include "items/icon_item.h"

#include <algorithm>

#include "graphics/surface.h"
#include "model/reading_observer.h"
#include "model/values.h"
#include "platform/files/files.h"
#include "platform/gdi/gdi.h"
#include "platform/shell/shell.h"

namespace {

// Asks by name and attributes alone, so the file need not exist. The caller must destroy the icon
// it gets.
HICON ShellTypeIcon(const WCHAR* path, UINT sizeFlag) {
  SHFILEINFO info{};
  if (SHGetFileInfo(path, FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                    SHGFI_ICON | SHGFI_USEFILEATTRIBUTES | sizeFlag) == 0) {
    return nullptr;
  }
  return info.hIcon;
}

}  // namespace

IconItem::~IconItem() { DestroyIcons(); }

void IconItem::DestroyIcons() {
  // Both states may share one handle, which must be destroyed only once.
  if (pushedIcon != nullptr && pushedIcon != normalIcon) DestroyIcon(pushedIcon);
  if (normalIcon != nullptr) DestroyIcon(normalIcon);
  normalIcon = nullptr;
  pushedIcon = nullptr;
}

void IconItem::LoadIcon(const WCHAR* path) {
  exePath = CopyName(path);
  NoteFileNamed(path, NamedFile::kIcon);
  DestroyIcons();
  const int small = GetSystemMetrics(SM_CYSMICON);
  const int large = GetSystemMetrics(SM_CYICON);
  normalSize = static_cast<std::uint32_t>(small);
  pushedSize = static_cast<std::uint32_t>(large);
  const int n = GetIconSize(0);
  // With system sizes of 16 and 32, a provider size of 24 lands here: 16 normal, 32 pushed. A size
  // of 32 gives 32 for both states, and 16 gives 16 for both.
  if (small < n && n < large) {
    // The large icon is the first output argument, hence pushed before normal.
    ExtractIconEx(path, 0, &pushedIcon, &normalIcon, 1);
    if (normalIcon == nullptr) normalIcon = ShellTypeIcon(path, SHGFI_SMALLICON);
    if (pushedIcon == nullptr) pushedIcon = ShellTypeIcon(path, SHGFI_LARGEICON);
    return;
  }
  if (n > small) {
    ExtractIconEx(path, 0, &normalIcon, nullptr, 1);
    if (normalIcon == nullptr) normalIcon = ShellTypeIcon(path, SHGFI_LARGEICON);
    normalSize = static_cast<std::uint32_t>(large);
  } else {
    ExtractIconEx(path, 0, nullptr, &normalIcon, 1);
    if (normalIcon == nullptr) normalIcon = ShellTypeIcon(path, SHGFI_SMALLICON);
    pushedSize = static_cast<std::uint32_t>(small);
  }
  pushedIcon = normalIcon;
}

bool IconItem::OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value,
                          int /*valueLength*/) {
  if (!NameEquals(TEXT("ExeFile"), key, keyLength)) return false;
  LoadIcon(value);
  return true;
}

bool IconItem::Measure() {
  // The cell follows the provider's sizes, not the sides the icons are drawn at.
  width = height = static_cast<std::uint32_t>(std::max(GetIconSize(0), GetIconSize(1)));
  return normalIcon != nullptr && pushedIcon != nullptr;
}

void IconItem::Draw(int pushed, Surface& surface, const RECT& rect) {
  HICON icon = pushed == 1 ? pushedIcon : normalIcon;
  const int size = static_cast<int>(pushed == 1 ? pushedSize : normalSize);
  // Halved as signed numbers: an icon larger than its cell overhangs it
  // equally on both sides.
  const int x = rect.left + (rect.right - rect.left - size) / 2;
  const int y = rect.top + (rect.bottom - rect.top - size) / 2;
  DrawIconEx(surface.Dc(), x, y, icon, size, size, 0, nullptr, DI_NORMAL);
}
